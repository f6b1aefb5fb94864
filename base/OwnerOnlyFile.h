#pragma once
// Opening files for writing with owner-only permissions.

#include <cstdio>
#include <string>

// Opens path for writing, creating it when missing. A regular file is owner-only
// (mode 0600) afterwards, whether it existed or not; other files (a device such
// as /dev/null) keep their mode. A symbolic link at path is not followed: it is
// removed and a new regular file takes its place, its target left untouched.
// truncate empties the file once it is owner-only. Returns the descriptor, or
// -1 with errno set; a file whose mode cannot be changed is not opened (EPERM).
int OpenOwnerOnly(const std::string& path, bool truncate);

// As OpenOwnerOnly(path, true), as a stream: what fopen(path, "wb") does.
FILE* OpenOwnerOnlyForWriting(const std::string& path);
