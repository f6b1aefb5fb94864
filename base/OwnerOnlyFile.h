#pragma once
// Opening files for writing with owner-only permissions.

#include <cstdio>
#include <string>

// Creates or empties the file, new files with mode 0600; as fopen(path, "wb").
FILE* OpenOwnerOnlyForWriting(const std::string& path);
