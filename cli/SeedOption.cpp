/*
 * Reads a seed as a big decimal and narrows it to 32 bits, keeping an option that was not given
 * apart from one with a bad value.
 */
#include "cli/SeedOption.h"

#include <CLI/CLI.hpp>

#include "cli/DecimalText.h"
#include "engine/MpInt.h"

CLI::Option* AddSeedOption(CLI::App* command, std::string* text, const std::string& help) {
  return command->add_option("--seed", *text, help)->type_name("N");
}

std::optional<unsigned> ParseSeed(const std::string& text) {
  MpInt value;
  // The width is tested before the conversion: 4294967296 has 33 bits and is refused, where the
  // conversion would cut it to 0.
  if (ReadDecimal("--seed", text, value.get()) || mp_count_bits(value.get()) > 32) return std::nullopt;
  return static_cast<unsigned>(mp_get_mag_u32(value.get()));
}

bool ReadSeedOption(const CLI::Option* option, const std::string& text, std::optional<unsigned>& seed) {
  seed.reset();
  if (option->count() == 0) return true;
  seed = ParseSeed(text);
  return seed.has_value();
}
