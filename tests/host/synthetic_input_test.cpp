// Synthetic input: the events the testing calls queue on the headless
// host, their order and their time stamps (which decide what counts as a
// double click).
#include <gtest/gtest.h>

#include <vector>

#include "headless/headless_host.h"
#include "runtime_testing.h"

namespace {

using rt::host::HostEvent;
using Kind = rt::host::HostEvent::Kind;

// Checks the events that the synthetic input calls queue by reading them back through the host's
// own polling. Each test queues its input first and then drains the queue once into a vector,
// whose order, payload and time stamps it compares. The host comes from outside the fixture, which
// holds only a plain pointer and never deletes it.
class SyntheticInput : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = rt::host::HeadlessHostOrNull();
    ASSERT_NE(host_, nullptr);
    // Throws away events queued before the test, since the tests count events exactly and index
    // them from 0.
    Drain();
  }
  std::vector<HostEvent> Drain() {
    std::vector<HostEvent> events;
    HostEvent e;
    while (host_->PollEvent(&e)) events.push_back(e);
    return events;
  }
  rt::host::HeadlessHost* host_ = nullptr;
};

TEST_F(SyntheticInput, ClickIsMoveDownUpTenMillisecondsApart) {
  rt::testing::Click(POINT{15, 25}, 3);
  std::vector<HostEvent> events = Drain();
  // Fatal on a mismatch, so the indexing below never runs past the end.
  ASSERT_EQ(events.size(), 3u);
  const Kind expected[] = {Kind::MouseMove, Kind::ButtonDown, Kind::ButtonUp};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(events[i].kind, expected[i]) << i;
    EXPECT_EQ(events[i].screenPoint.x, 15);
    EXPECT_EQ(events[i].screenPoint.y, 25);
    EXPECT_NE(events[i].time, 0u);
  }
  EXPECT_EQ(events[1].button, 3);
  EXPECT_EQ(events[2].button, 3);
  EXPECT_EQ(events[1].time - events[0].time, 10u);
  EXPECT_EQ(events[2].time - events[1].time, 10u);
  EXPECT_EQ(host_->PointerPosition().x, 15);  // the pointer follows the handled events
}

TEST_F(SyntheticInput, SeparateClicksNeverMakeADoubleClick) {
  rt::testing::Click(POINT{10, 10});
  rt::testing::Click(POINT{10, 10});
  std::vector<HostEvent> events = Drain();
  ASSERT_EQ(events.size(), 6u);
  // Each click gives move, down, up, so the presses sit at 1 and 4.
  EXPECT_GT(events[4].time - events[1].time, GetDoubleClickTime());
}

TEST_F(SyntheticInput, DoubleClickPressesTwiceWithinAHundredMilliseconds) {
  rt::testing::Click(POINT{1, 1});
  rt::testing::DoubleClick(POINT{30, 40});
  std::vector<HostEvent> events = Drain();
  ASSERT_EQ(events.size(), 8u);
  std::vector<HostEvent> downs;
  // Skips the first click's three events, leaving the five of the double click.
  for (size_t i = 3; i < events.size(); ++i)
    if (events[i].kind == Kind::ButtonDown) downs.push_back(events[i]);
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_LT(downs[1].time - downs[0].time, 100u);
  // ... but the first press is well apart from the click before it.
  EXPECT_GE(downs[0].time - events[1].time, 1000u);
}

TEST_F(SyntheticInput, KeysAndWheelKeepOrderAndPayload) {
  rt::testing::Wheel(POINT{5, 6}, -120);
  rt::testing::KeyPress(VK_RETURN, u"\r");
  rt::testing::KeyDown('A', u"a");
  rt::testing::KeyUp('A');
  std::vector<HostEvent> events = Drain();
  // One wheel event, two from KeyPress, and one each from KeyDown and KeyUp.
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].kind, Kind::Wheel);
  EXPECT_EQ(events[0].wheelDelta, -120);
  EXPECT_EQ(events[1].kind, Kind::KeyDown);
  EXPECT_EQ(events[1].vk, static_cast<UINT>(VK_RETURN));
  EXPECT_EQ(events[1].text, u"\r");
  EXPECT_EQ(events[2].kind, Kind::KeyUp);
  EXPECT_TRUE(events[2].text.empty());
  EXPECT_EQ(events[3].vk, static_cast<UINT>('A'));
  EXPECT_EQ(events[3].text, u"a");
  EXPECT_EQ(events[4].kind, Kind::KeyUp);
  // Strictly greater: even events queued back to back may not share a stamp.
  for (size_t i = 1; i < events.size(); ++i) EXPECT_GT(events[i].time, events[i - 1].time) << i;
}

}  // namespace
