#include "system/display.h"

namespace rt::system {
namespace {

Display& Stored() {
  static Display display;
  return display;
}

}  // namespace

const Display& CurrentDisplay() { return Stored(); }

void SetDisplay(const Display& display) { Stored() = display; }

}  // namespace rt::system
