// Where the hostile inputs take their decisions from: the bytes a fuzzer
// hands in, or a numbered variant that the sweep steps through. Both give
// a choice among a known number of options and content bytes for the
// structures they fill.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hostile {

class Choices {
 public:
  virtual ~Choices() = default;
  // One of `count` options (count >= 1): 0 .. count - 1.
  virtual uint32_t Pick(uint32_t count) = 0;
  // The next content byte of a structure or text.
  virtual uint8_t Byte() = 0;
  // Whether the choices have run out (a fuzzer's input is used up); picks
  // then answer 0.
  virtual bool Exhausted() const { return false; }

  uint32_t Word32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Byte()) << (8 * i);
    return v;
  }
};

// The fuzzer's bytes, read front to back; once they are used up every
// choice is 0.
class ByteChoices : public Choices {
 public:
  ByteChoices(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint32_t Pick(uint32_t count) override {
    if (count <= 1) return 0;
    uint32_t v = count <= 256 ? Byte() : (count <= 65536 ? (Byte() | (Byte() << 8)) : Word32());
    return v % count;
  }
  uint8_t Byte() override { return pos_ < size_ ? data_[pos_++] : 0; }
  bool Exhausted() const override { return pos_ >= size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// The sweep's variant `variant` of a message: the first two picks (the
// kinds of wParam and lParam values) follow the variant number, so that
// stepping it walks each table; everything after that comes from a fixed
// pseudo-random sequence seeded by the message and the variant, so every
// run sends the same values.
class VariantChoices : public Choices {
 public:
  VariantChoices(uint32_t message, uint32_t variant) : variant_(variant), state_(message * 2654435761u + variant * 40503u + 1) {}
  uint32_t Pick(uint32_t count) override {
    if (count <= 1) return 0;
    switch (picks_++) {
      case 0: return variant_ % count;  // wParam's kind of value
      case 1: return (variant_ / 2 + variant_ * 3) % count;  // lParam's, walked in another order
      default: return Next() % count;
    }
  }
  uint8_t Byte() override { return static_cast<uint8_t>(Next() >> 24); }

 private:
  uint32_t Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_;
  }
  uint32_t variant_;
  uint32_t state_;
  int picks_ = 0;
};

}  // namespace hostile
