#pragma once
#include <filesystem>
#include <string>

namespace kestrand::host {

// Hands a PDF to the print system with `lp` (on the queue, or the default one when the
// queue is empty) at 100 %, and waits for lp to take it. lp runs from an argument
// vector, never through a shell, so no queue or file name can change the command.
// False, with the reason in error, when lp is missing or refuses the job.
bool RunLp(const std::string& queue, const std::filesystem::path& file, std::string& error);

}  // namespace kestrand::host
