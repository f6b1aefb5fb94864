#pragma once
// Faults on named files, injected under the code that uses them: the test
// executable is linked with --wrap=fclose and --wrap=fread, and these choose
// which calls fail. Each is disarmed once it has struck, and by Disarm.

#include <cstdint>
#include <string>

// The next fclose of a stream on path closes it and reports EIO.
void FailCloseOf(const std::string& path);

// Reads of path give room bytes, then fail with EIO (the stream's error flag
// set, as a failing disk leaves it).
void FailReadOf(const std::string& path, std::uint64_t room);

void DisarmFaults();
