/*
 * Turns the command line into an Options, or into one message saying what is wrong with it.
 * ParseOptions walks the arguments once: plain switches set a flag, everything else is split into
 * a name and a value and handed to the parser for that name. File options go through a table of
 * member pointers, which HeadlessOnly reads again afterwards. The first error ends the parse, and
 * the rules about --headless are checked only after the loop, so the order of arguments does not
 * matter to them.
 */
#include "host/common/options.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

#include "host/common/printable.h"

namespace kestrand::host {

namespace {

// Options that name a file, each kept in its member of Options.
struct FileOption {
  std::string_view name;
  std::string Options::*member;
};
// A row here is enough for ParseOptions to accept the option, once and with a value, and for
// HeadlessOnly to report it in a window run; UsageText lists it separately.
constexpr FileOption kFileOptions[] = {
    {"--script", &Options::script}, {"--screenshot", &Options::screenshot}, {"--text", &Options::text},
    {"--plane1", &Options::plane1}, {"--tones", &Options::tones},
};

bool ParseDrive(const std::string& text, Options& options, std::string& error) {
  // The length test comes first so that text[0] and text[1] exist; "D=" is refused, as no folder
  // follows.
  const bool shaped = text.size() >= 3 && text[1] == '=' && std::isalpha(static_cast<unsigned char>(text[0]));
  if (!shaped) {
    error = "--drive needs L=DIR, a drive letter and a folder: " + Quoted(text);
    return false;
  }
  // Upper case before the comparison, so d=one and D=two count as the same drive.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  for (const auto& drive : options.drives) {
    if (drive.first == letter) {
      error = std::string("drive ") + letter + ": is given twice";
      return false;
    }
  }
  options.drives.emplace_back(letter, text.substr(2));
  return true;
}

// Success is read from error, so it has to be empty on entry; ParseOptions clears it and stops at
// the first message. ParseAdapter works the same way.
bool ParseCpu(const std::string& text, Options& options, std::string& error) {
  if (text == "8086") options.hardware.cpu = platform::CpuClass::i8086;
  else if (text == "286") options.hardware.cpu = platform::CpuClass::i286;
  else error = "--cpu must be 8086 or 286, not " + Quoted(text);
  return error.empty();
}

bool ParseAdapter(const std::string& text, Options& options, std::string& error) {
  if (text == "ega") options.hardware.adapter = platform::AdapterClass::Ega;
  else if (text == "cga") options.hardware.adapter = platform::AdapterClass::Cga;
  else if (text == "mono") options.hardware.adapter = platform::AdapterClass::Mono;
  else error = "--adapter must be ega, cga or mono, not " + Quoted(text);
  return error.empty();
}

// Options that only the headless runner reads, so a window run would silently drop them.
std::optional<std::string> HeadlessOnly(const Options& options) {
  for (const FileOption& option : kFileOptions) {
    // An empty member means not given, since ParseOptions refuses empty values. With both --tones
    // and --text given, --text is named, being earlier in the table.
    if (!(options.*option.member).empty()) return std::string(option.name);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options options;
  error.clear();
  for (int at = 1; at < argc; ++at) {
    const std::string_view arg = argv[at];
    if (arg == "--headless") {
      options.headless = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    if (arg == "--version") {
      options.version = true;
      continue;
    }
    // The others take a value: "--name VALUE" or "--name=VALUE".
    const std::string_view name = arg.substr(0, arg.find('='));
    // Points at the end for the drive, cpu, adapter and printer options; it is dereferenced only
    // after those names have been dealt with.
    const auto* file = std::find_if(std::begin(kFileOptions), std::end(kFileOptions),
                                    [&](const FileOption& option) { return option.name == name; });
    if (file == std::end(kFileOptions) && name != "--drive" && name != "--cpu" && name != "--adapter" &&
        !IsPrinterOption(name)) {
      error = "unknown option " + Quoted(arg);
      return std::nullopt;
    }
    std::string value;
    // The name is shorter only if there was an equals sign. The first one splits, so
    // "--drive=D=/x" leaves "D=/x" for ParseDrive to split again.
    if (name.size() < arg.size()) {
      value = arg.substr(name.size() + 1);
    } else if (at + 1 < argc) {
      value = argv[++at];
    }
    // Refuses "--cpu=" as well as a "--cpu" that ends the command line.
    bool ok = !value.empty();
    if (!ok) error = std::string(name) + " needs a value";
    else if (name == "--drive") ok = ParseDrive(value, options, error);
    else if (name == "--cpu") ok = ParseCpu(value, options, error);
    else if (name == "--adapter") ok = ParseAdapter(value, options, error);
    else if (IsPrinterOption(name)) ok = ParsePrinterOption(name, value, options.printer, error);
    else if (!(options.*file->member).empty()) {
      // Only one of each is used: a second would silently win over the first.
      error = std::string(name) + " is given twice";
      ok = false;
    } else options.*file->member = value;
    if (!ok) return std::nullopt;
  }
  // Asking for help or the version skips the checks below, so "--help --text F" succeeds, though
  // an unknown option still fails in the loop.
  if (options.help || options.version) return options;
  if (options.headless && options.script.empty()) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  if (const auto option = HeadlessOnly(options); option && !options.headless) {
    error = *option + " works only with --headless";
    return std::nullopt;
  }
  return options;
}

std::string UsageText() {
  return "Usage: kestrand [options]\n"
         "       kestrand --headless --script FILE [options]\n"
         "\n"
         "Without --headless the program runs in a window.\n"
         "\n"
         "Options:\n"
         "  --drive L=DIR       map DOS drive L to folder DIR (repeatable; C is the current folder\n"
         "                      unless given)\n"
         "  --cpu 8086|286      processor class of the emulated PC (default 286)\n"
         "  --adapter ega|cga|mono\n"
         "                      display adapter of the emulated PC (default ega)\n" +
         std::string(kPrinterUsage) +
         "  --headless          run without a window, driven by a script on a virtual clock\n"
         "  --script FILE       the script of a headless run (one command a line)\n"
         "  --screenshot FILE   PNG of the screen when the run ends\n"
         "  --text FILE         the screen's 25 rows of 80 characters as UTF-8 when the run ends\n"
         "  --plane1 FILE       bit plane 1 of graphics page 0 as a PBM (640 x 350) when the run ends\n"
         "  --tones FILE        one line per tone sounded: frequency in Hz and length in ticks\n"
         "  --help              show this text\n"
         "  --version           show the version\n"
         "\n"
         "Script commands: key K, type TEXT, shift down|up, mouse X Y, press|release|click left|right,\n"
         "wait MS, shot FILE, signal term|hup|int; '#' starts a comment.\n"
         "Exit status of a headless run: 0 script done, 1 bad option, drive or file, 2 bad script\n"
         "line, 3 stalled (not ended after 24 hours of virtual time).\n";
}

}  // namespace kestrand::host
