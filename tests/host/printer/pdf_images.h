// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The images of a virtual printer's PDF, read back with zlib, for checking and measuring
// the pages it holds.
#include <zlib.h>

#include <regex>
#include <string>
#include <vector>

namespace kestrand::host::testing {

// Each image of a PDF: its dictionary and its stream inflated.
struct PdfImage {
  std::string dictionary;
  std::string samples;
};

inline std::vector<PdfImage> Images(const std::string& pdf) {
  std::vector<PdfImage> images;
  const std::regex image(R"(<<([^>]*/Subtype\s*/Image[^>]*)>>\s*stream\r?\n)");
  for (auto found = std::sregex_iterator(pdf.begin(), pdf.end(), image); found != std::sregex_iterator(); ++found) {
    PdfImage one{(*found)[1].str(), {}};
    std::smatch length;
    if (!std::regex_search(one.dictionary, length, std::regex(R"(/Length\s+(\d+))"))) continue;
    const std::string packed = pdf.substr(size_t(found->position() + found->length()), std::stoul(length[1].str()));
    z_stream zip{};
    inflateInit(&zip);
    zip.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    zip.avail_in = uInt(packed.size());
    char chunk[65536];
    int status = Z_OK;
    while (status == Z_OK) {
      zip.next_out = reinterpret_cast<Bytef*>(chunk);
      zip.avail_out = sizeof chunk;
      status = inflate(&zip, Z_NO_FLUSH);
      one.samples.append(chunk, sizeof chunk - zip.avail_out);
    }
    inflateEnd(&zip);
    images.push_back(std::move(one));
  }
  return images;
}

}  // namespace kestrand::host::testing
