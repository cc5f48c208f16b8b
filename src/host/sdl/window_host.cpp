#include "host/sdl/window_host.h"

#include <iostream>

#include "editor/program.h"
#include "host/drives.h"
#include "host/sdl/audio.h"
#include "host/sdl/display.h"
#include "host/sdl/sdl_host.h"
#include "platform/pc.h"

namespace kestrand::host {

int RunWindow(const Options& options) {
  SdlHost host;
  platform::Pc pc(host, options.hardware);
  std::string error;
  if (!MapDrives(options, pc.dos, error)) {
    std::cerr << "kestrand: " << error << "\n";
    return 1;
  }
  const auto display = Display::Open(error);
  if (!display) {
    std::cerr << "kestrand: cannot open a window (" << error << "); use --headless to run without a display\n";
    return 1;
  }
  SpeakerAudio audio;
  host.attach(pc, *display, audio);
  try {
    RunKestrand(pc);
  } catch (const platform::PowerOff& off) {
    return off.exit_code;
  }
  return 0;
}

}  // namespace kestrand::host
