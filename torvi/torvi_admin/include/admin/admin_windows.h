// What the administration panes' windows share. UI thread.

#ifndef TORVI_TORVI_ADMIN_INCLUDE_ADMIN_ADMIN_WINDOWS_H_
#define TORVI_TORVI_ADMIN_INCLUDE_ADMIN_ADMIN_WINDOWS_H_

#include "mfc/c_string.h"
#include "win32/types.h"

class CComboBox;
class CDC;
class CFont;
class CGridListCtrlEx;
class CWnd;
struct NMHDR;

namespace admin {

// The grey of the band under a pane's caption (the teams hierarchy's, the title master's).
inline constexpr COLORREF kBandGrey = RGB(102, 102, 102);

// The lists' font: Arial 8.5 points.
void SetArialListFont(CGridListCtrlEx& grid);
// The panes' and dialogs' bold captions: Arial of that many points for the window's screen.
void CreateBoldCaptionFont(CWnd& window, CFont& font, int points = 10);
// Fills the band between the bottom of `upper` and the top of `lower`, across the width of
// `across`, in the parent's client coordinates.
void FillBandBetween(CWnd& parent, CDC& dc, CWnd& upper, CWnd& lower, CWnd& across, COLORREF colour);
// A caption over the grey band, from the pane's control colour: white text on the band's
// grey. The pane clips its children, so none of its own painting lies under a caption, and a
// caption without a brush would show whatever the screen last held there.
HBRUSH ColourCaptionOnBand(CDC& dc);
// A page selector of `pages` entries "PAGE %d" (language text 44178), from 1, the first
// selected when there is one.
void FillPageSelector(CComboBox& pages, int count);
// The page selector's entries again in the current language, the selected one kept.
void RelabelPageSelector(CComboBox& pages);
// Repaints the window's rectangle in its parent.
void InvalidateInParent(CWnd& window);

// An in-place editor's end (the click-to-edit label's and the title choice's): sends the
// label's parent the end-of-edit notice, as from the label, carrying `text` when `take`
// (with its item parameter 0), or nothing; the parent reflects it to the label.
void SendEndOfEdit(CWnd& editor, CWnd& label, bool take, CString text);
// The label's side of that notice: a notice with a text makes the label's text the prefix
// and it, and WM_LABEL_EDIT_DONE is posted to the parent; the label then takes the focus.
void TakeEndOfEdit(CWnd& label, const CString& prefix, const NMHDR* notice);

}  // namespace admin

#endif  // TORVI_TORVI_ADMIN_INCLUDE_ADMIN_ADMIN_WINDOWS_H_
