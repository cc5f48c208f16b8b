#include "ui/message.h"

#include "ui/key.h"

namespace kestrand {

void WarningTone(platform::Speaker& speaker) { speaker.tone(2000, 1); }

bool AskYesNo(platform::Keyboard& keyboard) {
  for (;;) {
    const Key answer = WaitForKey(keyboard).upper_case();
    if (answer == Key::Character('Y')) return true;
    if (answer == Key::Character('N')) return false;
  }
}

}  // namespace kestrand
