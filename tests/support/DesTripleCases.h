#pragma once
// The known answers of the triple cipher, tests/data/des_triple.vec.

#include <string>
#include <vector>

#include "tests/support/KnownAnswerFile.h"

inline const std::string DesTripleFile = std::string(VELANTRIX_TEST_DATA_DIR) + "/des_triple.vec";

inline std::vector<KnownAnswerCase> LoadDesTripleCases() {
  return ReadKnownAnswerFile(DesTripleFile, {"Label", "Key", "KeyLength", "Length", "Decrypt", "In", "Out"});
}
