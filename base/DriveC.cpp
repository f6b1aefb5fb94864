/*
 * Maps fixed drive C: file names to real paths under one root directory. DriveCPath turns a name
 * into a relative path and asks DriveCRoot for the root, which reads the environment anew on each
 * call and creates what is absent. NamedRootOpenToOthers changes nothing and only reports the mode
 * of a directory the user named.
 */
#include "base/DriveC.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

std::string HomeDirectory() {
  std::string home = EnvironmentValue("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return ".";
}

std::string DefaultRoot() {
  std::string dataHome = EnvironmentValue("XDG_DATA_HOME");
  if (dataHome.empty() || dataHome.front() != '/') dataHome = HomeDirectory() + "/.local/share";
  return dataHome + "/velantrix/drive_c";
}

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// mkdir -p with owner-only mode for every directory it creates.
void CreateDirectories(const std::string& path) {
  // Each round makes one more level: for /a/b/c the prefixes are /a, /a/b and /a/b/c. The search
  // starts at 1 to step over a leading slash. EEXIST is the normal case for levels already there.
  // Other failures are not reported; DriveCRoot still returns the path, and a caller such as
  // DriveCLock gets the error when it opens it.
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (!prefix.empty() && mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return;
    if (slash == std::string::npos) return;
  }
}

}  // namespace

std::string DriveCRoot() {
  const std::string named = EnvironmentValue("VELANTRIX_DRIVE_C");
  const std::string root = WithoutTrailingSlashes(named.empty() ? DefaultRoot() : named);
  CreateDirectories(root);
  struct stat info {};
  // The mask 07777 takes in the set-id and sticky bits, so 01700 is reset as well as 0755.
  if (named.empty() && stat(root.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & 07777) != 0700) {
    chmod(root.c_str(), 0700);
  }
  return root;
}

std::optional<unsigned> NamedRootOpenToOthers() {
  const std::string named = EnvironmentValue("VELANTRIX_DRIVE_C");
  struct stat info {};
  if (named.empty() || stat(named.c_str(), &info) != 0 || (info.st_mode & (S_IRWXG | S_IRWXO)) == 0) {
    return std::nullopt;
  }
  return static_cast<unsigned>(info.st_mode & 07777);
}

std::string DriveCPath(std::string_view fixedName) {
  // For example, C:\keys\a.dat loses its drive letter, then the leading backslash, and becomes
  // <root>/keys/a.dat. A name without a drive goes the same way.
  if (fixedName.size() >= 2 && (fixedName[0] == 'C' || fixedName[0] == 'c') && fixedName[1] == ':') {
    fixedName.remove_prefix(2);
  }
  while (!fixedName.empty() && (fixedName.front() == '\\' || fixedName.front() == '/')) {
    fixedName.remove_prefix(1);
  }
  std::string relative(fixedName);
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  return DriveCRoot() + "/" + relative;
}
