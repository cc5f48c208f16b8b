// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the 8 x 14 code page 437 glyph table from a PSF console font (PSF1 or PSF2,
// gzip-compressed, with a Unicode table). Usage: fontgen <font.psf.gz> <out.cpp>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "double_lines.h"
#include "machine/cp437.h"

namespace {

using fontgen::Glyph;

struct Font {
  std::vector<Glyph> glyphs;
  std::map<char32_t, size_t> by_code_point;  // first glyph that claims a code point
};

std::vector<uint8_t> ReadGzip(const char* path) {
  gzFile file = gzopen(path, "rb");
  if (file == nullptr) throw std::runtime_error(std::string("cannot open ") + path);
  std::vector<uint8_t> bytes;
  std::array<uint8_t, 4096> chunk{};
  int got = 0;
  while ((got = gzread(file, chunk.data(), chunk.size())) > 0) {
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
  }
  gzclose(file);
  if (got < 0) throw std::runtime_error(std::string("cannot decompress ") + path);
  return bytes;
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

void Need(const std::vector<uint8_t>& b, size_t end) {
  if (end > b.size()) throw std::runtime_error("font file is truncated");
}

void AddGlyph(Font& font, const uint8_t* rows, size_t height) {
  if (height != 14) throw std::runtime_error("font is not 14 pixels high");
  Glyph g{};
  for (size_t r = 0; r < 14; ++r) g[r] = rows[r];
  font.glyphs.push_back(g);
}

void Claim(Font& font, char32_t cp, size_t glyph) { font.by_code_point.emplace(cp, glyph); }

Font ParsePsf1(const std::vector<uint8_t>& b) {
  Need(b, 4);
  const uint8_t mode = b[2];
  const size_t height = b[3];
  const size_t count = (mode & 0x01) ? 512 : 256;
  Font font;
  Need(b, 4 + count * height);
  for (size_t i = 0; i < count; ++i) AddGlyph(font, &b[4 + i * height], height);
  if ((mode & 0x06) == 0) throw std::runtime_error("font has no Unicode table");
  size_t at = 4 + count * height;
  // Per glyph: 16-bit code points, 0xFFFE before combining sequences, 0xFFFF ends it.
  for (size_t glyph = 0; glyph < count; ++glyph) {
    bool in_sequence = false;
    for (;;) {
      Need(b, at + 2);
      const uint16_t u = b[at] | b[at + 1] << 8;
      at += 2;
      if (u == 0xFFFF) break;
      if (u == 0xFFFE) in_sequence = true;
      else if (!in_sequence) Claim(font, u, glyph);
    }
  }
  return font;
}

Font ParsePsf2(const std::vector<uint8_t>& b) {
  Need(b, 32);
  const uint32_t header_size = Le32(b, 8), flags = Le32(b, 12), count = Le32(b, 16);
  const uint32_t char_size = Le32(b, 20), height = Le32(b, 24), width = Le32(b, 28);
  if (width != 8 || char_size != height) throw std::runtime_error("font is not 8 pixels wide");
  Font font;
  Need(b, header_size + size_t(count) * char_size);
  for (size_t i = 0; i < count; ++i) AddGlyph(font, &b[header_size + i * char_size], height);
  if ((flags & 1) == 0) throw std::runtime_error("font has no Unicode table");
  size_t at = header_size + size_t(count) * char_size;
  // Per glyph: UTF-8 code points, 0xFE before combining sequences, 0xFF ends it.
  for (size_t glyph = 0; glyph < count; ++glyph) {
    bool in_sequence = false;
    for (;;) {
      Need(b, at + 1);
      const uint8_t lead = b[at];
      if (lead == 0xFF) { ++at; break; }
      if (lead == 0xFE) { in_sequence = true; ++at; continue; }
      size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
      char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
      Need(b, at + 1 + extra);
      for (size_t k = 1; k <= extra; ++k) cp = cp << 6 | (b[at + k] & 0x3F);
      at += 1 + extra;
      if (!in_sequence) Claim(font, cp, glyph);
    }
  }
  return font;
}

Font ParsePsf(const std::vector<uint8_t>& b) {
  if (b.size() >= 2 && b[0] == 0x36 && b[1] == 0x04) return ParsePsf1(b);
  if (b.size() >= 4 && b[0] == 0x72 && b[1] == 0xB5 && b[2] == 0x4A && b[3] == 0x86) return ParsePsf2(b);
  throw std::runtime_error("not a PSF font");
}

// Look-alikes for code points that some console fonts file under a neighbour.
const std::map<char32_t, std::vector<char32_t>> kAlternatives = {
    {0x25BA, {0x25B6}}, {0x25C4, {0x25C0}}, {0x00B5, {0x03BC}}, {0x00DF, {0x03B2}},
    {0x03A9, {0x2126}}, {0x2219, {0x00B7}}, {0x00A0, {0x0020}},
};

constexpr char32_t kReplacementCharacter = 0xFFFD;

// A hollow box, for a font that has no replacement character either.
constexpr Glyph kHollowBox = {0x00, 0x00, 0x7E, 0x42, 0x42, 0x42, 0x42,
                              0x42, 0x42, 0x42, 0x42, 0x7E, 0x00, 0x00};

std::optional<Glyph> Find(const Font& font, const std::vector<char32_t>& code_points) {
  for (char32_t cp : code_points) {
    if (auto found = font.by_code_point.find(cp); found != font.by_code_point.end()) {
      return font.glyphs[found->second];
    }
  }
  return std::nullopt;
}

// Some console fonts show the double-line box characters as single lines; those are
// drawn here instead, since the program's frames must show as double lines.
Glyph Lookup(const Font& font, uint8_t character, bool& missing) {
  missing = false;
  const char32_t cp = kestrand::machine::Cp437ToUnicode(character);
  if (cp == 0) return Glyph{};  // NUL shows as a blank cell, as on the real adapter
  std::vector<char32_t> tries{cp};
  if (auto alt = kAlternatives.find(cp); alt != kAlternatives.end()) {
    tries.insert(tries.end(), alt->second.begin(), alt->second.end());
  }
  const std::optional<Glyph> own = Find(font, tries);
  if (const auto arms = fontgen::DoubleLineArms(cp)) {
    if (!own || own == Find(font, {fontgen::SingleLineCounterpart(*arms)})) {
      return fontgen::DrawDoubleLines(*arms);
    }
  }
  if (own) return *own;
  // The font's own replacement glyph marks the cell as a character it cannot show.
  missing = true;
  return Find(font, {kReplacementCharacter}).value_or(kHollowBox);
}

void WriteTable(const Font& font, const char* path) {
  std::ofstream out(path);
  out << "// Generated by fontgen from the console font; do not edit.\n"
         "#include \"machine/font.h\"\n\n"
         "namespace kestrand::machine {\n\n"
         "const std::array<std::array<uint8_t, 14>, 256> kGlyphs = {{\n";
  std::string missing_list;
  for (int c = 0; c < 256; ++c) {
    bool missing = false;
    const Glyph g = Lookup(font, uint8_t(c), missing);
    if (missing) missing_list += " " + std::to_string(c);
    out << "    {{";
    for (int r = 0; r < 14; ++r) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", g[r]);
      out << hex << (r < 13 ? ", " : "");
    }
    out << "}},  // " << c << "\n";
  }
  out << "}};\n\n}  // namespace kestrand::machine\n";
  if (!out) throw std::runtime_error(std::string("cannot write ") + path);
  if (!missing_list.empty()) {
    std::fprintf(stderr, "fontgen: not in the font, shown as its replacement glyph:%s\n",
                 missing_list.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fontgen <font.psf.gz> <out.cpp>\n");
    return 2;
  }
  try {
    WriteTable(ParsePsf(ReadGzip(argv[1])), argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fontgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
