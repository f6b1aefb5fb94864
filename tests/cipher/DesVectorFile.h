#pragma once
// Reads the known answers of the triple cipher from their JSON file: an object
// whose "cases" array holds flat objects of strings, integers and booleans.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DesVector {
  std::string label;
  std::vector<unsigned char> key;
  std::int32_t keyLength = 0;
  std::int32_t length = 0;
  bool decrypt = false;
  std::vector<unsigned char> input;
  std::vector<unsigned char> output;
};

// Throws std::runtime_error when the file is missing or malformed.
std::vector<DesVector> LoadDesVectors(const std::string& path);

// Throws std::runtime_error on an odd count or a character that is not a hex digit.
std::vector<unsigned char> HexToBytes(const std::string& hex);
std::string BytesToLowerHex(const unsigned char* bytes, std::size_t count);
