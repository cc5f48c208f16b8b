#pragma once
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/host.h"

namespace kestrand::platform {

// One keystroke as the BIOS buffers it.
struct KeyStroke {
  uint8_t character = 0;  // 0 for an extended key
  uint8_t scan = 0;
  bool operator==(const KeyStroke&) const = default;
};

// Bits of the shift-flag byte at 0040:0017.
namespace shift_flag {
inline constexpr uint8_t kRightShift = 0x01;
inline constexpr uint8_t kLeftShift = 0x02;
inline constexpr uint8_t kCtrl = 0x04;
inline constexpr uint8_t kAlt = 0x08;
inline constexpr uint8_t kNumLock = 0x20;
}  // namespace shift_flag

class Keyboard {
 public:
  static constexpr size_t kBufferSize = 15;
  // The BIOS's beep for a key that found the buffer full.
  static constexpr double kFullBeepHz = 896;
  static constexpr double kFullBeepTicks = 1;
  explicit Keyboard(Host& host) : host_(host) {}

  // Program side (polls the host first).
  bool key_waiting();
  // Non-blocking read: nothing, or the next stroke; an extended key comes with character 0.
  std::optional<KeyStroke> read();
  uint8_t shift_flags() const { return shift_flags_; }
  // While the program reads a line of text, a key that makes a character with the same
  // modifier as an Alt command (a Mac's Option) is that character.
  void set_reading_text(bool reading) { reading_text_ = reading; }

  // Host side.
  // False when the buffer is full: the key is lost and the speaker beeps, as the BIOS has it.
  bool push(KeyStroke key);
  bool buffer_empty() const { return buffer_.empty(); }
  size_t pending() const { return buffer_.size(); }
  void set_shift_flags(uint8_t flags) { shift_flags_ = flags; }
  bool reading_text() const { return reading_text_; }

 private:
  Host& host_;
  std::deque<KeyStroke> buffer_;
  uint8_t shift_flags_ = 0;
  bool reading_text_ = false;
};

}  // namespace kestrand::platform
