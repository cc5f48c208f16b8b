// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kestrand::base {

// Permission bits of a new file, narrowed by the umask as for any other program's.
inline constexpr mode_t kNewFileMode = 0666;

// Writes a whole file into an open descriptor; false on any failure, errno telling why.
using FileWriter = std::function<bool(int fd)>;

enum class WriteWay {
  kReplace,    // over the regular file of that name, or as a new one
  kCreateNew,  // only under a name nothing has yet
};

// What stands at the name and may not be written over.
enum class Refusal { kNone, kFolder, kNotRegular, kLink, kReadOnly, kTaken };

// Where a write stopped.
enum class WriteStep { kNone, kTarget, kCreate, kWrite, kName };

struct WriteResult {
  WriteStep failed = WriteStep::kNone;
  Refusal refusal = Refusal::kNone;  // for kTarget
  int error = 0;                     // the system's error number, for the other steps
  bool ok() const { return failed == WriteStep::kNone; }
  // Whether a new file found its name taken, by anything at all.
  bool taken() const;
  // Why, in words to follow a file name: "is a folder", "exists already",
  // "cannot be written: No space left on device", "is in a folder that does not exist".
  std::string reason() const;
};

// Every file Kestrand writes: written in full into a temporary in the target's folder
// (never named after the target, so any name fits), flushed, then given the name, and the
// folder flushed. The target must be absent or a regular file that its permission bits let
// us write (judged by the bits, so that a read-only file is one for root too); a link there is refused,
// so a planted one harms nothing (drawings are written through their links by the
// drives, which resolve them first). A replaced file keeps its mode and, where the user
// may keep it, its owner; a new one gets 0666 less the umask. A failure at any step
// leaves the old file as it was and no temporary behind, and the temporaries that ended
// runs left in the folder are removed at the process's first write there (never on a network or FUSE file system,
// where a process number may be another machine's). `write` may be called a second time
// when another writer takes the name meanwhile.
WriteResult WriteFileAt(int folder, const std::string& name, const FileWriter& write,
                        WriteWay way = WriteWay::kReplace);
WriteResult WriteFile(const std::filesystem::path& target, const FileWriter& write,
                      WriteWay way = WriteWay::kReplace);

// What a replacing write would refuse at `target` before anything is written (kNone for a
// free name or a file it may replace), for a run that checks its outputs before it starts.
Refusal TargetRefusal(const std::filesystem::path& target);

// Created new under the first of name_of(1) ... name_of(last) that nothing has, a name
// taken meanwhile moving to the next; that name, or nothing with `result` saying why (ok
// when every name was taken).
std::optional<std::filesystem::path> CreateFirstFree(const std::filesystem::path& folder,
                                                     const std::function<std::string(int)>& name_of, int last,
                                                     const FileWriter& write, WriteResult& result);

}  // namespace kestrand::base
