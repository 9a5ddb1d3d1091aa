#include "depth_ladder/depth_order_dock_pane.h"

#include <cstring>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "depth_ladder/depth_records.h"
#include "depth_ladder/ladder_market_data.h"
#include "depth_ladder/ladder_order_book.h"
#include "depth_ladder/ladder_price_column.h"
#include "depth_ladder/symbol_subscriber.h"
#include "depth_order/depth_order_ids.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "module/depth_ladder_strings.h"
#include "module/pane_choices.h"
#include "order_panes/order_pane_shared.h"
#include "ui/grid/grid_torvi_list.h"
#include "ui/panes/pane_state_key.h"
#include "ui/panes/popup_frames.h"
#include "win32/commctrl.h"
#include "win32/thread.h"

using namespace depth_order_ids;
using depth_ladder::LoadLadderString;

namespace {

CString EnglishName(const std::string& symbol) {
  const auto details = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str());
  if (!details) return CString();
  return order_panes::WideText(std::string(details->EName, strnlen(details->EName, sizeof(details->EName))));
}

}  // namespace

IMPLEMENT_SERIAL(CDepthOrderDockPane, CPriceLadderPaneBase, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CDepthOrderDockPane, CPriceLadderPaneBase)
  ON_MESSAGE(WM_INITDIALOG, &CDepthOrderDockPane::OnInitDialogMessage)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_WM_NCDESTROY()
  ON_NOTIFY(LVN_GETDISPINFOW, depth_order_ids::kList, &CDepthOrderDockPane::OnLvnGetdispinfoList1)
  ON_NOTIFY(UDN_DELTAPOS, kQtySpin, &CDepthOrderDockPane::OnDeltaposSpinQty)
  ON_NOTIFY(NM_RCLICK, depth_order_ids::kList, &CDepthOrderDockPane::OnNMRClickList)
  ON_NOTIFY(NM_CLICK, depth_order_ids::kList, &CDepthOrderDockPane::OnNMClickList)
  ON_BN_CLICKED(kCancelBid, &CDepthOrderDockPane::OnBnClickedButtonCancelBid)
  ON_BN_CLICKED(kCancelAll, &CDepthOrderDockPane::OnBnClickedButtonCancelAll)
  ON_BN_CLICKED(kCancelAsk, &CDepthOrderDockPane::OnBnClickedButtonCancelAsk)
  ON_BN_CLICKED(kTPlus1, &CDepthOrderDockPane::OnClickCheckTPlus1)
  ON_BN_CLICKED(kConfirm, &CDepthOrderDockPane::OnClickCheckConfirm)
  ON_BN_CLICKED(kQtyButton1, &CDepthOrderDockPane::OnBnClickedButtonQty1)
  ON_BN_CLICKED(kQtyButton1 + 1, &CDepthOrderDockPane::OnBnClickedButtonQty2)
  ON_BN_CLICKED(kQtyButton1 + 2, &CDepthOrderDockPane::OnBnClickedButtonQty3)
  ON_BN_CLICKED(kQtyButton4, &CDepthOrderDockPane::OnBnClickedButtonQty4)
  ON_BN_CLICKED(kSetting, &CDepthOrderDockPane::OnBnClickedButtonSetting)
  ON_BN_CLICKED(kQtyClear, &CDepthOrderDockPane::OnBnClickedButtonClearQty)
  ON_BN_CLICKED(kHighButton, &CDepthOrderDockPane::OnBnClickedButtonHigh)
  ON_BN_CLICKED(kLowButton, &CDepthOrderDockPane::OnBnClickedButtonLow)
  ON_BN_CLICKED(kPCloseButton, &CDepthOrderDockPane::OnBnClickedButtonPClose)
  ON_BN_CLICKED(kOpenButton, &CDepthOrderDockPane::OnBnClickedButtonOpen)
  ON_BN_CLICKED(kCenterButton, &CDepthOrderDockPane::OnBnClickedButtonCenter)
  ON_MESSAGE(kWmColumnBuilt, &CDepthOrderDockPane::OnColumnBuilt)
  ON_MESSAGE(kWmRefreshList, &CDepthOrderDockPane::OnRefreshList)
  ON_MESSAGE(kWmRepaintRow, &CDepthOrderDockPane::OnRepaintRow)
END_MESSAGE_MAP()

CDepthOrderDockPane::CDepthOrderDockPane()
    : CPriceLadderPaneBase(std::make_unique<CGridTorviList>(),
                           {depth_order_ids::kList, kTPlus1, kConfirm, kWmColumnBuilt, kWmRefreshList, kWmRepaintRow,
                            "depth-order-price", "depth-order-refresh", RUNTIME_CLASS(CPopupPaneCaptionFrameWnd),
                            "The depth order pane's closing steps failed"}) {
  m_pBook->SetShowNewQty(true);
}

CDepthOrderDockPane::~CDepthOrderDockPane() = default;

void CDepthOrderDockPane::ExchangeOrderQty(CDataExchange* pDX) { DDX_Text(pDX, kQtyEdit, m_nOrderQty); }

LRESULT CDepthOrderDockPane::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  m_dwUiThread = GetCurrentThreadId();
  UpdateData(FALSE);
  SendDlgItemMessage(kQtySpin, UDM_SETRANGE32, 0, 999);
  for (UINT id = kQtyButton1; id <= kQtyButton4; ++id) AddExceptIDForLang(id);
  SetPushButtonText();
  InitListCtrl();
  StartWorkers();
  SetLang(CConfigData::GetInstance()->GetLangue());
  RegisterOrderPush();
  return TRUE;
}

DepthOrderSettings CDepthOrderDockPane::GetSettings() const {
  std::lock_guard<std::mutex> hold(m_SettingsLock);
  return m_Settings;
}

void CDepthOrderDockPane::SetSettings(const DepthOrderSettings& settings) {
  {
    std::lock_guard<std::mutex> hold(m_SettingsLock);
    m_Settings = settings;
  }
  if (GetSafeHwnd() != nullptr) SetPushButtonText();
}

void CDepthOrderDockPane::SetSymbol(LPCWSTR symbol_text) {
  if (symbol_text == nullptr || symbol_text[0] == 0) return;
  const CString symbol_wide(symbol_text);
  const CString title = TakeSymbol(symbol_wide, kPaneName);
  FollowDepthFeeds();
  LoadOrderQtySettingFromServer();
  OnClearAll();
  SubscribeSymbol();
  if (m_pList->GetSafeHwnd() != nullptr) m_pList->SetItemCountEx(LadderSymbolData::kRowCount, LVSICF_NOINVALIDATEALL);
  SetTitle(title);
  SetWindowText(title);
  CString shown = symbol_wide;
  shown.MakeUpper();
  SetDlgItemText(kSymbolEdit, shown);
  if (CWnd* frame = CCommData::GetInstance()->GetMainWnd()) {
    if (frame->GetSafeHwnd() != nullptr) {
      frame->SendMessage(depth_order_ids::kWmMainFrameMenu, depth_order_ids::kOpenedWindowsMenu, 0);
    }
  }
  FocusList();
}

CString CDepthOrderDockPane::GetCurrentSymbol() const { return order_panes::WideText(m_pMarket->GetCurrentSymbol()); }

void CDepthOrderDockPane::OnCustomerSettingChange() {
  if (m_pList->GetSafeHwnd() != nullptr) {
    m_pList->Invalidate(FALSE);
    m_pList->OnCustomSettingChange();
  }
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

// Workers' messages and timers ---------------------------------------------------------------

LRESULT CDepthOrderDockPane::OnRefreshList(WPARAM, LPARAM) {
  RefreshList();
  return 0;
}

LRESULT CDepthOrderDockPane::OnColumnBuilt(WPARAM, LPARAM) {
  if (m_pColumn->IsStopping()) return 0;
  SetTimer(kDirtyTimer, 500, nullptr);
  SetTimer(kCentreTimer, 1000, nullptr);
  if (m_pList->GetSafeHwnd() != nullptr) m_pList->Invalidate(FALSE);
  return 0;
}

void CDepthOrderDockPane::OnTimer(UINT_PTR nIDEvent) {
  switch (nIDEvent) {
    case kCentreTimer:
      KillTimer(kCentreTimer);
      ScrollToPosInListCtrl(m_pColumn->BestAsk().load(), m_pColumn->BestBid().load());
      if (order_panes::HoldsFocus(*this)) FocusList();
      m_bLayoutSwitch = true;
      ListCtrLayout();
      break;
    case kDirtyTimer:
      KillTimer(kDirtyTimer);
      m_pMarket->SetDirty();
      break;
    default:
      break;
  }
}

// Language and state ------------------------------------------------------------------------

void CDepthOrderDockPane::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  DoSetLang();
  if (m_pList->GetSafeHwnd() != nullptr) m_pList->FitAllColumns(TRUE);
  const CString current = GetCurrentSymbol();
  CString title = LoadLadderString(kPaneName);
  if (!current.IsEmpty()) {
    title = current + u" -- " + title;
    const CString name = EnglishName(order_panes::NarrowText(current));
    if (!name.IsEmpty()) title += u"(" + name + u")";
  }
  SetTitle(title);
  m_bLayoutSwitch = true;
  ListCtrLayout();
}

CString CDepthOrderDockPane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  return widget_panes::PaneStateKeyById(*this, u"DepthOrderPane", lpszProfileName, nIndex, uiID);
}

BOOL CDepthOrderDockPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, FALSE);
  if (registry.CreateKey(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    registry.Write(u"SymbolHistory", order_panes::WideText(m_pSubscriber->GetSymbol()).GetString());
  }
  return CRCPaneDialog::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CDepthOrderDockPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, TRUE);
  if (registry.Open(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    const CString symbol = depth_ladder::ReadSymbolHistory(registry);
    if (!symbol.IsEmpty()) SetSymbol(symbol.GetString());
  }
  return CRCPaneDialog::LoadState(lpszProfileName, nIndex, uiID);
}
