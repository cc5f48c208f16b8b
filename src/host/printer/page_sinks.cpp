/*
 * Builds the functions that deliver a finished job's pages. Each sink keeps its target and notice
 * by value, writes through a FileWriter and calls the notice only after delivery succeeded; a
 * false return becomes the I/O error of PagePrinter::end_job. Where a sink takes an error stream,
 * it holds it by reference, so the stream must outlive the sink.
 */
#include "host/printer/page_sinks.h"

#include "host/printer/file_output.h"
#include "host/printer/lp_command.h"
#include "host/printer/page_files.h"

namespace kestrand::host {

namespace {

// The writer refers to the caller's pages, so it may run only while the sink call that received
// them is still going.
FileWriter PdfOf(const std::vector<PrintedPage>& pages) {
  return [&pages](int fd) { return WritePdfPages(pages, fd); };
}

// out.png gives out-1.png, out-2.png, ...
std::filesystem::path PngPagePath(const std::filesystem::path& path, size_t page_number) {
  std::filesystem::path page = path;
  // Only the last part of the path changes: prints/out.png with page 2 becomes prints/out-2.png.
  page.replace_filename(path.stem().string() + "-" + std::to_string(page_number) + path.extension().string());
  return page;
}

}  // namespace

PageSink PdfFileSink(std::filesystem::path path, PrintNotice told) {
  return [path = std::move(path), told = std::move(told)](const std::vector<PrintedPage>& pages) {
    if (!ReplaceFile(path, PdfOf(pages))) return false;
    told(FullPath(path));
    return true;
  };
}

PageSink PngFilesSink(std::filesystem::path path, int dpi, PrintNotice told) {
  return [path = std::move(path), dpi, told = std::move(told)](const std::vector<PrintedPage>& pages) {
    std::string where;
    for (size_t i = 0; i < pages.size(); ++i) {
      const PrintedPage& page = pages[i];
      const std::filesystem::path page_path = PngPagePath(path, i + 1);
      if (!ReplaceFile(page_path, [&](int fd) { return WritePngPage(page, dpi, fd); })) return false;
      where += (where.empty() ? "" : ", ") + FullPath(page_path);
    }
    // Pages after the last are an earlier, longer job's, and would pass for this one's.
    // Every job leaves its pages numbered from 1 without a gap, so they end at the first
    // number missing.
    std::error_code failure;
    // After a job of five pages, one of two starts here at 3, removes 3, 4 and 5, and stops when 6
    // is not there.
    for (size_t number = pages.size() + 1;; ++number) {
      const std::filesystem::path stale = PngPagePath(path, number);
      // symlink_status does not follow links, so a link is itself removed, while a directory ends
      // the loop before remove could delete an empty one.
      if (std::filesystem::is_directory(std::filesystem::symlink_status(stale, failure)) ||
          !std::filesystem::remove(stale, failure)) {
        break;
      }
    }
    told(where);
    return true;
  };
}

PageSink NumberedPdfSink(std::filesystem::path folder, PrintNotice told, std::ostream& err) {
  return [folder = std::move(folder), told = std::move(told), &err](const std::vector<PrintedPage>& pages) {
    const auto path = WriteNumberedPdf(folder, PdfOf(pages));
    if (!path) {
      err << "kestrand: cannot write the print as kestrand-print-NNNN.pdf in "
          << (folder.empty() ? std::string("the current folder") : folder.string()) << "\n";
      return false;
    }
    told(FullPath(*path));
    return true;
  };
}

PageSink LpSink(std::string queue, PrintNotice told, std::ostream& err, OutsideWait wait) {
  return [queue = std::move(queue), told = std::move(told), &err, wait = std::move(wait)](
             const std::vector<PrintedPage>& pages) {
    // The file lasts only as long as this call, which is enough because RunLp leaves no lp running
    // when it returns.
    return WithTemporaryFile(".pdf", PdfOf(pages), [&](const std::filesystem::path& file) {
      std::string error;
      if (RunLp(queue, file, error, wait)) {
        told(queue.empty() ? std::string("the default print queue") : "the print queue " + queue);
        return true;
      }
      err << "kestrand: " << error << "\n";
      return false;
    });
  };
}

}  // namespace kestrand::host
