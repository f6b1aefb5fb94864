#pragma once
// Chord sums of many point pairs that share one modular inversion
// (Montgomery's trick): the product of their x differences is inverted once,
// and each inverse is taken back out of it with two multiplications.

#include <cstddef>
#include <memory>

#include <tommath.h>

#include "engine/MontgomeryField.h"
#include "engine/MpInt.h"

class ChordBatch {
 public:
  // Sums per inversion: bounded, so memory stays flat.
  static constexpr std::size_t Capacity = 512;

  // The operands of one sum, (x1, y1) + (x2, y2), and, after Solve, its result
  // (x3, y3) when chord is set.
  struct Sum {
    MpInt x1, y1, x2, y2, x3, y3;
    bool chord = false;
  };

  ChordBatch();
  ChordBatch(const ChordBatch&) = delete;
  ChordBatch& operator=(const ChordBatch&) = delete;

  // The next slot, to be filled with operands; valid until Clear.
  Sum& Next();
  bool Full() const { return m_size == Capacity; }
  bool Empty() const { return m_size == 0; }
  std::size_t Size() const { return m_size; }
  Sum& At(std::size_t i) { return m_sums[i]; }
  void Clear() { m_size = 0; }

  // Sets every sum whose x difference is invertible modulo p to the chord
  // sum, the same residues as PointAdd gives, and marks it chord. Sums whose
  // x difference is zero modulo p, and all of them when the product has no
  // inverse (p not prime) or p is even or below 3, are left unmarked: for
  // PointAdd. The operands may be left reduced modulo p.
  void Solve(const mp_int* p);

 private:
  bool Invert(const mp_int* p);
  bool Chord(Sum& sum, const mp_int* inverse, const mp_int* p);

  std::unique_ptr<Sum[]> m_sums;
  std::unique_ptr<MpInt[]> m_dx;      // x2 - x1 mod p of each sum, then its inverse
  std::unique_ptr<MpInt[]> m_prefix;  // products of the non-zero dx up to each
  std::size_t m_size = 0;
  MontgomeryField m_field;
  MpInt m_inverse, m_scratch, m_lambda, m_lambdaR;
};
