#include "ui/panes/lang_text_reload.h"

#include "config_store/res_mgr.h"
#include "mfc/wnd.h"
#include "win32/window.h"
#include "win32/window_class.h"
#include "win32/window_paint.h"

namespace {

constexpr int kClassNameChars = 256;

bool ClassIs(const char16_t* name, const char16_t* wanted) {
  return CString(name).CompareNoCase(wanted) == 0;
}

}  // namespace

CString CLangTextReload::LoadText(UINT nID) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  if (CResMgr::GetInstance()->LoadResString(nID, buffer) == 0) return CString();
  return CString(buffer);
}

CString CLangTextReload::LoadCaption(UINT nID) {
  CString caption = LoadText(nID);
  const int line_feed = caption.Find(u'\n');
  if (line_feed >= 0) caption = caption.Left(line_feed);
  caption.TrimLeft();
  return caption;
}

void CLangTextReload::Reload(CWnd* pWnd, ListViews lists) const {
  if (pWnd == nullptr || pWnd->m_hWnd == nullptr) return;
  for (HWND child = ::GetWindow(pWnd->m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    WCHAR name[kClassNameChars] = {};
    ::GetClassNameW(child, name, kClassNameChars);
    if (ClassIs(name, u"STATIC") || ClassIs(name, u"DIALOG") || ClassIs(name, u"BUTTON")) {
      const UINT id = static_cast<UINT>(::GetDlgCtrlID(child));
      if (IsExcepted(id)) continue;
      pWnd->SetDlgItemText(static_cast<int>(id), LoadText(id).GetString());
    } else if (lists == kRepaintLists && ClassIs(name, u"SysListView32")) {
      ::InvalidateRect(child, nullptr, TRUE);
    }
  }
}
