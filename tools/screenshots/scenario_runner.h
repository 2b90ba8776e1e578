// Runs one screenshot scenario: a fresh system profile, a fresh main
// dialog, and a list of steps carried out from the idle handler while the
// dialog's (or an open menu's) modal loop runs.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "dump_json.h"

namespace shots {

using rt::testing::JsonValue;

// What a step sees: the dialog and the runtime's state dump of this turn.
class Stage {
 public:
  explicit Stage(HWND dialog) : dialog_(dialog) {}

  HWND Dialog() const { return dialog_; }
  // The dialog's screen rectangle, in device pixels like every rectangle
  // a stage hands out (what clicks and the screen picture take).
  RECT DialogRect() const;
  // Device pixels per logical pixel of the screen (2 at 192 dpi).
  double Scale() const;
  // A length of logical pixels on the screen.
  int Scaled(int logical) const;
  // The state dump, read afresh.
  JsonValue Dump() const;
  // Screen rectangles found in the dump; empty when not there.
  RECT HeaderItemRect(const char* title) const;
  RECT GroupHeaderRect(const char* header) const;
  RECT CollapseButtonRect(const char* header) const;
  RECT MenuItemRect(const char* text) const;
  RECT MenuWindowRect() const;
  bool MenuOpen() const;
  // A point of the dialog that lies on no control, for parking the mouse.
  POINT RestingPoint() const;

 private:
  HWND dialog_;
};

struct Step {
  std::string what;                           // for the failure message
  std::function<bool(Stage&)> ready;          // null: always ready
  std::function<bool(Stage&)> act;            // false: the step failed
};

struct Scenario {
  std::string file;     // PNG name in the output folder
  std::string profile;  // system profile switches ("" = defaults)
  std::vector<Step> steps;
  int dpi = 96;         // the headless screen's dots per inch
};

// Runs the scenario to its end; the dialog is closed by its last step (or
// ended by force when a step fails or waits too long). Returns false and
// prints why on standard error when a step failed.
bool RunScenario(const Scenario& scenario);

}  // namespace shots
