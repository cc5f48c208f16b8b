// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/cli/options.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>
#include <utility>

#include <charconv>
#include <filesystem>

#include "base/quoted.h"

namespace kestrand::host {

namespace {

// Options that name a file, each kept in its member of Options.
struct FileOption {
  std::string_view name;
  // A pointer to the member lets one table serve the parser, the test for a repeated option, the
  // headless check and the change to absolute paths. An option added to the table takes part in
  // all four.
  std::string Options::*member;
};
constexpr FileOption kFileOptions[] = {
    {"--script", &Options::script}, {"--screenshot", &Options::screenshot}, {"--text", &Options::text},
    {"--plane1", &Options::plane1}, {"--tones", &Options::tones},
};

// Reads "c=/plans" as letter C and folder "/plans". The letter is raised to upper case before the
// search for a duplicate, so "c=" and "C=" clash, and PlaceFirstDrawing can look for 'C' alone.
bool ParseDrive(const std::string& text, Options& options, std::string& error) {
  // The length is tested first, which keeps text[1] and text[0] within the string. Three
  // characters are the least that leave a folder after the '=', so "C=" is refused.
  const bool shaped = text.size() >= 3 && text[1] == '=' && std::isalpha(static_cast<unsigned char>(text[0]));
  if (!shaped) {
    error = "--drive needs L=DIR, a drive letter and a folder: " + base::Quoted(text);
    return false;
  }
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

// Success is read from error being empty, so error must be empty on entry. ParseOptions clears it
// once and stops at the first failure, which keeps that true here and in the other parsers that
// end the same way.
bool ParseCpu(const std::string& text, Options& options, std::string& error) {
  if (text == "8086") options.hardware.cpu = machine::CpuClass::i8086;
  else if (text == "286") options.hardware.cpu = machine::CpuClass::i286;
  else error = "--cpu must be 8086 or 286, not " + base::Quoted(text);
  return error.empty();
}

bool ParseUnits(const std::string& text, Options& options, std::string& error) {
  // metric_units is optional and is set only here, so a run without --units can still be told from
  // one that asked for imperial.
  if (text == "metric") options.metric_units = true;
  else if (text == "imperial") options.metric_units = false;
  else error = "--units must be metric or imperial, not " + base::Quoted(text);
  return error.empty();
}

bool ParseAdapter(const std::string& text, Options& options, std::string& error) {
  if (text == "ega") options.hardware.adapter = machine::AdapterClass::Ega;
  else if (text == "cga") options.hardware.adapter = machine::AdapterClass::Cga;
  else if (text == "mono") options.hardware.adapter = machine::AdapterClass::Mono;
  else error = "--adapter must be ega, cga or mono, not " + base::Quoted(text);
  return error.empty();
}

// Options that only the headless runner reads, so a window run would silently drop them.
std::optional<std::string> HeadlessOnly(const Options& options) {
  // The table's order decides which option is named when several are set: with --text and --script
  // both given, --script is reported.
  for (const FileOption& option : kFileOptions) {
    if (!(options.*option.member).empty()) return std::string(option.name);
  }
  return std::nullopt;
}

// Conversions read only these two types; --export-filename names its type by its ending.
std::optional<ExportType> TypeNamed(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "png") return ExportType::Png;
  if (lower == "pdf") return ExportType::Pdf;
  return std::nullopt;
}

// Accepts the text only when the number fills it: "300" passes, while "300x" stops before the end
// and " 300" or "+300" does not start as a number. A number too large for int fails and leaves
// value as it was, but one merely out of range has already been stored, so a caller must drop the
// result on false.
bool ParseWhole(const std::string& text, int lowest, int highest, int& value) {
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failure == std::errc() && end == text.data() + text.size() && value >= lowest && value <= highest;
}

// UsageText spells out 72 and 1200 in its own words, so a change to these limits has to be made
// there as well.
constexpr int kLowestExportDpi = 72, kHighestExportDpi = 1200;
constexpr int kLargestThumbnail = 2048;

// The last branch takes its name to be --export-dpi without testing it, as IsExportOption lets
// just four names through. A further export option needs a branch of its own ahead of that one, or
// its value would be read as a resolution.
bool ParseExportOption(std::string_view name, const std::string& value, Options& options, std::string& error) {
  if (name == "--export-type") {
    const auto type = TypeNamed(value);
    if (!type) error = "--export-type must be png or pdf, not " + base::Quoted(value);
    else options.export_type = *type;
  } else if (name == "--export-filename") {
    options.export_filename = value;
  } else if (name == "--export-dir") {
    options.export_dir = value;
  } else if (!ParseWhole(value, kLowestExportDpi, kHighestExportDpi, options.export_dpi)) {
    error = "--export-dpi must be a whole number from " + std::to_string(kLowestExportDpi) + " to " +
            std::to_string(kHighestExportDpi) + ", not " + base::Quoted(value);
  }
  return error.empty();
}

bool IsExportOption(std::string_view name) {
  return name == "--export-type" || name == "--export-filename" || name == "--export-dir" || name == "--export-dpi";
}

// --thumbnail SIZE IN OUT, as the file manager's thumbnailer runs it.
bool ParseThumbnail(int& at, int argc, char** argv, Options& options, std::string& error) {
  // at is the index of --thumbnail itself, so OUT sits at at + 3 and must be below argc. With argc
  // 5 and at 1, OUT is argv[4], the last argument, and the test lets it pass.
  if (at + 3 >= argc) {
    error = "--thumbnail needs SIZE IN OUT";
    return false;
  }
  if (!ParseWhole(argv[at + 1], 1, kLargestThumbnail, options.thumbnail_size)) {
    error = "--thumbnail SIZE must be a whole number from 1 to " + std::to_string(kLargestThumbnail) + ", not " +
            base::Quoted(argv[at + 1]);
    return false;
  }
  options.thumbnail_in = argv[at + 2];
  options.thumbnail_out = argv[at + 3];
  // Leaves at on OUT, and the loop's own ++at then steps to the argument after it.
  at += 3;
  return true;
}

// The folder a print file would go to, when it does not exist; empty otherwise.
std::string MissingFolder(const PrinterOptions& printer) {
  // A bare name such as "plan.pdf" has an empty parent, which stands for the current folder and is
  // not reported as missing.
  const std::filesystem::path folder = std::filesystem::path(printer.target).parent_path();
  if (!PrintsToAFile(printer.destination) || folder.empty() || std::filesystem::is_directory(folder)) return {};
  return folder.string();
}

// Checks what the conversion options ask for as a whole; false with the message.
bool CheckConversion(Options& options, std::string& error) {
  // Has to come before exporting is worked out, because a good file name sets export_type from its
  // ending. For "plan.PDF" the extension ".PDF" loses its dot, and TypeNamed finds Pdf whatever
  // the case. A name without an ending gives an empty type name and is refused.
  if (!options.export_filename.empty()) {
    std::string ending = std::filesystem::path(options.export_filename).extension().string();
    if (!ending.empty()) ending.erase(0, 1);
    const auto type = TypeNamed(ending);
    if (!type) error = "--export-filename must end in .png or .pdf: " + base::Quoted(options.export_filename);
    else if (options.export_type != ExportType::None && options.export_type != *type)
      error = "--export-filename " + base::Quoted(options.export_filename) + " does not fit --export-type";
    else if (options.drawings.size() != 1) error = "--export-filename names the output of exactly one drawing";
    else if (!options.export_dir.empty()) error = "--export-filename and --export-dir do not go together";
    else options.export_type = *type;
  }
  // From here on export_type is settled, whether it came from --export-type or from the ending of
  // --export-filename.
  const bool exporting = options.export_type != ExportType::None;
  // Each test in this chain asks for an empty error first, so a message from the file name above
  // survives and only one problem is reported. An export_dpi of 0 means the option was not given,
  // since ParseWhole accepts nothing below 72.
  if (error.empty() && !exporting && (!options.export_dir.empty() || options.export_dpi != 0))
    error = "--export-dir and --export-dpi need --export-type";
  else if (error.empty() && options.export_dpi != 0 && options.export_type != ExportType::Png)
    error = "--export-dpi works only with PNG";
  else if (error.empty() && (exporting || options.print) && options.drawings.empty())
    error = std::string(exporting ? "--export-type" : "--print") + " needs at least one drawing";
  else if (error.empty() && exporting && options.print) error = "--print and --export-type do not go together";
  else if (error.empty() && options.print && options.drawings.size() > 1 &&
           (options.printer.destination == PrinterDestination::Pdf ||
            options.printer.destination == PrinterDestination::Png))
    // Each job replaces that file: all drawings but the last would be lost.
    error = "--printer " + base::Quoted(options.printer.target) +
            " holds one drawing's print; use --export-type for several";
  else if (error.empty() && !options.export_dir.empty() && !std::filesystem::is_directory(options.export_dir))
    error = "--export-dir " + base::Quoted(options.export_dir) +
            (std::filesystem::exists(std::filesystem::symlink_status(options.export_dir)) ? " is not a folder"
                                                                                          : " does not exist");
  else if (const std::string folder = MissingFolder(options.printer); error.empty() && options.print && !folder.empty())
    error = "--printer " + base::Quoted(options.printer.target) + ": there is no folder " + base::Quoted(folder);
  else if (error.empty() && options.thumbnail_size != 0 && (exporting || options.print || !options.drawings.empty()))
    error = "--thumbnail takes no other drawings";
  else if (error.empty() && WithoutScreen(options) && (options.headless || !options.script.empty()))
    error = "--headless and --script do not go with converting or printing";
  else if (const auto option = HeadlessOnly(options); error.empty() && WithoutScreen(options) && option)
    error = *option + " does not go with converting or printing";
  return error.empty();
}

// The drawing a window or headless run starts on, drive C becoming its folder unless given.
bool PlaceFirstDrawing(Options& options, std::string& error) {
  // Relies on CheckConversion having run: until then an export asked for by --export-filename
  // alone does not count in WithoutScreen, and its drawing would be placed as one to open.
  if (options.drawings.empty() || WithoutScreen(options)) return true;
  if (options.drawings.size() > 1) {
    error = "the program opens one drawing at a time; use --export-type or --print for several";
    return false;
  }
  std::optional<std::filesystem::path> given_c;
  // At most one entry can match, as ParseDrive stores letters in upper case and refuses a second
  // of the same letter.
  for (const auto& [letter, folder] : options.drives) {
    if (letter == 'C') given_c = folder;
  }
  std::error_code failure;
  // The overload with an error code does not throw, and a check that fails counts as a missing
  // file. Returning true lets the run start without first_drawing, with the reason kept in
  // unopened.
  if (options.desktop && !std::filesystem::exists(options.drawings.front(), failure)) {
    options.unopened = "There is no such file.";
    return true;
  }
  options.first_drawing = PlaceDrawing(options.drawings.front(), given_c, error);
  if (!options.first_drawing && options.desktop) {
    // Moves the message from error to unopened and leaves error empty, so that a run which goes on
    // does not carry an error as well.
    options.unopened = std::exchange(error, {});
    return true;
  }
  if (!options.first_drawing) return false;
  // Drive C is added only when the user gave none, so the list still holds each letter once.
  if (!given_c) options.drives.emplace_back('C', options.first_drawing->drive_c.string());
  return true;
}

// The options that take no value and switch one thing on.
struct Flag {
  std::string_view name;
  bool Options::*set;
};
// "--help" and "-h" point to the same member. A flag is matched against the whole argument, so
// "--print=yes" does not switch printing on.
constexpr Flag kFlags[] = {{"--headless", &Options::headless}, {"--help", &Options::help},
                           {"-h", &Options::help},             {"--version", &Options::version},
                           {"--desktop", &Options::desktop},   {"--print", &Options::print}};

// A start from the desktop works in another folder (EnterDesktopFolder): the folders and
// files named on the command line are taken from the one it was started in, as always.
void FromWorkingFolder(Options& options) {
  // Runs after the whole command line has been read, so --desktop works the same before or after
  // the paths it affects.
  if (!options.desktop) return;
  std::error_code failure;
  const auto absolute = [&](std::string& path) {
    // Empty means the option was not given and has to stay so, because HeadlessOnly and the checks
    // on script take any text for a given option.
    if (path.empty()) return;
    const std::filesystem::path made = std::filesystem::absolute(path, failure);
    // If no absolute path can be made, the path stays as the user typed it.
    if (!failure) path = made.string();
  };
  for (auto& drive : options.drives) absolute(drive.second);
  for (const FileOption& option : kFileOptions) absolute(options.*option.member);
}

}  // namespace

bool WithoutScreen(const Options& options) {
  return options.export_type != ExportType::None || options.print || options.thumbnail_size != 0;
}

// Works in two stages. The loop fills options from the arguments and stops at the first bad one;
// the checks on the options as a whole follow, when their order on the command line no longer
// matters. Any failure returns nullopt with the message in error.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options options;
  error.clear();
  bool options_ended = false;
  for (int at = 1; at < argc; ++at) {
    const std::string_view arg = argv[at];
    // After "--" every argument is a drawing, so one named "-x.KTR" can be given.
    if (options_ended) {
      options.drawings.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    const auto* flag = std::find_if(std::begin(kFlags), std::end(kFlags), [&](const Flag& f) { return f.name == arg; });
    if (flag != std::end(kFlags)) {
      options.*flag->set = true;
      continue;
    }
    // Handled ahead of the general form because it takes three values, where the code below reads
    // one.
    if (arg == "--thumbnail") {
      if (!ParseThumbnail(at, argc, argv, options, error)) return std::nullopt;
      continue;
    }
    if (!arg.starts_with("-")) {
      options.drawings.emplace_back(arg);
      continue;
    }
    // The others take a value: "--name VALUE" or "--name=VALUE".
    const std::string_view name = arg.substr(0, arg.find('='));
    // Only the part before the first '=' is looked up, so "--text=out.txt" finds "--text". An
    // argument without '=' is its own name, as substr then takes all of it.
    const auto* file = std::find_if(std::begin(kFileOptions), std::end(kFileOptions),
                                    [&](const FileOption& option) { return option.name == name; });
    // Unknown names are turned away before a value is fetched, so they are reported as unknown and
    // not as lacking a value. This also ensures that file points to a table entry when the last
    // branches below use it.
    if (file == std::end(kFileOptions) && name != "--drive" && name != "--cpu" && name != "--adapter" && name != "--units" &&
        !IsPrinterOption(name) && !IsExportOption(name)) {
      error = "unknown option " + base::Quoted(arg);
      return std::nullopt;
    }
    std::string value;
    if (name.size() < arg.size()) {
      // Splits at the first '=' and keeps later ones: "--drive=C=/plans" gives the value
      // "C=/plans", which ParseDrive splits again.
      value = arg.substr(name.size() + 1);
    } else if (at + 1 < argc) {
      // Advancing at uses up the next argument, so the loop does not read the value again as a
      // drawing or an option.
      value = argv[++at];
    }
    // One test covers both "--cpu=" and "--cpu" as the last argument, since each leaves value
    // empty. The parsers below are thus never called with empty text.
    bool ok = !value.empty();
    if (!ok) error = std::string(name) + " needs a value";
    else if (name == "--drive") ok = ParseDrive(value, options, error);
    else if (name == "--cpu") ok = ParseCpu(value, options, error);
    else if (name == "--adapter") ok = ParseAdapter(value, options, error);
    else if (name == "--units") ok = ParseUnits(value, options, error);
    else if (IsPrinterOption(name)) ok = ParsePrinterOption(name, value, options.printer, error);
    else if (IsExportOption(name)) ok = ParseExportOption(name, value, options, error);
    else if (!(options.*file->member).empty()) {
      // Only one of each is used: a second would silently win over the first.
      error = std::string(name) + " is given twice";
      ok = false;
    } else options.*file->member = value;
    if (!ok) return std::nullopt;
  }
  // Help and version skip the checks on the whole, so "--help --headless" is accepted without a
  // script. An argument the loop refuses still fails first.
  if (options.help || options.version) return options;
  FromWorkingFolder(options);
  // The || keeps the order: CheckConversion settles export_type, and PlaceFirstDrawing runs only
  // if that succeeded.
  if (!CheckConversion(options, error) || !PlaceFirstDrawing(options, error)) return std::nullopt;
  // A conversion is complete here, as CheckConversion has already refused --headless and the
  // headless options beside it.
  if (WithoutScreen(options)) return options;
  if (options.headless && options.script.empty()) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  // Reached by window and headless runs alike, so headless has to be tested too: --tones without
  // --headless is an error, not silently ignored.
  if (const auto option = HeadlessOnly(options); option && !options.headless) {
    error = *option + " works only with --headless";
    return std::nullopt;
  }
  return options;
}

std::string UsageText() {
  // Adjacent literals are joined before any + applies, so the text is two long literals around
  // kPrinterUsage. Wrapping that in std::string is what lets + join the three.
  return "Usage: kestrand [options] [DRAWING.KTR]\n"
         "       kestrand --headless --script FILE [options] [DRAWING.KTR]\n"
         "       kestrand --export-type png|pdf [options] DRAWING.KTR...\n"
         "       kestrand --print [--printer DEST] DRAWING.KTR...\n"
         "       kestrand --thumbnail SIZE DRAWING.KTR OUT.png\n"
         "\n"
         "Without --headless the program runs in a window, on the drawing named if any (drive C\n"
         "becomes its folder unless --drive C= holds it).\n"
         "\n"
         "Options:\n"
         "  --drive L=DIR       map DOS drive L to folder DIR (repeatable; C is the current folder\n"
         "                      unless given)\n"
         "  --cpu 8086|286      processor class of the emulated PC (default 286)\n"
         "  --adapter ega|cga|mono\n"
         "                      display adapter of the emulated PC (default ega)\n" +
         std::string(kPrinterUsage) +
         "  --units metric|imperial\n"
         "                      whether New Drawing offers metres and centimetres beside feet and\n"
         "                      inches (default imperial; with --desktop, the system's setting)\n"
         "  --desktop           started from the desktop: drive C is the Kestrand folder in the\n"
         "                      documents folder unless --drive C= is given\n"
         "  --export-type png|pdf\n"
         "                      convert each drawing beside it (PLAN.KTR gives PLAN.pdf): PNG the\n"
         "                      screen after loading, PDF the page F10 then P prints\n"
         "  --export-filename OUT\n"
         "                      the output of a single drawing, its type from the ending\n"
         "  --export-dir DIR    put the outputs in DIR instead\n"
         "  --export-dpi N      PNG of the printed page at N dots per inch, 72 to 1200\n"
         "  --print             send each drawing's presentation print to --printer, without the screen\n"
         "  --thumbnail SIZE IN OUT\n"
         "                      a PNG of the drawing IN at most SIZE pixels wide and high\n"
         "  --headless          run without a window, driven by a script on a virtual clock\n"
         "  --script FILE       the script of a headless run (one command a line)\n"
         "  --screenshot FILE   PNG of the screen when the run ends\n"
         "  --text FILE         the screen's 25 rows of 80 characters as UTF-8 when the run ends\n"
         "  --plane1 FILE       bit plane 1 of graphics page 0 as a PBM (640 x 350) when the run ends\n"
         "  --tones FILE        one line per tone sounded: frequency in Hz and length in ticks\n"
         "  --help              show this text\n"
         "  --version           show the version\n"
         "  --                  end of the options: what follows are drawings, even \"-x.KTR\"\n"
         "\n"
         "Script commands: key K, type TEXT, shift down|up, mouse X Y, press|release|click left|right,\n"
         "wait MS, shot FILE, signal term|hup|int; '#' starts a comment.\n"
         "Exit status of a headless run: 0 script done, 1 bad option, drive or file, 2 bad script\n"
         "line, 3 stalled (not ended after 24 hours of virtual time).\n"
         "Exit status of --export-type, --print and --thumbnail: 0 all done, 1 a bad option or any\n"
         "drawing that could not be done (each named on standard error).\n";
}

}  // namespace kestrand::host
