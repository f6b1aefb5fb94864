#include "Commands.h"

int RunKeygen(const CliArgs&) { return 1; }
int RunShow(const CliArgs&) { return 1; }
int RunMul(const CliArgs&) { return 1; }
int RunAdd(const CliArgs&) { return 1; }
int RunEncryptFile(const CliArgs&) { return 1; }
int RunDecryptFile(const CliArgs&) { return 1; }
