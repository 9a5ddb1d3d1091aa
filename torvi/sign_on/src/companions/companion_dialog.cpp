#include "companions/companion_dialog.h"

#include "mfc/dc.h"
#include "mfc/dc.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/message_box.h"
#include "mfc/dialog.h"
#include "module/sign_on_module_state.h"
#include "sign_on/login_event.h"
#include "sign_on/sign_on_messages.h"
#include "ui/panes/lang_text_reload.h"
#include "win32/code_page.h"
#include "win32/controls.h"
#include "win32/message_queue.h"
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

void LimitEntry(CWnd* dialog, int id, int chars) {
  CWnd* control = dialog->GetDlgItem(id);
  if (control == nullptr) return;
  WCHAR name[16] = {};
  ::GetClassNameW(control->GetSafeHwnd(), name, 16);
  const bool combo = std::u16string_view(name) == u"ComboBox";
  control->SendMessage(combo ? CB_LIMITTEXT : EM_LIMITTEXT, static_cast<WPARAM>(chars), 0);
}

}  // namespace sign_on
