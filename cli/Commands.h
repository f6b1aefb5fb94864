#pragma once
// The subcommands of velantrix-cli. Each takes the arguments after its name
// and returns the exit status: 0 done, 1 a file could not be read or written,
// 2 a usage error (the usage text already printed on stderr).

#include <string>
#include <vector>

using CliArgs = std::vector<std::string>;

int RunKeygen(const CliArgs& args);
int RunShow(const CliArgs& args);
int RunMul(const CliArgs& args);
int RunAdd(const CliArgs& args);
int RunEncryptFile(const CliArgs& args);
int RunDecryptFile(const CliArgs& args);
int RunDesEncrypt(const CliArgs& args);
int RunDesDecrypt(const CliArgs& args);
int RunDemo(const CliArgs& args);

// Prints "velantrix-cli: <message>" and the usage text on stderr; returns 2.
int UsageError(const std::string& message);
