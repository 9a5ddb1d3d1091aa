// What the condition panels share beside their dialog base (condition_panel_dlg.h): the key
// handling of the panels, the walking and fixed language passes, the rectangles a zoomed-out
// panel goes back to, the background colours, the sign check of a price and the spin ranges.
// Each panel class calls these from its own handlers. UI thread.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_PANEL_FRAME_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_PANEL_FRAME_H_

#include <initializer_list>
#include <map>
#include <utility>

#include "mfc/c_string.h"
#include "mfc/geometry.h"
#include "win32/types.h"

class CBrush;
class CDC;
class CWnd;
class CFont;
struct MSG;

namespace adv_order_panels {

// The messages a panel sends its pane on Escape; 0 swallows Escape only.
inline constexpr UINT kEscapeSwallowed = 0;

// The panels' common key form, for a key message reaching the panel: Return and Escape are
// swallowed (Escape first sends `escape_message` to the pane when it is not 0); '`' moves the
// focus to the pane's previous tab stop; with standard-order mode off the configured buy and
// sell keys with their modifiers act as the pane's BUY and SELL. True when the key is taken.
bool HandlePanelKey(CWnd* panel, MSG* message, UINT escape_message);

// Walking form: every STATIC, DIALOG or BUTTON child takes the language text of its control
// id; one without a text keeps its own.
void ApplyWalkingTexts(CWnd* panel);
// Fixed form: each listed control takes the language text of the paired id (kept when empty).
void ApplyFixedTexts(CWnd* panel, std::initializer_list<std::pair<UINT, UINT>> controls);

using RectMap = std::map<UINT, CRect>;
// Every child's rectangle in the panel's client coordinates, by control id.
RectMap RecordChildRects(CWnd* panel);
void RestoreChildRects(CWnd* panel, const RectMap& rects);
// Moves a child to (x, y, width, height); nothing when it is missing.
void PlaceChild(CWnd* panel, UINT id, int x, int y, int width, int height);
// Gives the listed children the font; nothing for a null font.
void SetChildFonts(CWnd* panel, std::initializer_list<UINT> ids, CFont* font);
// The switch between the pane's layouts: zoomed out, the listed children take `large` and
// the panel lays itself out again (its WM_SIZE of its client size); back, they take
// `normal` and every child goes back to its recorded rectangle.
void SwitchPanelZoom(CWnd* panel, bool zoomed_out, std::initializer_list<UINT> ids, CFont* large, CFont* normal,
                     const RectMap& rects);

// The panels' background, RGB(195, 193, 193).
COLORREF PanelBackground();
// The colour answer of a panel: statics (and, with `transparent_buttons`, buttons) drawn
// transparent on `brush`, the dialog filled with it. `hollow_statics` gives statics the
// null brush instead.
HBRUSH PanelCtlColor(CDC* dc, UINT ctl_color, CBrush& brush, bool transparent_buttons, bool hollow_statics);

// The sign check of a condition price: false, after message 3325, when the symbol is known,
// not a spread and the price below 0.
bool CheckPriceSign(CWnd* panel, const CString& symbol, double price);
// Message `text_id` in the pane's plain box.
void ShowPanelMessage(CWnd* panel, UINT text_id);

// Whether a spin's step of `delta` from `position` is taken for a value it steps: down only
// while the lower bound is below both, up only while both are below the upper bound.
bool SpinStepTaken(int lower, int upper, int position, int value, int delta);

// A spin's 32-bit range.
void SetSpinRange(CWnd* panel, UINT spin_id, int lower, int upper);

}  // namespace adv_order_panels

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_PANEL_FRAME_H_
