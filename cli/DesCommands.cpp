#include "Commands.h"

int RunDesEncrypt(const CliArgs&) { return 1; }
int RunDesDecrypt(const CliArgs&) { return 1; }
