#pragma once
// The warning for a drive C: directory that other users may read.

// Prints a warning on stderr when the directory named by VELANTRIX_DRIVE_C is
// open to other users; the directory is left as it is. source says where the
// directory came from: "VELANTRIX_DRIVE_C" or "--drive".
void WarnIfDriveOpenToOthers(const char* source);
