// Opening, activating and finding panes for the ribbon's commands and the other
// deliverables' messages.
#include <cstring>
#include <string>
#include <vector>

#include "candle/kchart_panes.h"
#include "common_api/comm_data.h"
#include "mainfrm_internal.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/docking/docking_manager.h"
#include "mfc/docking/pane_frame_wnd.h"
#include "order_ticket/order_ticket.h"
#include "torvi/command_ids.h"
#include "torvi/mainfrm.h"
#include "torvi/master.h"
#include "torvi/module_hooks.h"
#include "torvi/pane_table.h"
#include "torvi/torvi_messages.h"
#include "ui/panes/rc_dockable_pane.h"
#include "ui/panes/rc_pane_dialog.h"
#include "win32/code_page.h"

namespace {

using namespace torvi::frame;

AdvanceOrderModule::IOrderTicket& OrderModule() { return *AdvanceOrderModule::IOrderTicket::GetInstance(); }

// The K-line chart types of the chart commands.
constexpr UINT kFirstKChartCommand = torvi::cmd::kFirstKChart;
// One less than the first command, so that the first chart command gives type 1, the second type 2
// and so on.
constexpr UINT kKChartTypeBase = kFirstKChartCommand - 1;
constexpr UINT kMonthlyKChartCommand = torvi::cmd::kMonthlyKChart;
// The monthly chart has a command of its own that does not follow this count, so its type is
// written out.
constexpr int kMonthlyKChartType = 23;

// Rights: the user master pane needs right 3, and the client account pane is shown again
// on request only with right 17.
constexpr int kUserMasterRight = 3;

}  // namespace

void CMainFrame::FloatPaneAtDefaultRect(CBasePane* pane) {
  // The pane is floated hidden, at its saved rectangle if it has one; the caller shows or converts
  // it afterwards. A pane that is not a CPane is left where it is.
  if (auto* floating = DYNAMIC_DOWNCAST(CPane, pane))
    floating->FloatPane(DefaultFloatRect(pane, true), DM_UNKNOWN, false);
}

void CMainFrame::BringPaneForward(CDockablePane* pane) {
  // A tabbed pane is brought forward through its MDI child, and docking is not touched. Otherwise
  // the pane gets activation and focus, is shown, and the layout is recalculated for the space it
  // may now take.
  if (pane == nullptr || !pane->GetSafeHwnd()) return;
  if (pane->IsMDITabbed()) {
    if (auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, pane->GetParent())) child->ActivateFrame(SW_SHOWNORMAL);
    return;
  }
  pane->SetActiveWindow();
  pane->SetFocus();
  ShowPane(pane, TRUE, FALSE, TRUE);
  RecalcLayout(TRUE);
  UpdateOpenedWindowMenu();
}

void CMainFrame::OnShowPane(UINT id) {
  if (CWnd* found = FindPaneByID(id)) {
    auto* pane = DYNAMIC_DOWNCAST(CDockablePane, found);
    // A pane that exists but is hidden is left alone. ClosePane hides a pane before its window
    // goes, so a command in that interval neither revives the closing pane nor creates a second
    // one with the same ID.
    if (pane == nullptr || !pane->GetSafeHwnd() || !pane->IsVisible()) return;
    BringPaneForward(pane);
    return;
  }
  auto* pane = DYNAMIC_DOWNCAST(CDockablePane, CreatePaneByCommand(id));
  if (pane == nullptr || !pane->GetSafeHwnd()) return;
  // The pane is floated before the mode is looked at, because the conversion to a tabbed document
  // takes the child's size from the floating frame.
  FloatPaneAtDefaultRect(pane);
  if (m_bMDIMode) {
    pane->ConvertToTabbedDocument(TRUE);
  } else {
    ShowPane(pane, TRUE, FALSE, TRUE);
  }
  UpdateOpenedWindowMenu();
}

// Activates an open pane and does not create a missing one. Outside MDI mode it acts on the
// floating frame, so nothing happens for a docked pane.
void CMainFrame::ActivatePaneByID(UINT id) {
  CWnd* pane = FindPaneByID(id);
  if (pane == nullptr) return;
  if (m_bMDIMode) {
    if (auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, pane->GetParent())) child->ActivateFrame(-1);
    return;
  }
  if (auto* base = DYNAMIC_DOWNCAST(CBasePane, pane)) {
    if (CPaneFrameWnd* mini = base->GetParentMiniFrame(TRUE)) {
      mini->SetActiveWindow();
      mini->SetFocus();
    }
  }
}

// Does nothing until the account pane has its window. The pane object is a member of the frame, so
// it is shown again here and not created.
void CMainFrame::ShowClientAccountPane() {
  if (m_pClientAccountPane == nullptr || !m_pClientAccountPane->GetSafeHwnd()) return;
  if (m_bMDIMode) {
    if (auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, m_pClientAccountPane->GetParent())) child->ActivateFrame(-1);
    return;
  }
  ShowPane(m_pClientAccountPane.get(), TRUE, FALSE, TRUE);
  m_pClientAccountPane->SetFocus();
}

void CMainFrame::ShowUserMasterDetail() {
  CDockingManager* docking = GetDockingManager();
  // The docking manager is asked directly, in both modes, because this method floats the pane in
  // MDI mode too and does not convert it to a tabbed document.
  if (auto* found =
          docking ? DYNAMIC_DOWNCAST(CDockablePane, docking->FindPaneByID(ID_USER_MASTER_DETAIL, TRUE)) : nullptr) {
    if (!found->GetSafeHwnd()) return;
    found->SetActiveWindow();
    found->SetFocus();
    ShowPane(found, TRUE, FALSE, TRUE);
    RecalcLayout(TRUE);
    UpdateOpenedWindowMenu();
    return;
  }
  const PaneClassHooks& kind = ModuleHooks().panes.user_master_detail;
  auto* pane = DYNAMIC_DOWNCAST(CRCPaneDialog, MakePaneObject(kind));
  if (pane == nullptr) return;
  // A user without the right to the user master sees only their own user: the login, which
  // names the user master record (the account logged on to names none).
  if (!CCommData::GetInstance()->HaveThisRight(kUserMasterRight) && kind.set_text) {
    const logon_rsp& logon = CCommData::GetInstance()->m_UserLogin;
    // The login is a fixed array that may be filled to its last byte without a terminator, so the
    // length is bounded by the array size.
    const std::string login(logon.LogonID, strnlen(logon.LogonID, sizeof(logon.LogonID)));
    kind.set_text(*pane, CString(win32::MultiByteToWide(login.c_str(), CP_ACP).c_str()));
  }
  // The caption text is that of the user master command, but the control ID is different, so a
  // lookup for one of the two panes does not find the other.
  if (!pane->Create(torvi::CaptionOf(torvi::LanguageText(ID_OPEN_USER_MASTER)), this, kPaneDialogStyle,
                    ID_USER_MASTER_DETAIL)) {
    // With a window the object is freed through its destruction; without one it has to be deleted
    // here.
    if (pane->GetSafeHwnd()) {
      pane->DestroyWindow();
    } else {
      delete pane;
    }
    return;
  }
  SetPaneIcon(*pane, CreatePaneIconAt(18));
  pane->ShowWindow(SW_SHOW);
  pane->FloatPane(DefaultFloatRect(pane, true), DM_UNKNOWN, true);
  UpdateOpenedWindowMenu();
}

void CMainFrame::ReshowFloatingPanes() {
  // The loop runs over a copy of the list, so showing a pane may change the mini-frames. Each pane
  // gets its most recent visible state back, without being activated.
  for (CBasePane* pane : GetMiniFramePanes()) {
    if (pane->GetSafeHwnd()) pane->ShowPane(pane->GetRecentVisibleState(), FALSE, FALSE);
  }
}

// Commands ------------------------------------------------------------------------------------

void CMainFrame::OnOpenAdvKChartCommand() {
  // This opens a chart without a symbol through the general creation method, so a saved or
  // cascaded place and the range's own title apply, unlike in OpenKChartPane.
  CreatePaneByClass(KChartX::GetChartXPaneRT(), torvi::kAdvKChartPanes.first_id, torvi::kAdvKChartPanes.last_id,
                    torvi::cmd::kAdvKChart, torvi::kAdvKChartPanes.icon);
}

void CMainFrame::OnOpenAdvancedOrder() {
  // The same dialog call serves this command and OnOpenCoverCallOrder; they differ in the options
  // type, 0 here and 2 there.
  OrderModule().CreateAdvOrderDlg(-1, true, korvane_common::FuturesOptionsType(0));
  UpdateOpenedWindowMenu();
}

void CMainFrame::OnOpenCoverCallOrder() {
  OrderModule().CreateAdvOrderDlg(-1, true, korvane_common::FuturesOptionsType(2));
  UpdateOpenedWindowMenu();
}

void CMainFrame::OnOpenMarketMakerOrder() {
  OrderModule().CreateMarketMakerOrderDlg(-1, true);
  UpdateOpenedWindowMenu();
}

void CMainFrame::OnOpenQuickOrder() { OrderModule().CreateQuickOrderDialog(); }

// A command with a range opener makes a further pane on each use until the range's IDs run out.
// Any other command goes to OnShowPane, which brings its single pane forward or creates it.
void CMainFrame::OpenPaneOfCommand(UINT id) {
  if (const torvi::RangeOpener* opener = torvi::FindRangeOpener(id)) {
    const torvi::PaneRange& range = *opener->range;
    CreatePaneByClass((ModuleHooks().panes.*(opener->library)).runtime_class, range.first_id, range.last_id,
                      opener->text_id, opener->icon);
    return;
  }
  OnShowPane(id);
}

void CMainFrame::OnOpenKChartCommand(UINT id) {
  // With the first chart command as id the type is 1, and four commands further on it is 5. For an
  // id below the first command the unsigned subtraction may wrap, but the next line returns before
  // the value is used.
  const int type = id == kMonthlyKChartCommand ? kMonthlyKChartType : static_cast<int>(id - kKChartTypeBase);
  if (id != kMonthlyKChartCommand && id < kFirstKChartCommand) return;
  // The command takes the same path as a request by message; a WPARAM of 0 means no symbol, and
  // OnOpenKChart turns it into an empty string.
  SendMessage(WM_OPEN_KCHART, 0, type);
}

void CMainFrame::OnOpenTickChartCommand() { SendMessage(WM_OPEN_TICK_CHART, 0, 0); }

void CMainFrame::OnOpenUserMaster() {
  // Without the right the command still opens something: the detail pane, limited to the user's
  // own login.
  if (!CCommData::GetInstance()->HaveThisRight(kUserMasterRight)) {
    ShowUserMasterDetail();
    return;
  }
  OnShowPane(ID_OPEN_USER_MASTER);
}

// Messages ------------------------------------------------------------------------------------

LRESULT CMainFrame::OnCreateAdvOrderPane(WPARAM wParam, LPARAM lParam) {
  const torvi::PaneRange& range = torvi::kAdvancedOrderPanes;
  CBasePane* pane = CreatePaneByClass(reinterpret_cast<CRuntimeClass*>(wParam), range.first_id, range.last_id,
                                      range.text_id, range.icon);
  // The sender's pointer is set to null when no pane was made or the pane is not a CRCPaneDialog,
  // so a sender that passes one can rely on the value after the call.
  if (auto** out = reinterpret_cast<CRCPaneDialog**>(lParam)) *out = DYNAMIC_DOWNCAST(CRCPaneDialog, pane);
  return 0;
}

LRESULT CMainFrame::OnOpenAdvPriceDepth(WPARAM, LPARAM lParam) {
  const PaneClassHooks& kind = ModuleHooks().panes.adv_price_depth;
  const torvi::PaneRange& range = torvi::kAdvPriceDepthPanes;
  CBasePane* pane = CreatePaneByClass(kind.runtime_class, range.first_id, range.last_id, range.text_id, range.icon);
  // Null here means that the library gives no class, that the range is full or that creation
  // failed; the sender sees -1 for each of these.
  if (pane == nullptr) return -1;
  // This message carries a pointer to a CString, unlike the chart messages, which carry plain wide
  // text.
  const auto* symbol = reinterpret_cast<const CString*>(lParam);
  if (symbol != nullptr && !symbol->IsEmpty() && kind.set_text) kind.set_text(*pane, *symbol);
  return 0;
}

LRESULT CMainFrame::OnOpenKChart(WPARAM wParam, LPARAM lParam) {
  // The quote board, the option chain and the depth panes send the symbol as wide text.
  const CString symbol(wParam != 0 ? reinterpret_cast<const char16_t*>(wParam) : u"");
  OpenKChartPane(symbol, static_cast<int>(lParam), false);
  return 0;
}

LRESULT CMainFrame::OnOpenAdvKChart(WPARAM wParam, LPARAM lParam) {
  // Its senders, the quote board's and the depth panes' menus, send the symbol as wide text.
  const CString symbol(wParam != 0 ? reinterpret_cast<const char16_t*>(wParam) : u"");
  OpenKChartPane(symbol, static_cast<int>(lParam), true);
  return 0;
}

// The caller's chart type and key, for a chart pane that the caller finds again by its key.
struct AdvKChartKey {
  int chart_type;
  // The key is narrow text, while the symbol travels as wide text in the other message parameter.
  const char* key;
};

LRESULT CMainFrame::OnOpenAdvKChartByKey(WPARAM wParam, LPARAM lParam) {
  const auto* request = reinterpret_cast<const AdvKChartKey*>(lParam);
  if (request == nullptr) return 0;
  const CString symbol(wParam != 0 ? reinterpret_cast<const WCHAR*>(wParam) : u"");
  // An existing pane for the key is tried first. When there is none, a new chart is opened and
  // registered under the key, so that the next request with it finds that pane; if no pane could
  // be opened, nothing is registered.
  if (KChartX::ShowLastAdvKChartPane(request->key, symbol, request->chart_type)) return 0;
  if (CDockablePane* pane = OpenKChartPane(symbol, request->chart_type, true)) {
    KChartX::AddAdvKChartPane(request->key, pane);
  }
  return 0;
}

LRESULT CMainFrame::OnOpenDepthOrder(WPARAM wParam, LPARAM) {
  const CString symbol(wParam != 0 ? reinterpret_cast<const WCHAR*>(wParam) : u"");
  // An order pane needs a symbol, so without one nothing is opened; the chart messages, by
  // contrast, open an empty pane.
  if (symbol.IsEmpty()) return 1;
  const PaneClassHooks& kind = ModuleHooks().panes.depth_order;
  const torvi::PaneRange& range = torvi::kDepthOrderPanes;
  CBasePane* pane = CreatePaneByClass(kind.runtime_class, range.first_id, range.last_id, range.text_id, range.icon);
  if (pane != nullptr && kind.set_text) kind.set_text(*pane, symbol);
  return 1;
}

LRESULT CMainFrame::OnOpenLadderOrder(WPARAM wParam, LPARAM) {
  const CString symbol(wParam != 0 ? reinterpret_cast<const WCHAR*>(wParam) : u"");
  if (symbol.IsEmpty()) return 1;
  const PaneClassHooks& kind = ModuleHooks().panes.ladder_order;
  const torvi::PaneRange& range = torvi::kLadderOrderPanes;
  CBasePane* pane =
      CreatePaneByClass(kind.runtime_class, range.first_id, range.last_id, torvi::cmd::kLadderOrder, range.icon);
  if (pane != nullptr && kind.set_text) kind.set_text(*pane, symbol);
  return 1;
}

LRESULT CMainFrame::OnShowAvailableReport(WPARAM, LPARAM) {
  OnShowPane(torvi::cmd::kAvailableReports);
  return 0;
}

LRESULT CMainFrame::OnOpenTickChart(WPARAM wParam, LPARAM) {
  OpenTickChartPane(CString(wParam != 0 ? reinterpret_cast<const WCHAR*>(wParam) : u""));
  return 0;
}

LRESULT CMainFrame::OnOpenTickData(WPARAM wParam, LPARAM) {
  const torvi::PaneRange& range = torvi::kTickDataPanes;
  CBasePane* pane =
      CreatePaneByClass(ModuleHooks().panes.tick_data.runtime_class, range.first_id, range.last_id, range.text_id, 27);
  // The symbol parameter is passed on as it came. SendMessage returns after the pane has handled
  // it, so the sender's text is still valid at that time.
  if (pane != nullptr) pane->SendMessage(WM_SET_TICK_SYMBOL, wParam, 0);
  return 0;
}

LRESULT CMainFrame::OnOpenPriceDepth(WPARAM wParam, LPARAM) {
  constexpr UINT kPriceDepthId = torvi::cmd::kPriceDepth;
  const PaneClassHooks& kind = ModuleHooks().panes.price_depth;
  const CString symbol(wParam != 0 ? reinterpret_cast<const WCHAR*>(wParam) : u"");
  auto* pane = DYNAMIC_DOWNCAST(CDockablePane, FindPaneByID(kPriceDepthId));
  if (pane != nullptr) {
    // A visible pane is brought forward; a hidden one is not shown, but still receives the new
    // symbol at the end.
    if (pane->GetSafeHwnd() && pane->IsVisible()) {
      if (pane->IsMDITabbed()) {
        auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, pane->GetParent());
        if (child == nullptr) return 0;
        child->ActivateFrame(-1);
      } else {
        BringPaneForward(pane);
      }
    }
  } else {
    // There is one price depth pane, under the command's number as its control ID. It may be a
    // pane dialog or a dockable pane, depending on what the library makes, and any other object is
    // deleted.
    CObject* object = MakePaneObject(kind);
    if (object == nullptr) return 0;
    if (auto* dialog = DYNAMIC_DOWNCAST(CRCPaneDialog, object)) {
      if (!CreatePaneDialogWindow(dialog, kPriceDepthId)) {
        if (dialog->GetSafeHwnd()) {
          dialog->DestroyWindow();
        } else {
          delete dialog;
        }
        return 0;
      }
      pane = dialog;
    } else if (auto* dockable = DYNAMIC_DOWNCAST(CRCDockablePane, object)) {
      const CString caption = torvi::CaptionOf(torvi::LanguageText(torvi::PaneTitleTextId(kPriceDepthId)), false);
      if (!dockable->Create(caption, this, kDockablePaneRect, TRUE, kPriceDepthId, kDockablePaneStyle,
                            kDockablePaneTabStyle, kDockablePaneBarStyle)) {
        if (dockable->GetSafeHwnd()) {
          dockable->DestroyWindow();
        } else {
          delete dockable;
        }
        return 0;
      }
      SetPaneIcon(*dockable, CreatePaneIcon(kPriceDepthId));
      pane = dockable;
    } else {
      delete object;
      return 0;
    }
    FloatPaneAtDefaultRect(pane);
    if (m_bMDIMode) {
      pane->ConvertToTabbedDocument(TRUE);
    } else {
      ShowPane(pane, TRUE, FALSE, TRUE);
    }
    UpdateOpenedWindowMenu();
  }
  // Both paths arrive here with a pane that exists, so the symbol is set on a reused pane and a
  // new one alike, even when it is empty.
  if (kind.set_text) kind.set_text(*pane, symbol);
  return 1;
}

LRESULT CMainFrame::OnSelectBalanceTab(WPARAM wParam, LPARAM) {
  OnShowPane(torvi::cmd::kAccountBalance);
  const PaneClassHooks& kind = ModuleHooks().panes.account_balance;
  // OnShowPane has finished by now, so a pane it has just created is already in the list. The
  // result is still null when creation failed or the library gives no class.
  CDockablePane* pane = GetLastPaneOfClass(kind.runtime_class);
  if (pane != nullptr && kind.select_tab) kind.select_tab(*pane, static_cast<int>(wParam));
  return 0;
}

LRESULT CMainFrame::OnSelectDeltaTab(WPARAM wParam, LPARAM) {
  OnShowPane(torvi::cmd::kAccountDelta);
  const PaneClassHooks& kind = ModuleHooks().panes.account_delta;
  CDockablePane* pane = GetLastPaneOfClass(kind.runtime_class);
  if (pane != nullptr && kind.select_tab) kind.select_tab(*pane, static_cast<int>(wParam));
  return 0;
}

LRESULT CMainFrame::OnOpenFundTransfer(WPARAM, LPARAM) {
  OnShowPane(torvi::cmd::kFundTransfer);
  return 0;
}

LRESULT CMainFrame::OnOpenAeMessage(WPARAM, LPARAM) {
  OnShowPane(torvi::cmd::kAeMessage);
  const PaneClassHooks& kind = ModuleHooks().panes.ae_message;
  CWnd* pane = FindPaneByID(torvi::cmd::kAeMessage);
  // The class is checked before set_text is called, since the pane was found by its ID alone and
  // the hook expects a pane of its own library's class.
  if (pane != nullptr && kind.runtime_class != nullptr && pane->IsKindOf(kind.runtime_class) && kind.set_text) {
    kind.set_text(*pane,
                  CString(win32::MultiByteToWide(CCommData::GetInstance()->GetCurSelAccountID(), CP_ACP).c_str()));
  }
  return 0;
}

LRESULT CMainFrame::OnOpenUserDetail(WPARAM, LPARAM) {
  ShowUserMasterDetail();
  return 0;
}

LRESULT CMainFrame::OnGetPanesOfClass(WPARAM wParam, LPARAM lParam) {
  auto* out = reinterpret_cast<std::vector<CDockablePane*>*>(wParam);
  if (out == nullptr) return 0;
  // The panes are appended, so whatever the sender already had in its vector stays there.
  for (CDockablePane* pane : GetPanesOfClass(reinterpret_cast<CRuntimeClass*>(lParam))) out->push_back(pane);
  return 0;
}

LRESULT CMainFrame::OnGetLastPaneOfClass(WPARAM wParam, LPARAM lParam) {
  auto** out = reinterpret_cast<CDockablePane**>(wParam);
  if (out == nullptr) return 0;
  // The sender's pointer is left as it was when there is no such pane, so the sender has to set it
  // to null beforehand.
  if (CDockablePane* pane = GetLastPaneOfClass(reinterpret_cast<CRuntimeClass*>(lParam))) *out = pane;
  return 0;
}

LRESULT CMainFrame::OnChangeClientAccount(WPARAM wParam, LPARAM lParam) {
  const TorviPaneClasses& panes = ModuleHooks().panes;
  for (CDockablePane* pane : GetVisibleRcPanes()) {
    // A library that is not present leaves its class null, and IsKindOf must not be called with
    // that.
    const bool quote =
        (panes.market_price.runtime_class != nullptr && pane->IsKindOf(panes.market_price.runtime_class)) ||
        (panes.options_price.runtime_class != nullptr && pane->IsKindOf(panes.options_price.runtime_class));
    if (quote) pane->SendMessage(WM_CHANGE_CLIENT_ACCOUNT, wParam, lParam);
  }
  const auto* account = reinterpret_cast<const CString*>(wParam);
  // A null account pointer is passed on to the depth hook as an empty account.
  if (const auto& change = ModuleHooks().change_depth_account) change(account != nullptr ? *account : CString());
  // An LPARAM of 1 leaves the order panes out; the quote panes and the depth hook have been told
  // by then in either case.
  if (lParam != 1) {
    AdvanceOrderModule::OrderPaneList& order_panes = OrderModule().GetAdvDlgList();
    std::vector<HWND> windows;
    for (POSITION pos = order_panes.GetHeadPosition(); pos != nullptr;) {
      CDockablePane* pane = order_panes.GetNext(pos);
      if (pane != nullptr && pane->GetSafeHwnd()) windows.push_back(pane->GetSafeHwnd());
    }
    // A pane may leave the list while it handles the change.
    for (HWND window : windows) {
      // The handle is checked just before each send, since handling the change in one pane may
      // have closed another.
      if (::IsWindow(window)) ::SendMessageW(window, WM_CHANGE_CLIENT_ACCOUNT, wParam, lParam);
    }
  }
  return 0;
}

LRESULT CMainFrame::OnReshowAccountPane(WPARAM, LPARAM lParam) {
  if (m_pClientAccountPane == nullptr || !m_pClientAccountPane->GetSafeHwnd()) return 1;
  const TorviModuleHooks& hooks = ModuleHooks();
  if (hooks.account_document_window) {
    if (auto* document = DYNAMIC_DOWNCAST(CFrameWnd, hooks.account_document_window(*m_pClientAccountPane))) {
      document->RecalcLayout(TRUE);
    }
  }
  // Without the hook the pane counts as visible. A state of 0 ends the method with 1, the same
  // answer as for a missing pane, and leaves the pane hidden.
  const int visible = hooks.account_pane_visible_state ? hooks.account_pane_visible_state(*m_pClientAccountPane) : 1;
  if (visible == 0) return 1;
  // A pane the restored desk shows already keeps its place in the stack: activated, its
  // floating frame would rise over the windows that stood above it.
  const bool shown = m_pClientAccountPane->IsVisible() != FALSE;
  // The right is passed as the show flag, so for a user without it this call hides the pane
  // instead of showing it.
  m_pClientAccountPane->ShowPane(CMaster().HasRight17(), FALSE, shown ? FALSE : TRUE);
  if (lParam != 0) m_pClientAccountPane->SetFocus();
  return 0;
}
