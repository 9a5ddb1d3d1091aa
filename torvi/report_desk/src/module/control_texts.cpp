#include "module/control_texts.h"

#include "mfc/wnd.h"
#include "module/report_desk_module.h"
#include "win32/window_class.h"

namespace report_desk {

void LoadControlTexts(CWnd& dialog, std::initializer_list<const char16_t*> classes) {
  for (CWnd* child = dialog.GetWindow(GW_CHILD); child != nullptr; child = child->GetNextWindow(GW_HWNDNEXT)) {
    WCHAR name[64] = {};
    ::GetClassNameW(child->GetSafeHwnd(), name, 64);
    bool wanted = false;
    for (const char16_t* kind : classes) wanted = wanted || CString(name).CompareNoCase(kind) == 0;
    if (!wanted) continue;
    const CString text = LoadReportText(static_cast<UINT>(child->GetDlgCtrlID()));
    if (!text.IsEmpty()) child->SetWindowText(text.GetString());
  }
  // A group box draws its text on the dialog's background: the old text is painted over.
  dialog.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace report_desk
