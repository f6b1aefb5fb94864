#pragma once
// The eight integers of one elliptic-curve key set: base point, private key,
// curve coefficients, public key and field prime.

#include <array>

#include <tommath.h>

struct EccKeySet {
  mp_int Gx, Gy, k, a, b, Kx, Ky, p;

  EccKeySet();
  ~EccKeySet();
  EccKeySet(const EccKeySet& other);
  EccKeySet& operator=(const EccKeySet& other);

  // False until the set has been filled by RunStandardTest or a loader.
  bool HasValues() const { return m_hasValues; }
  void SetHasValues(bool hasValues) { m_hasValues = hasValues; }

 private:
  bool m_hasValues = false;
};

// The members by name, in the order of the struct: the order and names of a
// key set file's lines.
struct EccKeySetMember {
  const char* name;
  mp_int EccKeySet::*member;
};
inline constexpr std::array<EccKeySetMember, 8> EccKeySetMembers = {{
    {"Gx", &EccKeySet::Gx},
    {"Gy", &EccKeySet::Gy},
    {"k", &EccKeySet::k},
    {"a", &EccKeySet::a},
    {"b", &EccKeySet::b},
    {"Kx", &EccKeySet::Kx},
    {"Ky", &EccKeySet::Ky},
    {"p", &EccKeySet::p},
}};
