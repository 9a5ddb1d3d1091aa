/*
 * Shows the order history form: two date pickers, a request button and a grid with a details and
 * export menu. OnRequest reads the controls and calls the document's InitParam, whose callback
 * comes back to SendHistoryRequest. The reply goes to the document, which returns the finished
 * rows through SetHistoryItems and later posts kRepaint once the symbol details are in. The grid
 * mode and m_spItems share one row vector, and ItemAt is the way from a grid row to its item. List
 * work in SetLang and SetFont waits for m_bListReady.
 */
#include "order_query/order_history_view.h"

#include <algorithm>
#include <string>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "lists/order_query_list_helpers.h"
#include "mfc/data_exchange.h"
#include "mfc/exception.h"
#include "mfc/menu.h"
#include "mfc/string_conversion.h"
#include "module/order_query_module.h"
#include "order_query/order_history_document.h"
#include "order_query_text.h"
#include "shared_controls/grid_column_trait_order_choice_cells.h"
#include "shared_controls/order_details_seam.h"
#include "torviapi/api_handles.h"
#include "torviapi/packed_fields.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"
#include "ui/panes/pane_messages.h"
#include "ui/widgets/csv_export.h"
#include "win32/cursor.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using boost::placeholders::_3;

namespace {

constexpr UINT kHeadingsText = 7088;
constexpr UINT kHistoryDetailsItem = 7066;
constexpr UINT kExportItem = 7087;
// Six days of 86400 seconds; with today included the range spans seven calendar days.
constexpr long long kSixDays = 518400;
constexpr int kButtonShift = 160;

struct ColumnSetup {
  const char16_t* heading;
  int format;
  int width;
};

// Entry column - 1 describes grid column `column`, in the order of the cases in
// COrderHistoryItem::GetColumnText. These headings stand until LoadColumnHeadings replaces them
// with the loaded ones.
constexpr ColumnSetup kColumns[] = {
    {u"Order No.", LVCFMT_LEFT, 65},       {u"Status", LVCFMT_CENTER, 115},  {u"Account ID", LVCFMT_LEFT, 110},
    {u"Account Name", LVCFMT_LEFT, 112},   {u"Symbol", LVCFMT_LEFT, 90},     {u"Buy/Sell", LVCFMT_LEFT, 79},
    {u"Price", LVCFMT_RIGHT, 60},          {u"Qty", LVCFMT_RIGHT, 60},       {u"F.Price", LVCFMT_RIGHT, 60},
    {u"F.Qty", LVCFMT_RIGHT, 62},          {u"Validity", LVCFMT_LEFT, 52},   {u"HandlingAE", LVCFMT_LEFT, 110},
    {u"Input Date Time", LVCFMT_LEFT, 91}, {u"Order Date", LVCFMT_LEFT, 96},
};
// Catches a column added on one side only; it compares the count, not the order.
static_assert(std::size(kColumns) == COrderHistoryItem::kLastColumn);

bool NoOthersOrder(const int&, void*) { return false; }

}  // namespace

IMPLEMENT_DYNCREATE(COrderHistoryView, CBaseFormView)

BEGIN_MESSAGE_MAP(COrderHistoryView, CBaseFormView)
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_NOTIFY(NM_DBLCLK, COrderHistoryView::kList, &COrderHistoryView::OnDblClickList)
  ON_NOTIFY(NM_RCLICK, COrderHistoryView::kList, &COrderHistoryView::OnRClickList)
  ON_BN_CLICKED(COrderHistoryView::kRequestButton, &COrderHistoryView::OnRequest)
  ON_COMMAND(COrderHistoryView::kDetailsCommand, &COrderHistoryView::OnDetailsCommand)
  ON_COMMAND(COrderHistoryView::kExportCommand, &COrderHistoryView::OnExportCommand)
  ON_MESSAGE(COrderHistoryView::kRepaint, &COrderHistoryView::OnRepaint)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

COrderHistoryView::COrderHistoryView() : CBaseFormView(IDD) {
  const CTime now = CTime::GetCurrentTime();
  // Set before the window exists, so that the first data exchange has real dates to put in the
  // pickers.
  m_tFrom = now - CTimeSpan(kSixDays);
  m_tTo = now;
}

COrderHistoryView::~COrderHistoryView() = default;

COrderHistoryDocument* COrderHistoryView::GetDocument() const {
  return dynamic_cast<COrderHistoryDocument*>(m_pDocument);
}

void COrderHistoryView::DoDataExchange(CDataExchange* pDX) {
  CBaseFormView::DoDataExchange(pDX);
  // The first exchange attaches m_ListCtrl to its window. Before that the member has no window,
  // which is why other handlers test IsWindow on it.
  DDX_Control(pDX, kList, m_ListCtrl);
  DDX_DateTimeCtrl(pDX, kFromPicker, m_tFrom);
  DDX_DateTimeCtrl(pDX, kToPicker, m_tTo);
  DDX_Control(pDX, kFromPicker, m_dtcFrom);
  DDX_Control(pDX, kToPicker, m_dtcTo);
  DDX_Text(pDX, kAccountEdit, m_strAccountID);
}

// The order matters: the base class binds the controls, the document then learns where to post
// kRepaint, and the list is built before the language and font are applied, since both skip the
// list until it is ready.
void COrderHistoryView::OnInitialUpdate() {
  CBaseFormView::OnInitialUpdate();
  if (COrderHistoryDocument* document = GetDocument()) document->SetViewWindow(GetSafeHwnd());
  {
    // The resource scope ends with this block, so it covers the building of the list and nothing
    // after it.
    order_query::ScopedOrderQueryResources resources;
    InitListCtrl();
  }
  order_query::DrawMenuPicture(m_bmpMenu, 0x2F6F9F, order_query::MenuMark::kDots);
  // Only the last seven calendar days can be chosen.
  const CTime now = CTime::GetCurrentTime();
  m_tFrom = now - CTimeSpan(kSixDays);
  m_tTo = now;
  for (CDateTimeCtrl* picker : {&m_dtcFrom, &m_dtcTo}) picker->SetRange(&m_tFrom, &m_tTo);
  m_dtcFrom.SetTime(m_tFrom);
  m_dtcTo.SetTime(m_tTo);
  // Hiding the account edit does not take it out of the exchange: its text is still read into
  // m_strAccountID and sent with the request.
  for (int id : {kAccountEdit, kAccountLabel}) {
    if (CWnd* child = GetDlgItem(id)) child->ShowWindow(SW_HIDE);
  }
  if (CWnd* button = GetDlgItem(kRequestButton)) {
    CRect place;
    button->GetWindowRect(&place);
    // GetWindowRect gives screen coordinates, but SetWindowPos places a child in its parent's
    // client area. After the conversion a button at left 400 moves to 240.
    ScreenToClient(&place);
    button->SetWindowPos(nullptr, place.left - kButtonShift, place.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  SetLang(CConfigData::GetInstance()->GetLangue());
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
}

void COrderHistoryView::InitListCtrl() {
  m_ListCtrl.SetMode(&m_Mode);
  m_ListCtrl.SetMultiColumnsSorter();
  m_ListCtrl.SetCellMargin(1.2);
  m_ListCtrl.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  m_ListCtrl.SetDefaultRowTrait();
  // The hidden column takes index 0, so the visible columns run from 1 to kLastColumn and their
  // numbers equal the item's column numbers.
  m_ListCtrl.InsertHiddenLabelColumn();
  using DateCreator = CGridHeaderTraitDateTimeExTaskCreator<COrderHistoryItem>;
  for (int column = COrderHistoryItem::kFirstColumn; column <= COrderHistoryItem::kLastColumn; ++column) {
    CGridColumnTrait* trait = nullptr;
    CGridHeaderCtrlTrait* header = nullptr;
    CGridSorter* sorter = nullptr;
    switch (column) {
      case 1:
        break;
      case 2:
        // The view is passed as the context pointer that the static GetStatusCellValue casts back,
        // because a plain function has no `this`.
        trait = CGridColumnTraitStatusCell::CreateInstance(this, &GetStatusCellValue, &NoOthersOrder, 0);
        header = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
        break;
      case 6:
        trait = CGridColumnTraitColorBSText::CreateInstance(
            boost::bind(&COrderHistoryView::GetBuySellColorValue, this, _1, _2, _3));
        header = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
        break;
      case 7:
      case 9:
        trait = CGridColumnTraitNormalPriceCell::CreateInstance();
        // Prices and quantities get sorters of their own, as their cells are formatted text:
        // compared as plain text, "10" would come before "9".
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case 8:
      case 10:
        sorter = CGridSorterQty::CreateInstance();
        break;
      case 13:
        trait = new CGridColumnTraitText;
        // The date filters read the item's parsed value and not the cell text, so they do not
        // depend on how the date is displayed. Column 13 filters by date and time, column 14 by
        // date.
        header = CGridHeaderCtrlTraitDateTimeFilter::CreateInstance(
            new DateCreator([](boost::shared_ptr<COrderHistoryItem> item) { return item->GetInputDateTime(); }));
        break;
      case 14:
        trait = new CGridColumnTraitText;
        header = CGridHeaderCtrlTraitDateFilter::CreateInstance(
            new DateCreator([](boost::shared_ptr<COrderHistoryItem> item) { return item->GetOrderDate(); }));
        break;
      default:  // 3, 4, 5, 11, 12
        trait = new CGridColumnTraitText;
        header = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
        break;
    }
    const ColumnSetup& setup = kColumns[column - 1];
    m_ListCtrl.InsertColumnTrait(column, setup.heading, setup.format, setup.width, column - 1, trait, header, sorter);
  }
  LoadColumnHeadings();
  m_ListCtrl.FitAllColumns(TRUE);
  auto* profiles = new CMultiGridListCtrlManagerProfile(CString(u"list\\OrderHistoryViewList"));
  profiles->AddColumnProfile(u"Default");
  profiles->AddColumnProfile(u"Special");
  m_ListCtrl.SetupColumnConfig(profiles);
  // Set last, because SetLang and SetFont take it as the sign that the columns exist.
  m_bListReady = true;
}

void COrderHistoryView::LoadColumnHeadings() {
  const CString headings = order_query::LoadOrderQueryString(kHeadingsText);
  // With the hidden column there must be at least kLastColumn + 1 = 15 columns; fewer means the
  // list is not built yet. A missing text leaves the present headings.
  if (headings.IsEmpty() || m_ListCtrl.GetColumnCount() <= COrderHistoryItem::kLastColumn) return;
  for (int column = COrderHistoryItem::kFirstColumn; column <= COrderHistoryItem::kLastColumn; ++column) {
    const CString token = order_query::HeadingToken(headings, column - 1);
    // The first empty token ends the loop, so the columns from there on keep the headings they
    // have.
    if (token.IsEmpty()) break;
    m_ListCtrl.SetColumnHeading(column, token);
  }
}

void COrderHistoryView::SetLang(int language) {
  CBaseFormView::SetLang(language);
  // A language message may come before OnInitialUpdate has built the list; OnInitialUpdate applies
  // the configured language itself afterwards.
  if (!m_bListReady) return;
  LoadColumnHeadings();
  m_ListCtrl.OnLangChange();
}

void COrderHistoryView::SetFont(int size) {
  if (!m_bListReady) return;
  m_ListCtrl.CreateViewListFont(size);
  m_ListCtrl.FitAllColumns(FALSE);
}

void COrderHistoryView::OnCustomerSettingChange() {
  if (::IsWindow(m_ListCtrl.GetSafeHwnd())) m_ListCtrl.OnCustomSettingChange();
}

void COrderHistoryView::OnSize(UINT type, int cx, int cy) {
  CBaseFormView::OnSize(type, cx, cy);
  // The first WM_SIZE comes during creation, before the list control is attached.
  if (!::IsWindow(m_ListCtrl.GetSafeHwnd())) return;
  ::SetScrollPos(GetSafeHwnd(), SB_HORZ, 0, TRUE);
  CRect place;
  m_ListCtrl.GetWindowRect(&place);
  ScreenToClient(&place);
  CRect client;
  GetClientRect(&client);
  // The list is never narrower than the form's scroll width. With m_totalDev.cx 700, a client area
  // of 600 by 400 and the list's top at 60, it becomes 700 by 340. The height stops at 0 when the
  // pane is shorter than the controls above the list.
  const int width = std::max(static_cast<int>(m_totalDev.cx), client.Width());
  m_ListCtrl.SetWindowPos(nullptr, 0, 0, width, std::max(0, client.Height() - place.top),
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The request ----------------------------------------------------------------------------------

const char* COrderHistoryView::ExchangeFor(int gfio, int fio, int eo) {
  // GFIO alone (mask 4) gives NHK, and FIO or EO without GFIO (masks 1 to 3) give HKF. Mask 5
  // mixes both groups, so neither name would cover the request.
  if (gfio != 0) return fio == 0 && eo == 0 ? "NHK" : "";
  return fio != 0 || eo != 0 ? "HKF" : "";
}

void COrderHistoryView::OnRequest() {
  m_ListCtrl.SendMessage(LVM_DELETEALLITEMS, 0, 0);
  // Blocks a second request while one is under way; SetHistoryItems or the timer enables the
  // button again.
  if (CWnd* button = GetDlgItem(kRequestButton)) button->EnableWindow(FALSE);
  // Must come before InitParam: SendHistoryRequest runs from its callback and reads the dates and
  // the account from the members, not from the controls.
  UpdateData(TRUE);
  if (COrderHistoryDocument* document = GetDocument()) document->InitParam();
}

void COrderHistoryView::SendHistoryRequest() {
  COrderHistoryDocument* document = GetDocument();
  if (document == nullptr) return;
  const std::string from(CW2A(m_tFrom.Format(u"%Y-%m-%d").GetString(), CP_ACP));
  const std::string to(CW2A(m_tTo.Format(u"%Y-%m-%d").GetString(), CP_ACP));
  auto handle = CAPI_client_order_listhistory_field::CreateInstance();
  tagCLIENT_ORDER_LISTHISTORY& request = handle->GetData();
  // Clears the whole structure first, so that fields not set below go out as zero.
  request = tagCLIENT_ORDER_LISTHISTORY{};
  const int classes = COrderHistoryDocument::ShownAccountClasses();
  // Stored before the request is sent, so that the reply is filtered by the classes the exchange
  // was chosen for, even if another account has been opened meanwhile.
  document->SetProductClasses(classes);
  CCommData* data = CCommData::GetInstance();
  order_query::StoreText(request.Exchange, ExchangeFor(classes & 4, classes & 1, classes & 2));
  order_query::StoreText(request.RequestBy, TextOf(data->GetUserLogin().AccountID));
  order_query::StoreText(request.DateFrom, from);
  order_query::StoreText(request.DateTo, to);
  order_query::StoreText(request.AccountID, std::string(CW2A(m_strAccountID.GetString(), CP_ACP)));
  handle->m_pVistor = document;
  // The callback is bound to the plain document pointer, and the same document is named as the
  // visitor; the dock pane lists that document in GetVistors.
  handle->m_fnCallback = boost::bind(&COrderHistoryDocument::API_client_order_listhistory_RSP, document, _1, _2);
  handle->Request();
  // Gives the button back if no reply comes. Setting the same timer id again restarts the wait, so
  // a newer request gets its full time.
  SetTimer(kRequestTimer, kRequestTimeoutMs, nullptr);
}

void COrderHistoryView::OnTimer(UINT_PTR id) {
  if (CWnd* button = GetDlgItem(kRequestButton)) button->EnableWindow(TRUE);
  // A window timer repeats until it is killed, so this makes the wait a single one. After a reply
  // it still fires once and merely enables a button that is already enabled.
  KillTimer(kRequestTimer);
  CBaseFormView::OnTimer(id);
}

// Runs from the closure the document fills in. The member and the mode must be given the same
// vector together, because ItemAt uses a grid row number as an index into m_spItems.
void COrderHistoryView::SetHistoryItems(boost::shared_ptr<Rows> rows) {
  m_spItems = rows;
  m_Mode.SetData(rows);
  if (CWnd* button = GetDlgItem(kRequestButton)) button->EnableWindow(TRUE);
  if (auto* edit = static_cast<CEdit*>(GetDlgItem(kAccountEdit))) {
    edit->SetFocus();
    edit->SetSel(0, -1);
  }
}

LRESULT COrderHistoryView::OnRepaint(WPARAM, LPARAM) {
  Invalidate(TRUE);
  // Cell texts are built from the items when drawn, so redrawing is enough to show the new price
  // formats. The list is a window of its own and is invalidated separately.
  if (::IsWindow(m_ListCtrl.GetSafeHwnd())) m_ListCtrl.Invalidate(TRUE);
  return 0;
}

// Cells ----------------------------------------------------------------------------------

boost::shared_ptr<COrderHistoryItem> COrderHistoryView::ItemAt(int row) const {
  // Null means no such row, and callers test for it. The row is checked against both the mode's
  // count and the vector's size before indexing; the const_cast only serves the call to
  // GetItemCount from a const method.
  if (!m_spItems || row < 0 || row >= const_cast<COrderHisotryListMode&>(m_Mode).GetItemCount() ||
      row >= static_cast<int>(m_spItems->size())) {
    return boost::shared_ptr<COrderHistoryItem>();
  }
  return (*m_spItems)[static_cast<std::size_t>(row)];
}

int COrderHistoryView::GetBuySellColorValue(int row, int, double&) {
  const auto item = ItemAt(row);
  // -1 stands for no row, 0 for a buy and 1 for anything else.
  if (!item) return -1;
  return item->IsBuy() ? 0 : 1;
}

int COrderHistoryView::GetStatusCellValue(int row, int, double&, void* view) {
  if (view == nullptr) return -1;
  const auto item = static_cast<COrderHistoryView*>(view)->ItemAt(row);
  return item ? item->GetStatusCellValue() : -1;
}

// Order details and the menu ------------------------------------------------------------------

void COrderHistoryView::ShowDetailsOf(int row) {
  // The local shared pointer keeps the record alive during the call, even if a new reply replaces
  // the rows meanwhile.
  const auto item = ItemAt(row);
  if (!item) return;
  const COrderHistoryItem::Record& record = item->GetRecord();
  ShowOrderDetails(order_query::WideOf(record.OrderNo), order_query::WideOf(record.AccountID),
                   item->IsMultiFillDifPrice() ? 1 : 0, 1);
}

void COrderHistoryView::OnDblClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  // A click on the empty part of the list reports item -1.
  if (click->iItem >= 0) ShowDetailsOf(click->iItem);
}

void COrderHistoryView::OnDetailsCommand() {
  if (!::IsWindow(m_ListCtrl.GetSafeHwnd())) return;
  // Takes the first selected row when several are selected. The menu command carries no row
  // number, so the selection decides, not the point that was clicked.
  const int row = m_ListCtrl.GetNextItem(-1, LVNI_SELECTED);
  if (row >= 0) ShowDetailsOf(row);
}

void COrderHistoryView::OnRClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  if (click->iItem < 0) return;
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kDetailsCommand, order_query::LoadOrderQueryString(kHistoryDetailsItem));
  menu.AppendMenu(MF_STRING, kExportCommand, order_query::LoadOrderQueryString(kExportItem));
  for (UINT command : {kDetailsCommand, kExportCommand}) {
    // A menu does not own its item bitmaps, so m_bmpMenu is a member that outlives the menu and is
    // not freed with it.
    menu.SetMenuItemBitmaps(command, MF_BYCOMMAND, &m_bmpMenu, &m_bmpMenu);
  }
  CPoint cursor;
  ::GetCursorPos(&cursor);
  // The position is in screen coordinates, as GetCursorPos returns it. The choice comes back to
  // this window as a command message and runs OnDetailsCommand or OnExportCommand.
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
  menu.DestroyMenu();
}

// CSV ------------------------------------------------------------------------------------------

CString COrderHistoryView::BuildCsvText() {
  // Headings are read from the list, so they are in the language now shown, while the cells come
  // from the mode as the texts the grid displays.
  return CsvText(
      u"Order History PART ", m_Mode.GetItemCount(), COrderHistoryItem::kFirstColumn, COrderHistoryItem::kLastColumn,
      [this](int column) { return m_ListCtrl.GetColumnHeading(column); },
      [this](int row, int column) { return m_Mode.GetCellText(row, column); });
}

bool COrderHistoryView::ExportCsv(const CString& path) { return WriteCsvExport(this, path, BuildCsvText()); }

void COrderHistoryView::OnExportCommand() {
  const CString path = AskCsvExportPath(this, u"COrderHistoryView");
  // An empty path ends the command without writing a file.
  if (!path.IsEmpty()) ExportCsv(path);
}
