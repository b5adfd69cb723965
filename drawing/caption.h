// The caption at the top left of the plan's and the profile's page: the title in bold, then
// lines in a smaller, fainter type.
#pragma once

#include <string>
#include <vector>

#include "drawing/drawing.h"

namespace qx::drawing {

constexpr double kCaptionPad = 12; // from the page's edges

// Adds the caption for a page of the given width: each line in a smaller type where the page
// is too narrow for it, the whole on a white ground that covers the world under it. Its
// bottom on the page.
double AddCaption(const std::string& title, const std::vector<std::string>& lines, double width,
                  std::vector<Item>& items);

} // namespace qx::drawing
