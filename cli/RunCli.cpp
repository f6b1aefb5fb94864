/*
 * Builds the command tree with CLI11, parses the arguments and runs the one command chosen. The
 * Add functions fill a list whose entries pair a CLI11 app with the function that runs it, and
 * after the parse Selected finds the entry of the innermost app in use. The first argument is
 * examined by hand before CLI11 sees it. Help, usage errors and commands all return a status to
 * RunCli, which checks standard output last.
 */
#include "cli/RunCli.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Messages.h"
#include "cli/StandardOutput.h"
#include "cli/commands/CurveCommand.h"
#include "cli/commands/DemoCommand.h"
#include "cli/commands/DesCommands.h"
#include "cli/commands/EccCommands.h"
#include "cli/commands/FileCommands.h"
#include "cli/commands/KeygenCommand.h"
#include "cli/commands/TraceCommands.h"

namespace {

// VELANTRIX_VERSION must be a string literal, since it is joined to its neighbours at compile
// time.
constexpr char Description[] = "velantrix-cli " VELANTRIX_VERSION
                               ": the elliptic-curve engine and the DES-structured cipher of Velantrix in the terminal";

constexpr char Footer[] =
    "Integers are decimal, bytes lowercase hex. A key set file holds eight lines\n"
    "name=decimal: Gx, Gy, k, a, b, Kx, Ky, p. A file argument '-' is standard\n"
    "input or output.\n"
    "Exit status: 0 done; 1 a file could not be read or written, or the result is\n"
    "not what was asked (a failed decryption, a multiplication that met the point at\n"
    "infinity); 2 a usage error.\n"
    "'velantrix-cli COMMAND --help' describes a command and gives an example.";

// CLI11's message, as one line of this tool's words.
std::string ParseErrorMessage(const CLI::ParseError& error) {
  std::string message = error.what();
  // For this error the text before the first colon is kept as the option's name, and "At Most"
  // after it tells a repeated option from one without its value.
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    const std::size_t colon = message.find(':');
    if (colon != std::string::npos) {
      const bool repeated = message.find("At Most", colon) != std::string::npos;
      return message.substr(0, colon) + (repeated ? " is given more than once" : " needs a value");
    }
  }
  // A lower-case second letter marks an ordinary word: "The" becomes "the", while a message that
  // starts with an option such as "--seed" stays as it is.
  if (message.size() > 1 && std::islower(static_cast<unsigned char>(message[1])) != 0)
    message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
  return message;
}

// The innermost selected command: "trace mul" rather than "trace".
const Command* Selected(const CLI::App& root, const Commands& commands) {
  for (const CLI::App* app : root.get_subcommands()) {
    // The recursion comes first, so that for "trace mul" the inner command is returned before
    // "trace" itself is compared.
    if (const Command* inner = Selected(*app, commands)) return inner;
    for (const Command& command : commands) {
      if (command.app == app) return &command;
    }
  }
  return nullptr;
}

int Dispatch(CLI::App& root, int argc, char** argv) {
  root.formatter(MakeHelpFormatter());
  root.footer(Footer);
  root.set_version_flag("--version", VELANTRIX_VERSION, "Print the version and exit");
  root.require_subcommand(1);

  Commands commands;
  AddKeygenCommand(root, commands);
  AddEccCommands(root, commands);
  AddFileCommands(root, commands);
  AddDesCommands(root, commands);
  AddDemoCommand(root, commands);
  AddTraceCommands(root, commands);
  AddCurveCommand(root, commands);

  std::vector<std::string> args(argv + 1, argv + argc);
  // "help" and "help COMMAND" as --help.
  if (!args.empty() && args[0] == "help") {
    // Moves the request to the end: "help mul" becomes "mul --help", and "help" alone becomes
    // "--help".
    args.erase(args.begin());
    args.emplace_back("--help");
  }
  // Must precede the tests below, which read args[0].
  if (args.empty()) return UsageError("", "no command given");
  if (args[0].empty() || args[0][0] != '-') {
    try {
      // Called only for the exception it throws on an unknown name; the app it finds is not used.
      root.get_subcommand(args[0]);
    } catch (const CLI::OptionNotFound&) {
      return UsageError("", "unknown command " + Quoted(args[0]));
    }
  } else if (args[0] != "--help" && args[0] != "-h" && args[0] != "--version") {
    return UsageError("", "unknown option " + Quoted(args[0]));
  }

  std::reverse(args.begin(), args.end());  // CLI11 takes the arguments last first
  // Requests for help and the version arrive as exceptions derived from ParseError, so their
  // handlers must stand before the general one.
  try {
    root.parse(args);
  } catch (const CLI::CallForHelp&) {
    // help() passes on to the selected subcommand, so this also answers "mul --help".
    std::fputs(root.help().c_str(), stdout);
    return ExitOk;
  } catch (const CLI::CallForVersion&) {
    std::printf("velantrix-cli %s\n", VELANTRIX_VERSION);
    return ExitOk;
  } catch (const CLI::ParseError& error) {
    // A parse that fails part of the way has already recorded the subcommands it met, so the error
    // can usually be told under the command's own name.
    const Command* command = Selected(root, commands);
    if (command == nullptr) return UsageError("", ParseErrorMessage(error));
    // An unknown option explains a missing argument better than the missing one.
    if (auto extra = ExtraArgumentsError(*command->app)) return UsageError(CommandPath(*command->app), *extra);
    return UsageError(CommandPath(*command->app), ParseErrorMessage(error));
  }
  const Command* command = Selected(root, commands);
  if (command == nullptr) return UsageError("", "no command given");
  // Arguments left over by a successful parse stop the command before it does any work.
  if (auto extra = ExtraArgumentsError(*command->app)) return UsageError(CommandPath(*command->app), *extra);
  return command->run();
}

}  // namespace

int RunCli(int argc, char** argv, bool closeStandardOutput) {
  CLI::App root(Description, "velantrix-cli");
  const int status = Dispatch(root, argc, argv);
  std::string name;
  // Walks down to the innermost selected subcommand, so that a failure of standard output is told
  // under its full path. The name stays empty when no command was selected.
  for (const CLI::App* app = &root; app != nullptr;) {
    const auto selected = app->get_subcommands();
    app = selected.empty() ? nullptr : selected.front();
    if (app != nullptr) name = CommandPath(*app);
  }
  return FinishStandardOutput(name, status, closeStandardOutput);
}
