// The ribbon's preset arrangements (Default Layout: Futures View 44437, Options View 44438,
// Global View 44439). Each puts the client account pane at the top left and the panes of its
// kinds (market price, K-line chart, price depth, option price) below, the first pane of a
// kind at its place and further ones closed, makes the kinds that had no pane, closes every
// other pane and brings advanced order panes to the top where they are. On the UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_LAYOUT_PRESETS_H_
#define TORVI_TORVI_INCLUDE_TORVI_LAYOUT_PRESETS_H_

#include "mfc/geometry.h"

class CMainFrame;

namespace torvi {

enum class LayoutPreset { kFutures, kOptions, kGlobal };

// Where a preset puts its panes on a screen of `screen` below a ribbon of `ribbon_height`,
// in the main frame's coordinates (floating) or the MDI client's; an empty rectangle is a
// kind the preset does not place.
struct PresetPlaces {
  CRect account;
  CRect market_price;
  CRect kchart;
  CRect price_depth;
  CRect option_price;
};
PresetPlaces PresetPlacesFor(LayoutPreset preset, CSize screen, int ribbon_height, bool mdi);

void ApplyLayoutPreset(CMainFrame& frame, LayoutPreset preset);

}  // namespace torvi

#endif  // TORVI_TORVI_INCLUDE_TORVI_LAYOUT_PRESETS_H_
