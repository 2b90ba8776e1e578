// The start-up aids, run at the idle moments of the message queue:
//   TOVRELL_SNAPSHOT=FILE.png  writes a picture of the visible windows and
//                              then closes the dialog as Escape would;
//   TOVRELL_EXIT=first-frame   ends the process once the first frame of a
//                              visible window has reached the screen.
// Both read their variable at every idle moment, so a test can set it
// while the program runs.
#pragma once

#include <vector>

namespace rt {
struct Window;
}

namespace rt::startup {

// The visible top-level windows that have presented a surface, bottom of
// the z-order first.
std::vector<Window*> VisibleTopLevels();

void TakeSnapshotOnce();
void ExitAfterFirstFrame();

}  // namespace rt::startup
