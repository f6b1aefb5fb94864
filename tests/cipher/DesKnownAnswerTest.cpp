// The known answers of the triple cipher, read from tests/data/des_triple.vec.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "cipher/DesCipher.h"
#include "tests/support/DesTripleCases.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Whole blocks of eight: a length of 13 gives 16.
std::size_t Rounded(std::int32_t length) { return static_cast<std::size_t>((length + 7) & ~7); }

TEST(DesKnownAnswers, AllHoldInTheirDirectionAndInvertInTheOther) {
  std::vector<KnownAnswerCase> cases;
  ASSERT_NO_THROW(cases = LoadDesTripleCases()) << "known answers needed at " << DesTripleFile;
  // An empty list would let the loop below pass without testing anything.
  ASSERT_FALSE(cases.empty()) << DesTripleFile << " holds no cases";

  // One cipher serves all cases, so anything an earlier case left behind in it would show up in a
  // later one.
  CDesCipher cipher;
  for (const KnownAnswerCase& c : cases) {
    SCOPED_TRACE(c.Where() + " " + c.Text("Label"));
    const Bytes key = c.Bytes("Key");
    const std::int32_t keyLength = c.Int32("KeyLength");
    const std::int32_t length = c.Int32("Length");
    const bool decrypt = c.Flag("Decrypt");
    const Bytes input = c.Bytes("In");
    const Bytes output = c.Bytes("Out");
    const std::size_t rounded = Rounded(length);
    // Process reads the rounded length, so a shorter input must stop the test before the call. A
    // longer one is allowed, and just its first rounded bytes are compared.
    ASSERT_GE(input.size(), rounded);
    ASSERT_EQ(output.size(), rounded);

    Bytes out(input.size(), 0xA5);
    ASSERT_TRUE(cipher.Process(out.data(), input.data(), length, key.data(), keyLength, decrypt));
    EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(rounded)), output);

    Bytes back(rounded);
    // The way back starts from the recorded output, not the computed one, so it checks the other
    // direction independently.
    ASSERT_TRUE(cipher.Process(back.data(), output.data(), length, key.data(), keyLength, !decrypt));
    EXPECT_EQ(back, Bytes(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(rounded)));
  }
}

}  // namespace
