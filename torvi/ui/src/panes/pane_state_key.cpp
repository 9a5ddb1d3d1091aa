#include "ui/panes/pane_state_key.h"

#include "mfc/settings_store.h"
#include "mfc/wnd.h"

namespace widget_panes {

namespace {

constexpr UINT kNoId = static_cast<UINT>(-1);

}  // namespace

CString StateKey(LPCWSTR path_section, LPCWSTR name, LPCWSTR profile, int number, UINT hex) {
  const CString path = AFXGetRegPath(path_section, profile);
  CString key;
  if (hex == kNoId) {
    key.Format(u"%s%s-%d", path.GetString(), name, number);
  } else {
    key.Format(u"%s%s-%d%x", path.GetString(), name, number, hex);
  }
  return key;
}

CString PaneStateKey(const CWnd& pane, LPCWSTR name, LPCWSTR profile, int index, UINT id) {
  return PaneStateKey(pane, name, name, profile, index, id);
}

CString PaneStateKey(const CWnd& pane, LPCWSTR name, LPCWSTR name_with_id, LPCWSTR profile, int index, UINT id) {
  return StateKey(u"Panes", id == kNoId ? name : name_with_id, profile, index == -1 ? pane.GetDlgCtrlID() : index, id);
}

CString PaneStateKeyById(const CWnd& pane, LPCWSTR name, LPCWSTR profile, int index, UINT id) {
  // An id of -1 is the index -1 that stands for the control ID, and an index of -1 the id
  // that adds no hex part.
  return PaneStateKey(pane, name, profile, static_cast<int>(id), static_cast<UINT>(index));
}

}  // namespace widget_panes
