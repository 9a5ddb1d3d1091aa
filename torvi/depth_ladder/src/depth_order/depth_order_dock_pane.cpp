#include "depth_ladder/depth_order_dock_pane.h"

#include <cfloat>
#include <cstring>

#include <boost/bind/bind.hpp>

#include "base/logging.h"
#include "common_api/broadcast_manage2.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_database.h"
#include "config_store/config_data.h"
#include "depth_ladder/depth_records.h"
#include "depth_ladder/ladder_market_data.h"
#include "depth_ladder/ladder_order_amend.h"
#include "depth_ladder/ladder_order_book.h"
#include "depth_ladder/ladder_order_entry.h"
#include "depth_ladder/ladder_price_column.h"
#include "depth_ladder/ladder_worker.h"
#include "depth_ladder/long_price_depth_mode.h"
#include "depth_ladder/symbol_subscriber.h"
#include "depth_order/depth_order_ids.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "module/depth_ladder_strings.h"
#include "order_panes/order_pane_shared.h"
#include "order_ticket/order_ticket_exports.h"
#include "ui/grid/grid_torvi_list.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/commctrl.h"
#include "win32/thread.h"

using namespace depth_order_ids;
using depth_ladder::LoadLadderString;

namespace {

CString PaneWide(const std::string& text) { return CString(win32::MultiByteToWide(text, CP_ACP).c_str()); }
std::string PaneNarrow(const CString& text) {
  return win32::WideToMultiByte(std::u16string_view(text.GetString(), static_cast<size_t>(text.GetLength())), CP_ACP);
}

CString EnglishName(const std::string& symbol) {
  const auto details = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str());
  if (!details) return CString();
  return PaneWide(std::string(details->EName, strnlen(details->EName, sizeof(details->EName))));
}

}  // namespace

IMPLEMENT_SERIAL(CDepthOrderDockPane, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CDepthOrderDockPane, CRCPaneDialog)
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
    : m_pList(new CGridTorviList),
      m_pSubscriber(new CSymbolSubscriber),
      m_pLongDepth(new CLongPriceDepthMode),
      m_pColumn(std::make_unique<LadderPriceColumn>()) {
  m_pBook = std::make_unique<LadderOrderBook>(*m_pColumn);
  m_pBook->SetShowNewQty(true);
  m_pMarket = std::make_unique<LadderMarketData>(*m_pColumn, *m_pSubscriber);
  m_pEntry = std::make_unique<LadderOrderEntry>(*m_pColumn, *m_pMarket);
  m_pEntry->visitor = this;
  m_pEntry->confirm_order = [this](tagCLIENT_ORDER_REQUESTCREATE* record) {
    CRect rect;
    GetWindowRect(&rect);
    return OrderConfirmDlg(record, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2) != 0;
  };
  m_pAmend = std::make_unique<LadderOrderAmend>(*m_pColumn);
  m_pAmend->visitor = this;
  m_pAmend->confirm = [this](unsigned title_id, const std::u16string& text) {
    const CString title = LoadLadderString(title_id);
    return TrvMessageBox(this, title.GetString(), text.c_str(), nullptr, CSize(0, 0), kTrvMessageBoxConfirm, 1) ==
           IDOK;
  };
  m_pColumn->on_built = [this] {
    m_pMarket->UpdateIndividualListOnUI();
    if (GetSafeHwnd() != nullptr) PostMessage(kWmColumnBuilt, 0, 0);
  };
  m_pColumn->repaint_row = [this](int row) { UpdateCell(row); };
  m_pPriceWorker = std::make_unique<LadderWorker>("depth-order-price", [this] { Update_Item(); });
  m_pRefreshWorker = std::make_unique<LadderWorker>("depth-order-refresh", [this] { Update_UIRefresh(true); });
}

// The workers were joined when the window went; resetting them here joins any that a pane
// never shown had started.
CDepthOrderDockPane::~CDepthOrderDockPane() {
  m_pPriceWorker.reset();
  m_pRefreshWorker.reset();
  m_pAmend.reset();
  m_pEntry.reset();
  m_pMarket.reset();
  m_pBook.reset();
  m_pColumn.reset();
  delete m_pLongDepth;
  delete m_pSubscriber;
  delete m_pList;
}

int CDepthOrderDockPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  CRect rect(lpCreateStruct->x, lpCreateStruct->y, lpCreateStruct->x + lpCreateStruct->cx,
             lpCreateStruct->y + lpCreateStruct->cy);
  if (CWnd* parent = GetParent()) parent->ClientToScreen(&rect);
  if (!rect.IsRectEmpty()) m_recentDockInfo.m_rectRecentFloatingRect = rect;
  return 0;
}

void CDepthOrderDockPane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, depth_order_ids::kList, *m_pList);
  DDX_Text(pDX, kQtyEdit, m_nOrderQty);
  DDX_Check(pDX, kTPlus1, m_nTPlus1);
  DDX_Check(pDX, kConfirm, m_nConfirm);
}

LRESULT CDepthOrderDockPane::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  m_dwUiThread = GetCurrentThreadId();
  UpdateData(FALSE);
  SendDlgItemMessage(kQtySpin, UDM_SETRANGE32, 0, 999);
  for (UINT id = kQtyButton1; id <= kQtyButton4; ++id) AddExceptIDForLang(id);
  SetPushButtonText();
  InitListCtrl();
  m_pSubscriber->SetUpdateCallback(boost::bind(&LadderMarketData::OnPriceInfoUpdate, m_pMarket.get(),
                                               boost::placeholders::_1));
  m_pPriceWorker->Start();
  m_pRefreshWorker->Start();
  SetLang(CConfigData::GetInstance()->GetLangue());
  m_strPushAccount = CCommData::GetInstance()->GetCurAccountID();
  IBroadcastManage2::Manager()->RegClientOrderPush(
      m_strPushAccount, this,
      boost::bind(&LadderOrderBook::RtnClient_Order_Push, m_pBook.get(), boost::placeholders::_1,
                  boost::placeholders::_2));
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
  m_strSymbol = PaneNarrow(symbol_wide);
  CString title = symbol_wide;
  if (const auto details = CCommData::GetInstance()->GetSymboldetailDB(m_strSymbol.c_str())) {
    m_bHasDetails = true;
    m_bFiveLevel = std::strncmp(details->Exchange, "HKF", sizeof(details->Exchange)) == 0;
    m_pColumn->SetSymbolParameters(details->DecInPremium, details->TicksPerPoint, details->TickSize);
    title = symbol_wide + u"(" + EnglishName(m_strSymbol) + u")" + u" -- " + LoadLadderString(kPaneName);
  } else {
    // Without details the grid and the exchange are unknown: nothing is traded until a later
    // load finds them.
    m_bHasDetails = false;
  }
  m_pMarket->SetHKF(m_bFiveLevel);
  m_pLongDepth->SetDetailCallback(boost::bind(&LadderMarketData::OnUpdateLPriceDepth, m_pMarket.get(),
                                              boost::placeholders::_1));
  m_pSubscriber->SetDetailCallback(boost::bind(&LadderMarketData::OnUpdatePriceDepth, m_pMarket.get(),
                                               boost::placeholders::_1));
  LoadOrderQtySettingFromServer();
  OnClearAll();
  m_pBook->SetSymbol(m_strSymbol);
  m_pBook->RequestUnFilledOrderList(this);
  m_pSubscriber->SetSymbol(m_strSymbol);
  m_pMarket->SetLongDepthSymbol(m_strSymbol);
  m_pLongDepth->SetSymbol(m_strSymbol);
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

void CDepthOrderDockPane::OnClearAll() {
  if (m_pList->GetSafeHwnd() != nullptr) m_pList->SetItemCountEx(0, LVSICF_NOINVALIDATEALL);
  m_pSubscriber->UnRegSymbol();
  m_pLongDepth->Clear();
  m_pMarket->Clear();
  SetTitle(CString());
  m_pColumn->Clear();
  m_pColumn->SetStopping(false);
}

void CDepthOrderDockPane::SetTitle(const CString& title) {
  if (GetSafeHwnd() == nullptr) return;
  CWnd* parent = GetParent();
  if (parent != nullptr && parent->GetSafeHwnd() != nullptr) {
    parent->SetWindowText(title);
  } else {
    SetWindowText(title);
  }
}

void CDepthOrderDockPane::FocusList() {
  if (m_pList->GetSafeHwnd() != nullptr) m_pList->SetFocus();
}

CString CDepthOrderDockPane::GetCurrentSymbol() const { return PaneWide(m_pMarket->GetCurrentSymbol()); }

void CDepthOrderDockPane::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(m_pSubscriber);
  visitors.push_back(m_pLongDepth);
  // The pane owns its list and settings requests, its order push and its orders' requests.
  visitors.push_back(this);
}

void CDepthOrderDockPane::OnCustomerSettingChange() {
  if (m_pList->GetSafeHwnd() != nullptr) {
    m_pList->Invalidate(FALSE);
    m_pList->OnCustomSettingChange();
  }
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

// Workers ------------------------------------------------------------------------------------

void CDepthOrderDockPane::Update_Item() { m_pMarket->Update_Item(); }

void CDepthOrderDockPane::Update_UIRefresh(bool) {
  if (m_pColumn->IsStopping() || !m_pMarket->IsDirty()) return;
  m_pMarket->UpdateIndividualListOnUI();
  // The list's own work runs on the UI thread while this thread waits.
  if (GetSafeHwnd() != nullptr) SendMessage(kWmRefreshList, 0, 0);
  m_pMarket->TakeDirty();
}

bool CDepthOrderDockPane::AreWorkersRunning() const {
  return m_pPriceWorker->IsRunning() && m_pRefreshWorker->IsRunning();
}

LRESULT CDepthOrderDockPane::OnRefreshList(WPARAM, LPARAM) {
  if (m_pColumn->IsStopping() || m_pList->GetSafeHwnd() == nullptr) return 0;
  m_pList->FitAllColumns(FALSE);
  m_pList->Invalidate(FALSE);
  return 0;
}

LRESULT CDepthOrderDockPane::OnColumnBuilt(WPARAM, LPARAM) {
  if (m_pColumn->IsStopping()) return 0;
  SetTimer(kDirtyTimer, 500, nullptr);
  SetTimer(kCentreTimer, 1000, nullptr);
  if (m_pList->GetSafeHwnd() != nullptr) m_pList->Invalidate(FALSE);
  return 0;
}

LRESULT CDepthOrderDockPane::OnRepaintRow(WPARAM wParam, LPARAM) {
  UpdateCell(static_cast<int>(wParam));
  return 0;
}

void CDepthOrderDockPane::UpdateCell(int row) {
  if (m_pColumn->IsStopping() || GetSafeHwnd() == nullptr) return;
  if (GetCurrentThreadId() != m_dwUiThread) {
    PostMessage(kWmRepaintRow, static_cast<WPARAM>(row), 0);
    return;
  }
  if (m_pList->GetSafeHwnd() != nullptr && row >= 0 && row < m_pList->GetItemCount()) m_pList->InvalidateRow(row);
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

void CDepthOrderDockPane::OnNcDestroy() {
  try {
    m_pRefreshWorker->Signal();
    m_pColumn->SetStopping(true);
    m_pPriceWorker->Signal();
    // The refresh pass may be waiting for this thread: the joins serve what it sends.
    m_pRefreshWorker->Join();
    m_pPriceWorker->Join();
    IBroadcastManage2::Manager()->UnRegClientOrderPush(m_strPushAccount, this);
    m_pSubscriber->UnRegSymbol();
    m_pLongDepth->Clear();
  } catch (...) {
    LOG(WARNING) << "The depth order pane's closing steps failed";
  }
  CPane::OnNcDestroy();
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
    const CString name = EnglishName(PaneNarrow(current));
    if (!name.IsEmpty()) title += u"(" + name + u")";
  }
  SetTitle(title);
  m_bLayoutSwitch = true;
  ListCtrLayout();
}

CString CDepthOrderDockPane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  const CString path = AFXGetRegPath(u"Panes", lpszProfileName);
  const int id = uiID == static_cast<UINT>(-1) ? GetDlgCtrlID() : static_cast<int>(uiID);
  CString section;
  if (nIndex == -1) {
    section.Format(u"%sDepthOrderPane-%d", path.GetString(), id);
  } else {
    section.Format(u"%sDepthOrderPane-%d%x", path.GetString(), id, nIndex);
  }
  return section;
}

BOOL CDepthOrderDockPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, FALSE);
  if (registry.CreateKey(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    registry.Write(u"SymbolHistory", PaneWide(m_pSubscriber->GetSymbol()).GetString());
  }
  return CRCPaneDialog::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CDepthOrderDockPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, TRUE);
  if (registry.Open(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    CString symbol;
    if (registry.Read(u"SymbolHistory", symbol) && !symbol.IsEmpty()) {
      CSymbolDetailDataBase::GetInstance()->SearchSymbolName(symbol);
      if (!symbol.IsEmpty()) SetSymbol(symbol.GetString());
    }
  }
  return CRCPaneDialog::LoadState(lpszProfileName, nIndex, uiID);
}
