// Drawing pieces the controls share (MeasureText of dc_surface.h measures): text in a font and
// colour, 3-D frames, the check, radio and arrow glyphs. Through GDI only, so recording DCs and PNG
// renders see them.

#ifndef PLATFORM_WIN32_UI_SRC_CONTROLS_CONTROL_DRAWING_H_
#define PLATFORM_WIN32_UI_SRC_CONTROLS_CONTROL_DRAWING_H_

#include <string_view>

#include "../dc_surface.h"
#include "win32/gdi.h"
#include "win32/types.h"

namespace win32::internal {

void FillSolid(HDC dc, const RECT& rect, COLORREF colour);
// DrawText with the font selected and a transparent background; answers the height.
int DrawControlText(HDC dc, HFONT font, std::u16string_view text, RECT rect, UINT format, COLORREF colour);
// The height of a line of `font` (tmHeight).
int LineHeight(HFONT font);

// A push button's face and frame: raised, or sunken while pushed; a default button gets
// a dark outline.
void DrawButtonFace(HDC dc, const RECT& rect, bool pushed, bool is_default);
// A header item's face: raised, lighter while hot, sunken while pressed.
void DrawHeaderItemFace(HDC dc, const RECT& rect, bool hot, bool pressed);
// The background of a selected list or tree row: the highlight while the control has the
// focus, the button face otherwise.
COLORREF SelectionColour(bool focused);
COLORREF SelectionTextColour(bool focused);

// A 13 x 13 box at `box`'s top-left: BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
void DrawCheckBox(HDC dc, const RECT& box, UINT check, bool pushed, bool enabled);
void DrawRadioButton(HDC dc, const RECT& box, bool checked, bool pushed, bool enabled);

enum class ArrowDirection { kUp, kDown, kLeft, kRight };
// A filled triangle centred in `rect`.
void DrawArrow(HDC dc, const RECT& rect, ArrowDirection direction, COLORREF colour);
// A button with an arrow, as scroll bars, up-downs and combo boxes show them.
void DrawArrowButton(HDC dc, const RECT& rect, ArrowDirection direction, bool pushed, bool enabled);

// The size of the check and radio glyphs.
constexpr int kGlyphSize = 13;

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_CONTROLS_CONTROL_DRAWING_H_
