#include "Commands.h"

#include <cstdio>

int RunDemo(const CliArgs&) {
  std::fputs("velantrix-cli: demo is not available yet\n", stderr);
  return 1;
}
