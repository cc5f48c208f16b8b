#pragma once
#include <filesystem>
#include <optional>

namespace kestrand::host {

// The first of kestrand-0001.png ... kestrand-9999.png that does not exist yet in the
// folder, so a screenshot never replaces an earlier one; nothing when all are taken.
std::optional<std::filesystem::path> NextScreenshotPath(const std::filesystem::path& folder);

}  // namespace kestrand::host
