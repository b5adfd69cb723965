// Scenes written as a PDF file, one page per scene of its size (page units are pixels at
// 96 dpi: 0.75 pt), through Debian's libharu, which needs no display: the console writes the
// drawing sheets with it. Texts in DejaVu Sans (or Liberation Sans) embedded, else Helvetica,
// in the Greek code page.
#pragma once

#include <string>
#include <vector>

#include "drawing/drawing.h"

namespace qx::drawing {

// The PDF's bytes; false with the reason in error.
bool WritePdf(const std::vector<Scene>& pages, std::string& bytes, std::string& error);

} // namespace qx::drawing
