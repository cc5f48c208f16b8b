// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <functional>

namespace kestrand::host {

// Called in every slice of a wait on the world outside the machine (a printer that does
// not take its bytes, an lp that does not return), so that the host keeps its window
// alive and answers the end signals meanwhile; it may end the run by throwing.
using OutsideWait = std::function<void()>;

// Short enough that the window and the signals are answered at once, long enough that a
// wait costs no processor time.
inline constexpr std::chrono::milliseconds kWaitSlice{50};

// One slice: the host's turn, then a nap (the nap only when no descriptor is given;
// otherwise until it takes bytes again or the slice is over).
void WaitSlice(const OutsideWait& wait, int writable_fd = -1);

}  // namespace kestrand::host
