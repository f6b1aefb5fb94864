#include "cli/trace/TraceOutput.h"

#include <cstdlib>
#include <new>

#include "cli/DecimalText.h"
#include "engine/IntCodecs.h"

std::string Decimal(const mp_int* v) { return DecimalText(v); }

std::string Hex(const unsigned char* bytes, std::size_t count) { return BytesToHex(bytes, static_cast<int>(count)); }

std::string Hex(const std::vector<unsigned char>& bytes) { return Hex(bytes.data(), bytes.size()); }

Json PointJson(const mp_int* x, const mp_int* y) { return Json{{"x", Decimal(x)}, {"y", Decimal(y)}}; }

std::string PointText(const Json& point) {
  return "(" + point["x"].get<std::string>() + ", " + point["y"].get<std::string>() + ")";
}

void Explain(int indent, const char* chinese, const char* english) {
  std::printf("%*s# %s / %s\n", indent, "", chinese, english);
}

void Value(int indent, const std::string& name, const std::string& value) {
  std::printf("%*s%s = %s\n", indent, "", name.c_str(), value.c_str());
}

void PrintJson(const Json& document) { std::printf("%s\n", document.dump(2).c_str()); }

MemoryOutput::MemoryOutput() {
  m_stream = open_memstream(&m_buffer, &m_size);
  if (m_stream == nullptr) throw std::bad_alloc();
}

MemoryOutput::~MemoryOutput() {
  std::fclose(m_stream);
  std::free(m_buffer);
}

std::vector<unsigned char> MemoryOutput::TakeNew() {
  std::fflush(m_stream);
  const auto* bytes = reinterpret_cast<const unsigned char*>(m_buffer);
  std::vector<unsigned char> taken(bytes + m_taken, bytes + m_size);
  m_taken = m_size;
  return taken;
}

std::vector<unsigned char> MemoryOutput::All() {
  std::fflush(m_stream);
  const auto* bytes = reinterpret_cast<const unsigned char*>(m_buffer);
  return {bytes, bytes + m_size};
}
