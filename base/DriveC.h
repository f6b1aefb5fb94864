#pragma once
// The directory that stands for the root of drive C:: $VELANTRIX_DRIVE_C, else
// $XDG_DATA_HOME/velantrix/drive_c, else ~/.local/share/velantrix/drive_c.

#include <string>
#include <string_view>

// The directory, created with mode 0700 when it does not exist yet.
std::string DriveCRoot();

// The real path of a fixed name: "C:\\des.dat" becomes "<root>/des.dat".
// Creates the root.
std::string DriveCPath(std::string_view fixedName);
