// Whether the common controls library is version 6 or later (its DllGetVersion reports a
// major version above 5): the grouped header menu, group states and themed list drawing
// need it.

#ifndef TORVI_UI_SRC_GRID_COMMON_CONTROLS_VERSION_H_
#define TORVI_UI_SRC_GRID_COMMON_CONTROLS_VERSION_H_

namespace grid_controls {

bool CommonControlsVersion6();

}  // namespace grid_controls

#endif  // TORVI_UI_SRC_GRID_COMMON_CONTROLS_VERSION_H_
