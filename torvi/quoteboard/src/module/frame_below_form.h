// Where the quote board's and the option chain's form views put their splitter frame: below
// the form's row, as wide as the view or the form, whichever is wider, and as high as the
// view leaves under the form. A view scrolled sideways goes back to its left edge first, so
// that the frame's left edge meets the view's. UI thread.

#ifndef TORVI_QUOTEBOARD_SRC_MODULE_FRAME_BELOW_FORM_H_
#define TORVI_QUOTEBOARD_SRC_MODULE_FRAME_BELOW_FORM_H_

class CScrollView;
class CWnd;

namespace quoteboard {

// The frame lays itself out again afterwards: the caller asks it to.
void PlaceFrameBelowForm(CScrollView& form, CWnd& frame);

}  // namespace quoteboard

#endif  // TORVI_QUOTEBOARD_SRC_MODULE_FRAME_BELOW_FORM_H_
