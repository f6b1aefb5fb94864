/*
 * Plays the key transfer between two users: computes the public point from the private key and
 * describes the sending in one message. The numbers become display text first, then fill the
 * shared format.
 */
#include "lessons/TransferMessage.h"

#include <cstddef>
#include <cstdio>

#include "engine/CurveArithmetic.h"
#include "engine/IntCodecs.h"
#include "lessons/ProgramTexts.h"

namespace {

// The sender's name stands twice.
std::string FormatTransferMessage(const std::string& user1, const std::string& user2, const std::string& textX,
                                  const std::string& textY, const std::string& textK) {
  // The first call only measures. With user1 "A" and user2 "B" the message starts with B sending
  // to A.
  const int length = std::snprintf(nullptr, 0, TransferMessageFormat, user2.c_str(), user1.c_str(), textX.c_str(),
                                   textY.c_str(), user2.c_str(), textK.c_str());
  if (length <= 0) return std::string();
  // One byte more for the zero snprintf writes, dropped again below.
  std::string message(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(message.data(), message.size(), TransferMessageFormat, user2.c_str(), user1.c_str(), textX.c_str(),
                textY.c_str(), user2.c_str(), textK.c_str());
  message.resize(static_cast<std::size_t>(length));
  return message;
}

}  // namespace

// Overwrites Kx and Ky in the caller's key set with k*G, so their texts are taken only after the
// multiplication.
std::string TransferKeys(const std::string& user1, const std::string& user2, EccKeySet& keys) {
  const std::string textK = DisplayDigits(&keys.k);
  ScalarMultiply(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.k, &keys.a, &keys.p);
  const std::string textX = DisplayDigits(&keys.Kx);
  const std::string textY = DisplayDigits(&keys.Ky);
  return FormatTransferMessage(user1, user2, textX, textY, textK);
}
