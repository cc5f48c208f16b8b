// SPDX-License-Identifier: GPL-3.0-or-later
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/pages/page_raster.h"
#include "host/pages/page_writers.h"
#include "base/whole_file.h"

namespace kestrand::host {

namespace {

// Turns printed pages into a PDF on an open file descriptor, each page one grey image.
// EncodePdfPages has each page rasterised, AddPage deflates the ink and wraps it in a page object,
// and QPDFWriter sends the finished document through FdPipeline. Nothing reaches the descriptor
// until all pages are built. Failures below travel as exceptions and come out as false.
constexpr double kPointsPerInch = 72;
// The page image is as large as a page in memory and mostly paper: zlib's fastest level
// packs it several times faster than its default for a file a little larger.
constexpr int kImageCompression = 1;

// Lets qpdf write straight to the descriptor, which is neither opened nor closed here.
class FdPipeline : public Pipeline {
 public:
  explicit FdPipeline(int fd) : Pipeline("print file", nullptr), fd_(fd) {}
  void write(unsigned char const* data, size_t length) override {
    // write has no result to return, so a failed write has to throw to stop QPDFWriter.
    if (!base::WriteAll(fd_, data, length)) throw std::runtime_error("the print file could not be written");
  }
  void finish() override {}

 private:
  int fd_;
};

// The ink as DeviceGray samples (0 black), deflated a row at a time so that the page is
// never held twice.
std::string DeflatedGrey(cairo_surface_t* ink) {
  const int width = cairo_image_surface_get_width(ink), height = cairo_image_surface_get_height(ink);
  const int stride = cairo_image_surface_get_stride(ink);
  const unsigned char* pixels = cairo_image_surface_get_data(ink);
  z_stream zip{};
  if (deflateInit(&zip, kImageCompression) != Z_OK) throw std::bad_alloc();
  // Frees zlib's state on every way out, including a throw from pump or from growing packed.
  const std::unique_ptr<z_stream, int (*)(z_stream*)> end_zip(&zip, deflateEnd);
  std::string packed;
  std::vector<Bytef> row(static_cast<size_t>(width));
  const auto pump = [&](int flush) {
    int status = Z_OK;
    do {
      // total_out is the count of bytes packed so far, so the rest of the string is free room.
      // Growing may move the string, which is why next_out is set afresh on each pass. A page 3060
      // pixels wide starts with 48960 bytes.
      if (packed.size() - zip.total_out < size_t(width)) packed.resize(packed.size() + size_t(width) * 16);
      zip.next_out = reinterpret_cast<Bytef*>(packed.data() + zip.total_out);
      zip.avail_out = uInt(packed.size() - zip.total_out);
      status = deflate(&zip, flush);
      if (status == Z_STREAM_ERROR) throw std::runtime_error("deflate failed");
    } while (zip.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
  };
  for (int y = 0; y < height; ++y) {
    const unsigned char* alpha = pixels + size_t(y) * stride;
    // Eight samples at a time: 255 - a is a with every bit flipped.
    int x = 0;
    for (uint64_t word; x + int(sizeof word) <= width; x += int(sizeof word)) {
      std::memcpy(&word, alpha + x, sizeof word);
      word = ~word;
      std::memcpy(row.data() + x, &word, sizeof word);
    }
    // The samples left over when the width is no multiple of eight: of 3060, the words take 3056
    // and this loop 4.
    for (; x < width; ++x) row[size_t(x)] = Bytef(255 - alpha[x]);
    zip.next_in = row.data();
    zip.avail_in = uInt(width);
    pump(Z_NO_FLUSH);
  }
  pump(Z_FINISH);
  // Cuts off the unused room, which would otherwise follow the compressed data in the stream.
  packed.resize(zip.total_out);
  return packed;
}

// At most four decimals, trailing zeros dropped.
QPDFObjectHandle Number(double value) { return QPDFObjectHandle::newReal(value, 4, true); }
double Points(int32_t units) { return units * kPointsPerInch / kUnitsPerInch; }

// A page the paper's size, the image drawn over it from its top-left corner at kPdfDpi.
void AddPage(QPDF& pdf, QPDFPageDocumentHelper& pages, const Paper& paper, cairo_surface_t* ink) {
  const int width = cairo_image_surface_get_width(ink), height = cairo_image_surface_get_height(ink);
  QPDFObjectHandle image = pdf.newStream();
  // The data is already deflated, so the filter is named for readers to undo it; the null means no
  // decode parameters.
  image.replaceStreamData(DeflatedGrey(ink), QPDFObjectHandle::newName("/FlateDecode"),
                          QPDFObjectHandle::newNull());
  QPDFObjectHandle dict = image.getDict();
  dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
  dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
  dict.replaceKey("/Width", QPDFObjectHandle::newInteger(width));
  dict.replaceKey("/Height", QPDFObjectHandle::newInteger(height));
  dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceGray"));
  dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
  dict.replaceKey("/Interpolate", QPDFObjectHandle::newBool(true));

  const double paper_width = Points(paper.width), paper_length = Points(paper.length);
  // Taken from whole pixels, so it can differ from the paper's size by a fraction of a pixel.
  const double image_width = width * kPointsPerInch / kPdfDpi, image_height = height * kPointsPerInch / kPdfDpi;
  // An image fills a unit square, which cm scales and moves. PDF measures up from the bottom, so
  // the offset puts the top edges together: paper 842.0333 points long with an image of 4210 rows,
  // 842 points, is raised by 0.0333.
  const std::string content = "q " + Number(image_width).unparse() + " 0 0 " + Number(image_height).unparse() +
                              " 0 " + Number(paper_length - image_height).unparse() + " cm /Page Do Q\n";

  QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
  page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
  page.replaceKey("/MediaBox", QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(0, 0, paper_width, paper_length)));
  page.replaceKey("/Contents", pdf.newStream(content));
  QPDFObjectHandle objects = QPDFObjectHandle::newDictionary();
  objects.replaceKey("/Page", image);
  QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
  resources.replaceKey("/XObject", objects);
  page.replaceKey("/Resources", resources);
  // false appends the page, keeping the order of the job.
  pages.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
}

}  // namespace

bool EncodePdfPages(const std::vector<PrintedPage>& pages, int fd) {
  try {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFPageDocumentHelper document(pdf);
    for (const PrintedPage& page : pages) {
      // Freed at the end of each round, so only one page's raster from this loop is held at a
      // time; the deflated copies stay in pdf.
      const InkSurface ink(PageInk(page, kPdfDpi));
      if (!ink) return false;
      AddPage(pdf, document, page.paper, ink.get());
    }
    QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
    info.replaceKey("/Creator", QPDFObjectHandle::newUnicodeString("Kestrand"));
    pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));
    FdPipeline file(fd);
    QPDFWriter writer(pdf);
    // The writer keeps a plain pointer, so file must live until write returns.
    writer.setOutputPipeline(&file);
    // The same drawing prints to the same bytes.
    writer.setDeterministicID(true);
    writer.write();
    return true;
  } catch (const std::exception&) {
    // Covers running out of memory, zlib, qpdf and the write itself. After a failed write the
    // descriptor may already hold part of a PDF.
    return false;
  }
}

}  // namespace kestrand::host
