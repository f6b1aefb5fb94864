// velantrix-cli des-encrypt and des-decrypt, run as a separate process.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cipher/DesCipher.h"
#include "tests/support/CliProcess.h"
#include "tests/support/DesTripleCases.h"

namespace {

RunResult RunCli(const std::vector<std::string>& args) {
  // Named per process: ctest may run the tests of this file side by side.
  return RunProcess(VELANTRIX_CLI_PATH, args, testing::TempDir() + "cipher_cli_" + std::to_string(getpid()));
}

// Runs the recorded cases through the executable, so argument parsing, hex conversion and output
// format are tested together with the cipher.
TEST(DesCommands, KnownAnswersHoldThroughTheCommandLine) {
  std::vector<KnownAnswerCase> cases;
  ASSERT_NO_THROW(cases = LoadDesTripleCases()) << "known answers needed at " << DesTripleFile;
  ASSERT_FALSE(cases.empty());
  for (const KnownAnswerCase& c : cases) {
    SCOPED_TRACE(c.Where() + " " + c.Text("Label"));
    const auto hex = [&c](const char* name) {
      const std::vector<unsigned char> bytes = c.Bytes(name);
      return BytesToLowerHex(bytes.data(), bytes.size());
    };
    // Both lengths are given explicitly because a case's KeyLength or Length may differ from the
    // number of bytes in its key or input, which the command would otherwise use.
    const RunResult r =
        RunCli({c.Flag("Decrypt") ? "des-decrypt" : "des-encrypt", hex("Key"), hex("In"), "--key-length",
                std::to_string(c.Int32("KeyLength")), "--length", std::to_string(c.Int32("Length"))});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, hex("Out") + "\n");
  }
}

// The expected value comes from calling the cipher directly with the lengths the command should
// choose by itself.
TEST(DesCommands, DefaultsAreTheByteCountsAndDataIsZeroFilled) {
  const std::vector<unsigned char> key = HexToBytes("31323334353637386162636465666768");
  std::vector<unsigned char> data = HexToBytes("48656c6c6f");
  // Process reads the rounded length, so five bytes need a buffer of eight; the three added zeros
  // match what the command is expected to add.
  data.resize(8, 0);
  std::vector<unsigned char> expected(8);
  CDesCipher cipher;
  ASSERT_TRUE(cipher.Process(expected.data(), data.data(), 5, key.data(), 16, false));

  // The data is given in capitals here, so upper-case hex must be accepted while the output stays
  // lower case.
  const RunResult encrypted = RunCli({"des-encrypt", "31323334353637386162636465666768", "48656C6C6F"});
  ASSERT_EQ(encrypted.status, 0) << encrypted.err;
  EXPECT_EQ(encrypted.out, BytesToLowerHex(expected.data(), 8) + "\n");

  // Sixteen digits are the eight output bytes; the cut removes the newline. The result below then
  // shows the three filler zeros, since decryption returns whole blocks.
  const RunResult decrypted = RunCli({"des-decrypt", "31323334353637386162636465666768", encrypted.out.substr(0, 16)});
  ASSERT_EQ(decrypted.status, 0) << decrypted.err;
  EXPECT_EQ(decrypted.out, "48656c6c6f000000\n");

  // A key length beyond the key bytes given reads zeros, not past the buffer.
  const RunResult longer = RunCli({"des-encrypt", "313233", "48656c6c6f", "--key-length", "255"});
  // Without the option the key length is 3. The 255 of the other run must give the same output, so
  // the missing key bytes count as zeros.
  const RunResult exact = RunCli({"des-encrypt", "313233", "48656c6c6f"});
  ASSERT_EQ(longer.status, 0) << longer.err;
  EXPECT_EQ(longer.out, exact.out);
}

// The command line is stricter than the cipher: a negative key length, which Process takes as
// zero, is refused here.
TEST(DesCommands, RejectedArgumentsExitTwoWithAMessage) {
  const std::string key = "3132333435363738";
  // Where an option is at fault, the hex arguments are mostly valid, so the refusal is due to the
  // option. The long run of nines does not fit in 64 bits, and "8x" begins with a valid number, so
  // the whole text must be checked.
  const std::vector<std::vector<std::string>> cases = {
      {"des-encrypt"},
      {"des-encrypt", key},
      {"des-encrypt", key, "00", "extra"},
      // An empty key is refused as an empty text is, whatever the lengths.
      {"des-encrypt", key, ""},
      {"des-encrypt", "", "00"},
      {"des-decrypt", "", "00", "--key-length", "8"},
      {"des-encrypt", key, "", "--length", "8"},
      {"des-encrypt", key, "00", "--length", "0"},
      {"des-decrypt", key, "abc"},
      {"des-decrypt", "31323", "00"},
      {"des-encrypt", key, "0g"},
      {"des-encrypt", "zz", "00"},
      {"des-encrypt", key, "00", "--length", "-1"},
      {"des-encrypt", key, "00", "--length", "eight"},
      {"des-encrypt", key, "00", "--length", "8x"},
      {"des-encrypt", key, "00", "--length", "99999999999999999999"},
      {"des-encrypt", key, "00", "--key-length", "-3"},
      {"des-encrypt", key, "00", "--key-length", ""},
      {"des-encrypt", key, "00", "--length"},
      {"des-encrypt", key, "00", "--mode", "ecb"},
  };
  for (const auto& args : cases) {
    std::string shown;
    // Each argument is quoted so that an empty one stays visible in a failure report.
    for (const std::string& a : args) shown += " '" + a + "'";
    SCOPED_TRACE(shown);
    const RunResult r = RunCli(args);
    EXPECT_EQ(r.status, 2);
    // Nothing may reach standard output, so a script that captures it never mistakes an error for
    // a result.
    EXPECT_EQ(r.out, "");
    // One line, naming the command and where its help is.
    EXPECT_EQ(r.err.rfind("velantrix-cli: " + args[0] + ": ", 0), 0U) << r.err;
    EXPECT_NE(r.err.find("; see 'velantrix-cli " + args[0] + " --help'\n"), std::string::npos) << r.err;
    // The first newline must also be the last character, which makes the message a single complete
    // line.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
}

}  // namespace
