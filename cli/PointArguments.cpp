/*
 * Registers a command's decimal positionals and, when the command runs, turns their text into
 * numbers and checks them against P, which must come first.
 */
#include "cli/PointArguments.h"

#include "cli/DecimalText.h"
#include "engine/KeyGeneration.h"

PointArguments::PointArguments(CLI::App* command, std::vector<PointArgument> arguments)
    : m_arguments(std::move(arguments)), m_texts(m_arguments.size()) {
  for (std::size_t i = 0; i < m_arguments.size(); ++i) {
    // CLI11 keeps a reference to m_texts[i] and writes to it during the parse, so this object must
    // stay alive and the vector keep its size until then.
    command->add_option(m_arguments[i].name, m_texts[i], m_arguments[i].help)->required();
  }
}

std::optional<std::string> PointArguments::Read(std::vector<MpInt>& values) const {
  // values must already have an element for each argument; it is not resized here.
  for (std::size_t i = 0; i < m_arguments.size(); ++i) {
    if (auto error = ReadDecimal(m_arguments[i].name, m_texts[i], values[i].get())) return error;
  }
  // Over a composite P a slope may have no inverse, and the sum no meaning.
  mp_bool prime = MP_NO;
  if (mp_prime_is_prime(values[0].get(), PrimeTrials, &prime) != MP_OKAY || prime != MP_YES) {
    return std::string("P must be a prime");
  }
  for (std::size_t i = 1; i < m_arguments.size(); ++i) {
    if (m_arguments[i].belowP && mp_cmp(values[i].get(), values[0].get()) != MP_LT) {
      return std::string(m_arguments[i].name) + " must be below P";
    }
  }
  return std::nullopt;
}
