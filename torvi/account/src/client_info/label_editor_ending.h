// How the editors of the tab's click-to-edit values end: the end-of-edit notice that goes,
// as a list view's label edit does, from the value to its parent and is reflected back to
// the value, and how an ended editor goes away.

#ifndef TORVI_ACCOUNT_SRC_CLIENT_INFO_LABEL_EDITOR_ENDING_H_
#define TORVI_ACCOUNT_SRC_CLIENT_INFO_LABEL_EDITOR_ENDING_H_

#include "mfc/afxwin.h"

namespace label_editors {

// Ends `editor`, a child of its value: when `text` differs from `startText` the value's
// parent gets LVN_ENDLABELEDITW (with the text when `commit`, and `param` with
// LVIF_PARAM when `withParam`), else the editor's place is redrawn. The editor is hidden
// and closes itself.
void FinishEdit(CWnd& editor, const CString& text, const CString& startText, bool commit, bool withParam = false,
                LPARAM param = 0);

}  // namespace label_editors

#endif  // TORVI_ACCOUNT_SRC_CLIENT_INFO_LABEL_EDITOR_ENDING_H_
