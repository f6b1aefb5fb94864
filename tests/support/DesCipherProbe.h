#pragma once
// Opens the cipher's inner operations to the tests.

#include "cipher/DesCipher.h"

class CDesCipherProbe : public CDesCipher {
 public:
  using CDesCipher::CryptBlock;
  using CDesCipher::ScheduleRoundKeys;
};
