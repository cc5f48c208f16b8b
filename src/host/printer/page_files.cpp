// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/printer/page_files.h"

#include <dlfcn.h>

#include <iostream>

#include "base/beside_executable.h"
#include "host/printer/page_module.h"

namespace kestrand::host {

namespace {

struct PageModule {
  PdfEntry pdf = nullptr;
  PngEntry png = nullptr;
};

// Opened at the first job that needs it and kept to the end of the run; a module that
// is missing or does not fit is said once, and every such job then fails.
const PageModule& Module() {
  static const PageModule module = [] {
    PageModule found;
    const std::filesystem::path path = base::BesideExecutable(kPageModule);
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle != nullptr) {
      found.pdf = reinterpret_cast<PdfEntry>(dlsym(handle, kPdfEntry));
      found.png = reinterpret_cast<PngEntry>(dlsym(handle, kPngEntry));
    }
    if (found.pdf == nullptr || found.png == nullptr) {
      std::cerr << "kestrand: cannot open the page renderer " << path.string() << " ("
                << (handle == nullptr ? dlerror() : "entry points missing") << "); nothing prints to PDF or PNG\n";
    }
    return found;
  }();
  return module;
}

}  // namespace

bool WritePdfPages(const std::vector<PrintedPage>& pages, int fd) {
  const PdfEntry write = Module().pdf;
  return write != nullptr && write(&pages, fd);
}

bool WritePngPage(const PrintedPage& page, int dpi, int fd) {
  const PngEntry write = Module().png;
  return write != nullptr && write(&page, dpi, fd);
}

}  // namespace kestrand::host
