#pragma once
// The directory that stands for the root of drive C:: $VELANTRIX_DRIVE_C, else
// $XDG_DATA_HOME/velantrix/drive_c, else ~/.local/share/velantrix/drive_c. A
// relative XDG_DATA_HOME is ignored, as the XDG rules say.

#include <optional>
#include <string>
#include <string_view>

// The directory, created with mode 0700 when it does not exist yet. The
// default directory is made 0700 when it already exists with another mode; a
// directory named by VELANTRIX_DRIVE_C is left as it is (see
// NamedRootOpenToOthers).
std::string DriveCRoot();

// The mode of the directory named by VELANTRIX_DRIVE_C when other users may
// read or enter it (any group or other permission bit); nothing when it is not
// named, does not exist, or is owner-only.
std::optional<unsigned> NamedRootOpenToOthers();

// The real path of a fixed name: "C:\\des.dat" becomes "<root>/des.dat".
// Creates the root.
std::string DriveCPath(std::string_view fixedName);
