/*
 * Reloads the texts of a window's child controls, using each child's control ID as the number of
 * its text. Reload covers labels, buttons and child dialogs, leaves out excepted IDs and can
 * repaint list views; ReloadButtons leaves labels alone and consults no exceptions. Both walk the
 * direct children only.
 */
#include "ui/panes/lang_text_reload.h"

#include "config_store/res_mgr.h"
#include "mfc/wnd.h"
#include "win32/window.h"
#include "win32/window_class.h"
#include "win32/window_paint.h"

namespace {

constexpr int kClassNameChars = 256;

// Window class names do not depend on case, so "Static" and "STATIC" are the same.
bool ClassIs(const char16_t* name, const char16_t* wanted) { return CString(name).CompareNoCase(wanted) == 0; }

CString ClassOf(HWND window) {
  // The zeroed buffer makes a failed call give an empty name, which matches no class.
  WCHAR name[kClassNameChars] = {};
  ::GetClassNameW(window, name, kClassNameChars);
  return CString(name);
}

bool IsButtonOrDialog(const CString& name) {
  return ClassIs(name.GetString(), u"DIALOG") || ClassIs(name.GetString(), u"BUTTON");
}

}  // namespace

CString CLangTextReload::LoadText(UINT nID) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  if (CResMgr::GetInstance()->LoadResString(nID, buffer) == 0) return CString();
  return CString(buffer);
}

CString CLangTextReload::LoadCaption(UINT nID) {
  CString caption = LoadText(nID);
  // Only the first line is the caption: "Orders\nAll orders" gives "Orders". Blanks are trimmed at
  // the left only.
  const int line_feed = caption.Find(u'\n');
  if (line_feed >= 0) caption = caption.Left(line_feed);
  caption.TrimLeft();
  return caption;
}

void CLangTextReload::Reload(CWnd* pWnd, ListViews lists) const {
  if (pWnd == nullptr || pWnd->m_hWnd == nullptr) return;
  for (HWND child = ::GetWindow(pWnd->m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    const CString name = ClassOf(child);
    if (ClassIs(name.GetString(), u"STATIC") || IsButtonOrDialog(name)) {
      const UINT id = static_cast<UINT>(::GetDlgCtrlID(child));
      if (IsExcepted(id)) continue;
      // The text is set even when none was found, which empties the control; a child that must
      // keep its text has to be excepted.
      pWnd->SetDlgItemText(static_cast<int>(id), LoadText(id).GetString());
    } else if (lists == kRepaintLists && ClassIs(name.GetString(), u"SysListView32")) {
      ::InvalidateRect(child, nullptr, TRUE);
    }
  }
}

void CLangTextReload::ReloadButtons(CWnd* pWnd) {
  if (pWnd == nullptr || pWnd->m_hWnd == nullptr) return;
  for (HWND child = ::GetWindow(pWnd->m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (!IsButtonOrDialog(ClassOf(child))) continue;
    const CString text = LoadText(static_cast<UINT>(::GetDlgCtrlID(child)));
    // Here a missing text leaves the button as it is, unlike in Reload.
    if (!text.IsEmpty()) ::SetWindowTextW(child, text.GetString());
  }
}
