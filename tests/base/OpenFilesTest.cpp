/*
 * Tests OutputFile, which puts new contents at a path only on Commit, and InputFile with
 * BytesLeft, which read. An output goes through Create, then Write, then Commit or Discard; the
 * tests don't look at Write for errors but expect them from Commit. Each run is judged by what
 * then stands in the scratch directory: contents, mode, links and leftover files.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/OpenFiles.h"
#include "tests/support/TempDriveC.h"

namespace {

class OpenFilesTest : public TempDriveC {
 protected:
  std::string Path(const char* name) const { return Scratch() + "/" + name; }
  // Lists the whole scratch directory, hidden names included, so that a forgotten temporary file
  // shows up.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Scratch())) {
      names.push_back(entry.path().filename());
    }
    return names;
  }
};

const std::vector<unsigned char> Old = {'o', 'l', 'd'};
const std::vector<unsigned char> New = {'n', 'e', 'w', '!'};

// What stands at the path after a run: the new bytes only after a Commit;
// the old file, untouched, after a Discard or a failed Commit; no temporary
// file either way.
TEST_F(OpenFilesTest, OutputReplacesTheFileOnlyWhenCommitted) {
  struct Case {
    const char* name;
    bool exists;
    bool link;
    ExistingFile existing;
    bool commit;
    int created;  // errno of Create
    bool replaced;
  };
  // The columns are exists, link, existing, commit, created, replaced. In "old, refused" the
  // commit flag has no effect, since Create already fails with EEXIST.
  const Case cases[] = {
      {"new, committed", false, false, ExistingFile::Refuse, true, 0, true},
      {"new, discarded", false, false, ExistingFile::Replace, false, 0, false},
      {"old, committed", true, false, ExistingFile::Replace, true, 0, true},
      {"old, discarded", true, false, ExistingFile::Replace, false, 0, false},
      {"old, refused", true, false, ExistingFile::Refuse, true, EEXIST, false},
      {"link, committed", true, true, ExistingFile::Replace, true, 0, true},
      {"link, refused", true, true, ExistingFile::Refuse, true, EEXIST, false},
  };
  const std::string target = Path("target");
  WriteFile(target, Old);
  for (const Case& c : cases) {
    const std::string path = Path(c.name);
    if (c.link) {
      ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
    } else if (c.exists) {
      WriteFile(path, Old);
    }
    OutputFile out;
    ASSERT_EQ(out.Create(path, c.existing), c.created) << c.name;
    if (c.created == 0) {
      out.Write(New.data(), New.size());
      if (c.commit) {
        EXPECT_EQ(out.Commit(), 0) << c.name;
      } else {
        out.Discard();
      }
    }
    if (c.replaced) {
      EXPECT_EQ(ReadFile(path), New) << c.name;
      EXPECT_EQ(Mode(path), 0600u) << c.name;
    } else if (c.exists) {
      EXPECT_EQ(ReadFile(path), Old) << c.name;
    } else {
      EXPECT_FALSE(Exists(path)) << c.name;
    }
    // Checked after every case, because the target is shared: a write through either link would
    // change it.
    EXPECT_EQ(ReadFile(target), Old) << c.name << ": written through a link";
    // A committed output takes the place of the link itself, leaving a regular file; a refused one
    // leaves the link standing.
    EXPECT_EQ(c.link && !c.replaced, std::filesystem::is_symlink(path)) << c.name;
  }
  for (const std::string& name : Names()) EXPECT_NE(name.front(), '.') << "left: " << name;
}

// A write that fails (here the file size limit, as a full disk would) is
// reported by Commit, and the old file stays with no temporary file beside it.
TEST_F(OpenFilesTest, FailedWriteKeepsTheOldFile) {
  const std::string path = Path("old");
  WriteFile(path, Old);
  // 65536 bytes, far above the limit of 100 set below.
  const std::vector<unsigned char> large(1 << 16, 'x');
  OutputFile out;
  ASSERT_EQ(out.Create(path), 0);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, so an ordinary process may raise it again afterwards.
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  out.Write(large.data(), large.size());
  const int error = out.Commit();
  // Restored before the checks, so that a failure report written to a file isn't cut off by the
  // limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(ReadFile(path), Old);
  EXPECT_EQ(Names().size(), 1u);
}

// Devices are written in place; directories and missing directories fail.
TEST_F(OpenFilesTest, DevicesDirectoriesAndMissingPlaces) {
  OutputFile null;
  ASSERT_EQ(null.Create("/dev/null"), 0);
  null.Write(New.data(), New.size());
  EXPECT_EQ(null.Commit(), 0);
  // Not every system has /dev/full, whose writes fail with ENOSPC.
  if (access("/dev/full", W_OK) == 0) {
    OutputFile full;
    ASSERT_EQ(full.Create("/dev/full"), 0);
    full.Write(New.data(), New.size());
    EXPECT_EQ(full.Commit(), ENOSPC);
  }
  OutputFile directory;
  EXPECT_EQ(directory.Create(Scratch()), EISDIR);
  OutputFile missing;
  EXPECT_EQ(missing.Create(Path("missing/file")), ENOENT);

  InputFile in;
  // Starts as true, so the false expected below must have been set by Open.
  bool opened = true;
  EXPECT_EQ(in.Open(Path("missing"), &opened), ENOENT);
  EXPECT_FALSE(opened);
  InputFile dir;
  // A directory can be opened for reading, so opened is true although the call reports EISDIR.
  EXPECT_EQ(dir.Open(Scratch(), &opened), EISDIR);
  EXPECT_TRUE(opened);
}

// The bytes left from where a regular file stands; nothing for a pipe.
TEST_F(OpenFilesTest, BytesLeft) {
  const std::string path = Path("five");
  WriteFile(path, {'1', '2', '3', '4', '5'});
  InputFile in;
  ASSERT_EQ(in.Open(path), 0);
  EXPECT_EQ(BytesLeft(in.Stream()), 5u);
  std::fgetc(in.Stream());
  std::fgetc(in.Stream());
  // Five bytes less the two read. The count has to follow the stream's position: stdio reads
  // ahead, so the descriptor may already stand at the end of the file.
  EXPECT_EQ(BytesLeft(in.Stream()), 3u);
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // The stream takes over the read end, and fclose closes it; the write end is closed separately.
  FILE* pipe = ::fdopen(fds[0], "rb");
  EXPECT_EQ(BytesLeft(pipe), std::nullopt);
  std::fclose(pipe);
  ::close(fds[1]);
}

}  // namespace
