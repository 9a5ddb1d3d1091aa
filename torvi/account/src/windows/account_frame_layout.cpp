/*
 * Docks the balance pane with the summary pane below it and looks after the width of their
 * container. Create posts a message that leads back to RestoreSplit once the frame is built.
 * BeforeSize and AfterSize have to enclose the base OnSize, and SaveLayout has to run while the
 * panes still have windows. The minimised flag and the two kept rectangles carry the state between
 * these calls.
 */
#include "windows/account_frame_layout.h"

#include <utility>
#include <vector>

#include "account/account_document.h"
#include "account/account_window_messages.h"
#include "common_api/safe_close.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/docking/docking_manager.h"
#include "mfc/docking/pane_divider.h"
#include "mfc/frame_wnd.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "module/account_module.h"
#include "module/account_strings.h"
#include "win32/message.h"
#include "win32/message_box.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace {

constexpr UINT kBalanceCaptionText = 1009;
constexpr UINT kSummaryCaptionText = 1289;
constexpr UINT kNotDockedText = 1521;
constexpr UINT kBalancePaneId = 1010;
constexpr UINT kSummaryPaneId = 1289;
constexpr int kDefaultSplit = 330;
constexpr DWORD kPaneStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_FLOAT_MULTI;
constexpr DWORD kFullPaneStyle = AFX_CBRS_FLOAT | AFX_CBRS_AUTOHIDE | AFX_CBRS_RESIZE | AFX_CBRS_CLOSE;

// "SOFTWARE\<key>\<profile>\Workspace\", or empty when the application has no key or
// profile name.
CString WorkspaceKey() {
  CWinApp* app = AfxGetApp();
  if (app == nullptr || app->m_pszRegistryKey == nullptr || app->m_pszProfileName == nullptr) return CString();
  CString key;
  key.Format(u"SOFTWARE\\%s\\%s\\Workspace\\", app->m_pszRegistryKey, app->m_pszProfileName);
  return key;
}

// The rectangle `value` read from or written to the workspace key; the store's answer, 0
// when the key cannot be opened.
int RectValue(LPCWSTR value, CRect& rect, bool read) {
  const CString key = WorkspaceKey();
  if (key.IsEmpty()) return 0;
  // The two FALSE values choose the current user's part of the registry and write access. Reading
  // needs write access as well, since CreateKey makes the key when it does not exist yet.
  CSettingsStore store(FALSE, FALSE);
  if (!store.CreateKey(key)) return 0;
  return read ? store.Read(value, rect) : store.Write(value, rect);
}

}  // namespace

// The panes may be null when no factory has been set, so the methods here test for that before
// using them.
AccountFrameLayout::AccountFrameLayout(CFrameWnd& frame, bool mdi_child)
    : frame_(frame), mdi_child_(mdi_child), panes_(MakeAccountFramePanes()) {}

AccountFrameLayout::~AccountFrameLayout() = default;

// Null until the pane has a window, which lets the callers use one test for missing panes and for
// panes not yet made.
CDockablePane* AccountFrameLayout::BalanceWindow() const {
  if (panes_ == nullptr || panes_->BalancePane().GetSafeHwnd() == nullptr) return nullptr;
  return &panes_->BalancePane();
}

int AccountFrameLayout::Create() {
  account::ScopedAccountResources resources;
  CDockingManager::SetDockingMode(DT_STANDARD, AFX_SDT_DEFAULT);
  CDockingManager* docking = frame_.GetDockingManager();
  // The answer is 0 and not -1, because -1 from WM_CREATE would destroy the frame; it goes on
  // without panes instead.
  if (docking == nullptr) return 0;
  docking->EnableDocking(CBRS_ALIGN_LEFT);
  docking->EnableAutoHidePanes(CBRS_ALIGN_ANY);
  if (panes_ == nullptr) return 0;

  CDockablePane& balance = panes_->BalancePane();
  if (!balance.Create(account::LoadAccountString(kBalanceCaptionText), &frame_, CRect(0, 0, 245, 350), TRUE,
                      kBalancePaneId, kPaneStyle | CBRS_LEFT, AFX_CBRS_REGULAR_TABS, kFullPaneStyle)) {
    return 0;
  }
  CDockablePane& summary = panes_->SummaryPane();
  if (!summary.Create(account::LoadAccountString(kSummaryCaptionText), &frame_, CRect(0, 0, 10, 20), TRUE,
                      kSummaryPaneId, kPaneStyle | CBRS_BOTTOM, AFX_CBRS_REGULAR_TABS,
                      mdi_child_ ? AFX_CBRS_CLOSE : kFullPaneStyle)) {
    return 0;
  }
  balance.EnableDocking(CBRS_ALIGN_ANY);
  // The order matters: the balance pane must be docked before the summary pane can be attached to
  // its lower edge.
  docking->DockPane(&balance);
  summary.DockToWindow(&balance, CBRS_ALIGN_BOTTOM);
  // Loads the remembered frame size, which AfterSize waits for.
  GetParentRect(1);
  // Posted, so that the width is set after the frame's creation has finished and not in the middle
  // of it.
  frame_.PostMessage(WM_ACCOUNT_RESTORE_SPLIT);
  panes_->ConnectSummary();
  return 0;
}

int AccountFrameLayout::GetPanePos(CRect& rect, int read) {
  return RectValue(u"AccountBalance_Split_Pos", rect, read != 0);
}

int AccountFrameLayout::GetParentRect(int read) {
  if (read != 0) {
    RectValue(u"AccountPane_Rect", stored_frame_rect_, true);
  } else {
    // The client rectangle is stored because WM_SIZE reports client dimensions, and AfterSize
    // compares the two.
    CRect client;
    frame_.GetClientRect(&client);
    RectValue(u"AccountPane_Rect", client, false);
  }
  return 0;
}

void AccountFrameLayout::SetContainerSize(unsigned width) {
  CDockablePane* balance = BalanceWindow();
  if (balance == nullptr) return;
  CPaneDivider* divider = balance->GetDefaultPaneDivider();
  if (divider == nullptr) {
    ::MessageBoxW(frame_.GetSafeHwnd(), account::LoadAccountString(kNotDockedText), u"", MB_OK);
    return;
  }
  BOOL first = FALSE;
  // The container found can be a nested one, as the summary pane shares it. The loop below climbs
  // to the outermost, whose edge the divider moves.
  CPaneContainer* container = divider->FindPaneContainer(balance, first);
  if (container == nullptr) return;
  while (CPaneContainer* parent = container->GetParentPaneContainer()) container = parent;
  CRect rect;
  container->GetWindowRect(rect);
  const int size = static_cast<int>(width);
  int dx = 0;
  int dy = 0;
  // The divider is moved by a distance, not to a place. Docked left from 0 to 245 with 330 wanted,
  // dx is 0 + 330 - 245 = 85, to the right. Docked right from 800 to 1045, dx is 1045 - 800 - 330
  // = -85, to the left, which widens that container too.
  switch (divider->GetCurrentAlignment()) {
    case CBRS_ALIGN_LEFT:
      dx = rect.left + size - rect.right;
      break;
    case CBRS_ALIGN_TOP:
      dy = rect.top + size - rect.bottom;
      break;
    case CBRS_ALIGN_RIGHT:
      dx = rect.right - rect.left - size;
      break;
    case CBRS_ALIGN_BOTTOM:
      dy = rect.bottom - rect.top - size;
      break;
    default:
      break;
  }
  divider->Move(CPoint(dx, dy), TRUE);
}

void AccountFrameLayout::RestoreSplit() {
  CDockablePane* balance = BalanceWindow();
  if (balance == nullptr) return;
  CRect rect(0, 0, 0, 0);
  if (GetPanePos(rect, 1)) {
    balance->MoveWindow(rect, TRUE);
    SetContainerSize(static_cast<unsigned>(rect.Width()));
  } else {
    SetContainerSize(kDefaultSplit);
  }
}

// Minimising reports a size of 0 by 0. The pane's rectangle has to be taken before the base OnSize
// lays the panes out in no space.
void AccountFrameLayout::BeforeSize(int cx, int cy) {
  if (cx != 0 || cy != 0) return;
  minimised_ = true;
  if (CDockablePane* balance = BalanceWindow()) balance->GetClientRect(&saved_pane_rect_);
}

void AccountFrameLayout::AfterSize(int cx, int cy) {
  if (cx == 0 && cy == 0) return;
  if (minimised_) {
    minimised_ = false;
    SetContainerSize(static_cast<unsigned>(saved_pane_rect_.Width()));
    saved_pane_rect_.SetRect(0, 0, 0, 0);
  }
  // Works once: a stored 1200 by 800 matches the first time the frame gets that size, and is then
  // cleared to 0 by 0. That can match no later size, since 0 by 0 has already returned above.
  if (stored_frame_rect_.Width() == cx && stored_frame_rect_.Height() == cy) {
    stored_frame_rect_.SetRect(0, 0, 0, 0);
    frame_.PostMessage(WM_ACCOUNT_RESTORE_SPLIT);
  }
}

void AccountFrameLayout::SaveLayout() {
  GetParentRect(0);
  // While minimised, the live pane has no useful size, so the rectangle kept by BeforeSize is
  // written instead.
  CRect rect = saved_pane_rect_;
  if (!minimised_) {
    rect.SetRect(0, 0, 0, 0);
    if (CDockablePane* balance = BalanceWindow()) balance->GetClientRect(&rect);
  }
  GetPanePos(rect, 0);
}

CAccountDocument* AccountFrameLayout::ActiveAccountDocument() const {
  return DYNAMIC_DOWNCAST(CAccountDocument, frame_.GetActiveDocument());
}

bool AccountFrameLayout::Close(std::function<void()> quit) {
  // Refuses a second WM_CLOSE while the first is still going through the chain.
  if (closing_) return false;
  closing_ = true;
  CAccountDocument* document = ActiveAccountDocument();
  if (document == nullptr) return false;
  // An MDI child's document is released before its visitors are gathered, the client frame's only
  // after the chain has been started.
  if (mdi_child_) document->UnRegAndReq(0);
  std::vector<void*> visitors;
  document->GetVistors(visitors);
  // The frame's own close is left to the end of the chain. The true returned below says that the
  // chain was started.
  SafeCloseWindow2(std::move(visitors), [quit = std::move(quit)] { quit(); });
  if (!mdi_child_) document->UnRegAndReq(0);
  return true;
}

// Minimising and maximising pass. Restoring passes only from an icon, so a maximised frame keeps
// its size.
bool AccountFrameLayout::PassSysCommand(UINT id) const {
  switch (id & 0xFFF0) {
    case SC_MOVE:
    case SC_CLOSE:
      return false;
    case SC_RESTORE:
      return frame_.IsIconic() != FALSE;
    default:
      return true;
  }
}

void AccountFrameLayout::SetLang(int lang) {
  if (panes_ != nullptr) panes_->SetLang(lang);
}

void AccountFrameLayout::SetFont(int font) {
  if (panes_ != nullptr) panes_->SetFont(font);
}
