#pragma once
// The commands of velantrix-cli on CLI11, their help texts, and how a usage
// error or a failure is told: one line on stderr and the exit status.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

// Exit statuses: done; a file could not be used or the result is not what was
// asked; a usage error.
constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

// A subcommand and what it runs once its arguments are parsed.
struct Command {
  CLI::App* app;
  std::function<int()> run;
};
using Commands = std::vector<Command>;

// Adds a subcommand with its description and a footer (the example and notes
// of its --help). Arguments that match no option are left for the caller to
// report (see ExtraArgumentsError).
CLI::App* AddCommand(CLI::App& root, const std::string& name, const std::string& description,
                     const std::string& footer);

// The command's name under the root: "mul", "trace mul".
std::string CommandPath(const CLI::App& command);

// The command as the root help lists it: "mul P A X Y K", "keygen [--seed N]".
std::string CommandSignature(const CLI::App& command);

// The root help text and the formatter that lays out every help text.
std::shared_ptr<CLI::Formatter> MakeHelpFormatter();

// Prints "velantrix-cli: COMMAND: message; see 'velantrix-cli COMMAND --help'"
// (without COMMAND when empty) on stderr; returns ExitUsage.
int UsageError(const std::string& command, const std::string& message);

// Prints "velantrix-cli: COMMAND: message" on stderr; returns ExitFailure.
int Failure(const std::string& command, const std::string& message);

// The usage error for arguments CLI11 left over, or nothing when there are none.
std::optional<std::string> ExtraArgumentsError(const CLI::App& command);
