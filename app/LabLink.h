#pragma once
// The Lab (velantrix-lab) beside the main window: a program of its own, so
// that it stays usable while a demonstration dialog holds the main window. It
// reads messages on its standard input, each a first line "open" (show the
// window) or "follow" (a new standard test), the key set's eight lines when
// there is one, and an empty line.

#include <string>

#include "base/ChildProcess.h"
#include "engine/EccKeySet.h"

class LabLink {
 public:
  // Starts the Lab on the key set, or brings the running one forward on it.
  void Open(const EccKeySet& keys);
  // After a standard test: a running Lab follows the new key set.
  void Follow(const EccKeySet& keys);

 private:
  ChildProcess m_lab;
};

// The Lab's message for the key set: first line, key set lines, empty line.
std::string LabMessage(const char* first, const EccKeySet& keys);

// The program the main window starts: velantrix-lab beside the running
// program. Tests put another in its place.
std::string& LabProgram();
