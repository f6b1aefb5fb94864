#pragma once
// des-encrypt and des-decrypt: the two-key triple cipher over a buffer.

#include "cli/Usage.h"

int RunDesEncrypt(const CliArgs& args);
int RunDesDecrypt(const CliArgs& args);
