// The cipher's observer: three passes of sixteen rounds per block of the
// triple mode, each pass ending in the block the next one reads.

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "cipher/DesCipher.h"
#include "cipher/DesObserver.h"

namespace {

// Keeps one entry per pass in starts, ends, directions and rounds, so the same index describes the
// same pass in each.
class PassLog : public DesObserver {
 public:
  // Must come before the pass's first OnRound, which reads and counts in the entry opened here.
  // The eight bytes are copied, so later writes to the block do not alter the log.
  void OnBlockStart(const unsigned char* inBytes, const CDesCipher::RoundKeySet, bool decrypt) override {
    starts.push_back(std::vector<unsigned char>(inBytes, inBytes + 8));
    directions.push_back(decrypt);
    rounds.push_back(0);
  }
  void OnRound(int round, int, const unsigned char*, const unsigned char*) override {
    // Rounds must arrive as 0, 1, 2 and so on without a gap, since the number is compared with the
    // count so far.
    EXPECT_EQ(round, rounds.back());
    ++rounds.back();
  }
  void OnBlockEnd(const unsigned char* outBytes) override {
    ends.push_back(std::vector<unsigned char>(outBytes, outBytes + 8));
  }

  std::vector<std::vector<unsigned char>> starts, ends;
  std::vector<bool> directions;
  std::vector<int> rounds;
};

TEST(DesObserver, SeesEveryPassOfEveryBlockAndNothingOnceGone) {
  const std::array<unsigned char, 16> key = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h',
                                             '1', '2', '3', '4', '5', '6', '7', '8'};
  const std::array<unsigned char, 16> in = {'h', 'e', 'l', 'l', 'o', ',', ' ', 'w', 'o', 'r', 'l', 'd', 0, 0, 0, 0};
  std::array<unsigned char, 16> plain{};
  std::array<unsigned char, 16> observed{};
  CDesCipher cipher;
  ASSERT_TRUE(cipher.Process(plain.data(), in.data(), 16, key.data(), 16, true));
  PassLog log;
  {
    // The observer is attached just for the inner braces; leaving them detaches it before the last
    // Process call.
    ScopedDesObserver observing(log);
    ASSERT_TRUE(cipher.Process(observed.data(), in.data(), 16, key.data(), 16, true));
  }
  EXPECT_EQ(observed, plain);
  // Two blocks of three passes each. The test stops here on another count because the indexes
  // below reach 5.
  ASSERT_EQ(log.starts.size(), 6u);
  // Decryption of the triple mode runs D1 E2 D1 for each block, hence true, false, true twice.
  EXPECT_EQ(log.directions, (std::vector<bool>{true, false, true, true, false, true}));
  for (std::size_t pass = 0; pass < 6; ++pass) {
    EXPECT_EQ(log.rounds[pass], 17);  // the initial permutation and sixteen rounds
    // Passes 0 and 3 begin a new block and so do not continue the pass before them.
    if (pass % 3 != 0) {
      EXPECT_EQ(log.starts[pass], log.ends[pass - 1]);
    }
  }
  EXPECT_EQ(log.starts[0], std::vector<unsigned char>(in.begin(), in.begin() + 8));
  EXPECT_EQ(log.ends[5], std::vector<unsigned char>(plain.begin() + 8, plain.end()));

  ASSERT_TRUE(cipher.Process(observed.data(), in.data(), 16, key.data(), 16, true));
  // Still six: the call after the scope ended added no pass to the log.
  EXPECT_EQ(log.starts.size(), 6u);
  EXPECT_EQ(CurrentDesObserver(), nullptr);
}

}  // namespace
