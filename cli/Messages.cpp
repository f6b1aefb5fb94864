#include "cli/Messages.h"

#include <cctype>
#include <cerrno>
#include <cstring>

std::string Quoted(const std::string& text) {
  constexpr std::size_t Shown = 40;
  if (text.size() <= Shown) return "'" + text + "'";
  return "'" + text.substr(0, Shown) + "...' (" + std::to_string(text.size()) + " characters)";
}

std::string FileReason(int error) {
  switch (error) {
    case 0: return "unknown error";
    case ENOENT: return "no such file";
    case EISDIR: return "is a directory";
    case ENOTDIR: return "a part of the path is not a directory";
    case EACCES:
    case EPERM: return "permission denied";
    case ENOSPC: return "disk full";
    case EDQUOT: return "disk quota exceeded";
    case EROFS: return "read-only file system";
    case EEXIST: return "the file exists";
    case EFBIG: return "file too large";
    case EIO: return "input/output error";
    default: break;
  }
  std::string text = std::strerror(error);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}
