#pragma once
// What every trace shares: its document, built while the program computes,
// printed as JSON (--json) or as text with a short line of explanation per
// step, Chinese first, then English.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <tommath.h>

// Keys in the order they are added, so that the JSON keeps one layout.
using Json = nlohmann::ordered_json;

// An integer of the computation: its decimal digits, as a string.
std::string Decimal(const mp_int* v);
// Bytes in lowercase hex.
std::string Hex(const unsigned char* bytes, std::size_t count);
std::string Hex(const std::vector<unsigned char>& bytes);
// {"x": ..., "y": ...}, decimal.
Json PointJson(const mp_int* x, const mp_int* y);
// "(x, y)" of a PointJson.
std::string PointText(const Json& point);

// "<indent># 中文 / English"
void Explain(int indent, const char* chinese, const char* english);
// "<indent>name = value"
void Value(int indent, const std::string& name, const std::string& value);

// The document on standard output: two-space indented JSON and a newline.
void PrintJson(const Json& document);

// Bytes written to a stream in memory, taken group by group as they grow.
class MemoryOutput {
 public:
  MemoryOutput();
  ~MemoryOutput();
  MemoryOutput(const MemoryOutput&) = delete;
  MemoryOutput& operator=(const MemoryOutput&) = delete;

  FILE* Stream() const { return m_stream; }
  // The bytes written since the last call.
  std::vector<unsigned char> TakeNew();
  // Every byte written so far.
  std::vector<unsigned char> All();

 private:
  FILE* m_stream = nullptr;
  char* m_buffer = nullptr;
  std::size_t m_size = 0;
  std::size_t m_taken = 0;
};
