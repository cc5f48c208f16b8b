// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "config/config_access.h"
#include "drawing/drawing.h"
#include "drawing/host_requests.h"
#include "machine/pc.h"
#include "screens/start_notice.h"

namespace kestrand {

// What a host may ask the program while it runs, for instance before closing its window,
// or when it is ended from outside.
class ProgramStatus {
 public:
  virtual bool unsaved_changes() const = 0;
  // Writes the drawing as a rescue copy; the host file written, or nothing on failure.
  virtual std::optional<std::string> write_rescue_copy() = 0;
  // The open drawing's name ("NO FILE" until it is first saved); empty with none open.
  virtual std::string drawing_name() const = 0;
  // Whether F2 could save it: it has a name.
  virtual bool drawing_named() const = 0;
  // Saves it under its name as F2 does, but silently; true when it is on the disk.
  virtual bool save_drawing() = 0;
  // For a drawing without a name: F3's name field at the editor's next wait for a key.
  // Once that save has succeeded, saved_to_close says so and the host closes; Esc or a
  // failed save leaves the editor at work on the unsaved drawing.
  virtual void save_under_new_name() = 0;
  virtual bool saved_to_close() const = 0;
  // A drawing dropped on the window, at its DOS path ("C:\PLANS\ROOM.KTR"): opened as
  // the command line opens one, once the editor or the opening menu waits for a key, the
  // editor asking first about unsaved changes. A new_drive_c that is not empty becomes
  // drive C first (the path is then on it), as for a drawing named on the command line
  // outside every drive. A later drop replaces one not yet taken.
  virtual void open_dropped(std::filesystem::path new_drive_c, std::string dos_path) = 0;

 protected:
  ~ProgramStatus() = default;
};

// The whole program on one PC: start-up, then the opening menu and the editor in turn
// until QUIT.
class Kestrand final : public ProgramStatus {
 public:
  explicit Kestrand(machine::Pc& pc) : pc_(pc) {}
  // A drawing to start on instead of the opening menu: a name in the current folder of
  // drive C. Refused as Load Drawing refuses it, the menu follows.
  void open_first(std::string name) { first_drawing_ = std::move(name); }
  // Whether New Drawing offers metres and centimetres beside feet and inches; asked each
  // time it opens, so a host may change it while the program runs.
  void offer_metric(bool metric) { metric_offered_ = metric; }
  // Why a drawing asked for from the desktop was not opened: shown over the opening menu
  // at the start, since nobody reads the standard error of a desktop launch.
  void tell_at_start(std::string file, std::string reason) { notice_ = StartNotice{std::move(file), std::move(reason)}; }
  void run();
  // Only a drawing open in the editor has changes to lose.
  bool unsaved_changes() const override { return editing_ && drawing_.unsaved_changes(); }
  std::optional<std::string> write_rescue_copy() override;
  std::string drawing_name() const override { return editing_ ? drawing_.doc.FileName : std::string(); }
  bool drawing_named() const override { return editing_ && drawing_.doc.FileName != kNoFile; }
  bool save_drawing() override;
  void save_under_new_name() override { requests_.save_to_close = editing_; }
  bool saved_to_close() const override { return requests_.saved_to_close; }
  void open_dropped(std::filesystem::path new_drive_c, std::string dos_path) override;

 private:
  // The drawing dropped, now that the program takes it: true when it is ready to edit.
  bool open_dropped_now();

  machine::Pc& pc_;
  Drawing drawing_;
  // The session beside the drawing: the printer codes, whether the printer was used and
  // the folder the program started in, for QUIT.
  ConfigStore config_;
  bool PrinterUsed = false;
  std::string StartDirectory;
  bool editing_ = false;
  std::string first_drawing_;
  bool metric_offered_ = false;
  HostRequests requests_;
  std::filesystem::path dropped_drive_c_;
  std::string dropped_path_;
  std::optional<StartNotice> notice_;
};

// Runs the program to its end on the PC.
void RunKestrand(machine::Pc& pc);

}  // namespace kestrand
