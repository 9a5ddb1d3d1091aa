// The margin preview pane's order grid: its columns and cells, and the editing of its rows
// (entry, commit, delete, symbol checks, dropped symbols and positions).
#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "common_api/symbol_detail_database.h"
#include "config_store/config_data.h"
#include "margin_probe/preview_margin_control.h"
#include "margin_probe/preview_margin_grid.h"
#include "margin_probe/preview_margin_pane.h"
#include "mfc/win_app.h"
#include "module/probe_text.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_header_ctrl_trait_text.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/traits/grid_column_trait_edit.h"
#include "ui/grid/traits/grid_column_trait_price_edit.h"
#include "win32/controls.h"
#include "win32/gdi.h"
#include "win32/listview.h"
#include "win32/message_box.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

// These are the list's column indexes; they start at 1 because column 0 is the hidden label
// column. The order matters: kHeadings is read by column - 1, and the font choice compares
// columns. A new column goes before kColumnCount and needs its heading at the same place, or
// kHeadings ends in a null pointer.
enum Column {
  kCheckColumn = 1,
  kAddDelColumn,
  kSeqColumn,
  kSymbolColumn,
  kPriceColumn,
  kQtyColumn,
  kAOColumn,
  kFIFOColumn,
  kValidityColumn,
  kExpiryColumn,
  kBidAskColumn,
  kColumnCount
};

// The side buttons' column, in pixels: a BUY and a SELL half.
constexpr int kBidAskWidth = 103;

// Used while the columns are made; DoSetLang then puts the loaded names over them, unless the
// loaded text is empty.
constexpr const char16_t* kHeadings[kColumnCount - 1] = {u"   ", u"   ",  u"SEQ",      u"SYMBOL", u"PRICE",  u"QTY",
                                                         u"AO",  u"FIFO", u"VALIDITY", u"EXPIRY", u"BID/ASK"};

}  // namespace

// Gives each column a trait and binds the editable ones to handlers of this pane, so an edit ends
// in an order of m_Orders and GetCellText reads it from there. The columns must exist before the
// least width, the headings and the fit can be applied to them.
void CPreviewMarginPane::InitPreviewMarginList() {
  CPreviewMarginGrid& grid = *m_pOrderGrid;
  grid.SetCellMargin(1.2);
  grid.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  grid.SetRowColor(RGB(190, 168, 109), RGB(228, 219, 194));
  grid.InsertHiddenLabelColumn();
  const LOGFONTW bold12 = GetListLogFont(u"Arial", 12, FW_BOLD);
  const LOGFONTW normal11 = GetListLogFont(u"Arial", 11, FW_NORMAL);
  const LOGFONTW bold11 = GetListLogFont(u"Arial", 11, FW_BOLD);
  for (int column = kCheckColumn; column < kColumnCount; ++column) {
    CGridColumnTrait* trait = nullptr;
    // Relies on the column order: check to quantity are bold, the later ones normal, and the side
    // buttons set their own font below.
    const LOGFONTW* font = column <= kQtyColumn ? &bold12 : &normal11;
    int format = LVCFMT_LEFT;
    int width = -1;
    switch (column) {
      case kCheckColumn: {
        auto* check = new CPreviewMarginGridColumnTraitCheckBox(this);
        check->Init(grid, boost::bind(&CPreviewMarginPane::ClickPreviewMarginCheckBox, this, _1, _2));
        trait = check;
        break;
      }
      case kAddDelColumn: {
        auto* buttons = new CPreviewMarginGridColumnTraitAddDelButton(this);
        buttons->Init(boost::bind(&CPreviewMarginPane::ClickPreviewMarginListAddButton, this, _1),
                      boost::bind(&CPreviewMarginPane::ClickPreviewMarginListDelButton, this, _1));
        trait = buttons;
        break;
      }
      case kSymbolColumn:
      case kQtyColumn: {
        auto* edit = CGridColumnTraitEditEx::CreateInstance();
        // Ten digits can pass the range of an int: GetQty reads "9999999999" as 2147483647.
        edit->SetLimitText(column == kSymbolColumn ? 50 : 10);
        edit->SetStyle(ES_AUTOHSCROLL | (column == kQtyColumn ? ES_NUMBER : 0));
        edit->SetEditHandleFunc(column == kSymbolColumn
                                    ? boost::bind(&CPreviewMarginPane::ChangePreviewMarginListSymbolEdit, this, _1, _2)
                                    : boost::bind(&CPreviewMarginPane::ChangePreviewMarginListQtyEdit, this, _1, _2));
        trait = edit;
        break;
      }
      case kPriceColumn: {
        auto* price = CGridColumnTraitPriceEdit::CreateInstance();
        price->SetEditEventFunc(boost::bind(&CPreviewMarginPane::ChangePreviewMarginListPriceEdit, this, _1, _2));
        // The editor asks for the price and the decimals by row, since decimals differ by symbol
        // and are known only once the symbol check has answered.
        price->SetGetPriceFunc(boost::bind(&CPreviewMarginPane::GetPreMarginOrderPrice, this, _1, _2));
        price->SetFractionalDigitCountFunc(
            boost::bind(&CPreviewMarginPane::GetPreMarginOrderDecInPremium, this, _1, _2));
        trait = price;
        break;
      }
      case kExpiryColumn: {
        auto* expiry = new CPreviewMarginGridColumnTraitExpriy(this);
        expiry->SetEditHandleFunc(boost::bind(&CPreviewMarginPane::ChangePreviewMarginListDateTime, this, _1, _2));
        trait = expiry;
        break;
      }
      case kBidAskColumn: {
        auto* sides = new CPreviewMarginGridColumnTraitBuySellCheckButton(this);
        sides->SetEditHandleFunc(boost::bind(&CPreviewMarginPane::ChangePreviewMarginListBuySell, this, _1, _2));
        trait = sides;
        font = &bold11;
        width = kBidAskWidth;
        break;
      }
      default:
        trait = CGridColumnTraitText::CreateInstance();
        break;
    }
    if (column == kSeqColumn) format = LVCFMT_CENTER;
    if (column == kPriceColumn || column == kQtyColumn) format = LVCFMT_RIGHT;
    // A trait that is not a text trait takes no font, hence the tested cast.
    if (auto* text = dynamic_cast<CGridColumnTraitText*>(trait)) text->SetFont(font);
    auto* header = CGridHeaderCtrlTraitText::CreateInstance();
    header->SetRowColor(RGB(255, 255, 255), RGB(128, 106, 57));
    grid.InsertColumnTrait(column, kHeadings[column - 1], format, width, column - 1, trait, header);
  }
  // A fit sizes a column to its texts and its heading, and the side buttons draw no text: the
  // column keeps its own width at the least, so that BUY and SELL show whole.
  LVCOLUMNW least{};
  least.mask = LVCF_MINWIDTH;
  least.cxMin = kBidAskWidth;
  grid.SetColumn(kBidAskColumn, &least);
  grid.SetPreviewControl(m_pControl.get());
  DoSetLang();
  // The fit measures the headings in the header's font, which the view font of the pane's
  // font size replaces: fitted in the font the grid is made with, a heading is cut once the
  // grid shows the view font, and the column profile keeps that width as the default layout.
  grid.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  grid.FitAllColumns(TRUE);
  auto* profiles = new CGridColumnManagerProfile(CString(u"list\\PreviewMarginList"));
  profiles->AddColumnProfile(u"Default");
  profiles->AddColumnProfile(u"Special");
  grid.SetupColumnConfig(profiles);
}

// The list is virtual, so each text is read from the order when the list asks for it; a changed
// order shows at the next repaint. A row outside m_Orders gives an empty text.
CString CPreviewMarginPane::GetCellText(int row, int column) const {
  const Order order = GetPreviewMarginOrder(row);
  if (!order) return CString();
  CString text;
  switch (column) {
    case kSeqColumn:
      // The entry row gets no number: with three orders, rows 0 and 1 show "1." and "2." and row 2
      // stays blank.
      if (row + 1 < static_cast<int>(m_Orders.size())) text.Format(u"%d.", row + 1);
      break;
    case kSymbolColumn:
      text = order->GetSymbol();
      break;
    case kPriceColumn:
      text = order->GetPriceText();
      break;
    case kQtyColumn:
      text = order->GetQtyText();
      break;
    case kAOColumn:
      text = order->GetAOText();
      break;
    case kFIFOColumn:
      text = order->GetFIFOText();
      break;
    case kValidityColumn:
      text = order->GetValidityText();
      break;
    case kExpiryColumn:
      text = order->GetExpiryText();
      break;
    // The check, add/delete and side columns have no text; their traits ask the pane for the state
    // of the row.
    default:
      break;
  }
  return text;
}

void CPreviewMarginPane::OnLvnGetdispinfoList1(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  *pResult = 0;
  margin_probe::PutCellText(info, GetCellText(info->item.iItem, info->item.iSubItem));
}

// Needed after a change in the size of m_Orders, because a virtual list knows only the count it
// was given. The flag keeps the new count from repainting the list, so Invalidate does that for
// all rows, including those whose number or button changed. The buttons follow the count as well.
void CPreviewMarginPane::RefreshRows() {
  if (m_pOrderGrid->GetSafeHwnd() != nullptr) {
    m_pOrderGrid->SetItemCountEx(static_cast<int>(m_Orders.size()), LVSICF_NOINVALIDATEALL);
    m_pOrderGrid->Invalidate();
  }
  UpdateButtonEnable();
}

void CPreviewMarginPane::FitColumns() {
  if (m_pOrderGrid->GetSafeHwnd() != nullptr) m_pOrderGrid->FitAllColumns(FALSE);
}

// The range check the row handlers share: a bad row gives an empty pointer, which callers must
// test. The returned pointer shares ownership, so the order lives on while in use, even if its row
// is deleted.
CPreviewMarginPane::Order CPreviewMarginPane::GetPreviewMarginOrder(int row) const {
  if (row < 0 || row >= static_cast<int>(m_Orders.size())) return {};
  return m_Orders[row];
}

// Also true for a row outside the list and for a single row, so the delete handler refuses these
// just as it does the entry row.
BOOL CPreviewMarginPane::IsLastPreviewMarginOrder(int row) const {
  const int count = static_cast<int>(m_Orders.size());
  return row < 0 || row >= count || count == 1 || row == count - 1;
}

int CPreviewMarginPane::VerityPreviewMarginRow(int row) const {
  return row >= 0 && row < static_cast<int>(m_Orders.size()) ? 1 : 0;
}

// The entry row is left out although a new order starts checked: one added order and the entry row
// give 1, not 2. The test is written i + 1 < size() because size() - 1 would wrap to a huge number
// on an empty list.
int CPreviewMarginPane::GetCheckOrderCount() const {
  int count = 0;
  for (size_t i = 0; i + 1 < m_Orders.size(); ++i) count += m_Orders[i]->IsChecked() ? 1 : 0;
  return count;
}

// The entry row may be half filled without holding up a preview, so it is not tested.
bool CPreviewMarginPane::IsExistInvalidateOrder() const {
  for (size_t i = 0; i + 1 < m_Orders.size(); ++i) {
    if (!m_Orders[i]->IsCompleted()) return true;
  }
  return false;
}

// The key of a row is symbol and side, so a buy and a sell of one symbol stay two rows. Price,
// quantity and validity play no part.
bool CPreviewMarginPane::SamePreviewOrder(const Order& a, const Order& b) {
  return a && b && a->GetSymbol() == b->GetSymbol() && a->GetBuySellCode() == b->GetBuySellCode();
}

// The entry row can be added only when it has a confirmed symbol, a quantity above 0 and a side,
// and when no earlier row has its key. A typed duplicate is refused here, while
// EachInsertPreviewMargin merges an inserted one.
bool CPreviewMarginPane::IsCanbeAddPreviewMargin() const {
  if (m_Orders.empty() || !m_Orders.back()->IsCompleted()) return false;
  for (size_t i = 0; i + 1 < m_Orders.size(); ++i) {
    if (SamePreviewOrder(m_Orders[i], m_Orders.back())) return false;
  }
  return true;
}

// Puts both names through the same lookup before the caller compares them.
void CPreviewMarginPane::ResetValidSymbolName(CString& a, CString& b) {
  if (a.IsEmpty() && b.IsEmpty()) return;
  CSymbolDetailDataBase::GetInstance()->SearchSymbolName(a);
  CSymbolDetailDataBase::GetInstance()->SearchSymbolName(b);
}

void CPreviewMarginPane::ClickPreviewMarginCheckBox(int row, int state) {
  const Order order = GetPreviewMarginOrder(row);
  if (!order) return;
  order->SetChecked(state);
  UpdateTotalNumber();
  m_pOrderGrid->Invalidate();
}

// Adding means pushing a fresh order: the former entry row, no longer last, now counts as an
// order. `row` only has to exist; the order tested and added is the last one.
void CPreviewMarginPane::ClickPreviewMarginListAddButton(int row) {
  if (!VerityPreviewMarginRow(row) || !IsCanbeAddPreviewMargin()) return;
  m_Orders.push_back(boost::make_shared<CPreviewMarginOrder>());
  RefreshRows();
  FitColumns();
  UpdateTotalNumber();
}

void CPreviewMarginPane::ClickPreviewMarginListDelButton(int row) {
  // The entry row carries the add button and is never deleted.
  if (!VerityPreviewMarginRow(row) || IsLastPreviewMarginOrder(row)) return;
  m_Orders.erase(m_Orders.begin() + row);
  RefreshRows();
  FitColumns();
  UpdateTotalNumber();
}

// Starts the symbol check. The new symbol stays unconfirmed, with 0 decimals, until SetSymbolInfo
// answers, and meanwhile IsCompleted keeps the row from being added or previewed. An empty or
// unchanged symbol returns early, so a confirmed one is not reset by leaving its editor.
void CPreviewMarginPane::ChangePreviewMarginListSymbolEdit(int row, const CString& text) {
  const Order order = GetPreviewMarginOrder(row);
  if (!order) return;
  CString typed = text;
  CString current = order->GetSymbol();
  ResetValidSymbolName(typed, current);
  if (typed.IsEmpty() || typed == current) return;
  order->SetSymbol(typed);
  order->SetValidSymbol(false);
  order->SetDecInPremium(0);
  FitColumns();
  // The control is given the row, not the text, so the order has its new symbol before this call.
  m_pControl->CheckSymbol(
      static_cast<korvane_common::MarketMarginAccountType>(m_nMarginAccountType), row,
      boost::bind(&CPreviewMarginPane::SetSymbolInfo, this, boost::placeholders::_1, boost::placeholders::_2,
                  boost::placeholders::_3, boost::placeholders::_4, boost::placeholders::_5));
  m_pOrderGrid->Invalidate();
}

// The answer names a row, which by now may be gone or hold another order, and the market may have
// changed. It is used only when the market and the row's symbol still match.
void CPreviewMarginPane::SetSymbolInfo(bool ok, CString symbol, korvane_common::MarketMarginAccountType type,
                                       int decimals, int row) {
  const Order order = GetPreviewMarginOrder(row);
  if (!order || m_nMarginAccountType != type || order->GetSymbol() != symbol) return;
  if (!ok) {
    // The box runs its own message loop, during which rows can change; the local pointer keeps
    // this order alive.
    AfxMessageBox(u"Invalid Symbol", MB_OK);
    // Cleared so that typing the same text again differs from the stored symbol and is checked
    // anew.
    order->SetSymbol(CString());
    FitColumns();
    m_pOrderGrid->Invalidate();
    return;
  }
  // One cell editor at a time: a price still being typed elsewhere is not torn from its
  // editor.
  if (!m_pOrderGrid->IsCellEditorOpen()) m_pOrderGrid->EditCell(row, kPriceColumn);
  order->SetValidSymbol(true);
  order->SetDecInPremium(decimals);
  // The editor may have been opened above while the order still had 0 decimals, so it is told of
  // the count after SetDecInPremium has stored it.
  if (auto* price = dynamic_cast<CGridColumnTraitPriceEdit*>(m_pOrderGrid->GetColumnTrait(kPriceColumn))) {
    price->OnChangeFractionalDigitCount(row, kPriceColumn);
  }
}

// The frame the edit handlers below share: find the order, change it, fit the columns to the new
// text. `edit` runs before this returns, so the handlers' lambdas may capture their arguments by
// reference.
template <class Edit>
void CPreviewMarginPane::EditOrder(int row, Edit edit) {
  const Order order = GetPreviewMarginOrder(row);
  if (!order) return;
  edit(*order);
  FitColumns();
}

void CPreviewMarginPane::ChangePreviewMarginListPriceEdit(int row, double price) {
  EditOrder(row, [price](CPreviewMarginOrder& order) { order.SetPrice(price); });
}

void CPreviewMarginPane::ChangePreviewMarginListQtyEdit(int row, const CString& text) {
  EditOrder(row, [&text](CPreviewMarginOrder& order) { order.SetQtyText(text); });
}

void CPreviewMarginPane::ChangePreviewMarginListBuySell(int row, int side) {
  EditOrder(row, [side](CPreviewMarginOrder& order) { order.SetBuySell(side); });
}

void CPreviewMarginPane::ChangePreviewMarginListDateTime(int row, const COleDateTime& date) {
  EditOrder(row, [&date](CPreviewMarginOrder& order) { order.SetExpiryDate(date); });
}

double CPreviewMarginPane::GetPreMarginOrderPrice(int row, int) {
  const Order order = GetPreviewMarginOrder(row);
  return order ? order->GetPrice() : 0;
}

int CPreviewMarginPane::GetPreMarginOrderDecInPremium(int row, int) {
  const Order order = GetPreviewMarginOrder(row);
  return order ? order->GetDecInPremium() : 0;
}

// A dropped symbol goes into the entry row, replacing what is there, by the same path as a typed
// one, so it is checked too.
void CPreviewMarginPane::InsertSymbol(const CString& text) {
  const int row = m_Orders.empty() ? 0 : static_cast<int>(m_Orders.size()) - 1;
  ChangePreviewMarginListSymbolEdit(row, text);
}

void CPreviewMarginPane::InsertPreivewMargins(const Orders& orders) {
  if (m_Orders.empty()) return;
  // Each insert changes only m_Orders; the grid, the widths and the total are brought up to date
  // once, after the loop.
  for (const Order& order : orders) EachInsertPreviewMargin(order);
  RefreshRows();
  FitColumns();
  UpdateTotalNumber();
}

// Merges an order into the row with the same symbol and side, at the average price weighted by
// quantity: 2 at 100 and 3 at 110 give 530 / 5 = 106 for 5. Two such orders in one batch merge as
// well, because the first is in the list by the time the second comes.
void CPreviewMarginPane::EachInsertPreviewMargin(const Order& order) {
  if (!order || m_Orders.empty()) return;
  for (size_t i = 0; i + 1 < m_Orders.size(); ++i) {
    const Order& row = m_Orders[i];
    if (!SamePreviewOrder(row, order)) continue;
    const int row_qty = row->GetQty();
    const int order_qty = order->GetQty();
    const int sum = row_qty + order_qty;
    // Quantities that sum to 0 have no average: the row's price becomes 0.
    const double price =
        sum == 0 ? 0.0 : (row->GetPrice() * row_qty + order->GetPrice() * order_qty) / static_cast<double>(sum);
    row->SetPrice(price);
    row->SetQty(sum);
    return;
  }
  // Goes in before the last element, so the entry row stays last; the emptiness test above makes
  // end() - 1 valid. The row shares the caller's object rather than copying it.
  m_Orders.insert(m_Orders.end() - 1, order);
}
