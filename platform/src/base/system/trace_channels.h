// The trace channels, chosen by name in TOVRELL_TRACE (a comma-separated
// list, e.g. "messages,gdi"); all off by default. This is the one list of
// channels and the one reader of the variable (README, "Inspecting a
// running Tovrell", lists them for users):
//   messages   - every sent, posted and dispatched message and its result
//   gdi        - drawing objects made and deleted, handles that find nothing
//   modules    - LoadLibraryW / GetProcAddress / FreeLibrary and their answers
//   resources  - resource look-ups that find nothing, images that cannot load
//   listview   - list-view row changes (state, selection, focus, checks)
//   header     - header clicks, divider tracking and item drags
//   debug      - OutputDebugStringW text
//   access     - whether the accessibility bus was found, and why (not)
// The variable is read once; a channel that is off costs one bit test.
#pragma once

#include <string>

namespace rt::system {

enum class TraceChannel : unsigned {
  Messages,
  Gdi,
  Modules,
  Resources,
  ListView,
  Header,
  Debug,
  Access,
};

// The channel's name as TOVRELL_TRACE spells it ("listview").
const char* TraceChannelName(TraceChannel channel);

// The channels a TOVRELL_TRACE value names, one bit per channel
// (1 << channel). Names are matched exactly, items may carry spaces
// around them; names that are no channel are collected in `unknown`
// (comma-separated) when it is given.
unsigned ParseTraceChannels(const char* text, std::string* unknown = nullptr);

bool TraceOn(TraceChannel channel);
// One line on standard error, prefixed with the channel name in brackets.
void TraceLine(TraceChannel channel, const std::string& line);
// UTF-16 text, or "#n" for an ordinal resource id, as printable UTF-8.
std::string TraceName(const char16_t* nameOrOrdinal);

}  // namespace rt::system
