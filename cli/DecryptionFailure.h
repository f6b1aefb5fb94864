#pragma once
// Why a decryption that read and wrote all it could still failed, in the same
// words for decrypt-file and its trace.

#include <optional>
#include <string>

#include "engine/FileEncryption.h"

// The message for a record without end or for groups that carry no piece;
// nothing when every group decrypted. inName is IN as a message shows it.
std::optional<std::string> DecryptionFailure(const FileOutcome& outcome, const std::string& inName);
