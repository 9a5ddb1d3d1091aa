// Windows made from a dialog template of the resource chain as children of another
// window: the pane dialogs of docking and the form views.

#ifndef PLATFORM_MFC_UI_SRC_CHILD_DIALOG_H_
#define PLATFORM_MFC_UI_SRC_CHILD_DIALOG_H_

#include "mfc/geometry.h"
#include "mfc/wnd.h"
#include "win32/dialog_box.h"

namespace mfc::detail {

// Makes `window` a child dialog of `parent` from the template `name`, at (0, 0): the
// template's frame, caption bar and visibility give way to `style` (WS_CHILD and
// DS_CONTROL are added), `ex_style` is added to the template's own less its frame edges,
// and `caption` (when not null) becomes the window text. `size` gets the template's size
// in pixels. False when the chain has no such template or the window was not made; then,
// as after a failed CWnd::CreateEx, the object has had its PostNcDestroy.
bool CreateChildDialog(CWnd* window, LPCWSTR name, CWnd* parent, DWORD style, DWORD ex_style, LPCWSTR caption,
                       DLGPROC procedure, CSize* size);

}  // namespace mfc::detail

#endif  // PLATFORM_MFC_UI_SRC_CHILD_DIALOG_H_
