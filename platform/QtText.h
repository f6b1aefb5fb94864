#pragma once
// Code page 936 text to Qt strings and back; used only inside the platform.

#include <QString>

#include "platform/CString.h"

namespace qttext {

QString ToQString(std::string_view cp936Bytes);
inline QString ToQString(const CString& text) { return ToQString(text.View()); }
inline QString ToQString(const char* text) { return ToQString(std::string_view(text ? text : "")); }
// Characters without a code in code page 936 become '?'.
CString FromQString(const QString& text);
// Byte length in code page 936; -1 if some character has no code there.
int Cp936Length(const QString& text);
bool IsEncodable(const QString& text);

}  // namespace qttext
