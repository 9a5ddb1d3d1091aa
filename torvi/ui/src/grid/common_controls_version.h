// Whether the common controls library is version 6 or later (its DllGetVersion reports a
// major version above 5): the grouped header menu, group states and themed list drawing
// need it.
#pragma once

namespace grid_controls {

bool CommonControlsVersion6();

}  // namespace grid_controls
