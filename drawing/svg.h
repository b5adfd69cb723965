// A scene as SVG text: every line, area, mark and text one element, an item's id its element
// id, its style its class, and the data of an id (what the pointer shows on screen) as the
// element's tooltip title.
#pragma once

#include <string>
#include <unordered_map>

#include "drawing/drawing.h"

namespace qx::drawing {

// Per id, the text (UTF-8, lines separated by "\n") that a viewer shows as its tooltip.
using Notes = std::unordered_map<std::string, std::string>;

std::string WriteSvg(const Scene& scene, const Notes& notes = {});

} // namespace qx::drawing
