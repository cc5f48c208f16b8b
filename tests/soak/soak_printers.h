// SPDX-License-Identifier: GPL-3.0-or-later
// The printers the soak's runs take turns at: a plain .prn file, a FIFO that a slow
// reader drains, and an lp that takes its time.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "host/cli/options.h"
#include "support/temp_folder.h"

namespace kestrand::testing {

// Reads a FIFO a little at a time, so the program meets a full pipe and waits, until it
// is told to stop.
class SlowFifoReader {
 public:
  explicit SlowFifoReader(const std::filesystem::path& fifo) {
    ::mkfifo(fifo.c_str(), 0644);
    fd_ = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    thread_ = std::thread([this] {
      char chunk[1024];
      while (!stop_) {
        if (::read(fd_, chunk, sizeof chunk) <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    });
  }
  ~SlowFifoReader() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  SlowFifoReader(const SlowFifoReader&) = delete;
  SlowFifoReader& operator=(const SlowFifoReader&) = delete;

 private:
  int fd_ = -1;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

// An lp first on PATH that takes a few tenths of a second over each job, while it lives.
class SlowLp {
 public:
  SlowLp() {
    folder_.write("lp", "#!/bin/sh\nsleep 0.3\n");
    ::chmod((folder_ / "lp").c_str(), 0755);
    path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder_.path().string() + ":" + path_).c_str(), 1);
  }
  ~SlowLp() { ::setenv("PATH", path_.c_str(), 1); }
  SlowLp(const SlowLp&) = delete;
  SlowLp& operator=(const SlowLp&) = delete;

 private:
  TempFolder folder_;
  std::string path_;
};

}  // namespace kestrand::testing
