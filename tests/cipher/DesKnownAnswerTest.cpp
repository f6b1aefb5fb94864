// The known answers of the triple cipher, read from the shared vector file.

#include "DesVectorFile.h"
#include "cipher/DesCipher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

std::size_t Rounded(std::int32_t length) { return static_cast<std::size_t>((length + 7) & ~7); }

TEST(DesKnownAnswers, AllHoldInTheirDirectionAndInvertInTheOther) {
  std::vector<DesVector> vectors;
  ASSERT_NO_THROW(vectors = LoadDesVectors(DES_VECTORS_PATH)) << "known answers needed at " << DES_VECTORS_PATH;
  ASSERT_FALSE(vectors.empty()) << DES_VECTORS_PATH << " holds no cases";

  CDesCipher cipher;
  for (const DesVector& v : vectors) {
    SCOPED_TRACE(v.label);
    const std::size_t rounded = Rounded(v.length);
    ASSERT_GE(v.input.size(), rounded);
    ASSERT_EQ(v.output.size(), rounded);

    Bytes out(v.input.size(), 0xA5);
    ASSERT_TRUE(cipher.Process(out.data(), v.input.data(), v.length, v.key.data(), v.keyLength, v.decrypt));
    EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(rounded)), v.output);

    Bytes back(rounded);
    ASSERT_TRUE(cipher.Process(back.data(), v.output.data(), v.length, v.key.data(), v.keyLength, !v.decrypt));
    EXPECT_EQ(back, Bytes(v.input.begin(), v.input.begin() + static_cast<std::ptrdiff_t>(rounded)));
  }
}

}  // namespace
