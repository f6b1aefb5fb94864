#pragma once
// The elliptic-curve commands: keygen, show, mul, add, encrypt-file, decrypt-file.

#include "cli/Usage.h"

int RunKeygen(const CliArgs& args);
int RunShow(const CliArgs& args);
int RunMul(const CliArgs& args);
int RunAdd(const CliArgs& args);
int RunEncryptFile(const CliArgs& args);
int RunDecryptFile(const CliArgs& args);
