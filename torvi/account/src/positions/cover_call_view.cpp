#include "account/positions/cover_call_view.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/account_document.h"
#include "account/account_number_texts.h"
#include "account/account_tab_pages.h"
#include "account/positions/cover_call_cells.h"
#include "account/positions/stock_holding_model.h"
#include "account_record_text.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "module/account_strings.h"
#include "positions/position_view_support.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/listview.h"

namespace {

const AccountTabPageRegistration kCoverCallPage(kCoverCallTabPage, RUNTIME_CLASS(CCoverCallView));

struct CoverCallColumn {
  const char16_t* heading;
  int format;
  int width;
  bool qty_sort;
};

// Columns 1 to 8; 8 is a spacer kept at width 0.
constexpr CoverCallColumn kColumns[] = {
    {u"Order No.", LVCFMT_LEFT, 100, false},
    {u"Symbol", LVCFMT_LEFT, 100, false},
    {u"Stock Code", LVCFMT_LEFT, 100, false},
    {u"Stock Name", LVCFMT_LEFT, 100, false},
    {u"Net", LVCFMT_RIGHT, 100, true},
    {u"Covered Qty", LVCFMT_RIGHT, 100, true},
    {u"Uncovered Qty", LVCFMT_RIGHT, 100, false},
    {u" ", LVCFMT_RIGHT, 0, false},
};

int IntOf(const CString& text) {
  const std::wstring wide(text.GetString(), text.GetString() + text.GetLength());
  return static_cast<int>(std::wcstol(wide.c_str(), nullptr, 10));
}

// The stock of an option symbol: its class (the symbol itself without details) looked up in
// the classes whose status does not begin with "0".
void FillStock(const CString& symbol, CString& code, CString& name) {
  const std::string narrow(static_cast<LPSTR>(CW2A(symbol.GetString(), CP_ACP)));
  std::string symbol_class = narrow;
  if (const auto detail = CCommData::GetInstance()->GetSymboldetailDB(narrow.c_str())) {
    symbol_class.assign(detail->Class, strnlen(detail->Class, sizeof(detail->Class)));
  }
  CStockHoldingModel::FillStockOfClass(symbol_class, code, name);
}

}  // namespace

IMPLEMENT_DYNCREATE(CCoverCallView, CBaseFormView)

BEGIN_MESSAGE_MAP(CCoverCallView, CBaseFormView)
  ON_WM_SIZE()
  ON_MESSAGE(CCoverCallView::kResizeMessage, &CCoverCallView::OnResizeList)
  ON_MESSAGE(CCoverCallView::kEditStartMessage, &CCoverCallView::OnCoverQtyEditStart)
  ON_MESSAGE(CCoverCallView::kPickedMessage, &CCoverCallView::OnCoverQtyPicked)
  ON_NOTIFY(NM_CLICK, CCoverCallView::kList, &CCoverCallView::OnListClick)
  ON_NOTIFY(NM_DBLCLK, CCoverCallView::kList, &CCoverCallView::OnListDblClk)
END_MESSAGE_MAP()

CCoverCallView::CCoverCallView()
    : CBaseFormView(kTemplate), m_pGridMode(boost::make_shared<GridMode>(new CGridTaskAsynProcessStrategy)) {
  m_pGridMode->SetData(m_pRows);
  m_fnAmendAsk = [](int maximum, int& quantity) {
    CCoverCallAmendDlg dialog(nullptr, 1);
    dialog.SetMaxQty(maximum);
    const INT_PTR answer = dialog.DoModal();
    quantity = dialog.GetQuantity();
    return answer;
  };
}

CCoverCallView::~CCoverCallView() {
  CBaseFormView::UnRegAndReq();
  account::ReleaseGridModeBehindGridWork(&m_wndList, std::move(m_pGridMode));
}

CAccountDocument* CCoverCallView::Document() const { return dynamic_cast<CAccountDocument*>(m_pDocument); }

void CCoverCallView::DoDataExchange(CDataExchange* pDX) {
  CBaseFormView::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_wndList);
}

void CCoverCallView::OnInitialUpdate() {
  if (m_bInitialised) return;
  m_bInitialised = true;
  CBaseFormView::OnInitialUpdate();
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  m_wndList.SetMode(m_pGridMode.get());
  m_wndList.SetCellMargin(1.2);
  m_wndList.InsertHiddenLabelColumn();
  m_wndList.SetMultiColumnsSorter();
  m_pGridMode->SetGetItemTextFunc([](Row row, int column) {
    CString text;
    GetCellText(row, column, text);
    return text;
  });
  for (int index = 0; index < static_cast<int>(std::size(kColumns)); ++index) {
    const int column = index + 1;
    CGridColumnTrait* trait = nullptr;
    if (column == kCoveredColumn) {
      m_pCoverQtyTrait = new CGridColumnTraitCoverdQty(this, &CCoverCallView::CurrentRowQty);
      trait = m_pCoverQtyTrait;
    }
    CGridSorter* sorter = kColumns[index].qty_sort ? CGridSorterQty::CreateInstance() : nullptr;
    m_wndList.InsertColumnTrait(column, kColumns[index].heading, kColumns[index].format, kColumns[index].width, index,
                                trait, nullptr, sorter);
  }
  m_wndList.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  SetColumnHeadings();
  m_wndList.FitAllColumns(TRUE);
  m_wndList.SetColumnWidth(kSpacerColumn, 0);
  m_wndList.ShowColumn(kUncoveredColumn, FALSE);
  account::SetupDefaultAndSpecialProfiles(m_wndList, CString(u"list\\Account_CoverCallList"));
  CConfigData* config = CConfigData::GetInstance();
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
  // The view may have its size already: the list takes it.
  PostMessage(kResizeMessage, 0, 0);
}

void CCoverCallView::OnCustomerSettingChange() {
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.OnCustomSettingChange();
}

void CCoverCallView::SetColumnHeadings() {
  if (m_wndList.GetSafeHwnd() == nullptr || m_wndList.GetColumnCount() <= kSpacerColumn) return;
  int column = 1;
  for (const CString& token : account::SplitAccountText(account::LoadAccountString(kHeadingsText))) {
    if (column > kSpacerColumn) break;
    m_wndList.SetColumnHeading(column++, token);
    if (token.IsEmpty()) break;
  }
}

void CCoverCallView::SetLang(int language) {
  CBaseFormView::SetLang(language);
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  SetColumnHeadings();
  m_wndList.OnLangChange();
  m_wndList.SetColumnWidth(kSpacerColumn, 0);
}

void CCoverCallView::SetFont(int size) {
  if (m_wndList.GetSafeHwnd() == nullptr || m_wndList.GetColumnCount() <= kSpacerColumn) return;
  m_wndList.CreateViewListFont(size);
  m_wndList.FitAllColumns(FALSE);
  m_wndList.SetColumnWidth(kSpacerColumn, 0);
}

void CCoverCallView::OnSize(UINT nType, int cx, int cy) {
  CBaseFormView::OnSize(nType, cx, cy);
  if (m_wndList.GetSafeHwnd() != nullptr) PostMessage(kResizeMessage, 0, 0);
}

LRESULT CCoverCallView::OnResizeList(WPARAM, LPARAM) {
  if (m_wndList.GetSafeHwnd() == nullptr) return 0;
  CRect client;
  GetClientRect(&client);
  m_wndList.MoveWindow(&client, TRUE);
  return 0;
}

// --- Data ------------------------------------------------------------------------------------

void CCoverCallView::InitRegAndReq() {
  m_Model.m_fnListUpdate =
      boost::bind(&CCoverCallView::OnCoverCallList, this, boost::placeholders::_1, boost::placeholders::_2);
  m_Model.m_fnRequestResult =
      boost::bind(&CCoverCallView::OnCoverQtyChanged, this, boost::placeholders::_1, boost::placeholders::_2);
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  m_Model.ReqCoverCallQueryValue(document->GetCurAccountID());
}

void CCoverCallView::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(this);
  m_Model.GetVistors(visitors);
}

void CCoverCallView::ClearData() {
  m_Model.ClearData();
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.DeleteAllItems();
  m_pRows = boost::make_shared<Rows>();
  m_pGridMode->SetData(m_pRows);
}

void CCoverCallView::OnCoverCallList(boost::shared_ptr<CCoverCallModel::Rows> list, int count) {
  if (count == 0) ClearData();
  if (list) {
    m_pList = list;
    if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.DeleteAllItems();
  }
  auto rows = boost::make_shared<Rows>();
  if (m_pList) {
    for (const auto& data : *m_pList) {
      auto item = boost::make_shared<CoveredCallItem>();
      item->texts[CoveredCallItem::kOrderNo] = data->GetOrderNo();
      item->texts[CoveredCallItem::kSymbol] = data->GetSymbol();
      FillStock(data->GetSymbol(), item->texts[CoveredCallItem::kStockCode], item->texts[CoveredCallItem::kStockName]);
      item->texts[CoveredCallItem::kNet] = data->GetQty();
      item->texts[CoveredCallItem::kCovered] = data->GetCoverQty();
      item->texts[CoveredCallItem::kUncovered] = data->GetUncoveredQty();
      item->texts[CoveredCallItem::kTradeNo] = data->GetTradeNo();
      rows->push_back(item);
    }
  }
  m_pRows = rows;
  m_pGridMode->SetData(rows);
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  m_wndList.FitAllColumns(FALSE);
  m_wndList.SetColumnWidth(kSpacerColumn, 0);
}

void CCoverCallView::GetCellText(const Row& row, int column, CString& text) {
  if (!row || column < 1 || column > CoveredCallItem::kUncovered + 1) return;
  text = row->texts[static_cast<std::size_t>(column - 1)];
}

CString CCoverCallView::GetRowText(int row, int column) const {
  CString text;
  GetCellText(m_pGridMode->GetItemAt(row), column, text);
  return text;
}

CString CCoverCallView::GetTradeNo(int row) const {
  const Row item = m_pGridMode->GetItemAt(row);
  return item ? item->texts[CoveredCallItem::kTradeNo] : CString();
}

void CCoverCallView::GetCurrentRowQty(int& net, int& covered) {
  net = -1;
  covered = -1;
  if (!m_pGridMode->GetItemAt(m_nCurrentRow)) return;
  net = IntOf(GetRowText(m_nCurrentRow, kNetColumn));
  covered = IntOf(GetRowText(m_nCurrentRow, kCoveredColumn));
}

void CCoverCallView::CurrentRowQty(void* view, int* net, int* covered) {
  if (view == nullptr || net == nullptr || covered == nullptr) return;
  static_cast<CCoverCallView*>(view)->GetCurrentRowQty(*net, *covered);
}

// --- Editing ---------------------------------------------------------------------------------

bool CCoverCallView::HasCurrentListRow() const {
  return m_pList && m_nCurrentRow >= 0 && m_nCurrentRow < static_cast<int>(m_pList->size()) &&
         m_pGridMode->GetItemAt(m_nCurrentRow);
}

LRESULT CCoverCallView::OnCoverQtyEditStart(WPARAM wParam, LPARAM) {
  m_nCurrentRow = static_cast<int>(wParam);
  m_strOrderNo = GetRowText(m_nCurrentRow, 1);
  return 0;
}

void CCoverCallView::SendChange(int covered, int quantity, bool allow_create) {
  const CString trade_no = GetTradeNo(m_nCurrentRow);
  const CString symbol = GetRowText(m_nCurrentRow, 2);
  bool sent = false;
  if (covered == 0 && allow_create) {
    sent = m_Model.ReqCoverCallCreate(trade_no, m_strOrderNo, symbol, quantity);
  } else if (quantity != 0) {
    sent = m_Model.ReqCoverCallAmend(trade_no, m_strOrderNo, symbol, quantity);
  } else {
    sent = m_Model.ReqCoverCallCancel(trade_no, m_strOrderNo, symbol, 0);
  }
  // A key the request cannot hold would name another trade: nothing goes, and the user is
  // told.
  if (!sent) {
    TrvMessageBox(this, account::LoadAccountString(kTitleText), account::LoadAccountString(kKeyTooLongText), nullptr,
                  CSize(0, 0), 1, 1);
  }
}

LRESULT CCoverCallView::OnCoverQtyPicked(WPARAM wParam, LPARAM) {
  if (!HasCurrentListRow()) return 0;
  const auto* text = reinterpret_cast<LPCWSTR>(wParam);
  const int quantity = text != nullptr ? IntOf(CString(text)) : -1;
  if (quantity == -1) return 0;
  const int covered = IntOf(GetRowText(m_nCurrentRow, kCoveredColumn));
  if (covered == -1 || covered == quantity) return 0;
  SendChange(covered, quantity, true);
  return 0;
}

void CCoverCallView::OnListClick(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  if (item->iItem != -1) m_nCurrentRow = item->iItem;
}

void CCoverCallView::OnListDblClk(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  if (item->iItem == -1) return;
  m_nCurrentRow = item->iItem;
  const int net = IntOf(GetRowText(m_nCurrentRow, kNetColumn));
  const int covered = IntOf(GetRowText(m_nCurrentRow, kCoveredColumn));
  const int maximum = std::max(net, covered);
  int quantity = 0;
  if (!m_fnAmendAsk || m_fnAmendAsk(maximum, quantity) != IDOK) return;
  if (!HasCurrentListRow()) return;
  m_strOrderNo = GetRowText(m_nCurrentRow, 1);
  if (quantity > maximum) {
    CString message;
    message.Format(account::LoadAccountString(kTooManyText).GetString(), maximum);
    TrvMessageBox(this, account::LoadAccountString(kTitleText), message, nullptr, CSize(0, 0), 1, 1);
    return;
  }
  if (quantity != covered) SendChange(covered, quantity, false);
}

void CCoverCallView::OnCoverQtyChanged(const CString&, const int& quantity) {
  const Row current = m_pGridMode->GetItemAt(m_nCurrentRow);
  if (!current) return;
  auto changed = boost::make_shared<CoveredCallItem>(*current);
  const int net = IntOf(current->texts[CoveredCallItem::kNet]);
  changed->texts[CoveredCallItem::kCovered] = FormatQtyString(quantity, true).c_str();
  changed->texts[CoveredCallItem::kUncovered] = FormatQtyString(quantity < net ? net - quantity : 0, true).c_str();
  // A new container with the changed row in the old one's place: rows are never changed
  // while the GRID thread may read them.
  auto rows = boost::make_shared<Rows>(*m_pRows);
  std::replace(rows->begin(), rows->end(), current, Row(changed));
  m_pRows = rows;
  m_pGridMode->SetData(rows);
}
