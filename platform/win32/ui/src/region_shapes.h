// Regions of curved shapes, built scan line by scan line so that every machine gets the
// same pixels. Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_REGION_SHAPES_H_
#define PLATFORM_WIN32_UI_SRC_REGION_SHAPES_H_

#include <QtGui/QRegion>

namespace win32::internal {

// Pixels whose centres lie in the ellipse inside the rectangle (right and bottom excluded).
QRegion EllipseRegion(const QRect& bounds);
// The rectangle with its corners cut by quarter ellipses of corner_width x corner_height.
QRegion RoundRectRegion(const QRect& bounds, int corner_width, int corner_height);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_REGION_SHAPES_H_
