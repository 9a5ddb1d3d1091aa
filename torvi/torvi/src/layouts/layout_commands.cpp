#include "torvi/layout_commands.h"

#include <string>

#include "base/bind.h"
#include "base/time.h"
#include "mfc/common_dialogs.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/win_app.h"
#include "torvi/file_settings_store.h"
#include "torvi/mainfrm.h"
#include "torviapi/context_api_delegate.h"
#include "win32/message_box.h"

namespace torvi {
namespace {

constexpr char16_t kLayoutFilter[] = u"Layout files (*.ws)||";
constexpr char16_t kLayoutExtension[] = u"ws";
// The one text the program shows in every language.
constexpr char16_t kUnusableLayout[] = u"Layout文件损坏或与当前程序版本不兼容,无法加载.";
// The panes close first; their frames are gone by the time the file is applied.
constexpr int kApplyDelaySeconds = 3;

CWinAppEx* AppEx() { return dynamic_cast<CWinAppEx*>(AfxGetApp()); }

// The posted step: the frame may have gone in the meantime.
void ApplyLayoutLater(HWND frame_window, const CString& path) {
  if (auto* frame = dynamic_cast<CMainFrame*>(CWnd::FromHandlePermanent(frame_window))) frame->ApplyLayoutFile(path);
}

}  // namespace

void SaveLayout(CMainFrame& frame) {
  CFileDialog dialog(FALSE, kLayoutExtension, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kLayoutFilter, &frame);
  if (dialog.DoModal() != IDOK) return;
  BeginLayoutFile(std::u16string(dialog.GetPathName().GetString()), false);
  CSettingsStoreSP::SetRuntimeClass(RUNTIME_CLASS(FileSettingsStore));
  if (CWinAppEx* app = AppEx()) app->SaveState(&frame);
  EndLayoutFile();
  CSettingsStoreSP::SetRuntimeClass(nullptr);
}

void LoadLayout(CMainFrame& frame) {
  CFileDialog dialog(TRUE, kLayoutExtension, nullptr, OFN_READONLY, kLayoutFilter, &frame);
  if (dialog.DoModal() != IDOK) return;
  const CString path = dialog.GetPathName();
  CWinAppEx* app = AppEx();
  const CString settings = app != nullptr ? app->GetRegSectionPath(u"Settings") : CString();
  if (app == nullptr || !IsAcceptableLayout(std::u16string(path.GetString()), settings.GetString())) {
    frame.MessageBox(kUnusableLayout, u"Error", MB_OK | MB_ICONERROR);
    return;
  }
  for (CDockablePane* pane : frame.GetVisibleRcPanes()) {
    // A pane's floating frame or MDI child; a pane docked in the main frame has none.
    CWnd* parent = pane->GetParent();
    if (parent != nullptr && parent != &frame) parent->SendMessage(WM_CLOSE);
  }
  if (ContextAPIDelegate* tasks = ContextAPIDelegate::s_ptr) {
    tasks->PostTaskToMainThread(FROM_HERE, base::Bind(&ApplyLayoutLater, frame.GetSafeHwnd(), path),
                                base::TimeDelta::FromSeconds(kApplyDelaySeconds));
  }
}

}  // namespace torvi
