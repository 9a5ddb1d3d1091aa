#include "companions/companion_dialog.h"

#include "mfc/dc.h"
#include "mfc/dialog.h"
#include "module/sign_on_module_state.h"
#include "sign_on/login_event.h"
#include "sign_on/sign_on_messages.h"
#include "ui/panes/lang_text_reload.h"
#include "win32/clipboard.h"
#include "win32/code_page.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/global_memory.h"
#include "win32/message_box.h"
#include "win32/message_queue.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_class.h"

#include <string_view>

namespace sign_on {

bool ParseAnswer(const std::string& answer, CMarkupW& document) {
  if (!document.SetDoc(win32::MultiByteToWide(answer, CP_ACP))) return false;
  if (document.FindElem(u"ANSWER")) return true;
  document.ResetPos();
  return document.FindElem(u"ANSWERS");
}

bool IsAnswerOf(const std::string& answer, const char16_t* api, CMarkupW& document) {
  return ParseAnswer(answer, document) && document.GetAttrib(u"API") == api;
}

std::string ToAnsi(const CString& text) { return win32::WideToMultiByte(text.GetString(), CP_ACP); }

CString FromAnsi(const std::string& text) { return CString(win32::MultiByteToWide(text, CP_ACP)); }

void RelabelCompanion(CWnd* dialog, UINT caption) {
  CLangTextReload().Reload(dialog);
  dialog->SetWindowText(LoadSignOnString(caption));
}

HBRUSH CompanionCtlColor(CDC* dc, CWnd* control, int error_id, HBRUSH base) {
  if (control != nullptr && control->GetDlgCtrlID() == error_id) dc->SetTextColor(RGB(255, 0, 0));
  return base;
}

void CancelCompanion(CDialog* dialog) {
  ILoginEvent::m_pEvent->Disconnect();
  if (CWnd* parent = dialog->GetParent()) ::PostMessageW(parent->GetSafeHwnd(), kWmLoginRestore, 0, 0);
  dialog->EndDialog(IDCANCEL);
}

namespace {

constexpr char16_t kOwnProcedure[] = u"TorviSignOnEntryProc";

// The text an edit would hold once `inserted` replaced its selection.
std::size_t LengthAfter(HWND edit, std::size_t inserted) {
  DWORD start = 0;
  DWORD end = 0;
  ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const auto length = static_cast<std::size_t>(::GetWindowTextLengthW(edit));
  return length - (end - start) + inserted;
}

std::size_t ClipboardTextLength(HWND edit) {
  if (!::OpenClipboard(edit)) return 0;
  std::size_t length = 0;
  if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* text = static_cast<const WCHAR*>(::GlobalLock(data))) {
      length = std::u16string_view(text).size();
      ::GlobalUnlock(data);
    }
  }
  ::CloseClipboard();
  return length;
}

// A paste or a replacement that would not fit is refused whole: a cut text would pass on a
// login, PIN or address other than the one the user meant.
LRESULT CALLBACK EntryProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto own = reinterpret_cast<WNDPROC>(::GetPropW(edit, kOwnProcedure));
  if (own == nullptr) return ::DefWindowProcW(edit, message, wparam, lparam);
  std::size_t inserted = 0;
  if (message == WM_PASTE) inserted = ClipboardTextLength(edit);
  if (message == EM_REPLACESEL && lparam != 0) inserted = std::u16string_view(reinterpret_cast<LPCWSTR>(lparam)).size();
  const auto limit = [&] { return static_cast<std::size_t>(::CallWindowProcW(own, edit, EM_GETLIMITTEXT, 0, 0)); };
  if (inserted > 0 && LengthAfter(edit, inserted) > limit()) {
    ::MessageBeep(MB_OK);
    return 0;
  }
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
    ::RemovePropW(edit, kOwnProcedure);
  }
  return ::CallWindowProcW(own, edit, message, wparam, lparam);
}

}  // namespace

void LimitEntry(CWnd* dialog, int id, int chars) {
  CWnd* control = dialog->GetDlgItem(id);
  if (control == nullptr) return;
  const HWND window = control->GetSafeHwnd();
  WCHAR name[16] = {};
  ::GetClassNameW(window, name, 16);
  if (std::u16string_view(name) == u"ComboBox") {
    control->SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(chars), 0);
    return;
  }
  control->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(chars), 0);
  if (::GetPropW(window, kOwnProcedure) != nullptr) return;
  // The own procedure is kept before the first message can reach EntryProc.
  ::SetPropW(window, kOwnProcedure, reinterpret_cast<HANDLE>(::GetWindowLongPtrW(window, GWLP_WNDPROC)));
  ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EntryProc));
}

}  // namespace sign_on
