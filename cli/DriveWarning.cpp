#include "cli/DriveWarning.h"

#include <cstdio>

#include "base/DriveC.h"

void WarnIfDriveOpenToOthers() {
  if (const auto mode = NamedRootOpenToOthers()) {
    std::fprintf(stderr,
                 "velantrix-cli: warning: the drive C: directory '%s' (VELANTRIX_DRIVE_C) is open to other users "
                 "(mode %04o); the key files in it are owner-only, the directory is left as it is\n",
                 DriveCRoot().c_str(), *mode);
  }
}
