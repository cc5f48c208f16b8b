// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <filesystem>
#include <string>

#include "host/printer/outside_wait.h"

namespace kestrand::host {

// A print system that has not taken a job in a minute will not take it.
inline constexpr std::chrono::milliseconds kLpTimeLimit{60'000};

// Hands a PDF to the print system with `lp` (on the queue, or the default one when the
// queue is empty) at 100 %, and waits for lp to take it: for the time limit at most, in
// slices that give the host its turn, then lp is killed. lp runs from an argument vector,
// never through a shell, so no queue or file name can change the command. False, with
// the reason in error, when lp is missing, refuses the job or takes too long.
bool RunLp(const std::string& queue, const std::filesystem::path& file, std::string& error,
           const OutsideWait& wait = {}, std::chrono::milliseconds limit = kLpTimeLimit);

}  // namespace kestrand::host
