// Decoding of dialog template bytes. All reads go through TemplateReader,
// which checks the bounds and copies unaligned values byte by byte, so a
// truncated or hostile template fails cleanly instead of reading past it.
#include "dialog/dialog_template.h"

#include <cstring>

namespace rt::dialog {
namespace {

// Decodes the bytes of a dialog template into a DialogTemplate. One TemplateReader moves through
// header, optional font block and items in storage order, so the reads must keep their sequence. A
// read that does not fit sets a lasting failure flag and yields zeros or empty values, which lets
// the field code run without checks until ParseDialogTemplate tests the flag and discards the
// partial result.
constexpr DWORD kExtendedSignature = 0xFFFF0001;  // dlgVer 1, signature 0xFFFF

class TemplateReader {
 public:
  TemplateReader(const BYTE* base, size_t size) : base_(base), size_(size) {}

  bool ok() const { return ok_; }
  const BYTE* Here() const { return base_ + offset_; }

  template <typename T>
  T Read() {
    T value{};
    // On failure the offset stays put and the zero value is returned.
    if (!Has(sizeof(T))) return value;
    std::memcpy(&value, base_ + offset_, sizeof(T));
    offset_ += sizeof(T);
    return value;
  }

  // Variable fields and creation data start on WORD boundaries, items on
  // DWORD boundaries, both counted from the start of the template.
  void AlignTo(size_t alignment) { offset_ = (offset_ + alignment - 1) / alignment * alignment; }

  NameOrOrdinal ReadNameOrOrdinal() {
    NameOrOrdinal field;
    AlignTo(2);
    WORD first = Read<WORD>();
    // A zero word means that the field is absent; it is already consumed, so no string follows.
    if (!ok_ || first == 0x0000) return field;
    if (first == 0xFFFF) {
      field.isOrdinal = true;
      field.ordinal = Read<WORD>();
      return field;
    }
    // The word just read is the first character of the text, so it is kept before the rest is
    // read.
    field.text.push_back(static_cast<char16_t>(first));
    field.text += ReadStringRest();
    return field;
  }

  std::u16string ReadString() {
    AlignTo(2);
    return ReadStringRest();
  }

  std::vector<BYTE> ReadBytes(size_t count) {
    std::vector<BYTE> bytes;
    if (!Has(count)) return bytes;
    bytes.assign(base_ + offset_, base_ + offset_ + count);
    offset_ += count;
    return bytes;
  }

 private:
  // Reads UTF-16 units up to and including the terminating NUL.
  std::u16string ReadStringRest() {
    std::u16string text;
    // Ends at the NUL or at the first failed read, so a string without a terminator marks the
    // whole template as failed.
    while (ok_) {
      WORD unit = Read<WORD>();
      if (!ok_ || unit == 0) break;
      text.push_back(static_cast<char16_t>(unit));
    }
    return text;
  }

  bool Has(size_t count) {
    // Alignment can push the offset beyond the end, for example from 45 to 48 in 45 bytes. Testing
    // that first keeps the unsigned subtraction from wrapping to a huge value.
    if (!ok_ || offset_ > size_ || size_ - offset_ < count) {
      ok_ = false;
      return false;
    }
    return true;
  }

  const BYTE* base_;
  size_t size_;
  size_t offset_ = 0;
  bool ok_ = true;
};

void ReadHeader(TemplateReader& in, DialogTemplate* out, WORD* itemCount) {
  if (out->extended) {
    in.Read<DWORD>();  // dlgVer + signature
    out->helpId = in.Read<DWORD>();
    out->exStyle = in.Read<DWORD>();
    out->style = in.Read<DWORD>();
  } else {
    // The old form stores style before extended style, the reverse of the extended form.
    out->style = in.Read<DWORD>();
    out->exStyle = in.Read<DWORD>();
  }
  *itemCount = in.Read<WORD>();
  out->x = in.Read<short>();
  out->y = in.Read<short>();
  out->cx = in.Read<short>();
  out->cy = in.Read<short>();
  out->menu = in.ReadNameOrOrdinal();
  out->windowClass = in.ReadNameOrOrdinal();
  out->title = in.ReadNameOrOrdinal();

  out->hasFont = (out->style & DS_SETFONT) != 0;
  // Without DS_SETFONT no font bytes are stored, and reading some would consume the first item.
  if (!out->hasFont) return;
  out->font.pointSize = in.Read<WORD>();
  if (out->extended) {
    out->font.weight = in.Read<WORD>();
    out->font.italic = in.Read<BYTE>() != 0;
    out->font.charset = in.Read<BYTE>();
  }
  out->font.typeface = in.ReadString();
}

TemplateItem ReadItem(TemplateReader& in, bool extended) {
  TemplateItem item;
  // Items vary in length, so padding may precede each one: an item ending at offset 50 is followed
  // by one at 52.
  in.AlignTo(4);
  if (extended) {
    item.helpId = in.Read<DWORD>();
    item.exStyle = in.Read<DWORD>();
    item.style = in.Read<DWORD>();
  } else {
    item.style = in.Read<DWORD>();
    item.exStyle = in.Read<DWORD>();
  }
  item.x = in.Read<short>();
  item.y = in.Read<short>();
  item.cx = in.Read<short>();
  item.cy = in.Read<short>();
  // The width matters as well as the value, since reading the wrong size would shift the following
  // fields.
  item.id = extended ? in.Read<DWORD>() : in.Read<WORD>();
  item.windowClass = in.ReadNameOrOrdinal();
  item.title = in.ReadNameOrOrdinal();
  in.AlignTo(2);
  WORD dataSize = in.Read<WORD>();
  if (dataSize > 0) item.creationData = in.ReadBytes(dataSize);
  return item;
}

}  // namespace

LPCWSTR NameOrOrdinal::AsNameArgument() const {
  // Tested before the text, because an ordinal field has an empty text.
  if (isOrdinal) return MAKEINTRESOURCEW(ordinal);
  if (text.empty()) return nullptr;
  return text.c_str();
}

const char16_t* ClassNameOfOrdinal(WORD ordinal) {
  switch (ordinal) {
    case 0x0080: return u"Button";
    case 0x0081: return u"Edit";
    case 0x0082: return u"Static";
    case 0x0083: return u"ListBox";
    case 0x0084: return u"ScrollBar";
    case 0x0085: return u"ComboBox";
    default: return nullptr;
  }
}

bool ParseDialogTemplate(const void* data, size_t size, DialogTemplate* out) {
  // This failure leaves the output untouched; later ones leave it at its defaults.
  if (!data || !out) return false;
  *out = DialogTemplate{};
  TemplateReader in(static_cast<const BYTE*>(data), size);

  DWORD first = 0;
  if (size < sizeof(first)) return false;
  // Peeks without advancing, because in the old form these four bytes are the style that
  // ReadHeader reads again.
  std::memcpy(&first, data, sizeof(first));
  out->extended = first == kExtendedSignature;

  WORD itemCount = 0;
  ReadHeader(in, out, &itemCount);
  // The item count comes from the data, so the loop also stops at the first failed read.
  for (WORD i = 0; i < itemCount && in.ok(); ++i) out->items.push_back(ReadItem(in, out->extended));
  if (!in.ok()) {
    *out = DialogTemplate{};
    return false;
  }
  return true;
}

}  // namespace rt::dialog
