/*
 * Prints one stderr line if NamedRootOpenToOthers returns a mode, shown as four octal digits such
 * as 0755, and otherwise stays silent.
 */
#include "cli/DriveWarning.h"

#include <cstdio>

#include "base/DriveC.h"
#include "cli/Messages.h"

void WarnIfDriveOpenToOthers(const char* source) {
  if (const auto mode = NamedRootOpenToOthers()) {
    std::fprintf(stderr,
                 "velantrix-cli: warning: the drive C: directory %s (%s) is open to other users "
                 "(mode %04o); the key files in it are owner-only, the directory is left as it is\n",
                 QuotedPath(DriveCRoot()).c_str(), source, *mode);
  }
}
