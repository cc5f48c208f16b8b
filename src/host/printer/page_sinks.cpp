// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/printer/page_sinks.h"

#include <cstdio>

#include "base/file_writer.h"
#include "base/quoted.h"
#include "base/temporary_file.h"
#include "host/printer/lp_command.h"
#include "host/printer/page_files.h"

namespace kestrand::host {

namespace {

// Builds the sinks that turn a finished job's pages into files or a print queue entry. Each
// factory returns a lambda owning its path or queue and its notice, but holding err by reference,
// so that stream must outlive the sink. A sink calls told only once the whole job has succeeded.
// The writer made here refers to the caller's pages without copying them, so it must run before
// the sink call returns.
base::FileWriter PdfOf(const std::vector<PrintedPage>& pages) {
  return [&pages](int fd) { return WritePdfPages(pages, fd); };
}

// out.png gives out-1.png, out-2.png, ...
std::filesystem::path PngPagePath(const std::filesystem::path& path, size_t page_number) {
  // Only the last extension is split off: page 3 of out.v2.png becomes out.v2-3.png, in the same
  // folder.
  std::filesystem::path page = path;
  page.replace_filename(path.stem().string() + "-" + std::to_string(page_number) + path.extension().string());
  return page;
}

// Says why a print file could not be written; false for the job.
bool Written(const base::WriteResult& result, const std::filesystem::path& path, std::ostream& err) {
  if (result.ok()) return true;
  err << "kestrand: cannot print to " << base::Quoted(path.string()) << ": it " << result.reason() << "\n";
  return false;
}

}  // namespace

PageSink PdfFileSink(std::filesystem::path path, PrintNotice told, std::ostream& err) {
  return [path = std::move(path), told = std::move(told), &err](const std::vector<PrintedPage>& pages) {
    if (!Written(base::WriteFile(path, PdfOf(pages)), path, err)) return false;
    told(FullPath(path));
    return true;
  };
}

PageSink PngFilesSink(std::filesystem::path path, int dpi, PrintNotice told, std::ostream& err) {
  return [path = std::move(path), dpi, told = std::move(told), &err](const std::vector<PrintedPage>& pages) {
    std::string where;
    for (size_t i = 0; i < pages.size(); ++i) {
      const PrintedPage& page = pages[i];
      const std::filesystem::path page_path = PngPagePath(path, i + 1);
      const auto write = [&](int fd) { return WritePngPage(page, dpi, fd); };
      // The first failure ends the job: pages already written stay, while the removal of older
      // pages and the notice are skipped.
      if (!Written(base::WriteFile(page_path, write), page_path, err)) return false;
      where += (where.empty() ? "" : ", ") + FullPath(page_path);
    }
    // Pages after the last are an earlier, longer job's, and would pass for this one's.
    // Every job leaves its pages numbered from 1 without a gap, so they end at the first
    // number missing.
    std::error_code failure;
    // After a five-page job, one of three pages starts at 4, removes 4 and 5, and stops at 6.
    for (size_t number = pages.size() + 1;; ++number) {
      const std::filesystem::path stale = PngPagePath(path, number);
      // remove would also delete an empty directory, so directories are ruled out first.
      // symlink_status does not follow links, so a link to a directory is itself removed. An error
      // makes remove return false, which ends the loop too.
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
    const auto name_of = [](int number) {
      char name[32];
      std::snprintf(name, sizeof name, "kestrand-print-%04d.pdf", number);
      return std::string(name);
    };
    base::WriteResult result;
    const auto path = base::CreateFirstFree(folder.empty() ? "." : folder, name_of, 9999, PdfOf(pages), result);
    // No path together with an ok result means every number was taken; otherwise the result
    // carries the reason.
    if (!path) {
      err << "kestrand: cannot write the print as kestrand-print-NNNN.pdf in "
          << (folder.empty() ? std::string("the current folder") : base::Quoted(folder.string())) << ": "
          << (result.ok() ? std::string("no number is left") : result.reason()) << "\n";
      return false;
    }
    told(FullPath(*path));
    return true;
  };
}

PageSink LpSink(std::string queue, PrintNotice told, std::ostream& err, OutsideWait wait) {
  return [queue = std::move(queue), told = std::move(told), &err, wait = std::move(wait)](
             const std::vector<PrintedPage>& pages) {
    return base::WithTemporaryFile(".pdf", PdfOf(pages), [&](const std::filesystem::path& file) {
      std::string error;
      if (RunLp(queue, file, error, wait)) {
        // The notice names the queue, since the PDF is only a temporary file.
        told(queue.empty() ? std::string("the default print queue") : "the print queue " + queue);
        return true;
      }
      err << "kestrand: " << error << "\n";
      return false;
    });
  };
}

}  // namespace kestrand::host
