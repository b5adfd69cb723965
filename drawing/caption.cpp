/*
 * Lays out the caption: each text is shrunk towards the page's width, the lines are stacked under
 * the title, and a ground sized to them goes in ahead of the texts.
 */
#include "drawing/caption.h"

#include <algorithm>

#include "drawing/palette.h"

namespace qx::drawing {

namespace {

constexpr double kTitleSize = 16, kLineSize = 11, kLeastSize = 8;
constexpr double kTitleStep = 22, kLineStep = 16;

} // namespace

double AddCaption(const std::string& title, const std::vector<std::string>& lines, double width,
                  std::vector<Item>& items) {
    const double room = width - 2 * kCaptionPad;
    // A title 400 wide at size 16 with 300 of room gets 16 * 300 / 400 = 12. Shrinking stops at 8,
    // so a very long text can still overrun. An empty text has no width to divide by and keeps its
    // size.
    const auto fitted = [room](const std::string& text, double size, bool bold) {
        const double w = TextWidth(text, size, bold);
        return w > 0 ? std::clamp(size * room / w, kLeastSize, size) : size;
    };
    std::vector<Label> texts;
    Label t{{Space::Page, Corner::TopLeft}, {kCaptionPad, kCaptionPad}};
    t.text = title;
    t.bold = true;
    t.size = fitted(title, kTitleSize, true);
    t.valign = VAlign::Top;
    t.colour = kText;
    texts.push_back(t);
    double y = kCaptionPad + kTitleStep;
    for (const std::string& line : lines) {
        Label l = t;
        l.at.y = y;
        l.text = line;
        l.bold = false;
        l.size = fitted(line, kLineSize, false);
        l.colour = kFaintText;
        texts.push_back(l);
        y += kLineStep;
    }
    // The ground under the texts, a little wider than the widest.
    double right = 0;
    for (const Label& l : texts)
        right = std::max(right, l.at.x + TextWidth(l.text, l.size, l.bold));
    // Takes back the step added after the last line: two lines leave y at 66, so the last one
    // starts at 50 and the ground ends at 65.
    const double bottom = y - kLineStep + kLineSize + 4;
    const double edge = std::min(width, right + kCaptionPad / 2);
    Area ground{
        {Space::Page, Corner::TopLeft}, {{0, 0}, {edge, 0}, {edge, bottom}, {0, bottom}}, kWhite};
    // Makes Compose leave out world marks under the ground and keep movable labels off it.
    ground.covers = true;
    items.emplace_back(std::move(ground));
    items.insert(items.end(), texts.begin(), texts.end());
    return bottom;
}

} // namespace qx::drawing
