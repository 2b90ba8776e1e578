// The header's member of the state dump.
#include "inspect/header_dump.h"

#include <string>

#include "header/header_state.h"
#include "inspect/inspect.h"

namespace rt::header {

namespace {

const char* ModeName(InteractionMode mode) {
  switch (mode) {
    case InteractionMode::Idle: return "idle";
    case InteractionMode::Pressing: return "pressing";
    case InteractionMode::Tracking: return "tracking";
    case InteractionMode::Dragging: return "dragging";
  }
  // The switch has no default, so a mode added to the enum can draw a compiler warning; a value
  // outside the four names still gets a usable string here.
  return "idle";
}

}  // namespace

// A window without header state gives the JSON value null. Items are written in index order, and
// each one's place on display comes from IndexToOrder, so a reader must not take the position in
// "items" for the position on screen.
std::string DumpHeader(HWND hwnd) {
  const HeaderState* state = StateOf(hwnd);
  if (!state) return "null";
  std::string json = "{\"items\": [";
  for (size_t i = 0; i < state->items.size(); ++i) {
    const HeaderItem& item = state->items[i];
    if (i) json += ", ";
    json += "{\"index\": " + std::to_string(i) + ", \"text\": " + inspect::JsonString(item.text) +
            ", \"width\": " + std::to_string(item.width) + ", \"fmt\": " + inspect::JsonHex(item.format) +
            ", \"order\": " + std::to_string(IndexToOrder(*state, static_cast<int>(i))) + "}";
  }
  json += "], \"order\": [";
  // Written exactly as the state holds it, separately from the per-item "order" above.
  for (size_t i = 0; i < state->order.size(); ++i) json += (i ? ", " : "") + std::to_string(state->order[i]);
  json += "], \"hot\": " + std::to_string(state->hotItem);
  json += ", \"mode\": " + inspect::JsonString(ModeName(state->interaction.mode));
  json += ", \"activeItem\": " + std::to_string(state->interaction.item) + "}";
  return json;
}

}  // namespace rt::header
