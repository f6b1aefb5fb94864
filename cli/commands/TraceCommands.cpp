/*
 * Groups the step-by-step traces under one "trace" command. Each helper adds its own subcommand
 * and callback to the shared command list, and trace itself gets an entry that answers with a
 * usage error naming them.
 */
#include "cli/commands/TraceCommands.h"

#include <string>
#include <vector>

#include "cli/trace/TraceDes.h"
#include "cli/trace/TraceFiles.h"
#include "cli/trace/TraceMul.h"
#include "cli/trace/TraceStandardTest.h"

namespace {

constexpr char Footer[] =
    "Each trace prints the steps of one computation as the program performs them,\n"
    "each step with a short line of explanation (Chinese, then English) starting\n"
    "with '#'. Its final values are what the matching plain command prints.\n"
    "--json prints the same as one JSON object with stable keys: integers of the\n"
    "computation as decimal strings, bytes as lowercase hex, positions and counts\n"
    "as numbers.\n"
    "\n"
    "Example:\n"
    "  velantrix-cli trace mul 23 1 3 10 3 --summary\n"
    "  velantrix-cli trace des 6162636465666768 68656c6c6f --single";

// "a, b or c": the traces in the order they were added.
std::string TraceNames(const CLI::App& trace) {
  std::string names;
  // Without a filter CLI11 returns just the subcommands that were parsed; one that accepts
  // everything returns them all.
  const std::vector<const CLI::App*> traces = trace.get_subcommands([](const CLI::App*) { return true; });
  for (std::size_t i = 0; i < traces.size(); ++i) {
    // The last name is joined with " or ", so two names give "a or b" and a single name stands
    // alone.
    if (i > 0) names += i + 1 == traces.size() ? " or " : ", ";
    names += traces[i]->get_name();
  }
  return names;
}

}  // namespace

void AddTraceCommands(CLI::App& root, Commands& commands) {
  CLI::App* trace = AddCommand(root, "trace", "show the working of a computation, step by step", Footer);
  AddTraceStandardTest(*trace, commands);
  AddTraceMul(*trace, commands);
  AddTraceFiles(*trace, commands);
  AddTraceDes(*trace, commands);
  // The names are collected when the callback runs, so the message follows whatever traces have
  // been added.
  commands.push_back({trace, [trace] { return UsageError("trace", "name a trace: " + TraceNames(*trace)); }});
}
