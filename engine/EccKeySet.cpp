/*
 * Gives the key set value semantics over libtommath integers: the constructors initialise all
 * eight, the destructor clears them, and copying duplicates the digits, so no two sets share
 * storage.
 */
#include "engine/EccKeySet.h"

#include <new>

namespace {

// All four loops below run over this table; an mp_int left out of it would be neither initialised,
// copied nor cleared.
constexpr mp_int EccKeySet::*Members[] = {
    &EccKeySet::Gx, &EccKeySet::Gy, &EccKeySet::k,  &EccKeySet::a,
    &EccKeySet::b,  &EccKeySet::Kx, &EccKeySet::Ky, &EccKeySet::p,
};

}  // namespace

EccKeySet::EccKeySet() {
  for (auto member : Members) {
    if (mp_init(&(this->*member)) != MP_OKAY) throw std::bad_alloc();
  }
}

EccKeySet::~EccKeySet() {
  for (auto member : Members) mp_clear(&(this->*member));
}

EccKeySet::EccKeySet(const EccKeySet& other) : m_hasValues(other.m_hasValues) {
  for (auto member : Members) {
    // The members are still raw here, hence mp_init_copy; assignment can use mp_copy because its
    // target is already initialised.
    if (mp_init_copy(&(this->*member), &(other.*member)) != MP_OKAY) throw std::bad_alloc();
  }
}

EccKeySet& EccKeySet::operator=(const EccKeySet& other) {
  if (this == &other) return *this;
  for (auto member : Members) {
    if (mp_copy(&(other.*member), &(this->*member)) != MP_OKAY) throw std::bad_alloc();
  }
  m_hasValues = other.m_hasValues;
  return *this;
}
