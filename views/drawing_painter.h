// The QPainter back end of the drawings (drawing/): a composed scene painted on the screen,
// a printer, a PDF or an image, with the same items the SVG back end writes.
#pragma once

#include <QFont>
#include <QImage>

#include "drawing/drawing.h"

class QPainter;

namespace qx {

// The drawings' font at a size in page units (pixels at 96 dpi, whatever the device).
QFont DrawingFont(double size, bool bold);

// Paints the scene in page units on painter (its transform maps page units to the device).
void PaintScene(QPainter& painter, const drawing::Scene& scene);

// The scene on a white image of scale times its size, marked with scale as its device pixel
// ratio when asked (a screen of that density).
QImage RenderScene(const drawing::Scene& scene, double scale, bool asPixelRatio = false);

} // namespace qx
