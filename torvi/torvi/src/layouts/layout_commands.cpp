#include "torvi/layout_commands.h"

#include <string>

#include "base/bind.h"
#include "base/time.h"
#include "mfc/common_dialogs.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/win_app.h"
#include "torvi/file_settings_store.h"
#include "torvi/mainfrm.h"
#include "torvi/module_hooks.h"
#include "torviapi/context_api_delegate.h"
#include "win32/code_page.h"
#include "win32/message_box.h"
#include "win32/path_map.h"

namespace torvi {
namespace {

constexpr char16_t kLayoutFilter[] = u"Layout files (*.ws)||";
constexpr char16_t kLayoutExtension[] = u"ws";
// The one text the program shows in every language.
constexpr char16_t kUnusableLayout[] = u"Layout文件损坏或与当前程序版本不兼容,无法加载.";
// The panes close first; their frames are gone by the time the file is applied.
constexpr int kApplyDelaySeconds = 3;

CWinAppEx* AppEx() { return dynamic_cast<CWinAppEx*>(AfxGetApp()); }

CString Wide(const std::string& text) { return CString(win32::Utf8ToUtf16(text).c_str()); }

// A path as a person on this system writes it.
CString ShownPath(const CString& path) { return CString(win32::ToShownPath(path.GetString()).c_str()); }

// The posted step: the frame may have gone in the meantime.
void ApplyLayoutLater(HWND frame_window, const CString& path) {
  if (auto* frame = dynamic_cast<CMainFrame*>(CWnd::FromHandlePermanent(frame_window))) frame->ApplyLayoutFile(path);
}

}  // namespace

void SaveLayout(CMainFrame& frame) {
  CFileDialog dialog(FALSE, kLayoutExtension, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kLayoutFilter, &frame);
  if (dialog.DoModal() != IDOK) return;
  const CString path = dialog.GetPathName();
  BeginLayoutFile(std::u16string(path.GetString()), false);
  CSettingsStoreSP::SetRuntimeClass(RUNTIME_CLASS(FileSettingsStore));
  if (CWinAppEx* app = AppEx()) app->SaveState(&frame);
  std::string error;
  const bool written = EndLayoutFile(&error);
  CSettingsStoreSP::SetRuntimeClass(nullptr);
  if (!written) {
    CString text;
    text.Format(u"The layout cannot be saved to %s:\n%s.", ShownPath(path).GetString(), Wide(error).GetString());
    frame.MessageBox(text, u"Error", MB_OK | MB_ICONERROR);
  }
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
  // A running price alert keeps its pane open, and the desk with it: the question comes before
  // any pane closes, so that a refused load leaves every pane where it was.
  const TorviModuleHooks& hooks = ModuleHooks();
  if (hooks.price_alerts_keep_open && hooks.price_alerts_keep_open(frame) != 0) return;
  // The person let the alerts go; the alert pane then closes with the others, not asking again.
  if (hooks.stop_price_alerts) hooks.stop_price_alerts(frame);
  // The K-line panes too: the layout brings back its own.
  for (CDockablePane* pane : frame.GetVisiblePanesWithCharts()) {
    // A pane's floating frame or MDI child; a pane docked in the main frame has none.
    CWnd* parent = pane->GetParent();
    if (parent != nullptr && parent != &frame) parent->SendMessage(WM_CLOSE);
  }
  if (ContextAPIDelegate* tasks = ContextAPIDelegate::s_ptr) {
    tasks->PostTaskToMainThread(FROM_HERE, base::Bind(&ApplyLayoutLater, frame.GetSafeHwnd(), path),
                                base::TimeDelta::FromSeconds(kApplyDelaySeconds));
  }
}

void ShowLayoutLoadError(CWnd& owner, const CString& path, const std::string& reason) {
  if (reason.empty()) {
    owner.MessageBox(kUnusableLayout, u"Error", MB_OK | MB_ICONERROR);
    return;
  }
  CString text;
  text.Format(u"The layout file %s cannot be read:\n%s.", ShownPath(path).GetString(), Wide(reason).GetString());
  owner.MessageBox(text, u"Error", MB_OK | MB_ICONERROR);
}

}  // namespace torvi
