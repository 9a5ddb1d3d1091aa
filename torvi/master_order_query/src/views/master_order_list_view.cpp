// What the three order views share: the handler, the rows, the headings, the account click
// and the double-click.
#include "master_order_query/master_order_views.h"

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "master_order_query/master_order_query_pane.h"
#include "module/master_order_query_module.h"
#include "shared_controls/order_details_seam.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "views/master_order_cells.h"

// Runs an order grid that stores no rows: the list asks by row number, states and colours are
// answered through GetRowItem, and texts through the function installed in the handler's mode.
// OnCreate makes the grid, then OnInitialUpdate has the derived view build its columns once. That
// build starts with AttachMode, which finds the handler the other steps depend on. The static
// callbacks receive the view as an untyped pointer and turn it back with ViewOf.
IMPLEMENT_DYNAMIC(CMasterOrderListView, CBaseView)

BEGIN_MESSAGE_MAP(CMasterOrderListView, CBaseView)
  ON_WM_CREATE()
  ON_WM_SIZE()
END_MESSAGE_MAP()

CMasterOrderListView::CMasterOrderListView(CSuperCmdHander::ListKind kind, UINT grid_id, UINT headings_id,
                                           int bottom_band)
    : m_Kind(kind), m_nGridId(grid_id), m_nHeadingsId(headings_id), m_nBottomBand(bottom_band) {}

void CMasterOrderListView::OnSize(UINT type, int cx, int cy) {
  CBaseView::OnSize(type, cx, cy);
  // A size message can come before the grid exists, hence the window check. With a band of 30, a
  // height of 200 gives a grid of 170; a height of 20 is used whole, as subtracting would go
  // negative.
  if (::IsWindow(m_Grid.GetSafeHwnd())) m_Grid.MoveWindow(0, 0, cx, cy < m_nBottomBand ? cy : cy - m_nBottomBand);
}

// Called at the end of a column build, because the column configuration is set up for the columns
// already inserted. The profile passes to the grid as a raw pointer and is not deleted here.
void CMasterOrderListView::FinishColumns(const char16_t* view_name, bool colours) {
  if (colours) m_Grid.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  auto* profile = new CMultiGridListCtrlManagerProfile(CString(view_name));
  profile->AddColumnProfile(u"Default");
  profile->AddColumnProfile(u"Special");
  m_Grid.SetupColumnConfig(profile);
}

CMasterOrderListView::~CMasterOrderListView() = default;

int CMasterOrderListView::OnCreate(LPCREATESTRUCT create) {
  if (CBaseView::OnCreate(create) == -1) return -1;
  if (!m_Grid.Create(WS_CHILD | WS_VISIBLE | LVS_OWNERDATA | LVS_REPORT, CRect(), this, m_nGridId)) return -1;
  return 0;
}

// The base is called even after a click was handled, so message map entries of derived views, such
// as the unfilled view's right click, are still reached.
BOOL CMasterOrderListView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == m_nGridId) {
    if (header->code == NM_CLICK) {
      OnClickList(const_cast<NMHDR*>(header), pResult);
    } else if (header->code == NM_DBLCLK) {
      OnDblClickList(const_cast<NMHDR*>(header), pResult);
    }
  }
  return CBaseView::OnNotify(wParam, lParam, pResult);
}

void CMasterOrderListView::OnInitialUpdate() {
  CBaseView::OnInitialUpdate();
  if (!m_bColumnsBuilt) {
    // The flag is set before the build, so a repeated initial update cannot insert the columns
    // twice. The build is not tried again, so the pane must already be reachable through the
    // parents.
    m_bColumnsBuilt = true;
    master_order_query::ScopedMasterOrderResources resources;
    InitListColumns();
  }
  CConfigData* config = CConfigData::GetInstance();
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
}

// The pane is expected exactly three parents up; one more or one fewer window between them makes
// the cast give null. Without a handler the result is null and the callers build no columns.
CSuperCmdHander::OrderMode* CMasterOrderListView::AttachMode() {
  CWnd* parent = GetParent();
  CWnd* grand = parent != nullptr ? parent->GetParent() : nullptr;
  CWnd* third = grand != nullptr ? grand->GetParent() : nullptr;
  if (auto* pane = dynamic_cast<CMasterOrderQueryPane*>(third)) m_pCmdHander = pane->GetCmdHander();
  if (m_pCmdHander == nullptr) return nullptr;
  CSuperCmdHander::OrderMode* mode = m_Kind == CSuperCmdHander::kTriggerList    ? m_pCmdHander->GetTriggerMode()
                                     : m_Kind == CSuperCmdHander::kUnFilledList ? m_pCmdHander->GetUnFilledMode()
                                                                                : m_pCmdHander->GetFilledMode();
  m_Grid.SetMode(mode);
  return mode;
}

// The stored function keeps a bare pointer to this view, so the mode must not call it after the
// view is gone.
void CMasterOrderListView::InstallCellText(CSuperCmdHander::OrderMode* mode) {
  if (mode != nullptr)
    mode->SetGetItemTextFunc([this](OrderRow item, int column) { return GetCellText(item, column); });
}

// Fetches the list anew on each call, so a row number is good only for the moment. A row past the
// end, as when the list has shrunk since the grid was drawn, gives an empty item, which callers
// must test for.
CMasterOrderListView::OrderRow CMasterOrderListView::GetRowItem(int row) const {
  if (m_pCmdHander == nullptr || row < 0) return OrderRow();
  const CSuperCmdHander::OrderList list = m_Kind == CSuperCmdHander::kTriggerList    ? m_pCmdHander->GetTriggerOrders()
                                          : m_Kind == CSuperCmdHander::kUnFilledList ? m_pCmdHander->GetUnFilledOrders()
                                                                                     : m_pCmdHander->GetFilledOrders();
  if (!list || row >= static_cast<int>(list->size())) return OrderRow();
  return (*list)[static_cast<size_t>(row)];
}

// An empty part in the middle is kept and a closing bar adds none: "A||B" gives "A", "" and "B",
// while "A|" gives only "A".
std::vector<CString> CMasterOrderListView::SplitHeadings(const CString& text) {
  std::vector<CString> parts;
  int start = 0;
  while (start < text.GetLength()) {
    int end = text.Find(u'|', start);
    if (end < 0) end = text.GetLength();
    parts.push_back(text.Mid(start, end - start));
    start = end + 1;
  }
  return parts;
}

void CMasterOrderListView::LoadColumnHeadings() {
  const CString headings = master_order_query::LoadText(m_nHeadingsId);
  if (headings.IsEmpty() || !::IsWindow(m_Grid.GetSafeHwnd())) return;
  // Column 0 is the hidden label column, so the first part belongs to column 1. An empty part ends
  // the loop, and columns not reached keep the heading they had.
  int column = 1;
  for (const CString& part : SplitHeadings(headings)) {
    if (part.IsEmpty()) break;
    if (column < m_Grid.GetColumnCount()) m_Grid.SetColumnHeading(column, part);
    ++column;
  }
}

void CMasterOrderListView::SetLang(int language) {
  CBaseView::SetLang(language);
  LoadColumnHeadings();
  if (::IsWindow(m_Grid.GetSafeHwnd())) m_Grid.OnLangChange();
}

void CMasterOrderListView::SetFont(int size) {
  if (!::IsWindow(m_Grid.GetSafeHwnd())) return;
  // The font comes first, because the fitted widths depend on the size of the text.
  m_Grid.CreateViewListFont(size);
  m_Grid.FitAllColumns(FALSE);
}

void CMasterOrderListView::OnCustomerSettingChange() {
  if (::IsWindow(m_Grid.GetSafeHwnd())) m_Grid.OnCustomSettingChange();
}

int CMasterOrderListView::GetOrderNoValue(const int& row, void* view) {
  const OrderRow item = ViewOf(view)->GetRowItem(row);
  return item ? item->GetRecord().OthersOrder : -1;
}

std::tuple<char, char, char> CMasterOrderListView::GetOrderNoColor(const int& row, void* view) {
  const OrderRow item = ViewOf(view)->GetRowItem(row);
  return CCommData::GetInstance()->GetOthersOrderColor(item ? std::string(item->GetRecord().BrokerID) : std::string());
}

int CMasterOrderListView::GetCallPutValue(int row, int, double&, void* view) {
  const OrderRow item = ViewOf(view)->GetRowItem(row);
  if (!item) return -1;
  // Any value other than 1 counts as 0, so only a missing row gives -1.
  return item->GetRecord().CallPut == 1 ? 1 : 0;
}

bool CMasterOrderListView::IsOthersOrder(const int& row, void* view) {
  const OrderRow item = ViewOf(view)->GetRowItem(row);
  return item && item->GetRecord().OthersOrder == 1;
}

// The result is not the raw side: 1 (buy) becomes 0 and anything else becomes 1. A pushed order
// with Side 0 and BuySell 1 therefore gives 0.
int CMasterOrderListView::GetBuySellValue(int row, int, double&) const {
  const OrderRow item = GetRowItem(row);
  if (!item) return -1;
  return master_order_query::SideOf(item->GetRecord()) == 1 ? 0 : 1;
}

void CMasterOrderListView::OnClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  OnListClick(click->iItem, click->iSubItem);
}

void CMasterOrderListView::OnDblClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  OnListDblClick(reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem);
}

void CMasterOrderListView::OnListClick(int row, int column) {
  if (column != kAccountColumn) return;
  const OrderRow item = GetRowItem(row);
  if (!item) return;
  CWnd* main = CCommData::GetInstance()->GetMainWnd();
  if (main == nullptr || !::IsWindow(main->GetSafeHwnd())) return;
  CString account = item->GetColumnTexts()[29];
  if (account.IsEmpty()) account = master_order_query::WideField(item->GetRecord().AccountID);
  // SendMessage returns only after the receiver has finished, which keeps the address of the local
  // string valid. A posted message would arrive after the string was destroyed.
  main->SendMessage(kShowPaneMessage, kAccountPane, reinterpret_cast<LPARAM>(&account));
}

void CMasterOrderListView::OnListDblClick(int row) {
  // A double-click below the last row reports item -1.
  if (row == -1) return;
  const OrderRow item = GetRowItem(row);
  if (!item) return;
  const CString order_no = item->GetOrderNoText();
  const CString account = master_order_query::WideField(item->GetRecord().AccountID);
  ShowOrderDetails(order_no.GetString(), account.GetString(), item->GetRecord().MutlFillDifPri == 1 ? 1 : 0, 0);
}
