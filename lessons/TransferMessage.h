#pragma once
// The key distribution texts. The literals follow the execution character set
// of the file that includes this one: code page 936 in the program, UTF-8 in
// velantrix-cli; the names and digits passed in are in the same.

#include <cstddef>
#include <cstdio>
#include <string>

inline constexpr char ServerStatusText[] = "服务器开始工作...";
inline constexpr char TransferMessageFormat[] =
    "传输用户%s公钥至用户%s : 公钥X坐标为:%s,公钥Y坐标为:%s ;传输用户%s私钥: %s";

// The second user sends, the first receives; the sender's name stands twice.
inline std::string FormatTransferMessage(const std::string& user1, const std::string& user2,
                                         const std::string& textX, const std::string& textY,
                                         const std::string& textK) {
  const int length = std::snprintf(nullptr, 0, TransferMessageFormat, user2.c_str(), user1.c_str(),
                                   textX.c_str(), textY.c_str(), user2.c_str(), textK.c_str());
  if (length <= 0) return std::string();
  std::string message(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(message.data(), message.size(), TransferMessageFormat, user2.c_str(), user1.c_str(),
                textX.c_str(), textY.c_str(), user2.c_str(), textK.c_str());
  message.resize(static_cast<std::size_t>(length));
  return message;
}
