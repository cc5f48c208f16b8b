#include "host/printer/page_sinks.h"

#include "host/printer/file_output.h"
#include "host/printer/lp_command.h"
#include "host/printer/page_files.h"

namespace kestrand::host {

namespace {

FileWriter PdfOf(const std::vector<PrintedPage>& pages) {
  return [&pages](int fd) { return WritePdfPages(pages, fd); };
}

// out.png gives out-1.png, out-2.png, ...
std::filesystem::path PngPagePath(const std::filesystem::path& path, size_t page_number) {
  std::filesystem::path page = path;
  page.replace_filename(path.stem().string() + "-" + std::to_string(page_number) + path.extension().string());
  return page;
}

}  // namespace

PageSink PdfFileSink(std::filesystem::path path) {
  return [path = std::move(path)](const std::vector<PrintedPage>& pages) { return ReplaceFile(path, PdfOf(pages)); };
}

PageSink PngFilesSink(std::filesystem::path path, int dpi) {
  return [path = std::move(path), dpi](const std::vector<PrintedPage>& pages) {
    for (size_t i = 0; i < pages.size(); ++i) {
      const PrintedPage& page = pages[i];
      if (!ReplaceFile(PngPagePath(path, i + 1), [&](int fd) { return WritePngPage(page, dpi, fd); })) return false;
    }
    // Pages after the last are an earlier, longer job's, and would pass for this one's.
    // Every job leaves its pages numbered from 1 without a gap, so they end at the first
    // number missing.
    std::error_code failure;
    for (size_t number = pages.size() + 1;; ++number) {
      const std::filesystem::path stale = PngPagePath(path, number);
      if (std::filesystem::is_directory(std::filesystem::symlink_status(stale, failure)) ||
          !std::filesystem::remove(stale, failure)) {
        break;
      }
    }
    return true;
  };
}

PageSink NumberedPdfSink(std::filesystem::path folder, std::ostream& out, std::ostream& err) {
  return [folder = std::move(folder), &out, &err](const std::vector<PrintedPage>& pages) {
    const auto path = WriteNumberedPdf(folder, PdfOf(pages));
    if (!path) {
      err << "kestrand: cannot write the print as kestrand-print-NNNN.pdf in "
          << (folder.empty() ? std::string("the current folder") : folder.string()) << "\n";
      return false;
    }
    out << "kestrand: printed to " << path->string() << std::endl;
    return true;
  };
}

PageSink LpSink(std::string queue, std::ostream& err, OutsideWait wait) {
  return [queue = std::move(queue), &err, wait = std::move(wait)](const std::vector<PrintedPage>& pages) {
    return WithTemporaryFile(".pdf", PdfOf(pages), [&](const std::filesystem::path& file) {
      std::string error;
      if (RunLp(queue, file, error, wait)) return true;
      err << "kestrand: " << error << "\n";
      return false;
    });
  };
}

}  // namespace kestrand::host
