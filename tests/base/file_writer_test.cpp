// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/file_writer.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "base/whole_file.h"
#include "support/temp_folder.h"

namespace kestrand::base {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using ::testing::HasSubstr;

// The lambda holds its own copy of the text, so the writer may outlive the argument. What WriteAll
// returns becomes the writer's answer on success or failure.
FileWriter Text(const std::string& text) {
  return [text](int fd) { return WriteAll(fd, text.data(), text.size()); };
}

// Uses lstat, so a link gives its own mode and not that of its target. If the call fails, the
// zeroed struct gives mode 0.
mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info.st_mode;
}

// What the folder holds besides the named entries: a temporary left behind shows here.
std::vector<std::string> Others(const TempFolder& folder, const std::vector<std::string>& known) {
  std::vector<std::string> others;
  // The iterator also lists names that begin with a dot, so temporaries named .kestrand-tmp-...
  // are counted.
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (std::find(known.begin(), known.end(), name) == known.end()) others.push_back(name);
  }
  return others;
}

// Sets the umask for one scope. It belongs to the whole process, so the destructor puts it back
// even when a failed ASSERT leaves the test early; otherwise later tests would create files with
// the wrong mode.
struct Umask {
  explicit Umask(mode_t mask) : old(::umask(mask)) {}
  ~Umask() { ::umask(old); }
  mode_t old;
};

TEST(FileWriter, WritesOnlyWhereTheNameIsFreeOrARegularFileAndLeavesEverythingElseAsItWas) {
  struct Case {
    const char* what;
    std::function<void(const TempFolder&)> make;  // puts something at "out" (or nothing)
    const char* reason;                           // empty: written
    std::function<bool(const fs::path&)> after;   // what must be at "out" afterwards
  };
  // Makes a check for one file type. It uses symlink_status, which does not follow links, so a
  // link replaced by a regular file fails the check even if the contents look right.
  const auto is_type = [](fs::file_type type) {
    return [type](const fs::path& out) { return fs::symlink_status(out).type() == type; };
  };
  const auto holds_new = [](const fs::path& out) { return fs::is_regular_file(fs::symlink_status(out)); };
  // Shared between the socket case, which opens it, and the loop, which closes it after the
  // checks; -1 means none is open.
  int socket_fd = -1;
  const std::vector<Case> cases = {
      {"nothing", [](const TempFolder&) {}, "", holds_new},
      {"a regular file", [](const TempFolder& f) { f.write("out", "old"); }, "", holds_new},
      {"a read-only file",
       [](const TempFolder& f) {
         f.write("out", "old");
         fs::permissions(f / "out", fs::perms::owner_read);
       },
       "is read-only", is_type(fs::file_type::regular)},
      {"a link to a file",
       [](const TempFolder& f) {
         f.write("aim", "old");
         fs::create_symlink("aim", f / "out");
       },
       "is a symbolic link", is_type(fs::file_type::symlink)},
      {"a dangling link", [](const TempFolder& f) { fs::create_symlink("nowhere", f / "out"); }, "is a symbolic link",
       is_type(fs::file_type::symlink)},
      {"a FIFO", [](const TempFolder& f) { ASSERT_EQ(::mkfifo((f / "out").c_str(), 0600), 0); }, "is not a regular file",
       is_type(fs::file_type::fifo)},
      {"a socket",
       [&socket_fd](const TempFolder& f) {
         socket_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // The address was zeroed and at most all but one byte is copied, so the path keeps its
         // closing zero.
         std::strncpy(address.sun_path, (f / "out").c_str(), sizeof address.sun_path - 1);
         // It is bind that makes the socket's entry in the folder. A failed ASSERT here returns
         // from the lambda only, not from the test.
         ASSERT_EQ(::bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
       },
       "is not a regular file", is_type(fs::file_type::socket)},
      {"a folder", [](const TempFolder& f) { fs::create_directory(f / "out"); }, "is a folder",
       is_type(fs::file_type::directory)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    c.make(folder);
    // Only regular files are read: a FIFO's open would wait for a writer.
    const auto contents = [&] {
      // Joins the link's target with the output, so one comparison covers both. For the link to a
      // file it gives "old" from aim and nothing for out; a write that followed the link would
      // turn that into "new".
      return folder.read("aim") + (fs::is_regular_file(fs::symlink_status(folder / "out")) ? folder.read("out") : "");
    };
    const std::string before = contents();
    const WriteResult result = WriteFile(folder / "out", Text("new"));
    // An empty reason in the table stands for a write that must succeed.
    EXPECT_EQ(result.ok(), std::string(c.reason).empty());
    EXPECT_TRUE(c.after(folder / "out"));
    if (result.ok()) {
      EXPECT_EQ(folder.read("out"), "new");
    } else {
      EXPECT_THAT(result.reason(), HasSubstr(c.reason));
      EXPECT_EQ(contents(), before);
    }
    EXPECT_THAT(Others(folder, {"out", "aim"}), ::testing::IsEmpty()) << "a temporary or a link's target appeared";
    if (socket_fd >= 0) {
      ::close(socket_fd);
      // Without this the cases after the socket would close the same number again, by then perhaps
      // another open file.
      socket_fd = -1;
    }
  }
}

// Run as root (as CI runs), a device node can be made where an output would go.
TEST(FileWriter, ADeviceAtTheNameIsRefusedAndStaysADevice) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
  TempFolder folder;
  ASSERT_EQ(::mknod((folder / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
  const WriteResult result = WriteFile(folder / "null", Text("new"));
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.reason(), "is not a regular file");
  // The type is checked as well as the refusal, since renaming a finished file over the node would
  // leave a regular file there.
  EXPECT_TRUE(S_ISCHR(ModeOf(folder / "null")));
}

TEST(FileWriter, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask) {
  TempFolder folder;
  folder.write("kept", "old");
  fs::permissions(folder / "kept", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteFile(folder / "kept", Text("new")).ok());
  // The mask 07777 drops the file type bits and leaves the permissions: owner read and write plus
  // group read is 0640.
  EXPECT_EQ(ModeOf(folder / "kept") & 07777, 0640u);
  for (const mode_t mask : {mode_t(022), mode_t(077)}) {
    const Umask umask(mask);
    // The mask goes into the name in decimal, giving new18 and new63, so each round starts with a
    // name that is free.
    const fs::path fresh = folder / ("new" + std::to_string(mask));
    ASSERT_TRUE(WriteFile(fresh, Text("new")).ok());
    // A mask of 022 gives 0644 and 077 gives 0600.
    EXPECT_EQ(ModeOf(fresh) & 07777, 0666u & ~mask);
    // The same through the named temporary that a taken name goes through.
    ASSERT_TRUE(WriteFile(fresh, Text("again")).ok());
    EXPECT_EQ(ModeOf(fresh) & 07777, 0666u & ~mask);
  }
}

TEST(FileWriter, AReplacedFileKeepsItsOwnerWhereRootWrites) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  TempFolder folder;
  folder.write("theirs", "old");
  // Replacing by rename puts a file created by the writer, here root, in the old one's place, so
  // the owner has to be carried over. User and group are both set to an id other than root's, and
  // both are checked below.
  ASSERT_EQ(::chown((folder / "theirs").c_str(), 4321, 4321), 0);
  ASSERT_TRUE(WriteFile(folder / "theirs", Text("new")).ok());
  struct stat info {};
  ASSERT_EQ(::stat((folder / "theirs").c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 4321u);
}

TEST(FileWriter, ANameAsLongAsTheFolderAllowsIsWrittenAndReplacedAgain) {
  TempFolder folder;
  // 255 bytes is the usual limit for one name on Linux. A temporary made by adding something to
  // the output name would be too long, and the second write, onto a taken name, is the one that
  // needs a named temporary.
  const std::string name(255, 'n');
  ASSERT_TRUE(WriteFile(folder / name, Text("first")).ok());
  ASSERT_TRUE(WriteFile(folder / name, Text("second")).ok());
  EXPECT_EQ(folder.read(name), "second");
  EXPECT_THAT(Others(folder, {name}), ::testing::IsEmpty());
}

TEST(FileWriter, AFailedWriteKeepsTheOldFileAndSaysWhyWithTheSystemsWords) {
  TempFolder folder;
  folder.write("plan.pdf", "first");
  const WriteResult half = WriteFile(folder / "plan.pdf", [](int fd) {
    WriteAll(fd, "half", 4);
    // Set after WriteAll, which may change errno itself; the reason is built from the value in
    // errno when the writer returns false.
    errno = ENOSPC;
    return false;
  });
  EXPECT_EQ(half.reason(), "cannot be written: No space left on device");
  EXPECT_EQ(folder.read("plan.pdf"), "first");
  EXPECT_THAT(Others(folder, {"plan.pdf"}), ::testing::IsEmpty());
  EXPECT_EQ(WriteFile(folder / "missing" / "plan.pdf", Text("x")).reason(), "is in a folder that does not exist");
  // kCreateNew refuses even a regular file, which WriteFile would replace. The name is looked up
  // in the folder given by the descriptor, not in the current directory.
  EXPECT_EQ(WriteFileAt(::open(folder.path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC), "plan.pdf", Text("x"),
                        WriteWay::kCreateNew)
                .reason(),
            "exists already");
}

// A run killed after writing but before the rename leaves the old file whole; its temporary
// is removed by the next write in that folder.
TEST(FileWriter, AWriterKilledBeforeTheRenameLeavesTheOldFileAndALaterWriteRemovesItsTemporary) {
  TempFolder folder;
  folder.write("plan.png", "old");
  const pid_t child = ::fork();
  if (child == 0) {
    // The child kills itself inside the writer, when the bytes are out but WriteFile has not gone
    // on to the rename. SIGKILL cannot be caught, so no cleanup runs. Were the signal not to end
    // it, the child would exit normally and the WIFSIGNALED check would fail.
    WriteFile(folder / "plan.png", [](int fd) {
      WriteAll(fd, "new", 3);
      ::raise(SIGKILL);
      return true;
    });
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(folder.read("plan.png"), "old");
  const std::vector<std::string> left = Others(folder, {"plan.png"});
  ASSERT_EQ(left.size(), 1u);
  // The temporary carries the process number of its writer. waitpid has already collected the
  // child, so by the next write that number no longer belongs to the process that made the file.
  EXPECT_THAT(left.front(), ::testing::StartsWith(".kestrand-tmp-" + std::to_string(child) + "-"));
  // Writes a different name on purpose: the leftover has to go even if plan.png is not written
  // again.
  ASSERT_TRUE(WriteFile(folder / "other.png", Text("x")).ok());
  EXPECT_THAT(Others(folder, {"plan.png", "other.png"}), ::testing::IsEmpty());
}

TEST(WholeFile, ATrapInsteadOfADrawingIsRefusedAtOnceAndALongFileReadOnlyInPart) {
  TempFolder folder;
  // /dev/zero has no end, so a reader that went on to the end of the file would not come back;
  // opening the FIFO to read would wait for a writer. Both have to be refused before any reading.
  fs::create_symlink("/dev/zero", folder / "zero.KTR");
  ASSERT_EQ(::mkfifo((folder / "fifo.KTR").c_str(), 0600), 0);
  fs::create_directory(folder / "folder.KTR");
  std::vector<uint8_t> bytes;
  EXPECT_EQ(ReadRegularFile(folder / "zero.KTR", 100, 10, bytes), "is not a regular file");
  EXPECT_EQ(ReadRegularFile(folder / "fifo.KTR", 100, 10, bytes), "is not a regular file");
  EXPECT_EQ(ReadRegularFile(folder / "folder.KTR", 100, 10, bytes), "is a folder");
  EXPECT_EQ(ReadRegularFile(folder / "none.KTR", 100, 10, bytes), "cannot be read: No such file or directory");
  folder.write("long.KTR", std::string(1000, 'a') + "0123456789");
  // The two numbers are how many bytes to keep from the start and from the end. Of these 1010
  // bytes the first 100 and the last 10 are kept, and the 900 between them are left out.
  ASSERT_EQ(ReadRegularFile(folder / "long.KTR", 100, 10, bytes), "");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string(100, 'a') + "0123456789");
  folder.write("short.KTR", "abc");
  // Three bytes are fewer than either part, so the file comes back whole and not once for each
  // part. The vector still holds the 110 bytes of the long file, which must be replaced, not added
  // to.
  ASSERT_EQ(ReadRegularFile(folder / "short.KTR", 100, 10, bytes), "");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abc");
}

}  // namespace
}  // namespace kestrand::base
