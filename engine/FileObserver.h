#pragma once
// What the file encryption and decryption tell of their work, group by group.

#include <cstddef>
#include <cstdint>

#include <tommath.h>

// One group of the message as it is encrypted. Told after its four records
// are written.
struct EncryptedGroup {
  std::uint64_t index = 0;  // 0 for the first group
  const unsigned char* bytes = nullptr;
  std::size_t length = 0;  // message bytes of the group, 1 to 40
  const mp_int* m1 = nullptr;
  const mp_int* m2 = nullptr;  // zero when the group has 20 bytes or fewer
  // C2 = (M1, M2) + S; hadValue false when the sum had none, and C2 then
  // holds what the program left in it.
  bool hadValue = false;
  const mp_int* lambda = nullptr;  // the chord's slope; only when hadValue
  const mp_int* c2x = nullptr;
  const mp_int* c2y = nullptr;
};

class EncryptionObserver {
 public:
  virtual ~EncryptionObserver() = default;
  // Once, before the first group: r, C1 = r*G and S = r*K.
  virtual void OnSecret(const mp_int* r, const mp_int* c1x, const mp_int* c1y, const mp_int* sx, const mp_int* sy) = 0;
  virtual void OnGroup(const EncryptedGroup& group) = 0;
};

// One group of records as it is decrypted. Told after its bytes are written.
struct DecryptedGroup {
  std::uint64_t index = 0;
  const mp_int* c2x = nullptr;
  const mp_int* c2y = nullptr;
  const mp_int* c1x = nullptr;
  const mp_int* c1y = nullptr;
  // T = k*C1, and whether it was computed for this group (a new C1) or kept
  // from the group before.
  const mp_int* tx = nullptr;
  const mp_int* negatedTy = nullptr;  // -Ty, not reduced, as it is added
  bool sharedComputed = false;
  // M = C2 + (Tx, -Ty); zero when the sum had no value.
  bool hadValue = false;
  const mp_int* lambda = nullptr;
  const mp_int* m1 = nullptr;
  const mp_int* m2 = nullptr;
  bool carriesPieces = false;  // both integers carry a piece with its marker (M2 may be zero)
};

class DecryptionObserver {
 public:
  virtual ~DecryptionObserver() = default;
  virtual void OnGroup(const DecryptedGroup& group) = 0;
};
