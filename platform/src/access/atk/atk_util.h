#pragma once

namespace rt::access::atk {

// Makes ATK's global functions (atk_get_root, the toolkit's name, global
// event listeners) answer for the program.
void InstallUtil();

}  // namespace rt::access::atk
