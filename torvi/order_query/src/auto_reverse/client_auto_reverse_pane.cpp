#include "order_query/client_auto_reverse_pane.h"

#include <cstdlib>
#include <memory>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "auto_reverse/client_auto_reverse_columns.h"
#include "auto_reverse/pane_texts.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/order_query_module.h"
#include "order_query/client_auto_reverse_update_dlg.h"
#include "shared_controls/fit_list_to_pane.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/panes/pane_messages.h"
#include "win32/gdi.h"
#include "win32/listview.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

enum Column { kEnableColumn = 1, kAccountColumn, kSymbolColumn, kBidColumn, kAskColumn, kColumnCount };

constexpr UINT kInvalidTextText = 7131;

}  // namespace

IMPLEMENT_DYNAMIC(CClientAutoReversePane, CPaneDialog)

BEGIN_MESSAGE_MAP(CClientAutoReversePane, CPaneDialog)
  ON_MESSAGE(WM_INITDIALOG, &CClientAutoReversePane::HandleInitDialog)
  ON_BN_CLICKED(CClientAutoReversePane::kRequest, &CClientAutoReversePane::OnBnClickedRequest)
  ON_UPDATE_COMMAND_UI(CClientAutoReversePane::kRequest, &CClientAutoReversePane::OnUpdateRequest)
  ON_BN_CLICKED(CClientAutoReversePane::kAddNew, &CClientAutoReversePane::OnBnClickedAddNew)
  ON_NOTIFY(NM_DBLCLK, CClientAutoReversePane::kList, &CClientAutoReversePane::OnNMDblclkList)
  ON_WM_TIMER()
  ON_WM_SIZE()
  ON_MESSAGE(WM_PANE_SETFONT, &CClientAutoReversePane::OnSetFontSize)
END_MESSAGE_MAP()

CClientAutoReversePane::CClientAutoReversePane()
    : m_pGridMode(std::make_unique<GridMode>(new CGridTaskAsynProcessStrategy)), m_pMode(new CClientAutoReverseMode) {}

CClientAutoReversePane::~CClientAutoReversePane() {
  m_pList.reset();
  m_pGridMode.reset();
  m_pMode.reset();
}

void CClientAutoReversePane::DoDataExchange(CDataExchange* pDX) {
  CPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_wndList);
  DDX_Text(pDX, kAccountEdit, m_strAccount);
}

BOOL CClientAutoReversePane::OnShowControlBarMenu(CPoint) { return TRUE; }

LRESULT CClientAutoReversePane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CPaneDialog::HandleInitDialog(wParam, lParam);
  InitListCtrl();
  m_pMode->SetListResultFunc(boost::bind(&CClientAutoReversePane::OnListResult, this, _1));
  m_pMode->SetUpdateResultFunc(boost::bind(&CClientAutoReversePane::OnUpdateResult, this));
  LoadControlTexts();
  LoadHeadings();
  m_wndList.OnLangChange();
  m_wndList.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  m_wndList.FitAllColumns(FALSE);
  for (UINT id : {static_cast<UINT>(kAccountLabel), static_cast<UINT>(kAccountEdit)}) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
  }
  OnBnClickedRequest();
  return TRUE;
}

void CClientAutoReversePane::InitListCtrl() {
  m_wndList.SetMode(m_pGridMode.get());
  m_wndList.SetMultiColumnsSorter();
  m_pGridMode->SetGetItemTextFunc([this](Row row, int column) { return GetItemText(row, column); });
  LOGFONTW font{};
  font.lfHeight = -MulDiv(85, 96, 720);
  font.lfCharSet = DEFAULT_CHARSET;
  std::char_traits<char16_t>::copy(font.lfFaceName, u"Segoe UI Semilight", 19);
  m_wndList.SetListFont(font);
  m_wndList.SetCellMargin(1.2);
  m_wndList.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.InsertHiddenLabelColumn();
  auto* box = new CGridColumnTraitClientAutoReverseCheckBox;
  box->Init(m_wndList, boost::bind(&CClientAutoReversePane::OnEnableBoxClicked, this, _1, _2));
  auto* box_sorter = new CGridCheckBoxClientAutoReverseAdvSorter<CClientAutoReverseListItem>(
      [](const CClientAutoReverseListItem& item) { return item.Enable; });
  m_wndList.InsertColumnTrait(kEnableColumn, u"Enable_Box", LVCFMT_LEFT, -1, 0, box, nullptr, box_sorter);
  box->Attach(this);
  m_wndList.InsertColumnTrait(kAccountColumn, u"Account ID", LVCFMT_LEFT, -1, 1,
                              new CGridColumnTraitClientAutoReverseAccountID,
                              CGridHeaderCtrlTraitTypeFilter::CreateInstance(), nullptr);
  m_wndList.InsertColumnTrait(kSymbolColumn, u"Symbol", LVCFMT_LEFT, -1, 2, new CGridColumnTraitText,
                              CGridHeaderCtrlTraitTypeFilter::CreateInstance(), nullptr);
  m_wndList.InsertColumnTrait(kBidColumn, u"BidSpread", LVCFMT_LEFT, -1, 3, new CGridColumnTraitText, nullptr,
                              CGridSorterQty::CreateInstance());
  m_wndList.InsertColumnTrait(kAskColumn, u"AskSpread", LVCFMT_LEFT, -1, 4, new CGridColumnTraitText, nullptr,
                              CGridSorterQty::CreateInstance());
  LoadHeadings();
  m_wndList.FitAllColumns(TRUE);
  auto* profile = new CMultiGridListCtrlManagerProfile(CString(u"list\\ClientAutoReverseList"));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  m_wndList.SetupColumnConfig(profile);
}

void CClientAutoReversePane::LoadControlTexts() { order_query::LoadChildTexts(*this); }

void CClientAutoReversePane::LoadHeadings() { order_query::ApplyHeadings(m_wndList, kHeadingsText, kColumnCount - 1); }

CString CClientAutoReversePane::GetItemText(Row row, int column) const {
  if (!row) return CString();
  switch (column) {
    case kAccountColumn:
      return row->GetAccountIDText();
    case kSymbolColumn:
      return row->GetSymbolText();
    case kBidColumn:
      return row->GetBidSpreadText();
    case kAskColumn:
      return row->GetAskSpreadText();
    default:
      return CString();
  }
}

int CClientAutoReversePane::GetEnableAt(int row) const {
  const Row setting = m_pGridMode->GetItemAt(row);
  return setting ? setting->Enable : 0;
}

void CClientAutoReversePane::OnBnClickedRequest() {
  m_bPending = true;
  UpdateData(TRUE);
  m_pMode->ReqClientAutoReverseList();
  // The shown rows stay, but the boxes switch nothing until the new list is there.
  m_pList.reset();
  if (m_nCountdown == 0) SetTimer(kRequestTimer, 1000, nullptr);
  m_nCountdown = 10;
}

void CClientAutoReversePane::OnUpdateRequest(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_bPending); }

void CClientAutoReversePane::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kRequestTimer) return;
  if (m_nCountdown > 0 && --m_nCountdown == 0) {
    m_bPending = false;
    KillTimer(kRequestTimer);
  }
}

void CClientAutoReversePane::OnListResult(boost::shared_ptr<CClientAutoReverseListContainer> list) {
  m_pList.reset();
  m_bPending = false;
  m_nCountdown = 0;
  KillTimer(kRequestTimer);
  m_pList = list;
  m_pGridMode->SetData(list);
  m_wndList.FitAllColumns(TRUE);
}

void CClientAutoReversePane::OnUpdateResult() { OnBnClickedRequest(); }

void CClientAutoReversePane::OnEnableBoxClicked(int row, int) {
  if (!m_pList) return;
  const Row clicked = m_pGridMode->GetItemAt(row);
  bool matched = false;
  if (clicked) {
    // A copy of the key: the clicked row is flipped with the others.
    const CClientAutoReverseListItem key = *clicked;
    for (const Row& setting : *m_pList) {
      if (!setting || !setting->IsSameKey(key)) continue;
      setting->Enable = setting->Enable == 0 ? 1 : 0;
      matched = true;
    }
  }
  m_wndList.Invalidate(TRUE);
  if (!matched) return;
  SendUpdate(clicked->GetAccountIDText(), clicked->GetSymbolText(), clicked->GetExchangeText(), clicked->BidSpread,
             clicked->AskSpread, clicked->Enable);
}

void CClientAutoReversePane::SendUpdate(const CString& account, const CString& symbol, const CString& exchange, int bid,
                                        int ask, int enable) {
  CClientAutoReverseListItem setting;
  if (!CClientAutoReverseListItem::FromTexts(account, symbol, exchange, bid, ask, enable, &setting)) {
    AfxMessageBox(order_query::LoadOrderQueryString(kInvalidTextText), MB_OK);
    // The boxes show the server's state again.
    OnBnClickedRequest();
    return;
  }
  m_pMode->ReqClientAutoReverseUpdate(setting);
}

void CClientAutoReversePane::OnNMDblclkList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  if (item->iItem == -1 || item->iSubItem == kEnableColumn || item->iSubItem == kAccountColumn) return;
  if (const Row setting = m_pGridMode->GetItemAt(item->iItem)) OpenUpdateDialog(setting);
}

void CClientAutoReversePane::OnBnClickedAddNew() { OpenUpdateDialog(Row()); }

void CClientAutoReversePane::OpenUpdateDialog(Row setting) {
  CRect frame;
  CWnd* parent = m_wndList.GetParent();
  (parent != nullptr ? parent : this)->GetWindowRect(&frame);
  CClientAutoReverseUpdateDlg dialog(nullptr);
  dialog.SetCentrePoint((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
  if (setting) {
    dialog.m_strAccount = setting->GetAccountIDText();
    dialog.m_strSymbol = setting->GetSymbolText();
    dialog.m_strExchange = setting->GetExchangeText();
    dialog.m_nBidSpread = setting->BidSpread;
    dialog.m_nAskSpread = setting->AskSpread;
    dialog.m_nEnable = setting->Enable;
  }
  if (dialog.DoModal() != IDOK) return;
  SendUpdate(dialog.m_strAccount, dialog.m_strSymbol, dialog.m_strExchange, dialog.m_nBidSpread, dialog.m_nAskSpread,
             dialog.m_nEnable);
}

void CClientAutoReversePane::OnSize(UINT nType, int cx, int cy) {
  CPaneDialog::OnSize(nType, cx, cy);
  FitListToPane(*this, m_wndList);
}

LRESULT CClientAutoReversePane::OnSetFontSize(WPARAM wParam, LPARAM) {
  m_wndList.CreateViewListFont(static_cast<int>(wParam));
  m_wndList.FitAllColumns(FALSE);
  return 0;
}

void CClientAutoReversePane::SetLang(int) {
  LoadControlTexts();
  LoadHeadings();
  m_wndList.OnLangChange();
}

void CClientAutoReversePane::OnCustomSettingChange() {
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.OnCustomSettingChange();
}

void CClientAutoReversePane::GetVistors(std::vector<void*>& visitors) {
  m_wndList.Close(visitors);
  visitors.push_back(m_pMode.get());
}
