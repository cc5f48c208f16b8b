// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawfile/name_check.h"

#include <algorithm>
#include <string_view>

#include "machine/cp437.h"

namespace kestrand::drawfile {

namespace {

// Judges drawing names and turns typed text into the forms the file commands use. CheckFileName
// tests an upper-cased copy, first the drive if there is a backslash, then the length and
// characters of each part, and asks DOS about the name as given only when all of that passed. The
// other functions work on text alone and keep no state.
constexpr uint16_t kUnknownDrive = 0xFFFF;
constexpr size_t kMaxComponent = 8;
constexpr std::string_view kForbidden = "&*+,./:;<=>?|";

bool Forbidden(char c) { return uint8_t(c) <= ' ' || kForbidden.find(c) != std::string_view::npos; }

std::string Upper(std::string text) {
  for (char& c : text) c = char(machine::Cp437Upper(uint8_t(c)));
  return text;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A and B answer to the one floppy drive as the BIOS byte says; every drive must also be
// one the machine has.
bool DriveKnown(machine::Pc& pc, char letter) {
  // 'A' is 65, so A gives 1, B gives 2 and C gives 3.
  const int d = uint8_t(letter) - 64;
  if (d == 1 && pc.single_floppy_drive != 0) return false;
  if (d == 2 && pc.single_floppy_drive == 0) return false;
  return pc.dos.free_space(d) != kUnknownDrive;
}

}  // namespace

NameCheck CheckFileName(machine::Pc& pc, const std::string& name) {
  std::string s = Upper(name);
  bool valid = true;
  if (s.find('\\') != std::string::npos) {
    valid = DriveKnown(pc, s[0]);
    // Takes off the drive, its colon and the first backslash, since the colon would fail as a
    // forbidden character below.
    s.erase(0, std::min<size_t>(3, s.size()));
  }
  for (size_t start = 0; start < s.size();) {
    // "WORK\PLAN.KTR" is checked as WORK, PLAN and KTR; the last part has no separator after it,
    // so its end is the string's size.
    const size_t end = std::min(s.find_first_of(".\\", start), s.size());
    const std::string_view component = std::string_view(s).substr(start, end - start);
    if (component.size() > kMaxComponent || std::any_of(component.begin(), component.end(), Forbidden)) {
      valid = false;
    }
    start = end + 1;
  }
  if (!valid) return NameCheck::Bad;
  return pc.dos.find_first(name, 0).ok() ? NameCheck::Exists : NameCheck::New;
}

std::string NormalisedName(const std::string& typed) { return Upper(Trimmed(typed)); }

std::string WithExtension(const std::string& name) {
  return name.find('.') == std::string::npos ? name + ".KTR" : name;
}

std::optional<std::string> TypedFolder(const std::string& name) {
  if (name.size() == 2 && name[1] == ':') return name + '\\';
  if (name.empty() || name.back() != '\\') return std::nullopt;
  return name;
}

std::optional<std::string> DeleteRequest(const std::string& name) {
  // The match is exact, so a typed "/d" counts only once upper-cased. "PLAN /D" gives "PLAN.KTR".
  if (name.size() < 2 || name.compare(name.size() - 2, 2, "/D") != 0) return std::nullopt;
  return WithExtension(Trimmed(name.substr(0, name.size() - 2)));
}

}  // namespace kestrand::drawfile
