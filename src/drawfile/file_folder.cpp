// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawfile/file_folder.h"

namespace kestrand::drawfile {

namespace {

// Turns a DOS path into the absolute folder of its file and joins folder and name again. FolderOf
// ends its result in a separator, which is what lets DocumentPath simply append the name.
bool Separator(char c) { return c == '\\' || c == '/'; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string FolderOf(const machine::Dos& dos, const std::string& path) {
  const bool has_drive = path.size() >= 2 && path[1] == ':';
  const char drive = has_drive ? Upper(path[0]) : dos.current_drive();
  const std::string rest = has_drive ? path.substr(2) : path;
  const size_t last = rest.find_last_of("\\/");
  const std::string directory = last == std::string::npos ? std::string() : rest.substr(0, last + 1);
  if (!directory.empty() && Separator(directory.front())) return std::string{drive, ':'} + directory;
  // With C:\WORK current, "SUB\A.KTR" gives "C:\WORK\" and then "SUB\". "D:A.KTR" starts from
  // drive D's own current directory, not from its root.
  std::string folder = dos.current_directory(drive);
  if (folder.empty()) folder = std::string{drive, ':', '\\'};
  if (!Separator(folder.back())) folder += '\\';
  return folder + directory;
}

std::string DocumentPath(const Document& doc) { return doc.FileFolder + doc.FileName; }

}  // namespace kestrand::drawfile
