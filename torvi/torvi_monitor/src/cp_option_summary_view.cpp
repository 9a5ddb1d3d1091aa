/*
 * Lists short call and short put values by account and reports the account the user picks.
 * OnSummaryReply fills the grid when a reply belongs to the percentage still chosen. A change on a
 * row runs through OnItemChanged to the mediator, which requests the details. The account
 * remembered here is also what the mediator holds late detail replies against, so ResetList
 * forgets it together with the rows.
 */
#include "monitor/cp_option_summary_view.h"

#include <boost/bind/bind.hpp>

#include "mfc/message_map.h"
#include "monitor/cp_option_info_mediator.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "win32/listview.h"

using boost::placeholders::_1;

namespace {

// The headings are picked by column - kShortCallColumn, so the two value columns must stay next to
// each other, call before put.
enum SummaryColumn { kAccountColumn = 1, kShortCallColumn, kShortPutColumn };

}  // namespace

// Serves both value columns, with m_bCall choosing the text to judge. The colour follows the shown
// text: "-12.50" turns red and "12.50" green, while an empty text, which stands for zero or no
// value, keeps the colour passed in.
void CGridCallOrPutColumnStrategy::GetCellColor(CGridListCtrlEx& /*grid*/, int nRow, int /*nSubItem*/, COLORREF& text,
                                                COLORREF& /*back*/) {
  if (m_pView == nullptr) return;
  const CCPOptionSummaryView::Row row = m_pView->GetShownRow(nRow);
  if (!row) return;
  const CString& value = m_bCall ? row->m_strShortCall : row->m_strShortPut;
  if (value.IsEmpty()) return;
  text = value.Find(u'-') >= 0 ? RGB(255, 0, 0) : RGB(0, 255, 0);
}

IMPLEMENT_DYNCREATE(CCPOptionSummaryView, CCPOptionListView)

BEGIN_MESSAGE_MAP(CCPOptionSummaryView, CCPOptionListView)
  ON_NOTIFY(LVN_ITEMCHANGED, CCPOptionSummaryView::kListId, &CCPOptionSummaryView::OnItemChanged)
END_MESSAGE_MAP()

CCPOptionSummaryView::CCPOptionSummaryView()
    : CCPOptionListView(kTemplateId, kListId, kColumnCount),
      m_pGridMode(new CAsynGridMode<CCPOptionSummary>(new CGridTaskAsynProcessStrategy)) {}

CCPOptionSummaryView::~CCPOptionSummaryView() {
  m_strSelectedAccount.Empty();
  ReleaseGridMode(m_pGridMode);
}

void CCPOptionSummaryView::OnInitialUpdate() {
  CCPOptionListView::OnInitialUpdate();
  InitList();
}

void CCPOptionSummaryView::InitList() {
  SetUpList(m_pGridMode);
  m_wndList.InsertColumnTrait(kAccountColumn, u"Account ID", LVCFMT_LEFT, -1, 0, nullptr, nullptr, nullptr);
  const char16_t* const headings[] = {u"Total ShortCall Options Value", u"Total ShortPut Options Value"};
  for (int column = kShortCallColumn; column <= kShortPutColumn; ++column) {
    auto strategy = boost::make_shared<CGridCallOrPutColumnStrategy>(this, column == kShortCallColumn);
    // The amounts are text, and a plain text order would put "100.00" before "20.00", so both
    // columns get the price sorter.
    m_wndList.InsertColumnTrait(column, headings[column - kShortCallColumn], LVCFMT_RIGHT, 80, column - 1,
                                CGridColumnTraitStrategyRowColor<CGridColumnTraitText>::CreateInstance(strategy),
                                nullptr, CGridSorterPrice::CreateInstance());
  }
  LoadColumnHeadings();
  m_pGridMode->SetGetItemTextFunc([](Row row, int column) { return GetItemText(row, column); });
}

// Has an effect only after SetMediator, which the pane calls first.
void CCPOptionSummaryView::RegisterReplyHandler() {
  if (m_pMediator == nullptr) return;
  m_pMediator->SetSummaryReplyHandler(boost::bind(&CCPOptionSummaryView::OnSummaryReply, this, _1));
}

// A reply for 10% that comes in after 12.5% was chosen is dropped; otherwise the rows would not
// belong to the percentage in the box.
void CCPOptionSummaryView::OnSummaryReply(boost::shared_ptr<CCPOptionSummary> list) {
  if (!list || m_pMediator == nullptr || !m_pMediator->MatchesPercentage(list->GetPercentage())) return;
  m_pGridMode->SetData(list);
}

// The account is forgotten before the list is replaced, so a detail reply for the earlier
// selection finds no match from here on.
void CCPOptionSummaryView::ResetList() {
  m_strSelectedAccount.Empty();
  m_pGridMode->SetData(boost::shared_ptr<CCPOptionSummary>(new CCPOptionSummary));
}

// The amounts were formatted when the reply was loaded, so this only hands out stored text; a null
// row or an unknown column gives an empty string.
CString CCPOptionSummaryView::GetItemText(const Row& row, int column) {
  if (!row) return CString();
  switch (column) {
    case kAccountColumn:
      return row->m_strAccountID;
    case kShortCallColumn:
      return row->m_strShortCall;
    case kShortPutColumn:
      return row->m_strShortPut;
    default:
      return CString();
  }
}

CCPOptionSummaryView::Row CCPOptionSummaryView::GetShownRow(int index) const {
  if (m_pGridMode == nullptr) return Row();
  return m_pGridMode->GetItemAt(index);
}

void CCPOptionSummaryView::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
  // An index of -1 says that the change applies to all items, so there is no single account to
  // take from it.
  if (change->iItem == -1) return;
  const Row row = GetShownRow(change->iItem);
  if (!row) return;
  // Stored before the mediator is told, because the check of the detail reply reads the selected
  // account back from this view.
  m_strSelectedAccount = row->m_strAccountID;
  if (m_pMediator != nullptr) m_pMediator->OnAccountSelected(m_strSelectedAccount);
}
