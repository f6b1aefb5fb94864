#pragma once
// What every trace view shares: its document, built from the working of the
// computation (teaching/), printed as JSON (--json) or as text with a short
// line of explanation per step, Chinese first, then English.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/CurveArithmetic.h"
#include "teaching/Values.h"

// The version of the traces' JSON: every document's "format", raised when a
// field changes meaning or goes (cli/trace/schemas/).
constexpr int TraceFormat = 1;

// Keys in the order they are added, so that the JSON keeps one layout.
using Json = nlohmann::ordered_json;

// {"x": ..., "y": ...}, decimal.
Json PointJson(const PointValue& point);
// {"position": n, "step": "doubling" or "addition"} of the first sum of a
// multiplication without a value; null when every sum had one.
Json InfinityJson(const MultiplyReport& report);
// "the doubling at position n" of an InfinityJson.
std::string InfinityText(const Json& infinity);

// "(x, y)" of a PointJson.
std::string PointText(const Json& point);

// "<indent># 中文 / English"
void Explain(int indent, const char* chinese, const char* english);
// "<indent>name = value"
void Value(int indent, const std::string& name, const std::string& value);

// The document on standard output: two-space indented JSON and a newline.
void PrintJson(const Json& document);
