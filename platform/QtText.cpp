/*
 * Converts between code page 936 bytes and QString, with UTF-8 as the step between. FromQString
 * replaces what has no code, while Cp936Length reports it as -1, which is the answer IsEncodable
 * tests.
 */
#include "platform/QtText.h"

#include "base/Cp936.h"

namespace qttext {

QString ToQString(std::string_view cp936Bytes) {
  const std::string utf8 = cp936::ToUtf8(cp936Bytes);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

CString FromQString(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  if (auto bytes = cp936::FromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))))
    return CString(std::move(*bytes));
  // Reached when the text as a whole cannot be encoded: it is converted again character by
  // character, so the rest survives.
  std::string out;
  for (qsizetype i = 0; i < text.size();) {
    // A surrogate pair counts as one character, so an emoji becomes one '?' and not two.
    const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QByteArray one = text.mid(i, n).toUtf8();
    auto bytes = cp936::FromUtf8(std::string_view(one.constData(), static_cast<std::size_t>(one.size())));
    out += bytes ? *bytes : std::string("?");
    i += n;
  }
  return CString(std::move(out));
}

int Cp936Length(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  auto bytes = cp936::FromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  return bytes ? static_cast<int>(bytes->size()) : -1;
}

bool IsEncodable(const QString& text) { return Cp936Length(text) >= 0; }

}  // namespace qttext
