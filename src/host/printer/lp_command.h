#pragma once
#include <filesystem>
#include <string>

#include "host/printer/outside_wait.h"

namespace kestrand::host {

// Hands a PDF to the print system with `lp` (on the queue, or the default one when the
// queue is empty) at 100 %, and waits for lp to take it: 60 s at most, in slices that
// give the host its turn, then lp is killed. lp runs from an argument vector, never
// through a shell, so no queue or file name can change the command. False, with the
// reason in error, when lp is missing, refuses the job or takes too long.
bool RunLp(const std::string& queue, const std::filesystem::path& file, std::string& error,
           const OutsideWait& wait = {});

}  // namespace kestrand::host
