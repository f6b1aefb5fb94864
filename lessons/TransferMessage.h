#pragma once
// The key distribution demonstration: after the server's status line
// (ServerStatusText), the transfer of user two's keys to user one. Texts are
// code page 936; the user names passed in are too.

#include <string>

#include "engine/EccKeySet.h"

// The second step: k's display digits, then K computed again as k·G into the
// set, and the message with the new K's digits. The second user sends, the
// first receives.
std::string TransferKeys(const std::string& user1, const std::string& user2, EccKeySet& keys);
