#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

namespace kestrand::host {

// Writes a whole file into an open descriptor; false on any failure.
using FileWriter = std::function<bool(int fd)>;

bool WriteAll(int fd, const void* data, size_t size);

// Writes into a temporary file beside the target, which takes the target's name only once
// whole, so a failed job leaves an earlier print whole. Through a symbolic link, the file it
// leads to is replaced and the link kept.
bool ReplaceFile(const std::filesystem::path& named, const FileWriter& write);

// Creates the first of kestrand-print-0001.pdf ... kestrand-print-9999.pdf that does not
// exist in the folder, without ever opening an existing one, and writes it. The path
// written, or nothing (no name left, or the write failed and the file was removed).
std::optional<std::filesystem::path> WriteNumberedPdf(const std::filesystem::path& folder,
                                                      const FileWriter& write);

// A temporary file, written and handed to use; removed afterwards either way.
bool WithTemporaryFile(const char* suffix, const FileWriter& write,
                       const std::function<bool(const std::filesystem::path&)>& use);

}  // namespace kestrand::host
