#include "listview_group_band.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <unordered_map>

#include "listview_groups.h"
#include "listview_layout.h"

namespace rt::listview {
namespace {

constexpr int kBandInset = 10;      // text and buttons from the band's ends
constexpr int kBandPadding = 5;     // above and below the header texts
constexpr int kFooterPadding = 3;
constexpr int kCollapseSize = 16;
constexpr int kPartGap = 8;         // between the text, the rule and the right parts

void PlaceHeader(const Group& g, const FontMetrics& metrics, int width, DisplayLine& d) {
  int font = metrics.height;
  int lineTop = kBandPadding;
  int right = width - kBandInset;
  d.collapse = RECT{};
  if (g.state & LVGS_COLLAPSIBLE) {
    int top = lineTop + (font - kCollapseSize) / 2;
    d.collapse = RECT{right - kCollapseSize, top, right, top + kCollapseSize};
    right = d.collapse.left - kPartGap;
  }
  d.task = RECT{};
  if (!g.task.empty()) {
    int w = metrics.TextWidth(g.task);
    d.task = RECT{std::max(kBandInset, right - w), lineTop, right, lineTop + font};
    right = d.task.left - kPartGap;
  }
  int w = std::min(metrics.TextWidth(g.header), std::max(0, right - kBandInset));
  int left = kBandInset;
  if (g.align & LVGA_HEADER_CENTER) left = std::max(kBandInset, (width - w) / 2);
  if (g.align & LVGA_HEADER_RIGHT) left = std::max(kBandInset, right - w);
  d.label = RECT{left, lineTop, left + w, lineTop + font};
  d.rule = RECT{};
  if (!(g.align & (LVGA_HEADER_CENTER | LVGA_HEADER_RIGHT)) && d.label.right + kPartGap < right) {
    int y = lineTop + font / 2;
    d.rule = RECT{d.label.right + kPartGap, y, right, y + 1};
  }
  d.subtitle = RECT{};
  if (!g.subtitle.empty()) {
    int sw = std::min(metrics.TextWidth(g.subtitle), std::max(0, width - 2 * kBandInset));
    d.subtitle = RECT{kBandInset, lineTop + font, kBandInset + sw, lineTop + 2 * font};
  }
}

void PlaceFooter(const Group& g, const FontMetrics& metrics, int width, DisplayLine& d) {
  int font = metrics.height;
  int w = std::min(metrics.TextWidth(g.footer), std::max(0, width - 2 * kBandInset));
  int left = kBandInset;
  if (g.align & LVGA_FOOTER_CENTER) left = std::max(kBandInset, (width - w) / 2);
  if (g.align & LVGA_FOOTER_RIGHT) left = std::max(kBandInset, width - kBandInset - w);
  d.label = RECT{left, kFooterPadding, left + w, kFooterPadding + font};
}

bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

}  // namespace

const Group* FindGroup(const ListViewState& s, int id) {
  const int position = GroupPosition(s, id);
  return position < 0 ? nullptr : &s.groups[static_cast<size_t>(position)];
}

Group* FindGroup(ListViewState& s, int id) {
  const int position = GroupPosition(s, id);
  return position < 0 ? nullptr : &s.groups[static_cast<size_t>(position)];
}

int GroupHeaderHeight(int fontHeight, const Group& g) {
  return 2 * kBandPadding + fontHeight + (g.subtitle.empty() ? 0 : fontHeight);
}

int GroupFooterHeight(int fontHeight) { return 2 * kFooterPadding + fontHeight; }

void PlaceGroupBands(const std::vector<Group>& groups, const FontMetrics& font, Layout& l) {
  // Groups often share their task link, subtitle and footer texts, and
  // measuring a text costs far more than finding it again: each distinct
  // text is measured once per pass. The keys view the groups' own texts,
  // which stay as they are while the bands are placed.
  std::unordered_map<std::u16string_view, int> widths;
  FontMetrics measured{font.height, [&](std::u16string_view text) {
                         auto found = widths.find(text);
                         if (found != widths.end()) return found->second;
                         const int width = font.TextWidth(text);
                         widths.emplace(text, width);
                         return width;
                       }};
  int width = l.client.right - l.client.left;
  for (size_t position = 0; position < l.groupSpans.size() && position < groups.size(); ++position) {
    const GroupSpan& span = l.groupSpans[position];
    const Group& g = groups[position];
    if (span.headerLine >= 0) PlaceHeader(g, measured, width, l.lines[span.headerLine]);
    if (span.footerLine >= 0) PlaceFooter(g, measured, width, l.lines[span.footerLine]);
  }
}

BandPart BandPartAt(const ListViewState& s, int line, POINT client) {
  const DisplayLine& d = s.layout.lines[line];
  int x = client.x - s.layout.client.left;
  // The band is under the point, so the distance from its top fits an int.
  int y = static_cast<int>(std::clamp<long long>(ContentYOf(s, client.y) - d.top, INT_MIN, INT_MAX));
  if (d.kind == DisplayLine::Kind::GroupHeader) {
    if (Inside(d.collapse, x, y)) return BandPart::Collapse;
    if (Inside(d.task, x, y)) return BandPart::Task;
    if (Inside(d.subtitle, x, y)) return BandPart::Subtitle;
  }
  if (Inside(d.label, x, y)) return BandPart::Label;
  return BandPart::None;
}

RECT BandPartRect(const ListViewState& s, const DisplayLine& d, const RECT& part) {
  // Parts lie inside their band, so they move with the band's (clamped) top.
  int top = 0, bottom = 0;
  LineSpan(s, d, &top, &bottom);
  RECT r = part;
  OffsetRect(&r, s.layout.client.left, top);
  return r;
}

}  // namespace rt::listview
