#pragma once
// Decimal arguments of the commands that work on points of a small or large
// curve: P, A, then coordinates and scalars.

#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/MpInt.h"

struct PointArgument {
  const char* name;
  const char* help;
  bool belowP;  // a coordinate: must be below P
};

// The arguments of one command, as text until it runs.
class PointArguments {
 public:
  // Adds each as a required positional of the command. The first is P.
  PointArguments(CLI::App* command, std::vector<PointArgument> arguments);

  // Reads every argument into values (one per argument, in order); checks
  // that P is a prime and that the coordinates are below it. On failure
  // returns the usage message.
  std::optional<std::string> Read(std::vector<MpInt>& values) const;

 private:
  std::vector<PointArgument> m_arguments;
  std::vector<std::string> m_texts;
};
