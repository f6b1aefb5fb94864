/*
 * Builds the small Json values the traces share, turns them back into text, and prints to standard
 * output; the text helpers read exactly the keys the builders write.
 */
#include "cli/trace/TraceOutput.h"

#include <cstdio>

Json PointJson(const PointValue& point) { return Json{{"x", point.x}, {"y", point.y}}; }

Json InfinityJson(const MultiplyReport& report) {
  if (report.position == 0) return Json();
  return Json{{"position", report.position}, {"step", report.doubling ? "doubling" : "addition"}};
}

// Must not be given the null that InfinityJson returns for position 0.
std::string InfinityText(const Json& infinity) {
  return "the " + infinity["step"].get<std::string>() + " at position " + std::to_string(infinity["position"].get<int>());
}

std::string PointText(const Json& point) {
  return "(" + point["x"].get<std::string>() + ", " + point["y"].get<std::string>() + ")";
}

void Explain(int indent, const char* chinese, const char* english) {
  // An empty string padded to width indent makes the leading spaces.
  std::printf("%*s# %s / %s\n", indent, "", chinese, english);
}

void Value(int indent, const std::string& name, const std::string& value) {
  std::printf("%*s%s = %s\n", indent, "", name.c_str(), value.c_str());
}

void PrintJson(const Json& document) { std::printf("%s\n", document.dump(2).c_str()); }
