/*
 * Shows a document's orders in a plain read-only grid of nine columns. OnCreate attaches the grid
 * mode picked by the list's kind and registers GetCellText, which finds each text through the
 * column table. When a row becomes selected, OnItemChanged posts the list's kind to the form
 * above, so that the form knows which list is in use.
 */
#include "lists/order_query_list_views.h"

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "ui/grid/grid_column_trait_text.h"

namespace {

// The columns: heading and the row's text slot (-1: the status text, -2: the side).
struct PlainColumn {
  const char16_t* heading;
  // Negative slots are markers and no index; GetCellText must deal with each of them before it
  // looks up a text.
  int slot;
};
// The table's order is the order on screen. Entry 0 is grid column 1, because column 0 is the
// hidden label column.
constexpr PlainColumn kColumns[] = {{u"Order No.", 0}, {u"Status", -1},  {u"Account ID", 29}, {u"Symbol", 2},
                                    {u"Buy/Sell", -2}, {u"Price", 8},    {u"O.Qty", 12},      {u"F.Qty", 11},
                                    {u"Fill Price", 10}};

}  // namespace

IMPLEMENT_DYNAMIC(COrderQueryPlainListView, CBaseView)
IMPLEMENT_DYNCREATE(COrderQueryPlainTriggerList, COrderQueryPlainListView)

BEGIN_MESSAGE_MAP(COrderQueryPlainListView, CBaseView)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_NOTIFY(LVN_ITEMCHANGED, COrderQueryPlainListView::kGridId, &COrderQueryPlainListView::OnItemChanged)
END_MESSAGE_MAP()

COrderQueryPlainListView::~COrderQueryPlainListView() = default;

// Kinds other than the trigger list get the unfilled mode. Null means there is no document, or one
// of another type.
COrderQueryDocument::OrderGridMode* COrderQueryPlainListView::Mode() const {
  auto* document = dynamic_cast<COrderQueryDocument*>(m_pDocument);
  if (document == nullptr) return nullptr;
  switch (m_Kind) {
    case kTriggerList: return document->GetTriggerGridMode();
    default: return document->GetUnFilledGridMode();
  }
}

int COrderQueryPlainListView::OnCreate(LPCREATESTRUCT create) {
  if (CBaseView::OnCreate(create) == -1) return -1;
  if (!m_Grid.Create(WS_CHILD | WS_VISIBLE | LVS_OWNERDATA | LVS_REPORT, CRect(), this, kGridId)) return -1;
  COrderQueryDocument::OrderGridMode* mode = Mode();
  // A missing mode is no failure: the window is still created, with a grid that has no columns.
  if (mode == nullptr) return 0;
  m_Grid.SetMode(mode);
  m_Grid.SetCellMargin(1.2);
  // Takes column 0, which is why the real columns are counted from 1.
  m_Grid.InsertHiddenLabelColumn();
  int column = 1;
  for (const PlainColumn& def : kColumns) {
    m_Grid.InsertColumnTrait(column, def.heading, LVCFMT_LEFT, 90, column - 1, new CGridColumnTraitText, nullptr,
                             nullptr);
    ++column;
  }
  mode->SetGetItemTextFunc([this](COrderQueryDocument::OrderRow item, int nCol) { return GetCellText(item, nCol); });
  m_Grid.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  return 0;
}

CString COrderQueryPlainListView::GetCellText(COrderQueryDocument::OrderRow item, int column) const {
  // Column 0 and columns past the ninth give an empty text, so the index column - 1 stays inside
  // the table.
  if (!item || column < 1 || column > static_cast<int>(std::size(kColumns))) return CString();
  const int slot = kColumns[column - 1].slot;
  if (slot == -1) return item->GetStatusText();
  if (slot == -2) {
    return CCommData::GetInstance()->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(item->GetRecord().BuySell));
  }
  return item->GetColumnTexts()[static_cast<std::size_t>(slot)];
}

void COrderQueryPlainListView::OnSize(UINT type, int cx, int cy) {
  CBaseView::OnSize(type, cx, cy);
  // A size message can come while the grid has no window, for instance when its creation failed.
  if (::IsWindow(m_Grid.GetSafeHwnd())) m_Grid.MoveWindow(0, 0, cx, cy);
}

void COrderQueryPlainListView::PostSelectionNotice() {
  // Tells the form nothing unless a row is selected, so it can be called at any time.
  if (!::IsWindow(m_Grid.GetSafeHwnd()) || m_Grid.GetNextItem(-1, LVNI_SELECTED) < 0) return;
  // The form is three parents up. If the chain is shorter the result is null and no notice goes
  // out, so another layer of windows between them would need a change here.
  CWnd* form = GetParent() && GetParent()->GetParent() ? GetParent()->GetParent()->GetParent() : nullptr;
  // Posted, not sent: the form handles it after the current grid notification has returned.
  if (form != nullptr) form->PostMessage(3035, static_cast<WPARAM>(m_Kind), 0);
}

void COrderQueryPlainListView::OnItemChanged(NMHDR* header, LRESULT* result) {
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  // Only a row that gains the selection counts; one that loses it, or only gains the focus, posts
  // nothing.
  if ((change->uNewState & LVIS_SELECTED) != 0) PostSelectionNotice();
  *result = 0;
}
