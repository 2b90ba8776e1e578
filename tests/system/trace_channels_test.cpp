// The one reader of TOVRELL_TRACE: which channels a value turns on, and
// which names it was not able to place.
#include <gtest/gtest.h>

#include <string>

#include "system/trace_channels.h"

namespace {

using rt::system::ParseTraceChannels;
using rt::system::TraceChannel;

unsigned Bit(TraceChannel channel) { return 1u << static_cast<unsigned>(channel); }

TEST(TraceChannels, ValuesTurnOnExactlyTheNamedChannels) {
  struct Case {
    const char* text;
    unsigned channels;
    const char* unknown;
  } cases[] = {
      {nullptr, 0, ""},
      {"", 0, ""},
      {"messages", Bit(TraceChannel::Messages), ""},
      {"gdi,listview,header", Bit(TraceChannel::Gdi) | Bit(TraceChannel::ListView) | Bit(TraceChannel::Header), ""},
      {" modules , resources ", Bit(TraceChannel::Modules) | Bit(TraceChannel::Resources), ""},
      {"debug,,debug", Bit(TraceChannel::Debug), ""},
      // Names are whole words: no channel is turned on by a part of one.
      {"messagesx,gd,list", 0, "messagesx,gd,list"},
      {"Messages", 0, "Messages"},
      {"header,nonsense", Bit(TraceChannel::Header), "nonsense"},
  };
  for (const Case& c : cases) {
    std::string unknown;
    EXPECT_EQ(ParseTraceChannels(c.text, &unknown), c.channels) << (c.text ? c.text : "(null)");
    EXPECT_EQ(unknown, c.unknown) << (c.text ? c.text : "(null)");
  }
}

TEST(TraceChannels, EveryChannelHasTheNameThatTurnsItOn) {
  for (TraceChannel channel : {TraceChannel::Messages, TraceChannel::Gdi, TraceChannel::Modules,
                               TraceChannel::Resources, TraceChannel::ListView, TraceChannel::Header,
                               TraceChannel::Debug}) {
    EXPECT_EQ(ParseTraceChannels(rt::system::TraceChannelName(channel)), Bit(channel))
        << rt::system::TraceChannelName(channel);
  }
}

}  // namespace
