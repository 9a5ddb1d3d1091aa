// The section of the saved layout that holds a pane's values. It is a stored format: a pane
// whose section were formed otherwise would no longer find what a person's saved layout holds
// for it, and would start from nothing without a word; so every pane forms it here.
//
// The section is "<path><name>-<number>", followed by <hex> in lowercase hexadecimal when it
// is not -1 (0xFFFFFFFF); <path> is AFXGetRegPath(path section, profile), the profile itself
// when one is given. The framework saves a docked layout with an index and an ID of -1, so
// most sections a file holds are "<path><name>-<control ID>". UI thread.

#ifndef TORVI_UI_INCLUDE_UI_PANES_PANE_STATE_KEY_H_
#define TORVI_UI_INCLUDE_UI_PANES_PANE_STATE_KEY_H_

#include "mfc/c_string.h"

class CWnd;

namespace widget_panes {

CString StateKey(LPCWSTR path_section, LPCWSTR name, LPCWSTR profile, int number, UINT hex);

// A pane's section under "Panes": numbered by `index` (the pane's control ID for -1), with `id`
// as the hex part.
CString PaneStateKey(const CWnd& pane, LPCWSTR name, LPCWSTR profile, int index, UINT id);
// The same, the name being `name_with_id` when an id is given (the chart panes' sections).
CString PaneStateKey(const CWnd& pane, LPCWSTR name, LPCWSTR name_with_id, LPCWSTR profile, int index, UINT id);
// The order ticket's and the order ladders' sections, the other way round: numbered by `id`
// (the pane's control ID for -1), with `index` as the hex part.
CString PaneStateKeyById(const CWnd& pane, LPCWSTR name, LPCWSTR profile, int index, UINT id);

}  // namespace widget_panes

#endif  // TORVI_UI_INCLUDE_UI_PANES_PANE_STATE_KEY_H_
