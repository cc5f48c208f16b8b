// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/script.h"

#include <cctype>
#include <csignal>
#include <charconv>
#include <limits>

#include "host/cli/key_names.h"
#include "base/quoted.h"
#include "machine/utf8.h"

namespace kestrand::host {

namespace {

// Turns a script's text into one flat list of steps, and finds a line's text again by its number.
// ParseScript cuts the text into lines, skips blank and comment lines and gives each other line to
// a LineParser, which matches the first word to a command and appends its steps. Complaints travel
// back as text, where empty means success, and the first one ends the parse. Lines and words are
// views into the script's text, so that text must outlive the parser.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    const size_t start = at;
    while (at < line.size() && !IsBlank(line[at])) ++at;
    // Blanks at the end of a line leave start at its end, and this check keeps them from giving an
    // empty word.
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

// The number must fill the whole word: "12x" stops early and gives nothing, as do "+5", an empty
// word and a value outside the range of Number. A minus is taken for signed types only.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view word) {
  Number value{};
  const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (failure != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::optional<machine::MouseButtonId> ParseButton(std::string_view word) {
  if (word == "left") return machine::MouseButtonId::Left;
  if (word == "right") return machine::MouseButtonId::Right;
  return std::nullopt;
}

// Steps of one line, or a complaint; the line holds at least a command word.
class LineParser {
 public:
  explicit LineParser(std::string_view line) : line_(line), words_(Words(line)) {}

  // Checks a command's arguments before it adds steps. The exception is type, which adds a key for
  // each character as it goes and can leave some behind with its complaint, so the list is of use
  // only when the answer is empty.
  std::string parse(std::vector<Step>& steps) {
    const std::string_view command = words_[0];
    if (command == "type") return parse_type(steps);
    if (command == "key") {
      // The key is taken as it stands, so that `key #` types a '#'.
      if (!arguments(1)) return "key needs one key: a character or a key name";
      const std::optional<machine::KeyStroke> key = ParseKey(words_[1]);
      if (!key) return "unknown key " + base::Quoted(words_[1]);
      steps.push_back({.kind = StepKind::Key, .key = *key});
      return {};
    }
    if (command == "shift") {
      if (!arguments(1) || (words_[1] != "down" && words_[1] != "up")) return "shift needs down or up";
      steps.push_back({.kind = StepKind::Shift, .down = words_[1] == "down"});
      return {};
    }
    if (command == "mouse") {
      // The count is checked before words_[1] and words_[2] are read, as they may not exist.
      const auto x = arguments(2) ? ParseNumber<int>(words_[1]) : std::nullopt;
      const auto y = arguments(2) ? ParseNumber<int>(words_[2]) : std::nullopt;
      if (!x || !y) return "mouse needs two whole numbers X Y";
      steps.push_back({.kind = StepKind::MouseMove, .x = *x, .y = *y});
      return {};
    }
    if (command == "press" || command == "release" || command == "click") {
      const auto button = arguments(1) ? ParseButton(words_[1]) : std::nullopt;
      if (!button) return std::string(command) + " needs left or right";
      // A click passes all three conditions: "click left" gives button down, a wait of 10000
      // microseconds and button up. A press gives the first alone, a release the last.
      if (command != "release") steps.push_back({.kind = StepKind::Button, .down = true, .button = *button});
      if (command == "click") steps.push_back({.kind = StepKind::Wait, .length_us = kClickHoldUs});
      if (command != "press") steps.push_back({.kind = StepKind::Button, .down = false, .button = *button});
      return {};
    }
    if (command == "wheel") {
      // A few notches at once, as a quick turn of the wheel gives; one when not said.
      constexpr int kMostNotches = 100;
      const bool counted = arguments(2);
      const auto notches = counted ? ParseNumber<int>(words_[2]) : std::optional<int>(1);
      // The count comes first in this test, since words_[1] is sure to exist only when one of the
      // two counts fits.
      if ((!counted && !arguments(1)) || (words_[1] != "up" && words_[1] != "down") || !notches || *notches < 1 ||
          *notches > kMostNotches)
        return "wheel needs up or down and at most 100 notches";
      // Down is positive: "wheel down 3" gives 3 and "wheel up 3" gives -3.
      steps.push_back({.kind = StepKind::Wheel, .notches = words_[1] == "down" ? *notches : -*notches});
      return {};
    }
    if (command == "wait") {
      // The longest wait whose microseconds still fit in 64 bits; one millisecond more could wrap
      // to a short wait.
      constexpr uint64_t kLongestMs = std::numeric_limits<uint64_t>::max() / 1000;
      const auto ms = arguments(1) ? ParseNumber<uint64_t>(words_[1]) : std::nullopt;
      if (!ms || *ms > kLongestMs) return "wait needs a whole number of milliseconds";
      steps.push_back({.kind = StepKind::Wait, .length_us = *ms * 1000});
      return {};
    }
    if (command == "shot") {
      if (!arguments(1)) return "shot needs one file name";
      steps.push_back({.kind = StepKind::Shot, .file = std::string(words_[1])});
      return {};
    }
    if (command == "signal") {
      // The runner sends itself the signal, as a logout or a closing terminal would.
      const std::string_view name = arguments(1) ? std::string_view(words_[1]) : std::string_view();
      // 0 is no signal's number, so it can stand for a missing or unknown name.
      const int signal = name == "term" ? SIGTERM : name == "hup" ? SIGHUP : name == "int" ? SIGINT : 0;
      if (signal == 0) return "signal needs term, hup or int";
      steps.push_back({.kind = StepKind::Signal, .signal = signal});
      return {};
    }
    return "unknown command " + base::Quoted(command);
  }

 private:
  // True when the command has exactly this many arguments, a trailing comment aside.
  bool arguments(size_t count) const {
    // Past this check, words_[1] to words_[count] exist. With a count of 1, "wait 5 # pause"
    // passes because the word after the 5 starts with '#', and "wait 5 6" does not.
    if (words_.size() <= count) return false;
    return words_.size() == count + 1 || words_[count + 1].starts_with('#');
  }

  // Decides by code points, not bytes: a word that is used up by one code point is a character,
  // even if it takes several bytes. Anything else is looked up as a name, from the start of the
  // word.
  static std::optional<machine::KeyStroke> ParseKey(std::string_view word) {
    std::string_view rest = word;
    const std::optional<char32_t> first = machine::NextCodePoint(rest);
    if (first && rest.empty()) return KeyFromCharacter(*first);
    return KeyFromName(word);
  }

  // Everything after the blank that follows the command is typed, blanks and '#' alike.
  std::string parse_type(std::vector<Step>& steps) const {
    // The line comes with its leading blanks dropped, so the first blank ends the command. Only
    // that one is skipped: with two blanks after type, the second is typed.
    const size_t command_end = line_.find_first_of(" \t");
    std::string_view text = command_end == std::string_view::npos ? "" : line_.substr(command_end + 1);
    if (text.empty()) return "type needs a text";
    while (!text.empty()) {
      const std::optional<char32_t> character = machine::NextCodePoint(text);
      if (!character) return "type text is not UTF-8";
      const std::optional<machine::KeyStroke> key = KeyFromCharacter(*character);
      if (!key) return "no key types character U+" + Hex(*character);
      steps.push_back({.kind = StepKind::Key, .key = *key});
    }
    return {};
  }

  // Pads to four digits as U+ notation does: 0x41 becomes "0041", while 0x1F600 stays "1F600". The
  // buffer holds more than the eight digits a 32-bit value can need.
  static std::string Hex(char32_t code) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<uint32_t>(code), 16).ptr;
    std::string text(digits, end);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return std::string(text.size() < 4 ? 4 - text.size() : 0, '0') + text;
  }

  // Kept beside the words because type needs the blanks that splitting loses.
  std::string_view line_;
  std::vector<std::string_view> words_;
};

}  // namespace

std::optional<std::vector<Step>> ParseScript(std::string_view text, std::string& error) {
  // Some editors start every UTF-8 file with a byte-order mark; it says nothing a script
  // needs. The UTF-16 marks mean a script in another encoding, which no line could match.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  for (const std::string_view mark : {"\xFF\xFE", "\xFE\xFF"}) {
    if (text.starts_with(mark)) {
      error = "script line 1: starts with a UTF-16 byte-order mark; save the script as UTF-8";
      return std::nullopt;
    }
  }
  std::vector<Step> steps;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    // On a last line without a newline, end is npos and substr takes all that is left.
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so that the numbers are those an editor
    // shows.
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    if (line.empty() || line.front() == '#') continue;
    // A line can add several steps, three for a click, and all from this index on get its number.
    const size_t first_new = steps.size();
    const std::string complaint = LineParser(line).parse(steps);
    for (size_t i = first_new; i < steps.size(); ++i) steps[i].line = number;
    if (!complaint.empty()) {
      error = "script line " + std::to_string(number) + ": " + complaint + ": " + base::Quoted(line);
      return std::nullopt;
    }
  }
  return steps;
}

}  // namespace kestrand::host

namespace kestrand::host {

// Counts lines as ParseScript does, so that the number kept in a step leads back to its line. A
// number below 1 matches no line and gives an empty text.
std::string_view ScriptLine(std::string_view text, int number) {
  for (int at = 1; !text.empty(); ++at) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (at == number) {
      if (line.ends_with('\r')) line.remove_suffix(1);
      while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
      return line;
    }
    // Without this stop, npos + 1 would wrap to 0 and remove nothing, and the last line would be
    // given for every number past the end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return {};
}

}  // namespace kestrand::host
