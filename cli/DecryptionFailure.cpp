/*
 * Words the reason for a failed decryption from the counts in its outcome.
 */
#include "cli/DecryptionFailure.h"

#include "engine/IntCodecs.h"

std::optional<std::string> DecryptionFailure(const FileOutcome& outcome, const std::string& inName) {
  // Tested first because decryption stopped at this record: the group count covers just the part
  // before it, so this message takes precedence over any failed groups.
  if (outcome.unendedRecordAt) {
    return inName + " is damaged: the record at byte " + std::to_string(*outcome.unendedRecordAt) +
           " has no end marker within " + std::to_string(RecordLimitWords) + " words; decryption stopped there after " +
           std::to_string(outcome.groups) + " groups";
  }
  if (outcome.failedGroups != 0) {
    return std::to_string(outcome.failedGroups) + " of " + std::to_string(outcome.groups) +
           " groups did not decrypt to a piece with its end marker: the file was not encrypted for this key set, or "
           "it is damaged";
  }
  return std::nullopt;
}
