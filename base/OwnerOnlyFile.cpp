#include "base/OwnerOnlyFile.h"

#include <fcntl.h>
#include <unistd.h>

FILE* OpenOwnerOnlyForWriting(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  FILE* file = fdopen(fd, "wb");
  if (file == nullptr) close(fd);
  return file;
}
