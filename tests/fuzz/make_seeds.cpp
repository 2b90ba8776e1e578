// Writes the seed corpora of the fuzz targets: fuzz_seeds <corpus folder>.
// The resource seeds are the application's own resources (its .res image,
// its dialog templates, bitmaps, icon group and string table) in each
// target's input format; the message seeds are scripts that send each
// message a control answers; the regression seeds are the inputs that
// once crashed or read past their bytes. The output is committed, so this
// only runs again when a format or the resources change.
#include <windows.h>
#include <commctrl.h>

#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "choices.h"
#include "fuzz_support.h"
#include "hostile_arguments.h"
#include "message_contracts.h"
#include "resource.h"
#include "resource/resource_table.h"
#include "target_windows.h"

namespace {

using Bytes = std::vector<uint8_t>;
using restest::ResImage;

std::string g_root;

void Write(const std::string& target, const std::string& name, const Bytes& bytes) {
  std::string folder = g_root + "/" + target;
  mkdir(folder.c_str(), 0755);
  std::string path = folder + "/" + name;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", path.c_str());
    std::exit(1);
  }
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

Bytes FromHex(const char* hex) {
  Bytes bytes;
  for (const char* p = hex; p[0] && p[1]; p += 2) bytes.push_back(static_cast<uint8_t>(std::stoul(std::string(p, 2), nullptr, 16)));
  return bytes;
}

std::vector<uint16_t> IdOf(const rt::resource::ResourceId& id) {
  if (id.IsOrdinal()) return ResImage::Ord(id.ordinal);
  return ResImage::Name(id.text);
}

// The application's resources, entry by entry.
const std::vector<rt::resource::ResourceEntry>& AppResources() {
  static const std::vector<rt::resource::ResourceEntry>* entries = rt::resource::ModuleResources(nullptr);
  return *entries;
}

Bytes Data(WORD type, WORD name) {
  for (const auto& e : AppResources())
    if (e.type.IsOrdinal() && e.type.ordinal == type && e.name.IsOrdinal() && e.name.ordinal == name)
      return Bytes(e.data, e.data + e.size);
  std::fprintf(stderr, "fuzz_seeds: the application has no resource %u of type %u\n", name, type);
  std::exit(1);
}

Bytes WithParams(std::initializer_list<uint8_t> params, const Bytes& rest) {
  Bytes bytes(params);
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  return bytes;
}

void ResFileSeeds() {
  ResImage whole;
  for (const auto& e : AppResources()) whole.Entry(IdOf(e.type), IdOf(e.name), e.language, Bytes(e.data, e.data + e.size));
  Write("res_file", "tovrell.res", whole.bytes);
  ResImage dialogs;
  for (const auto& e : AppResources())
    if (e.type.IsOrdinal() && (e.type.ordinal == 5 || e.type.ordinal == 6))
      dialogs.Entry(IdOf(e.type), IdOf(e.name), e.language, Bytes(e.data, e.data + e.size));
  Write("res_file", "dialogs-and-strings.res", dialogs.bytes);
  // Regression: one RT_DIALOG entry of zero bytes, without the opening
  // marker; it was read as a template of unknown size.
  Write("res_file", "regression-zero-byte-dialog.res",
        FromHex("0000000020000000ffff0500ffff6400000000003010ff00ffffffffffffffff"));
}

// An old-form DLGTEMPLATE: a captioned dialog with a button and a static.
Bytes OldFormTemplate() {
  return FromHex(
      "c800c880" "00000000" "0200" "0a00" "0a00" "c800" "6400"  // DS_SETFONT|DS_MODALFRAME ..., 2 items
      "0000" "0000" "4f006c0064000000"                          // no menu, dialog class, "Old"
      "0800" "4d00530020005300680065006c006c00200044006c0067000000"  // 8 pt "MS Shell Dlg"
      "0000"                                                     // DWORD alignment
      "01000150" "00000000" "0a000a003200" "0e00" "0100"          // BS_DEFPUSHBUTTON, id 1
      "ffff8000" "4f004b000000" "0000"                            // Button "OK"
      "0000"                                                     // DWORD alignment
      "00000250" "00000000" "0a001e006400" "0800" "ffff"          // SS_LEFT ..., id 0xFFFF
      "ffff8200" "54006500780074000000" "0000");                  // Static "Text"
}

void DialogSeeds() {
  Write("dialog_template", "main-dialog", Data(5, IDD_MAIN_DIALOG));
  Write("dialog_template", "about-dialog", Data(5, IDD_ABOUT_DIALOG));
  Write("dialog_template", "old-form", OldFormTemplate());
  Write("dialog_template", "regression-empty", Bytes());
}

// A DIB of 8 bits per pixel with a colour count of 2^31 and more, which a
// signed reader took for a negative number.
Bytes HugeColourCountDib(bool iconImage) {
  BITMAPINFOHEADER h{};
  h.biSize = sizeof(h);
  h.biWidth = 2;
  h.biHeight = iconImage ? 4 : 2;
  h.biPlanes = 1;
  h.biBitCount = 8;
  h.biClrUsed = 0x80000000u;
  Bytes bytes(sizeof(h));
  std::memcpy(bytes.data(), &h, sizeof(h));
  bytes.resize(bytes.size() + 16 + (iconImage ? 8 : 0), 0x40);
  return bytes;
}

void BitmapSeeds() {
  Write("bitmap", "arrow-down", WithParams({0, 0, 1, 0}, Data(2, IDB_ARROW_DOWN)));
  Write("bitmap", "arrow-up-scaled-transparent", WithParams({16, 24, 3, 0}, Data(2, IDB_ARROW_UP)));
  Write("bitmap", "regression-colour-count", WithParams({0, 0, 1, 0}, HugeColourCountDib(false)));
}

void IconSeeds() {
  // The group and its images in the target's format: the images follow
  // the group in entry order.
  Bytes group = Data(14, IDI_APP_ICON);
  Bytes input = WithParams({0, 0, 0, 0}, group);
  uint16_t count = static_cast<uint16_t>(group[4] | (group[5] << 8));
  Bytes smallOnes = WithParams({16, 16, 1, 0}, {0, 0, 1, 0, 0, 0});
  uint16_t smallCount = 0;
  Bytes smallEntries, smallImages;
  for (uint16_t i = 0; i < count; ++i) {
    const uint8_t* entry = group.data() + 6 + i * 14;
    uint16_t id = static_cast<uint16_t>(entry[12] | (entry[13] << 8));
    Bytes image = Data(3, id);
    input.insert(input.end(), image.begin(), image.end());
    if (entry[0] == 16 || entry[0] == 32) {
      Bytes e(entry, entry + 14);
      uint32_t size = static_cast<uint32_t>(image.size());
      std::memcpy(e.data() + 8, &size, 4);
      smallEntries.insert(smallEntries.end(), e.begin(), e.end());
      smallImages.insert(smallImages.end(), image.begin(), image.end());
      ++smallCount;
    }
  }
  Write("icon_group", "app-icon", input);
  smallOnes[8] = static_cast<uint8_t>(smallCount);
  smallOnes.insert(smallOnes.end(), smallEntries.begin(), smallEntries.end());
  smallOnes.insert(smallOnes.end(), smallImages.begin(), smallImages.end());
  Write("icon_group", "app-icon-small-images", smallOnes);
  // Regression: a group whose count (0x22FF) runs past its bytes.
  Write("icon_group", "regression-count-past-bytes", FromHex("0007840000000100ff22"));
  // Regression: an icon image with the colour count of 2^31.
  Bytes entry = FromHex("020200000100080000000000" "0100");
  Bytes image = HugeColourCountDib(true);
  uint32_t size = static_cast<uint32_t>(image.size());
  std::memcpy(entry.data() + 8, &size, 4);
  Bytes regression = WithParams({0, 0, 0, 0}, {0, 0, 1, 0, 1, 0});
  regression.insert(regression.end(), entry.begin(), entry.end());
  regression.insert(regression.end(), image.begin(), image.end());
  Write("icon_group", "regression-colour-count", regression);
}

void StringSeeds() {
  Bytes block = Data(6, (IDS_ABOUT_MENU_TEXT >> 4) + 1);
  Write("string_table", "about-menu-text", WithParams({64}, block));
  Write("string_table", "pointer-form", WithParams({0}, block));
  Write("string_table", "one-character-buffer", WithParams({1}, block));
}

// Choices that write themselves down: forced picks and bytes first, then
// pseudo-random ones; the bytes read back through hostile::ByteChoices
// give the same choices.
class ScriptChoices : public hostile::Choices {
 public:
  explicit ScriptChoices(uint32_t seed) : random_(seed) {}
  void ForcePick(uint32_t value) { picks_.push_back(value); }
  void ForceBytes(const Bytes& bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

  uint32_t Pick(uint32_t count) override {
    if (count <= 1) return 0;
    uint32_t value;
    if (!picks_.empty()) {
      value = picks_.front() % count;
      picks_.pop_front();
    } else {
      value = random_() % count;
    }
    // As ByteChoices reads: one byte up to 256 options, two up to 65536.
    int width = count <= 256 ? 1 : count <= 65536 ? 2 : 4;
    for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return value;
  }
  uint8_t Byte() override {
    uint8_t b;
    if (!bytes_.empty()) {
      b = bytes_.front();
      bytes_.pop_front();
    } else {
      b = static_cast<uint8_t>(random_());
    }
    out.push_back(b);
    return b;
  }

  Bytes out;

 private:
  std::mt19937 random_;
  std::deque<uint32_t> picks_;
  std::deque<uint8_t> bytes_;
};

uint32_t IndexOf(const std::vector<UINT>& list, UINT msg) {
  for (uint32_t i = 0; i < list.size(); ++i)
    if (list[i] == msg) return i;
  std::fprintf(stderr, "fuzz_seeds: message 0x%04X is not in the list\n", msg);
  std::exit(1);
}

// Adds one message of the known list to a script, with arguments from
// the script's choices (forced ones first, if the caller set any).
void AddMessage(ScriptChoices& script, hostile::Target target, UINT msg) {
  const std::vector<UINT>& known = hostile::KnownMessages(target);
  script.Pick(8);  // forced or random below 7: checked by the caller's ForcePick(0)
  script.Pick(static_cast<uint32_t>(known.size()));
  hostile::Arena arena;
  hostile::MakeArguments(hostile::ContractOf(msg, hostile::TargetClass(target)), hostile::Handles{}, script, arena);
}

void MessageSeeds(hostile::Target target, const std::string& name) {
  const std::vector<UINT>& known = hostile::KnownMessages(target);
  constexpr size_t kPerSeed = 16;
  for (size_t first = 0, n = 0; first < known.size(); first += kPerSeed, ++n) {
    ScriptChoices script(static_cast<uint32_t>(first * 7919 + static_cast<uint32_t>(target)));
    script.ForcePick(static_cast<uint32_t>(n));  // the window's form
    script.Pick(6);
    for (size_t i = first; i < known.size() && i < first + kPerSeed; ++i) {
      UINT msg = known[i];
      if (hostile::IsLifecycleMessage(msg)) continue;
      script.ForcePick(0);
      script.ForcePick(IndexOf(known, msg));
      AddMessage(script, target, msg);
    }
    Write(name + "_messages", "known-" + std::to_string(n), script.out);
  }
}

// The overflows once found in the list-view: LVM_GETNEXTITEM from INT_MAX,
// LVM_SCROLL by INT_MAX, and WM_NCCALCSIZE with a rectangle of INT_MIN.
void ListViewRegressionSeeds() {
  using hostile::ValueChoice;
  const hostile::Target lv = hostile::Target::ListView;
  const std::vector<UINT>& known = hostile::KnownMessages(lv);
  ScriptChoices script(1);
  script.ForcePick(0);
  script.Pick(6);
  auto send = [&](UINT msg, std::initializer_list<uint32_t> tops) {
    script.ForcePick(0);
    script.ForcePick(IndexOf(known, msg));
    for (uint32_t top : tops) script.ForcePick(top);
    AddMessage(script, lv, msg);
  };
  send(LVM_GETNEXTITEM, {ValueChoice(INT_MAX), ValueChoice(0)});
  send(LVM_SCROLL, {ValueChoice(0), ValueChoice(INT_MAX)});
  send(LVM_SCROLL, {ValueChoice(INT_MIN), ValueChoice(INT_MIN)});
  // WM_NCCALCSIZE(FALSE, RECT*): the whole structure, filled from bytes.
  script.ForcePick(0);
  script.ForcePick(IndexOf(known, WM_NCCALCSIZE));
  script.ForcePick(ValueChoice(0));
  script.ForcePick(1);  // the structure, not null
  script.ForcePick(2);  // content from bytes
  script.ForceBytes(FromHex("00000080000000800000008000000080"));
  AddMessage(script, lv, WM_NCCALCSIZE);
  Write("listview_messages", "regression-overflows", script.out);

  // The list-view made its own notify window, then a notice from its
  // header: it was passed round until the stack ran out.
  ScriptChoices own(2);
  own.ForcePick(0);
  own.Pick(6);
  own.ForcePick(0);
  own.ForcePick(IndexOf(known, CCM_SETNOTIFYWINDOW));
  own.ForcePick(1);  // wParam: the list-view itself
  own.ForcePick(ValueChoice(0));
  AddMessage(own, lv, CCM_SETNOTIFYWINDOW);
  own.ForcePick(0);
  own.ForcePick(IndexOf(known, WM_NOTIFY));
  for (uint32_t pick : {ValueChoice(0), 1u /* the structure */, 0u /* HDN_ITEMCHANGINGW */, 0u /* zeros */,
                        3u /* from the header */, 0u /* item 0 */, 0u /* no pitem */})
    own.ForcePick(pick);
  AddMessage(own, lv, WM_NOTIFY);
  Write("listview_messages", "regression-own-notify-window", own.out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds <corpus folder>\n");
    return 2;
  }
  g_root = argv[1];
  mkdir(g_root.c_str(), 0755);
  fuzz::Start();
  ResFileSeeds();
  DialogSeeds();
  BitmapSeeds();
  IconSeeds();
  StringSeeds();
  MessageSeeds(hostile::Target::ListView, "listview");
  MessageSeeds(hostile::Target::Header, "header");
  MessageSeeds(hostile::Target::Button, "button");
  MessageSeeds(hostile::Target::Static, "static");
  MessageSeeds(hostile::Target::Dialog, "dialog");
  ListViewRegressionSeeds();
  return 0;
}
