/*
 * Runs a dockable price ladder that places, cancels and moves orders through clicks, drags and key
 * shortcuts. A symbol from the picker, the combo box or the saved state goes through SetSymbol,
 * which clears the pane, requests the stored settings and subscribes. Once the price column is
 * built, a posted message starts one-shot timers that centre the list and open the bound ticket
 * and chart. Order gestures first read the controls into members, then hand an OrderContext to
 * m_pEntry or the price and quantity to m_pAmend. The settings are read and replaced as whole
 * copies under m_SettingsLock, and position updates from the model's thread reach the window by a
 * posted message.
 */
#include "depth_ladder/ladder_order_dock_pane.h"

#include <cfloat>
#include <chrono>
#include <cstring>
#include <ctime>

#include <boost/pointer_cast.hpp>

#include "common_api/comm_data.h"
#include "common_api/i_master.h"
#include "common_api/position_mode.h"
#include "config_store/config_data.h"
#include "depth_ladder/depth_ladder_exports.h"
#include "depth_ladder/depth_records.h"
#include "depth_ladder/ladder_market_data.h"
#include "depth_ladder/ladder_order_amend.h"
#include "depth_ladder/ladder_order_book.h"
#include "depth_ladder/ladder_order_entry.h"
#include "depth_ladder/ladder_order_list.h"
#include "depth_ladder/ladder_order_setting_dlg.h"
#include "depth_ladder/ladder_price_column.h"
#include "depth_ladder/symbol_subscriber.h"
#include "ladder_pane/ladder_pane_ids.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "module/depth_ladder_strings.h"
#include "module/pane_choices.h"
#include "order_panes/order_pane_shared.h"
#include "order_ticket/order_ticket_exports.h"
#include "order_ticket/price_text.h"
#include "shared_controls/sel_symbol.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/symbol_system_replies.h"
#include "ui/panes/pane_state_key.h"
#include "ui/panes/popup_frames.h"
#include "win32/commctrl.h"
#include "win32/input.h"
#include "win32/thread.h"
#include "win32/time_ticks.h"

using namespace ladder_ids;
using depth_ladder::LoadLadderString;
using order_panes::NarrowText;
using order_panes::WideText;

namespace {

// The date and a tick count as plain numbers, without separators.
std::string MakeBindKey() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // Month and day are not padded: 5 March 2024 with a tick count of 123456 gives "202435123456".
  // The text serves as an identifier and cannot be parsed back into a date.
  return std::to_string(utc.tm_year + 1900) + std::to_string(utc.tm_mon + 1) + std::to_string(utc.tm_mday) +
         std::to_string(GetTickCount64());
}

// The host's record of message 3259.
struct BoundKChartRequest {
  // The record crosses a window message as a raw pointer, so the order, types and sizes of these
  // fields must match what the receiver reads.
  int chart_type;
  // Holds at most 99 characters and the closing zero.
  char key[100];
};

}  // namespace

// The 3 is the schema number written with serialized objects. VERSIONABLE_SCHEMA lets a Serialize
// override look at an older number instead of having the archive reject it.
IMPLEMENT_SERIAL(CLadderOrderDockPane, CPriceLadderPaneBase, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CLadderOrderDockPane, CPriceLadderPaneBase)
  ON_MESSAGE(WM_INITDIALOG, &CLadderOrderDockPane::OnInitDialogMessage)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_WM_NCDESTROY()
  ON_WM_SETFOCUS()
  ON_NOTIFY(LVN_GETDISPINFOW, kList, &CLadderOrderDockPane::OnLvnGetdispinfoList1)
  ON_BN_CLICKED(kSymbolButton, &CLadderOrderDockPane::OnClickedSymbol)
  ON_CBN_SELENDOK(kSymbolCombo, &CLadderOrderDockPane::OnSelComboSymbol)
  ON_CBN_CLOSEUP(kSymbolCombo, &CLadderOrderDockPane::OnCloseupComboSymbol)
  ON_CBN_SETFOCUS(kSymbolCombo, &CLadderOrderDockPane::OnEnSetfocusSymbolEdit)
  ON_CBN_KILLFOCUS(kSymbolCombo, &CLadderOrderDockPane::OnEnKillfocusSymbolEdit)
  ON_CBN_SELENDCANCEL(kSymbolCombo, &CLadderOrderDockPane::OnSelEndCancelComboSymbol)
  ON_CBN_EDITCHANGE(kSymbolCombo, &CLadderOrderDockPane::OnEditChangeComboSymbol)
  ON_EN_SETFOCUS(kQtyEdit, &CLadderOrderDockPane::OnEnSetfocusQtyEdit)
  ON_EN_KILLFOCUS(kQtyEdit, &CLadderOrderDockPane::OnEnKillfocusQtyEdit)
  ON_BN_CLICKED(kHighButton, &CLadderOrderDockPane::OnBnClickedButtonHigh)
  ON_BN_CLICKED(kLowButton, &CLadderOrderDockPane::OnBnClickedButtonLow)
  ON_BN_CLICKED(kOpenButton, &CLadderOrderDockPane::OnBnClickedButtonOpen)
  ON_BN_CLICKED(kPCloseButton, &CLadderOrderDockPane::OnBnClickedButtonPClose)
  ON_BN_CLICKED(kCenterButton, &CLadderOrderDockPane::OnBnClickedButtonCenter)
  ON_BN_CLICKED(kCenterCheck, &CLadderOrderDockPane::OnClickCheckCenter)
  ON_BN_CLICKED(kFreeze, &CLadderOrderDockPane::OnClickCheckFreeze)
  ON_BN_CLICKED(kMarketBuy, &CLadderOrderDockPane::OnClickedMarketBuy)
  ON_BN_CLICKED(kMarketSell, &CLadderOrderDockPane::OnClickedMarketSell)
  ON_BN_CLICKED(kMarketCloseAll, &CLadderOrderDockPane::OnClickedMarketCloseAll)
  ON_BN_CLICKED(kCancelAll, &CLadderOrderDockPane::OnBnClickedButtonCancelAll)
  ON_BN_CLICKED(kCancelBid, &CLadderOrderDockPane::OnBnClickedButtonCancelBid)
  ON_BN_CLICKED(kCancelAsk, &CLadderOrderDockPane::OnBnClickedButtonCancelAsk)
  ON_BN_CLICKED(kQtyButton1, &CLadderOrderDockPane::OnBnClickedButtonQty1)
  ON_BN_CLICKED(kQtyButton1 + 1, &CLadderOrderDockPane::OnBnClickedButtonQty2)
  ON_BN_CLICKED(kQtyButton1 + 2, &CLadderOrderDockPane::OnBnClickedButtonQty3)
  ON_BN_CLICKED(kQtyButton4, &CLadderOrderDockPane::OnBnClickedButtonQty4)
  ON_BN_CLICKED(kQtyClear, &CLadderOrderDockPane::OnBnClickedButtonClearQty)
  ON_BN_CLICKED(kSetting, &CLadderOrderDockPane::OnBnClickedButtonSetting)
  ON_BN_CLICKED(kConfirm, &CLadderOrderDockPane::OnClickCheckConfirm)
  ON_BN_CLICKED(kTPlus1, &CLadderOrderDockPane::OnClickCheckTPlus1)
  ON_BN_CLICKED(kBullBearCheck, &CLadderOrderDockPane::OnClickedBullBearOrder)
  ON_NOTIFY(UDN_DELTAPOS, kQtySpin, &CLadderOrderDockPane::OnDeltaposSpinQty)
  ON_NOTIFY(NM_CLICK, kList, &CLadderOrderDockPane::OnNMClickList)
  ON_NOTIFY(NM_RCLICK, kList, &CLadderOrderDockPane::OnNMRClickList)
  ON_NOTIFY(NM_DBLCLK, kList, &CLadderOrderDockPane::OnDoubleClickList)
  ON_MESSAGE(kWmColumnBuilt, &CLadderOrderDockPane::OnColumnBuilt)
  ON_MESSAGE(kWmRefreshList, &CLadderOrderDockPane::OnRefreshList)
  ON_MESSAGE(kWmRepaintRow, &CLadderOrderDockPane::OnRepaintRow)
  ON_MESSAGE(kWmPositionChanged, &CLadderOrderDockPane::OnPositionChanged)
END_MESSAGE_MAP()

CLadderOrderDockPane::CLadderOrderDockPane()
    : CPriceLadderPaneBase(
          std::make_unique<CLadderOrderList>(),
          {kList, kTPlus1, kConfirm, kWmColumnBuilt, kWmRefreshList, kWmRepaintRow, "price-update", "refresh",
           RUNTIME_CLASS(CPopupPaneCaptionV2FrameWnd), "The ladder's closing steps failed"}),
      m_strBindKey(MakeBindKey()) {
  // The confirmation opens around the middle of the pane as it lies on the screen at that moment:
  // with left 100 and right 500 the x passed is 300.
  m_pEntry->confirm_trigger_order = [this](tagTRIGGER_ORDER_REQUESTCREATE* record) {
    CRect rect;
    GetWindowRect(&rect);
    return TriggerOrderConfirmDlg(record, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2) != 0;
  };
  // The position model calls back on its thread; the text is made on the UI thread.
  depth_ladder::PositionModel().AddCallBackUpdatePos(this, [this](CPositionMode::Positions& positions) {
    // Nothing from the positions travels with the message. The handler looks the value up again,
    // so several updates in a row end with the latest one. The handle test covers updates that
    // come before the window exists.
    if (!m_strSymbol.empty() && !positions.empty() && GetSafeHwnd() != nullptr) PostMessage(kWmPositionChanged, 0, 0);
  });
}

// The callback registered in the constructor captures this, so it has to be taken out of the model
// before the object goes away.
CLadderOrderDockPane::~CLadderOrderDockPane() { depth_ladder::PositionModel().RemoveCallBackUpdatePos(this); }

// The static_cast holds because the constructor hands the base a CLadderOrderList. Changing the
// list type there means changing it here too.
CLadderOrderList* CLadderOrderDockPane::GetList() const { return static_cast<CLadderOrderList*>(m_pList.get()); }

// The quantity is exchanged apart from these controls, in ExchangeOrderQty.
void CLadderOrderDockPane::DoDataExchange(CDataExchange* pDX) {
  CPriceLadderPaneBase::DoDataExchange(pDX);
  DDX_Control(pDX, kSymbolCombo, m_ComboSymbol);
  DDX_Check(pDX, kCenterCheck, m_nCenter);
  DDX_Check(pDX, kBullBearCheck, m_nBullBear);
  DDX_Check(pDX, kFreeze, m_nFreeze);
}

void CLadderOrderDockPane::ExchangeOrderQty(CDataExchange* pDX) { DDX_Text(pDX, kQtyEdit, m_nOrderQty); }

// The order matters here. UpdateData(FALSE) runs the DDX_Control that ties m_ComboSymbol to its
// window, and InitComboSymbol does nothing while that window is missing. The list is set up and
// the pane cleared before the workers start.
LRESULT CLadderOrderDockPane::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  m_dwUiThread = GetCurrentThreadId();
  UpdateData(FALSE);
  // OnDeltaposSpinQty reads this range back from the control, so the limits for the arrows are set
  // here alone.
  SendDlgItemMessage(kQtySpin, UDM_SETRANGE32, 0, 999);
  // The four buttons show quantities from the settings and the position field shows text built in
  // SetPositionText, so none of them has a fixed caption to translate.
  for (UINT id : {kQtyButton1, kQtyButton1 + 1, kQtyButton1 + 2, kQtyButton4}) AddExceptIDForLang(id);
  AddExceptIDForLang(kPositionEdit);
  SetPushButtonText();
  InitListCtrl();
  OnClearAll();
  InitComboSymbol();
  StartWorkers();
  SetLang(CConfigData::GetInstance()->GetLangue());
  RegisterOrderPush();
  depth_ladder::PositionModel().RegByAccID(m_strPushAccount);
  // Type 0 greys the box out. The two handlers that flip the choice act on type 1, and so does the
  // order path in OnNMClickList.
  if (CCommData::GetInstance()->GetBullBearType() == 0) {
    if (CWnd* box = GetDlgItem(kBullBearCheck)) box->EnableWindow(FALSE);
  }
  return TRUE;
}

void CLadderOrderDockPane::InitComboSymbol() {
  // Without an attached window the messages below would have no target.
  if (m_ComboSymbol.GetSafeHwnd() == nullptr) return;
  m_ComboSymbol.SendMessage(CB_RESETCONTENT, 0, 0);
  m_ComboSymbol.SetMaxSymbolListCount(20);
  m_ComboSymbol.FilterOutOptions(true);
  m_ComboSymbol.SetMode(1);
}

// Returns a copy made under the lock, so a caller works on one consistent set even if SetSettings
// runs meanwhile. No reference to m_Settings leaves the lock.
LadderSettings CLadderOrderDockPane::GetSettings() const {
  std::lock_guard<std::mutex> hold(m_SettingsLock);
  return m_Settings;
}

void CLadderOrderDockPane::SetSettings(const LadderSettings& settings) {
  {
    // The lock ends with this block on purpose: SetPushButtonText calls GetSettings, which takes
    // the same non-recursive mutex and would deadlock if it were still held.
    std::lock_guard<std::mutex> hold(m_SettingsLock);
    m_Settings = settings;
  }
  m_pColumn->SetFreezeLimit(settings.FreezeLimit);
  // Settings may be set before the window exists; the captions are then filled in by
  // OnInitDialogMessage.
  if (GetSafeHwnd() != nullptr) SetPushButtonText();
}

// Loads a symbol into the pane. Null or empty text is ignored and the current ladder stays, which
// is why callers can pass trimmed box text without testing it. Loading the symbol that is already
// shown is allowed and serves as a rebuild after a freeze change.
void CLadderOrderDockPane::SetSymbol(LPCWSTR symbol_text) {
  if (symbol_text == nullptr || symbol_text[0] == 0) return;
  const CString symbol_wide(symbol_text);
  // Comes first because the settings request and the position text below work from m_strSymbol,
  // not from the argument.
  const CString title = TakeSymbol(symbol_wide, kPaneName);
  FollowDepthFeeds();
  // This also blanks the position to its bare label, so the new position has to be written after
  // it.
  OnClearAll();
  LoadSettingFromServer();
  SubscribeSymbol();
  // The list is virtual: it gets a row count and asks for the texts through LVN_GETDISPINFO. The
  // flag keeps this call from repainting all visible rows; OnColumnBuilt invalidates the list when
  // the prices are ready.
  if (m_pList->GetSafeHwnd() != nullptr) m_pList->SetItemCountEx(m_pColumn->GetListItemCount(), LVSICF_NOINVALIDATEALL);
  SetTitle(title);
  SetWindowText(title);
  m_ComboSymbol.SetWindowText(symbol_wide);
  SetPositionText(m_strSymbol);
  if (CWnd* frame = CCommData::GetInstance()->GetMainWnd()) {
    if (frame->GetSafeHwnd() != nullptr) frame->SendMessage(kWmMainFrameMenu, kOpenedWindowsMenu, 0);
  }
  // Last, so that the focus ends in the list after the title, the box and the main frame have been
  // updated.
  FocusList();
}

// The empty symbol makes SetPositionText show the label without a number.
void CLadderOrderDockPane::OnClearAll() {
  CPriceLadderPaneBase::OnClearAll();
  SetPositionText(std::string());
}

// Scrolls the list to the best ask and bid. through_freeze overrides a frozen column, but a mouse
// button held on the list stops the scroll in either case, so rows do not move under a click or
// drag. by_itself marks a call from a timer or refresh rather than from the user.
void CLadderOrderDockPane::Centre(bool through_freeze, bool by_itself) {
  if ((m_pColumn->IsFreeze() && !through_freeze) || GetList()->IsButtonHeld()) return;
  ScrollToPosInListCtrl(m_pColumn->BestAsk().load(), m_pColumn->BestBid().load());
  // While the user types a symbol or quantity, the list still scrolls but the focus stays in the
  // edit box.
  if (m_bSymbolEditFocus.load() || m_bQtyEditFocus.load()) return;
  // A centring that starts by itself takes the focus only when this pane already holds it;
  // otherwise a background ladder would pull the keyboard away from another window.
  if (!by_itself || order_panes::HoldsFocus(*this)) FocusList();
}

std::string CLadderOrderDockPane::GetCurrentSymbol() const { return m_pMarket->GetCurrentSymbol(); }

// Workers' messages ---------------------------------------------------------------------------

CPositionMode& CLadderOrderDockPane::PositionModel() { return depth_ladder::PositionModel(); }

LRESULT CLadderOrderDockPane::OnRefreshList(WPARAM, LPARAM) {
  // RefreshList runs whether or not centring is on; the list is centred only if it returned true
  // and the box is checked. A frozen column stays put, since through_freeze is false.
  if (RefreshList() && m_nCenter != 0) Centre(false, true);
  return 0;
}

LRESULT CLadderOrderDockPane::OnColumnBuilt(WPARAM, LPARAM) {
  // A column that is being stopped may still have this message in the queue; starting timers for
  // it would act on a ladder that is going away.
  if (m_pColumn->IsStopping()) return 0;
  SetTimer(kDirtyTimer, 500, nullptr);
  // The wait is 1000 ms for a normal load and 3000 ms after LoadState, which sets m_nRestoreDelay
  // to 2000. Setting a running timer again restarts its wait, so two builds in quick succession
  // lead to one centring.
  SetTimer(kCentreTimer, 1000 + m_nRestoreDelay, nullptr);
  if (m_pList->GetSafeHwnd() != nullptr) m_pList->Invalidate(FALSE);
  return 0;
}

LRESULT CLadderOrderDockPane::OnPositionChanged(WPARAM, LPARAM) {
  // The symbol may have changed between the post and this call, so the text is made for the one
  // loaded now.
  if (!m_strSymbol.empty()) SetPositionText(m_strSymbol);
  return 0;
}

// Writes the label followed by the formatted position, or the label alone for an empty symbol.
// OnClickedMarketCloseAll reads this very text back together with the label, so a change of layout
// here affects closing positions.
void CLadderOrderDockPane::SetPositionText(const std::string& symbol) {
  CString text = LoadLadderString(kPositionLabel);
  if (!symbol.empty()) {
    text +=
        CString(FormatIntegerToString(depth_ladder::PositionModel().GetPositionValue(symbol.c_str()), true).c_str());
  }
  if (GetSafeHwnd() != nullptr) SetDlgItemText(kPositionEdit, text);
}

// Timers ---------------------------------------------------------------------------

void CLadderOrderDockPane::OnTimer(UINT_PTR nIDEvent) {
  // The three timers are one-shot: a Windows timer repeats until killed, so each case kills its
  // own.
  switch (nIDEvent) {
    case kCentreTimer: {
      // Killed before the work below, which opens windows and sends messages and could otherwise
      // be entered again by the next tick.
      KillTimer(kCentreTimer);
      // Passes through the freeze, because a newly built frozen column still has to be brought
      // into view once.
      Centre(true, true);
      m_bLayoutSwitch = true;
      ListCtrLayout();
      const LadderSettings settings = GetSettings();
      if (settings.BindAdvOrder != 0) {
        ShowOrderTicket(m_pMarket->GetLast(), false, settings.StopLimitTriggerPrice, m_nOrderQty,
                        settings.StopLimitToler);
      }
      // The longer wait applies to the first build after a restore; later symbols use the plain
      // 1000 ms.
      m_nRestoreDelay = 0;
      // The chart gets the same m_strBindKey that ShowOrderTicket gives the ticket, so both carry
      // one key for this pane.
      if (settings.BindAdvKChart != 0) {
        CWinThread* thread = AfxGetThread();
        CWnd* main = thread != nullptr ? thread->GetMainWnd() : nullptr;
        if (main != nullptr && main->GetSafeHwnd() != nullptr) {
          // The braces fill the key with zeros, and the copy below leaves the last byte untouched.
          BoundKChartRequest request{1, {}};
          // The key always ends within the record.
          std::strncpy(request.key, m_strBindKey.c_str(), sizeof(request.key) - 1);
          const CString symbol = WideText(m_strSymbol);
          // Both pointers refer to locals. SendMessage returns after the receiver has handled the
          // message, so they stay valid for it; a posted message would find them gone.
          main->SendMessage(kWmBoundKChart, reinterpret_cast<WPARAM>(symbol.GetString()),
                            reinterpret_cast<LPARAM>(&request));
        }
      }
      break;
    }
    case kDirtyTimer:
      m_pMarket->SetDirty();
      KillTimer(kDirtyTimer);
      break;
    case kFreezeLimitTimer:
      KillTimer(kFreezeLimitTimer);
      // Started by ProcessLoadSettingFromServer when the stored limit differs from the one in use.
      OnSetNewFreezeLimit();
      break;
    default:
      break;
  }
}

// Symbol controls -------------------------------------------------------------------------------

void CLadderOrderDockPane::OnClickedSymbol() {
  UpdateData(TRUE);
  CRect rect;
  if (CWnd* button = GetDlgItem(kSymbolButton)) button->GetWindowRect(&rect);
  // The picker is placed at the lower right corner of the symbol button.
  CSelSymbol dialog(this, CPoint(rect.right, rect.bottom));
  if (dialog.DoModal() == IDOK) {
    CString symbol = dialog.GetSymbolStr();
    symbol.Trim();
    SetSymbol(symbol.GetString());
  }
}

void CLadderOrderDockPane::OnSelComboSymbol() {
  const int selected = m_ComboSymbol.GetCurSel();
  // A negative index means that no entry is selected.
  if (selected < 0) return;
  CString symbol;
  m_ComboSymbol.GetLBText(selected, symbol);
  symbol.Trim();
  m_ComboSymbol.SetFocus();
  SetSymbol(symbol.GetString());
}

// Handles the list closing with text in the box. Empty text puts the loaded symbol back; other
// text is loaded only if the symbol database knows it, so a half-typed symbol leaves the ladder as
// it is.
void CLadderOrderDockPane::OnCloseupComboSymbol() {
  if (m_bLoadingTypedSymbol) return;
  CString text;
  m_ComboSymbol.GetWindowText(text);
  text.Trim();
  if (text.IsEmpty()) {
    m_ComboSymbol.SetWindowText(WideText(m_strSymbol));
    return;
  }
  m_ComboSymbol.SetFocus();
  if (CCommData::GetInstance()->GetSymboldetailDB(NarrowText(text).c_str())) SetSymbol(text.GetString());
}

// Sees keys before the focused control does. Enter in the symbol box loads the text, and the Ctrl
// and Shift shortcuts work wherever the focus is within the pane. A handled key is consumed, so
// Ctrl+C centres the ladder even from an edit box.
BOOL CLadderOrderDockPane::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && m_ComboSymbol.GetSafeHwnd() != nullptr) {
    // The typing happens in the box's own edit, a child of the box.
    const HWND focus = ::GetFocus();
    if (focus != nullptr &&
        (focus == m_ComboSymbol.GetSafeHwnd() || ::GetParent(focus) == m_ComboSymbol.GetSafeHwnd())) {
      CString text;
      m_ComboSymbol.GetWindowText(text);
      text.Trim();
      // The open list closes here, or when the loaded ladder takes the focus: its close-up
      // must not load the text a second time.
      m_bLoadingTypedSymbol = true;
      if (m_ComboSymbol.GetDroppedState()) m_ComboSymbol.ShowDropDown(FALSE);
      SetSymbol(text.GetString());
      m_bLoadingTypedSymbol = false;
      // Consuming Enter keeps the dialog from treating it as a press of its default button.
      return TRUE;
    }
  }
  if (pMsg->message == WM_KEYDOWN) {
    // Ctrl is tested first and rules Shift out: Ctrl+Shift+1 takes the Ctrl action, and a key
    // unknown to HandleCtrlKey is not offered to HandleShiftKey.
    if (IsCtrlPressed()) {
      if (HandleCtrlKey(pMsg->wParam)) return TRUE;
    } else if (IsShiftPressed()) {
      if (HandleShiftKey(pMsg->wParam)) return TRUE;
    }
  }
  return CRCPaneDialog::PreTranslateMessage(pMsg);
}

// Returns true when the key was used, which stops it from being dispatched. Key codes of letters
// are their capitals, so 'A' matches whatever the state of Caps Lock. The order keys run the same
// handlers as the buttons.
bool CLadderOrderDockPane::HandleCtrlKey(WPARAM key) {
  const LadderSettings settings = GetSettings();
  switch (key) {
    case '1':
    case VK_NUMPAD1:
      SetQty(settings.QtyButton1);
      return true;
    case '2':
    case VK_NUMPAD2:
      SetQty(settings.QtyButton2);
      return true;
    case '3':
    case VK_NUMPAD3:
      SetQty(settings.QtyButton3);
      return true;
    case '4':
    case VK_NUMPAD4:
      SetQty(settings.QtyButton4);
      return true;
    case 'A':
      OnBnClickedButtonCancelBid();
      return true;
    case 'C':
      OnBnClickedButtonCenter();
      return true;
    case 'D':
      OnBnClickedButtonCancelAsk();
      return true;
    case 'E':
      OnClickedMarketSell();
      return true;
    case 'Q':
      OnClickedMarketBuy();
      return true;
    case 'S':
      OnBnClickedButtonCancelAll();
      return true;
    case 'W':
      OnClickedMarketCloseAll();
      return true;
    // VK_OEM_3 depends on the keyboard layout; on a US keyboard it is the key left of 1.
    case VK_OEM_3:
    case VK_NUMPAD0:
    case VK_F15:
      OnBnClickedButtonClearQty();
      return true;
    default:
      return false;
  }
}

// No click has changed a check box here, so the methods called must flip the member and the box
// themselves.
bool CLadderOrderDockPane::HandleShiftKey(WPARAM key) {
  switch (key) {
    case '1':
    case VK_NUMPAD1:
      SetBullBearOrder();
      return true;
    case '2':
    case VK_NUMPAD2:
      SetConfirm();
      return true;
    case '3':
    case VK_NUMPAD3:
      OnClickCheckFreeze();
      return true;
    default:
      return false;
  }
}

bool CLadderOrderDockPane::IsAltPressed() { return (GetKeyState(VK_MENU) & 0x8000) != 0; }
// The high bit means the key is down. GetKeyState reports the state as of the message being
// processed, not the live one, so a modifier released just after the key still counts.
bool CLadderOrderDockPane::IsCtrlPressed() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }
bool CLadderOrderDockPane::IsShiftPressed() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

// Centre reads this flag and the quantity one to leave the focus alone while the user is typing.
void CLadderOrderDockPane::OnEnSetfocusSymbolEdit() { m_bSymbolEditFocus.store(true); }

void CLadderOrderDockPane::OnEnKillfocusSymbolEdit() {
  m_bSymbolEditFocus.store(false);
  // Leaving the box empty brings the loaded symbol back.
  OnSelEndCancelComboSymbol();
}

// The list closed without a pick: the focus stays in the box, and so does the typing, which
// the centring must not take away.
void CLadderOrderDockPane::OnSelEndCancelComboSymbol() {
  CString text;
  m_ComboSymbol.GetWindowText(text);
  if (text.IsEmpty()) m_ComboSymbol.SetWindowText(WideText(m_strSymbol));
}

void CLadderOrderDockPane::OnEnSetfocusQtyEdit() { m_bQtyEditFocus.store(true); }
void CLadderOrderDockPane::OnEnKillfocusQtyEdit() { m_bQtyEditFocus.store(false); }

void CLadderOrderDockPane::OnSetFocus(CWnd* pOldWnd) {
  CRCPaneDialog::OnSetFocus(pOldWnd);
  // Focus given to the pane itself is passed to the list.
  FocusList();
}

// Prices and centring -----------------------------------------------------------------------------

void CLadderOrderDockPane::OnBnClickedButtonCenter() { Centre(false, false); }

// force lifts the freeze alone; a held mouse button still blocks the move. As a user action it
// gives the list the focus unless one of the edit boxes has it.
void CLadderOrderDockPane::MoveToCenter(bool force) { Centre(force, false); }

void CLadderOrderDockPane::OnClickCheckCenter() {
  // Brings the box into m_nCenter, which OnRefreshList tests on each refresh.
  UpdateData(TRUE);
  FocusList();
}

// Serves both the click and Shift+3. The new state comes from the member and is written to the
// box, so the two agree either way: from 0, the member becomes 1 and the box is set to 1.
void CLadderOrderDockPane::OnClickCheckFreeze() {
  m_nFreeze = m_nFreeze != 0 ? 0 : 1;
  CheckDlgButton(kFreeze, m_nFreeze);
  // Set before the reload below, so that the ladder is rebuilt under the new state.
  m_pColumn->SetFreeze(m_nFreeze != 0);
  CString text;
  m_ComboSymbol.GetWindowText(text);
  text.Trim();
  SetSymbol(text.GetString());
}

// The limit matters only while the column is frozen; then the symbol is loaded again to rebuild
// the ladder with it.
void CLadderOrderDockPane::OnSetNewFreezeLimit() {
  if (!m_pColumn->IsFreeze()) return;
  CString text;
  m_ComboSymbol.GetWindowText(text);
  text.Trim();
  SetSymbol(text.GetString());
}

// Orders ------------------------------------------------------------------------------------------

LadderOrderContext CLadderOrderDockPane::OrderContext() const {
  // A snapshot for one order. The handlers call UpdateData(TRUE) beforehand, so that control
  // values reach the members first; the quantity is passed beside the context.
  LadderOrderContext context;
  context.symbol = m_strSymbol;
  context.has_details = m_bHasDetails;
  context.hkf = m_bHKF;
  context.t_plus_1 = m_nTPlus1;
  context.confirm = m_nConfirm;
  context.settings = GetSettings();
  return context;
}

void CLadderOrderDockPane::OnClickedMarketBuy() {
  UpdateData(TRUE);
  m_pEntry->MarketBuy(OrderContext(), m_nOrderQty);
}

void CLadderOrderDockPane::OnClickedMarketSell() {
  UpdateData(TRUE);
  m_pEntry->MarketSell(OrderContext(), m_nOrderQty);
}

void CLadderOrderDockPane::OnClickedMarketCloseAll() {
  UpdateData(TRUE);
  CString position;
  // The position is taken as displayed and the label goes along with it, because the field holds
  // both in one text.
  GetDlgItemText(kPositionEdit, position);
  m_pEntry->MarketCloseAll(OrderContext(), m_nOrderQty, std::u16string(position.GetString()),
                           std::u16string(LoadLadderString(kPositionLabel).GetString()));
}

void CLadderOrderDockPane::ShowOrderTicket(double price, bool skip, int, int, int) {
  if (skip) return;
  IMaster* master = DepthLadderModule::GetMaster();
  if (master == nullptr) return;
  const CString account = WideText(CCommData::GetInstance()->GetCurAccountID());
  const CString symbol = WideText(m_strSymbol);
  // m_strBindKey ties the ticket to this pane; the same key returns after a restart if LoadState
  // finds it.
  master->CreateAdvOrderDlg_Binding(account.GetString(), symbol.GetString(), price, m_strBindKey);
}

// Quantity, check boxes and gestures ----------------------------------------------------------------

void CLadderOrderDockPane::ShowQty() {
  // The spin control gets the quantity as well as the edit box, so the next arrow press starts
  // from what is shown.
  SendDlgItemMessage(kQtySpin, UDM_SETPOS32, 0, static_cast<LPARAM>(m_nOrderQty));
  UpdateData(FALSE);
  FocusList();
}

// Applies one quantity button or shortcut. The typed value is read first, so the step works on the
// number on the screen, and QtyAfterStep decides the result.
void CLadderOrderDockPane::SetQty(int step) {
  UpdateData(TRUE);
  m_nOrderQty = order_panes::QtyAfterStep(m_nOrderQty, step);
  ShowQty();
}

void CLadderOrderDockPane::OnBnClickedButtonQty1() { SetQty(GetSettings().QtyButton1); }
void CLadderOrderDockPane::OnBnClickedButtonQty2() { SetQty(GetSettings().QtyButton2); }
void CLadderOrderDockPane::OnBnClickedButtonQty3() { SetQty(GetSettings().QtyButton3); }
void CLadderOrderDockPane::OnBnClickedButtonQty4() { SetQty(GetSettings().QtyButton4); }

void CLadderOrderDockPane::OnBnClickedButtonClearQty() {
  // Also needed when clearing: ShowQty writes the members back to the controls, so changes made in
  // the controls must be read before that.
  UpdateData(TRUE);
  m_nOrderQty = 0;
  ShowQty();
}

// Takes over the arrow step from the control. A nonzero *pResult stops the control from moving by
// itself, and both paths set its position from m_nOrderQty. With an accepted step of 1 from
// quantity 5, the edit box and the spin control both end at 6.
void CLadderOrderDockPane::OnDeltaposSpinQty(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* updown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
  UpdateData(TRUE);
  int low = 0;
  int high = 0;
  SendDlgItemMessage(kQtySpin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
  if (order_panes::TakeSpinStep(low, high, updown->iPos, m_nOrderQty, updown->iDelta)) {
    m_nOrderQty += updown->iDelta;
    UpdateData(FALSE);
    SendDlgItemMessage(kQtySpin, UDM_SETPOS32, 0, static_cast<LPARAM>(m_nOrderQty));
    *pResult = 1;
    return;
  }
  // The step was not taken as it came; the control is put back in line with the quantity.
  SendDlgItemMessage(kQtySpin, UDM_SETPOS32, 0, static_cast<LPARAM>(m_nOrderQty));
  *pResult = 1;
}

void CLadderOrderDockPane::OnClickedBullBearOrder() {
  if (CCommData::GetInstance()->GetBullBearType() == 1) {
    m_nBullBear = m_nBullBear != 0 ? 0 : 1;
    // The member ends up with what the box shows.
    UpdateData(TRUE);
  }
  FocusList();
}

// The keyboard counterpart of the click: the member is flipped first and the box then follows it.
void CLadderOrderDockPane::SetBullBearOrder() {
  if (CCommData::GetInstance()->GetBullBearType() == 1) {
    m_nBullBear = m_nBullBear != 0 ? 0 : 1;
    CheckDlgButton(kBullBearCheck, m_nBullBear);
  }
  FocusList();
}

void CLadderOrderDockPane::SetConfirm() {
  m_nConfirm = m_nConfirm != 0 ? 0 : 1;
  CheckDlgButton(kConfirm, m_nConfirm);
  FocusList();
}

// Turns a click on a cell into an order action. Columns 1 and 9 cancel at the row's price and
// columns 3 and 7 send a limit order; with Ctrl held, a column that has a side sends a trigger
// order instead. For example, a click on column 3 with quantity 2 sends a limit order for 2 at
// that row's price.
void CLadderOrderDockPane::OnNMClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  const int row = activate->iItem;
  const int column = activate->iSubItem;
  *pResult = 0;
  UpdateData(TRUE);
  // With quantity 0 a click does nothing, cancelling included.
  if (m_nOrderQty == 0) return;
  double price = DBL_MAX;
  CString text;
  if (GetSelectedPriceFromListCtrl(row, price, text)) {
    const int side = GetBuySellType(column);
    if ((GetKeyState(VK_CONTROL) & 0x8000) == 0) {
      if (column == 1 || column == 9) {
        m_pAmend->CancelOrderBy(price, std::u16string(text.GetString()), m_nOrderQty, side, m_nConfirm != 0);
      } else if (column == 3 || column == 7) {
        m_pEntry->SendLimitOrderAt(OrderContext(), side, m_nOrderQty, price);
      }
    } else if (side != 0) {
      // The side is nonzero for columns that stand for buying or selling; Ctrl with a click
      // elsewhere has no effect.
      const LadderSettings settings = GetSettings();
      // Bull/bear needs both type 1 and the checked box; all other combinations give a stop-limit
      // order.
      const int type = CCommData::GetInstance()->GetBullBearType() == 1 && m_nBullBear != 0 ? kBullBear : kStopLimit;
      m_pEntry->CallTriggerOrder(OrderContext(), price, side, type, settings.StopLimitTriggerPrice, m_nOrderQty,
                                 settings.StopLimitToler, false);
    }
  }
  FocusList();
}

void CLadderOrderDockPane::OnDoubleClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  *pResult = 0;
  // Column 5 alone opens the ticket, with the price of the row that was double-clicked.
  if (activate->iSubItem != 5) return;
  UpdateData(TRUE);
  double price = DBL_MAX;
  CString text;
  if (GetSelectedPriceFromListCtrl(activate->iItem, price, text)) {
    const LadderSettings settings = GetSettings();
    ShowOrderTicket(price, false, settings.StopLimitTriggerPrice, m_nOrderQty, settings.StopLimitToler);
  }
  FocusList();
}

// Ends a drag on the list. The selected row is where the drag came from and row is where it was
// dropped: with row 12 selected and a drop on row 15, column 2, the prices of rows 12 and 15 go to
// TogglePlacedOrder. A drop on the same row, or outside columns 2 and 8, is ignored.
void CLadderOrderDockPane::DragListCB(int row, int column, int) {
  if (m_pList->GetSafeHwnd() == nullptr) return;
  const int source = m_pList->GetNextItem(-1, LVNI_SELECTED);
  if (source < 0 || source == row) return;
  if (column != 2 && column != 8) return;
  double drop_price = DBL_MAX;
  double source_price = DBL_MAX;
  CString drop_text;
  CString source_text;
  // Both rows must yield a price, or nothing is sent.
  if (!GetSelectedPriceFromListCtrl(row, drop_price, drop_text) ||
      !GetSelectedPriceFromListCtrl(source, source_price, source_text)) {
    return;
  }
  UpdateData(TRUE);
  m_pAmend->TogglePlacedOrder(source_price, std::u16string(source_text.GetString()), drop_price,
                              std::u16string(drop_text.GetString()), GetBuySellType(column), m_nConfirm != 0);
}

// Server-stored settings ----------------------------------------------------------------------------

namespace {

// Passed both when loading and when storing; the two calls must use the same number to address the
// same stored settings.
constexpr int kLadderForm = 2;

}  // namespace

// The doubles compare as the dialog shows them, on their own decimal count (0 is no text).
bool CLadderOrderDockPane::SettingsChanged(const LadderSettings& before, const LadderSettings& after) {
  const auto ints = [](const LadderSettings& s) {
    // Vectors compare element by element. An integer setting missing from this list could be
    // changed in the dialog without being applied or stored.
    return std::vector<int>{s.QtyButton1,     s.QtyButton2,      s.QtyButton3,
                            s.QtyButton4,     s.StopLimitToler,  s.StopLimitTriggerPrice,
                            s.MarketBuyToler, s.MarketSellToler, s.MarketCloseAllToler,
                            s.FreezeLimit,    s.BindAdvOrder,    s.BindAdvKChart};
  };
  if (ints(before) != ints(after)) return true;
  const auto text = [](double value) { return FormatPriceText(value, DecimalCount(value), false, false); };
  return text(before.BullBearStopGain) != text(after.BullBearStopGain) ||
         text(before.BullBearStopLoss) != text(after.BullBearStopLoss) ||
         text(before.BullBearLossGain) != text(after.BullBearLossGain);
}

// Requests the settings stored for the loaded symbol and resets the quantity. The callback holds
// its own copy of the symbol, so it can be compared with m_strSymbol when the reply comes.
void CLadderOrderDockPane::LoadSettingFromServer() {
  // The reply of a symbol that is no longer loaded is dropped: its settings are not this one's.
  order_panes::RequestStoredSettings(this, kLadderForm, m_strSymbol, [this, symbol = m_strSymbol](const CString& text) {
    if (symbol == m_strSymbol) ProcessLoadSettingFromServer(text);
  });
  // A quantity entered for the previous symbol would otherwise apply to the next order on this
  // one. Reloads caused by a freeze change pass here too and clear it as well.
  m_nOrderQty = 0;
  if (GetSafeHwnd() != nullptr) {
    SetDlgItemInt(kQtyEdit, 0);
    SendDlgItemMessage(kQtySpin, UDM_SETPOS32, 0, 0);
  }
}

void CLadderOrderDockPane::ProcessLoadSettingFromServer(const CString& text) {
  const LadderSettings loaded = ParseLadderSettingsText(NarrowText(text));
  // Compared before SetSettings replaces the old limit. The timer leads to a reload if the column
  // is frozen, and that reload requests the settings again; the limits are then equal, so no
  // further timer starts.
  if (loaded.FreezeLimit != GetSettings().FreezeLimit && GetSafeHwnd() != nullptr) {
    SetTimer(kFreezeLimitTimer, 1000, nullptr);
  }
  SetSettings(loaded);
}

void CLadderOrderDockPane::UpdateSettingToServer() {
  // Settings are stored under the symbol, so without one there is nowhere to put them.
  if (m_strSymbol.empty()) return;
  order_panes::StoreSettings(this, kLadderForm, m_strSymbol, LadderSettingsText(GetSettings()),
                             [this](int result) { ProcessUpdateSettingToServer(result); });
}

void CLadderOrderDockPane::ProcessUpdateSettingToServer(int result) {
  // A result of 1 is success; other values bring up the warning. The settings already applied to
  // the pane stay in force.
  if (result != 1) AfxMessageBox(u"Warning: Failed to update Ladder Order setting to server.", MB_OK);
}

// Opens the settings dialog on a copy and applies the result only on OK and only if something
// changed, so confirming an untouched dialog sends nothing to the server.
void CLadderOrderDockPane::OnBnClickedButtonSetting() {
  CLadderOrderSettingDlg dialog(this);
  dialog.SetPriceProperty(m_pColumn->GetDecimals(), m_pColumn->GetTicksPerPoint(), m_pColumn->GetTickSize());
  CRect rect;
  GetWindowRect(&rect);
  const CPoint centre = rect.CenterPoint();
  dialog.SetPosition(CPoint(centre.x + 50, centre.y - 100));
  const LadderSettings before = GetSettings();
  dialog.SetSettings(before);
  if (dialog.DoModal() == IDOK) {
    const LadderSettings chosen = dialog.GetSettings();
    if (SettingsChanged(before, chosen)) {
      // The other choices are kept even when the limit is refused: with 40 in use, entering 5
      // leaves 40, while 10 and 100 are both accepted.
      LadderSettings next = chosen;
      // A freeze limit outside what the column takes keeps the old one.
      if (chosen.FreezeLimit < 10 || chosen.FreezeLimit > 100) next.FreezeLimit = before.FreezeLimit;
      // The order matters: the column gets the new limit and the server the new settings before
      // the reload below requests the stored settings again.
      SetSettings(next);
      UpdateSettingToServer();
      // Tests next rather than chosen, so a refused limit causes no reload.
      if (next.FreezeLimit != before.FreezeLimit) OnSetNewFreezeLimit();
    }
  }
  FocusList();
}

// Language and state ------------------------------------------------------------------------------

void CLadderOrderDockPane::SetPushButtonText() {
  const LadderSettings settings = GetSettings();
  const int steps[4] = {settings.QtyButton1, settings.QtyButton2, settings.QtyButton3, settings.QtyButton4};
  for (int i = 0; i < 4; ++i) {
    CString caption;
    caption.Format(u"%d", steps[i]);
    // Relies on the four button ids being consecutive, with kQtyButton4 equal to kQtyButton1 + 3.
    SetDlgItemText(kQtyButton1 + static_cast<UINT>(i), caption);
  }
}

// Translates the pane, then refits the columns and rebuilds the title, since captions may change
// width. With a symbol loaded the title reads symbol, " -- ", pane name, then the English name in
// brackets if the database has details; otherwise it is the pane name alone.
void CLadderOrderDockPane::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  DoSetLang();
  if (m_pList->GetSafeHwnd() != nullptr) m_pList->FitAllColumns(TRUE);
  const std::string current = GetCurrentSymbol();
  CString title = LoadLadderString(kPaneName);
  if (!current.empty()) {
    title = WideText(current) + u" -- " + title;
    if (const auto details = CCommData::GetInstance()->GetSymboldetailDB(current.c_str())) {
      // strnlen stops at the end of the array, in case the name fills it without a closing zero.
      title += u"(" + WideText(std::string(details->EName, strnlen(details->EName, sizeof(details->EName)))) + u")";
    }
  }
  SetTitle(title);
  m_bLayoutSwitch = true;
  ListCtrLayout();
}

CString CLadderOrderDockPane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  // SaveState and LoadState both get their registry key here, so a changed name would leave
  // earlier saved state unread.
  return widget_panes::PaneStateKeyById(*this, u"LadderOrderPane", lpszProfileName, nIndex, uiID);
}

BOOL CLadderOrderDockPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, FALSE);
  if (registry.CreateKey(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    registry.Write(u"SymbolHistory", WideText(m_pSubscriber->GetSymbol()).GetString());
    const LadderSettings settings = GetSettings();
    // The key is stored only if a ticket or chart is bound to the pane; without one there is no
    // window to match after a restart.
    if (settings.BindAdvOrder != 0 || settings.BindAdvKChart != 0) {
      registry.Write(u"SeedDialogBind", WideText(m_strBindKey).GetString());
    }
  }
  return CRCPaneDialog::SaveState(lpszProfileName, nIndex, uiID);
}

// Restores the bind key and the last symbol. If the section cannot be opened, the key made in the
// constructor and the normal delay stay.
BOOL CLadderOrderDockPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, TRUE);
  if (registry.Open(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    CString bind;
    if (registry.Read(u"SeedDialogBind", bind) && !bind.IsEmpty()) m_strBindKey = NarrowText(bind);
    // Set before SetSymbol, whose finished column starts the centring timer with this delay; the
    // bind key has to be in place by then too, as the timer hands it on.
    m_nRestoreDelay = 2000;
    const CString symbol = depth_ladder::ReadSymbolHistory(registry);
    if (!symbol.IsEmpty()) {
      SetSymbol(symbol.GetString());
      m_ComboSymbol.SetWindowText(symbol);
    }
  }
  return CRCPaneDialog::LoadState(lpszProfileName, nIndex, uiID);
}
