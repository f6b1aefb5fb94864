#include "base/Cp936.h"

#include <iconv.h>

#include <cerrno>

namespace cp936 {
namespace {

// One converter per direction for the life of the program (one UI thread).
class Converter {
 public:
  Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
  ~Converter() {
    if (Valid()) iconv_close(m_cd);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

  // Converts in; on a byte sequence it cannot take, calls onBad, which may
  // append a replacement and returns how many input bytes to skip (0 = fail).
  template <class OnBad>
  bool Run(std::string_view in, std::string& out, OnBad onBad) {
    if (!Valid()) return false;
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buffer[256];
    while (srcLeft > 0) {
      char* dst = buffer;
      std::size_t dstLeft = sizeof buffer;
      std::size_t r = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      if (r != static_cast<std::size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      std::size_t skip = onBad(out);
      if (skip == 0 || skip > srcLeft) return false;
      src += skip;
      srcLeft -= skip;
      iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    iconv(m_cd, nullptr, nullptr, &dst, &dstLeft);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    return true;
  }

 private:
  iconv_t m_cd;
};

Converter& Encoder() {
  static Converter converter("CP936", "UTF-8");
  return converter;
}

Converter& Decoder() {
  static Converter converter("UTF-8", "CP936");
  return converter;
}

}  // namespace

std::optional<std::string> FromUtf8(std::string_view utf8) {
  std::string out;
  if (!Encoder().Run(utf8, out, [](std::string&) -> std::size_t { return 0; })) return std::nullopt;
  return out;
}

std::string ToUtf8(std::string_view bytes) {
  std::string out;
  Decoder().Run(bytes, out, [](std::string& o) -> std::size_t {
    o += "\xEF\xBF\xBD";
    return 1;
  });
  return out;
}

}  // namespace cp936
