// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace kestrand::host {

// Screenshots are kestrand-0001.png ... kestrand-9999.png, each created under the first
// number nothing has yet in the folder, so one never replaces an earlier one.
inline constexpr int kLastScreenshotNumber = 9999;
std::string ScreenshotName(int number);

}  // namespace kestrand::host
