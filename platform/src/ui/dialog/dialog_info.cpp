// The registry of dialog records.
#include "dialog/dialog_info.h"
#include "dialog/dialog_internal.h"

#include <memory>
#include <unordered_map>

namespace rt::dialog {
namespace {

// Maps dialog windows to heap-allocated records that hold their state between messages.
// FindDialogInfo only looks up, while DialogInfoFor inserts when needed. Because the map holds
// pointers, a record keeps its address when other dialogs are added.
std::unordered_map<HWND, std::unique_ptr<DialogInfo>>& Registry() {
  static std::unordered_map<HWND, std::unique_ptr<DialogInfo>> registry;
  return registry;
}

}  // namespace

DialogInfo* FindDialogInfo(HWND dialog) {
  if (!dialog) return nullptr;
  auto it = Registry().find(dialog);
  return it == Registry().end() ? nullptr : it->second.get();
}

DialogInfo& DialogInfoFor(HWND dialog) {
  auto& slot = Registry()[dialog];
  if (!slot) slot = std::make_unique<DialogInfo>();
  return *slot;
}

// Ends the validity of pointers and references to the record.
void ForgetDialogInfo(HWND dialog) { Registry().erase(dialog); }

HFONT DialogFont(HWND dialog) {
  DialogInfo* info = FindDialogInfo(dialog);
  return info ? info->font : nullptr;
}

}  // namespace rt::dialog
