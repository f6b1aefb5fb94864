/*
 * Registers subcommands on CLI11 and words their help and error lines. CommandSignature derives a
 * command's argument line from the options registered on it, and both the usage line and the
 * root's command list are built from that, so options must be added before help is made. Stray
 * arguments pass through parsing and are turned into a message by ExtraArgumentsError, which a
 * caller can hand to UsageError.
 */
#include "cli/CommandLine.h"

#include <cstdio>

#include "cli/Messages.h"

namespace {

// Column of the descriptions in the root help's command list.
constexpr std::size_t DescriptionColumn = 40;

class HelpFormatter : public CLI::Formatter {
 public:
  HelpFormatter() {
    column_width(DescriptionColumn - 2);
    label("REQUIRED", "");
    label("Positionals", "Arguments");
  }

  // An argument's name says what it is, an option's value its type name.
  std::string make_option_opts(const CLI::Option* option) const override {
    if (option->get_positional() || option->get_type_name().empty()) return {};
    return " " + option->get_type_name();
  }

  std::string make_usage(const CLI::App* app, std::string name) const override {
    if (app->get_parent() == nullptr) return "usage: " + name + " COMMAND [ARGS]\n";
    return "usage: velantrix-cli " + CommandSignature(*app) + "\n";
  }

  std::string make_subcommand(const CLI::App* sub) const override {
    std::string line = "  " + CommandSignature(*sub);
    // At least two spaces must separate signature and description. "  keygen [--seed N]" has 19
    // characters and gets 21 spaces; a line of 38 still fits with two, while one of 39 moves its
    // description to the next line, indented to the same column.
    line += line.size() + 2 > DescriptionColumn ? "\n" + std::string(DescriptionColumn, ' ')
                                                : std::string(DescriptionColumn - line.size(), ' ');
    return line + sub->get_description() + "\n";
  }
};

bool IsHelp(const CLI::App& command, const CLI::Option* option) { return option == command.get_help_ptr(); }

}  // namespace

CLI::App* AddCommand(CLI::App& root, const std::string& name, const std::string& description,
                     const std::string& footer) {
  CLI::App* command = root.add_subcommand(name, description);
  command->group("Commands");
  command->allow_extras();
  command->footer(footer);
  return command;
}

std::string CommandPath(const CLI::App& command) {
  const CLI::App* parent = command.get_parent();
  // The recursion stops at a child of the root, so the program's own name stays out of the path.
  if (parent == nullptr || parent->get_parent() == nullptr) return command.get_name();
  return CommandPath(*parent) + " " + command.get_name();
}

std::string CommandSignature(const CLI::App& command) {
  // The filter that accepts everything matters: without one, CLI11 lists just the subcommands that
  // were parsed, and help would miss the rest.
  std::string signature = CommandPath(command);
  // A command of commands, as trace: the name of one and its arguments.
  if (command.get_parent() != nullptr && !command.get_subcommands([](const CLI::App*) { return true; }).empty()) {
    return signature + " NAME [ARGS]";
  }
  // Two passes put the positionals before the bracketed options, whatever order they were
  // registered in.
  const std::vector<const CLI::Option*> options = command.get_options();
  for (const CLI::Option* option : options) {
    if (option->get_positional()) signature += " " + option->get_name();
  }
  for (const CLI::Option* option : options) {
    if (option->get_positional() || IsHelp(command, option)) continue;
    signature += " [" + option->get_name();
    if (!option->get_type_name().empty()) signature += " " + option->get_type_name();
    signature += "]";
  }
  return signature;
}

std::shared_ptr<CLI::Formatter> MakeHelpFormatter() { return std::make_shared<HelpFormatter>(); }

int UsageError(const std::string& command, const std::string& message) {
  if (command.empty()) {
    std::fprintf(stderr, "velantrix-cli: %s; see 'velantrix-cli --help'\n", message.c_str());
  } else {
    std::fprintf(stderr, "velantrix-cli: %s: %s; see 'velantrix-cli %s --help'\n", command.c_str(), message.c_str(),
                 command.c_str());
  }
  return ExitUsage;
}

int Failure(const std::string& command, const std::string& message) {
  std::fprintf(stderr, "velantrix-cli: %s: %s\n", command.c_str(), message.c_str());
  return ExitFailure;
}

std::optional<std::string> ExtraArgumentsError(const CLI::App& command) {
  const std::vector<std::string> extras = command.remaining();
  if (extras.empty()) return std::nullopt;
  // All extras are searched for an option before the first is blamed, since a mistyped option also
  // leaves its value behind: "7 --sed 5" reports --sed, not 7. A lone "-" counts as an ordinary
  // argument.
  for (const std::string& extra : extras) {
    if (extra.size() > 1 && extra[0] == '-') return "unknown option " + Quoted(extra);
  }
  return "unexpected argument " + Quoted(extras.front());
}
