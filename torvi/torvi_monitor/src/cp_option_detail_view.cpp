/*
 * Shows the trades of one account in a grid, with the side coloured and with dates, quantities and
 * prices given sorters of their own. InitList builds the columns from one table and gives the grid
 * mode a function that supplies cell text. A reply comes in through the handler registered with
 * the mediator and is shown only while it still fits the chosen percentage and account. The
 * mediator must be set before RegisterReplyHandler, which otherwise does nothing.
 */
#include "monitor/cp_option_detail_view.h"

#include <iterator>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "monitor/cp_option_info_mediator.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "win32/listview.h"

using boost::placeholders::_1;

namespace {

// Columns count from 1. Entry column - 1 of kDetailColumns describes each one and GetItemText
// switches on the same names, so a new column needs a matching change in all three places.
enum DetailColumn {
  kSymbolColumn = 1,
  kOrderNoColumn,
  kTradeNoColumn,
  kBuySellColumn,
  kTradeDateColumn,
  kQtyColumn,
  kPriceColumn,
  kCoveredColumn,
};

struct DetailColumnSetup {
  const char16_t* heading;
  int format;
  int width;
};

// Columns 1 to 8: the English headings, used until a language is applied.
constexpr DetailColumnSetup kDetailColumns[] = {
    {u"Symbol", LVCFMT_LEFT, -1}, {u"Order No.", LVCFMT_LEFT, -1},  {u"Trade No.", LVCFMT_LEFT, -1},
    {u"B/S", LVCFMT_LEFT, 80},    {u"Trade Date", LVCFMT_LEFT, -1}, {u"Qty", LVCFMT_RIGHT, -1},
    {u"Price", LVCFMT_RIGHT, -1}, {u"Covered", LVCFMT_RIGHT, -1},
};
// Stops the build when the table and the column count passed to the base class differ in size; a
// wrong order would still compile.
static_assert(std::size(kDetailColumns) == CCPOptionDetailView::kColumnCount);

}  // namespace

namespace cp_option {

// Finds the record through the view each time a colour is asked for. An index without a row leaves
// the text colour as it was passed in.
void CGridBuyOrSellColumnStrategy::GetCellColor(CGridListCtrlEx& /*grid*/, int nRow, int /*nSubItem*/, COLORREF& text,
                                                COLORREF& /*back*/) {
  if (m_pView == nullptr) return;
  const CCPOptionDetailView::Row row = m_pView->GetShownRow(nRow);
  if (!row) return;
  text = row->IsBuy() ? RGB(0, 0, 255) : RGB(255, 0, 0);
}

}  // namespace cp_option

IMPLEMENT_DYNCREATE(CCPOptionDetailView, CCPOptionListView)

CCPOptionDetailView::CCPOptionDetailView()
    : CCPOptionListView(kTemplateId, kListId, kColumnCount),
      m_pGridMode(new CAsynGridMode<CEosSymbolDetail>(new CGridTaskAsynProcessStrategy)) {}

CCPOptionDetailView::~CCPOptionDetailView() { ReleaseGridMode(m_pGridMode); }

void CCPOptionDetailView::OnInitialUpdate() {
  CCPOptionListView::OnInitialUpdate();
  InitList();
}

void CCPOptionDetailView::InitList() {
  SetUpList(m_pGridMode);
  for (int column = kSymbolColumn; column <= kCoveredColumn; ++column) {
    const DetailColumnSetup& setup = kDetailColumns[column - 1];
    CGridColumnTrait* trait = nullptr;
    CGridSorter* sorter = nullptr;
    switch (column) {
      case kBuySellColumn:
        trait = CGridColumnTraitStrategyRowColor<CGridColumnTraitText>::CreateInstance(
            boost::make_shared<cp_option::CGridBuyOrSellColumnStrategy>(this));
        break;
      case kTradeDateColumn:
        // Sorts on the stored date and not on its text, whose format comes from the configuration
        // and need not sort in date order.
        sorter = new CGridDateTimeExSorter<CEosSymbolDetailItem>(
            [](boost::shared_ptr<CEosSymbolDetailItem> item) { return item->GetTradeDate(); });
        break;
      // Quantity and price are held as text, and compared as text "10" would come before "9",
      // hence their own sorters.
      case kQtyColumn:
        sorter = CGridSorterQty::CreateInstance();
        break;
      case kPriceColumn:
        sorter = CGridSorterPrice::CreateInstance();
        break;
      default:
        break;
    }
    m_wndList.InsertColumnTrait(column, setup.heading, setup.format, setup.width, column - 1, trait, nullptr, sorter);
  }
  LoadColumnHeadings();
  // The function captures nothing: GetItemText works from the row alone and does not need the
  // view.
  m_pGridMode->SetGetItemTextFunc([](Row row, int column) { return GetItemText(row, column); });
}

// Binds the bare this pointer, which keeps nothing alive; deliveries end when the request object
// behind the mediator closes its gate.
void CCPOptionDetailView::RegisterReplyHandler() {
  if (m_pMediator == nullptr) return;
  m_pMediator->SetDetailReplyHandler(boost::bind(&CCPOptionDetailView::OnDetailReply, this, _1));
}

// The user may have moved on while the request was under way: an answer for account A that comes
// after B was selected is dropped here and does not replace the list for B.
void CCPOptionDetailView::OnDetailReply(boost::shared_ptr<CEosSymbolDetail> list) {
  if (!list || m_pMediator == nullptr ||
      !m_pMediator->MatchesPercentageAndAccount(list->GetAccountID(), list->GetPercentage())) {
    return;
  }
  m_pGridMode->SetData(list);
}

// Puts a new empty list in place instead of clearing the shown one, so another holder of the old
// list does not see it change.
void CCPOptionDetailView::ResetList() {
  m_pGridMode->SetData(boost::shared_ptr<CEosSymbolDetail>(new CEosSymbolDetail));
}

// Side and date are turned into text on each call, the side from its number and not from the
// string stored by Load. A null row and an unknown column both give empty text.
CString CCPOptionDetailView::GetItemText(const Row& row, int column) {
  if (!row) return CString();
  switch (column) {
    case kSymbolColumn:
      return row->m_strSymbol;
    case kOrderNoColumn:
      return row->m_strOrderNo;
    case kTradeNoColumn:
      return row->m_strTradeNo;
    case kBuySellColumn:
      return CCommData::GetInstance()->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(row->m_nBuySell));
    case kTradeDateColumn:
      return row->GetTradeDateText();
    case kQtyColumn:
      return row->m_strQty;
    case kPriceColumn:
      return row->m_strPrice;
    case kCoveredColumn:
      return row->m_strCovered;
    default:
      return CString();
  }
}

CCPOptionDetailView::Row CCPOptionDetailView::GetShownRow(int index) const {
  if (m_pGridMode == nullptr) return Row();
  return m_pGridMode->GetItemAt(index);
}
