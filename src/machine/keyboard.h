// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <deque>
#include <optional>

#include "machine/host.h"

namespace kestrand::machine {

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

// What the program is reading keys for, for a host that offers typing of its own (a
// page's paste goes only into a text field; its command buttons only to the editor).
struct KeyReading {
  enum class Kind { Other, TextField, EditorCommand };
  Kind kind = Kind::Other;
  int room = 0;  // a text field's characters from the edit position to its end
  bool operator==(const KeyReading&) const = default;
};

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
  // While the program reads a text field, a key that makes a character with the same
  // modifier as an Alt command (a Mac's Option) is that character.
  void set_reading(KeyReading reading) { reading_ = reading; }

  // Host side.
  // False when the buffer is full: the key is lost and the speaker beeps, as the BIOS has it.
  bool push(KeyStroke key);
  bool buffer_empty() const { return buffer_.empty(); }
  size_t pending() const { return buffer_.size(); }
  void set_shift_flags(uint8_t flags) { shift_flags_ = flags; }
  KeyReading reading() const { return reading_; }

 private:
  Host& host_;
  std::deque<KeyStroke> buffer_;
  uint8_t shift_flags_ = 0;
  KeyReading reading_;
};

// Says what the program reads keys for until it goes, then what was said before.
class ReadingKeys {
 public:
  ReadingKeys(Keyboard& keyboard, KeyReading reading) : keyboard_(keyboard), before_(keyboard.reading()) {
    keyboard_.set_reading(reading);
  }
  ~ReadingKeys() { keyboard_.set_reading(before_); }
  ReadingKeys(const ReadingKeys&) = delete;
  ReadingKeys& operator=(const ReadingKeys&) = delete;

 private:
  Keyboard& keyboard_;
  KeyReading before_;
};

}  // namespace kestrand::machine
