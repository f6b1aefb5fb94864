/*
 * Builds the Lab's messages and sends them to the child process; only Open starts it, while Follow
 * does nothing unless it runs.
 */
#include "app/LabLink.h"

#include "lessons/KeySetLines.h"

std::string LabMessage(const char* first, const EccKeySet& keys) {
  // Without key values, "open" gives "open\n\n", so the closing empty line is still there.
  return std::string(first) + "\n" + (keys.HasValues() ? KeySetLines(keys) : std::string()) + "\n";
}

std::string& LabProgram() {
  static std::string program = ProgramDirectory() + "/velantrix-lab";
  return program;
}

void LabLink::Open(const EccKeySet& keys) {
  if (!m_lab.Running() && !m_lab.Start(LabProgram(), {"--follow"})) return;
  m_lab.Send(LabMessage("open", keys));
}

void LabLink::Follow(const EccKeySet& keys) {
  if (m_lab.Running()) m_lab.Send(LabMessage("follow", keys));
}
