// The columns of the order details dialog's seven lists.
#include <boost/bind/bind.hpp>

#include "account/account_status_cells.h"
#include "account/order_details/today_order_details.h"
#include "config_store/res_mgr.h"
#include "shared_controls/grid_column_trait_order_choice_cells.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"
#include "ui/grid/traits/grid_column_trait_xp_font.h"
#include "win32/listview.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using boost::placeholders::_3;

namespace {

// Serves as header text colour and as list background.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Chooses how a column draws its cells. kPlain creates no trait and leaves the drawing to the
// list; each other value is turned into a trait by the switch in AddColumns, so a new value needs
// a case there or its column silently becomes a plain one.
enum class Cell { kPlain, kBold, kBoldRight, kStatus, kSide, kFillSide, kDetailsStatus, kDetailsAction };

// One visible column. The heading is a bare pointer, which suits the string literals used below
// because they last for the whole run.
struct Column {
  const char16_t* heading;
  int format;
  Cell cell;
};

// The alignment belongs to the cell trait and is separate from the column's own format: SEQ NO. in
// the amendment list has a left format but a kBoldRight cell.
CGridColumnTraitXpFont* BoldCell(int alignment) {
  CGridColumnTraitXpFont* trait = CGridColumnTraitXpFont::CreateInstance();
  trait->alignment = alignment;
  return trait;
}

}  // namespace

namespace order_details {

// The list's row trait, hidden label column and `columns` from 1 on; trait columns at width
// 100, plain ones with none.
template <size_t N>
void AddColumns(CTodayOrderDetails& dialog, COrderDetailsList& list, const Column (&columns)[N], COLORREF odd,
                COLORREF even) {
  // Drawing is off while columns are added, so the list does not repaint for each one. Nothing
  // below removes existing columns, so this expects to run once per list.
  list.SetRedraw(FALSE);
  list.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  list.InsertHiddenLabelColumn();
  for (size_t index = 0; index < N; ++index) {
    // Column 0 is the hidden label, so array entry 0 becomes column 1 and entry 11 becomes column
    // 12. The fill code and the colour handler use these shifted numbers; moving an entry means
    // changing them as well.
    const int number = static_cast<int>(index) + 1;
    const Column& column = columns[index];
    // Stays null for a plain column and so decides which insert call is used. Every trait column
    // gets an instance of its own; none is shared between columns or lists.
    CGridColumnTrait* trait = nullptr;
    switch (column.cell) {
      case Cell::kPlain:
        break;
      case Cell::kBold:
        trait = BoldCell(0);
        break;
      case Cell::kBoldRight:
        trait = BoldCell(2);
        break;
      case Cell::kStatus:
        // The handler works without an object of its own and gets the dialog as an untyped
        // pointer, which it casts back to CTodayOrderDetails.
        trait =
            CGridColumnTraitStatusCell::CreateInstance(&dialog, &CTodayOrderDetails::GetStatusCellValue, nullptr, 0);
        break;
      case Cell::kSide:
        // The placeholders pass row, column and value through to the dialog's method. The binding
        // holds the dialog's address and not a copy, so colours follow the order's current side,
        // and the dialog must outlive the trait's use of it.
        trait = CGridColumnTraitColorBSText::CreateInstance(
            boost::bind(&CTodayOrderDetails::GetSideColorIndex, &dialog, _1, _2, _3));
        break;
      case Cell::kFillSide:
        // Fill rows ask a handler of their own instead of the one that answers with the order's
        // side.
        trait = CGridColumnTraitColorBSText::CreateInstance(
            boost::bind(&CTodayOrderDetails::GetFillSideColorIndex, &dialog, _1, _2, _3));
        break;
      case Cell::kDetailsStatus:
        trait = new CGridColumnTraitOrderDetailsStatusCell;
        break;
      case Cell::kDetailsAction:
        trait = new CGridColumnTraitOrderDetailsActionCell;
        break;
    }
    if (trait != nullptr) {
      list.InsertColumnTrait(number, column.heading, column.format, 100, number - 1, trait);
    } else {
      list.InsertColumn(number, column.heading, column.format);
    }
  }
  list.SetRowColor(odd, even);
  // Runs after the last insert so that every column takes part. The order lists are fitted again,
  // with FALSE, once their row has been filled.
  list.FitAllColumns(TRUE);
  list.SetRedraw(TRUE);
}

}  // namespace order_details

using order_details::AddColumns;

// Sets up six of the seven lists; the credit list has its own method. Fonts and colours come
// first, then columns. The lists must already have their windows, since the columns are inserted
// straight away.
void CTodayOrderDetails::InitListColumns() {
  m_OrderList.SetDetailFont(u"Arial");
  m_OrderList2.SetDetailFont(u"Segoe UI Semilight");
  for (COrderDetailsList* list : {&m_AmendList, &m_MMList, &m_FillList, &m_SplitList}) list->SetDetailFont(u"Arial");
  for (COrderDetailsList* list : {&m_OrderList, &m_OrderList2, &m_AmendList, &m_MMList}) {
    list->SetHeaderColors(RGB(109, 135, 139), kWhite);
  }
  for (COrderDetailsList* list : {&m_FillList, &m_SplitList}) list->SetHeaderColors(RGB(110, 110, 110), kWhite);
  for (COrderDetailsList* list : {&m_OrderList, &m_OrderList2, &m_AmendList, &m_MMList, &m_FillList, &m_SplitList}) {
    list->SetBkColor(kWhite);
  }

  // The position here is the column number FillOrderInfo writes to: ORDER NO. is 1, CONDITIONS 6,
  // PRICE 7, S.QTY 12 and COMMENT 17. S.QTY uses kSide although it is no side text:
  // GetSideColorIndex gives column 12 a colour index of its own.
  static constexpr Column kOrder[] = {
      {u"ORDER NO.", LVCFMT_RIGHT, Cell::kBoldRight}, {u"STATUS", LVCFMT_LEFT, Cell::kStatus},
      {u"ACCOUNT ID", LVCFMT_LEFT, Cell::kBold},      {u"SYMBOL", LVCFMT_LEFT, Cell::kBold},
      {u"BUY/SELL", LVCFMT_LEFT, Cell::kSide},        {u"CONDITIONS", LVCFMT_LEFT, Cell::kPlain},
      {u"PRICE", LVCFMT_RIGHT, Cell::kPlain},         {u"Ave F.PRICE", LVCFMT_RIGHT, Cell::kPlain},
      {u"QTY", LVCFMT_RIGHT, Cell::kPlain},           {u"F.QTY", LVCFMT_RIGHT, Cell::kPlain},
      {u"O.QTY", LVCFMT_RIGHT, Cell::kPlain},         {u"S.QTY", LVCFMT_RIGHT, Cell::kSide},
      {u"VALIDITY", LVCFMT_LEFT, Cell::kPlain},       {u"EXPIRY DATE", LVCFMT_LEFT, Cell::kPlain},
      {u"INPUT DATETIME", LVCFMT_LEFT, Cell::kPlain}, {u"ORDER DATE", LVCFMT_LEFT, Cell::kPlain},
      {u"COMMENT", LVCFMT_LEFT, Cell::kPlain},
  };
  AddColumns(*this, m_OrderList, kOrder, RGB(183, 196, 198), RGB(225, 231, 232));

  static constexpr Column kOrder2[] = {
      {u"EXCHANGE ORDERNO.", LVCFMT_RIGHT, Cell::kBoldRight},
      {u"REJECT DESC", LVCFMT_LEFT, Cell::kPlain},
      {u"OPENCLOSE", LVCFMT_LEFT, Cell::kPlain},
      {u"FIFO", LVCFMT_LEFT, Cell::kPlain},
      {u"CLIENTINFO", LVCFMT_LEFT, Cell::kPlain},
      {u"TRIGGER", LVCFMT_LEFT, Cell::kPlain},
      {u"OTHERS", LVCFMT_LEFT, Cell::kPlain},
      {u"REQUEST BY", LVCFMT_LEFT, Cell::kPlain},
      {u"T+1", LVCFMT_LEFT, Cell::kPlain},
      {u"Trigger Time", LVCFMT_LEFT, Cell::kPlain},
  };
  // The same first ten columns as kOrder2, in the same order, followed by ACK TIME as 11 and QUEUE
  // TIME as 12. Keeping the shared part identical lets FillOrderInfo write columns 1 to 10 without
  // asking which table was used.
  static constexpr Column kOrder2Company[] = {
      {u"EXCHANGE ORDERNO.", LVCFMT_RIGHT, Cell::kBoldRight},
      {u"REJECT DESC", LVCFMT_LEFT, Cell::kPlain},
      {u"OPENCLOSE", LVCFMT_LEFT, Cell::kPlain},
      {u"FIFO", LVCFMT_LEFT, Cell::kPlain},
      {u"CLIENTINFO", LVCFMT_LEFT, Cell::kPlain},
      {u"TRIGGER", LVCFMT_LEFT, Cell::kPlain},
      {u"OTHERS", LVCFMT_LEFT, Cell::kPlain},
      {u"REQUEST BY", LVCFMT_LEFT, Cell::kPlain},
      {u"T+1", LVCFMT_LEFT, Cell::kPlain},
      {u"Trigger Time", LVCFMT_LEFT, Cell::kPlain},
      {u"ACK TIME", LVCFMT_LEFT, Cell::kPlain},
      {u"QUEUE TIME", LVCFMT_LEFT, Cell::kPlain},
  };
  // FillOrderInfo makes the same test before it writes columns 11 and 12; the two conditions have
  // to change together.
  if (AfxGetCompanyType() == 2) {
    AddColumns(*this, m_OrderList2, kOrder2Company, RGB(183, 196, 198), RGB(225, 231, 232));
  } else {
    AddColumns(*this, m_OrderList2, kOrder2, RGB(183, 196, 198), RGB(225, 231, 232));
  }
  for (COrderDetailsList* list : {&m_OrderList, &m_OrderList2}) list->Invalidate();
  InitRecordListColumns();
}

void CTodayOrderDetails::InitRecordListColumns() {
  // NEW PRICE and NEW QTY, columns 4 and 6, take the colour of the order's side, which sets them
  // apart from the plain OLD values beside them.
  static constexpr Column kAmend[] = {
      {u"SEQ NO.", LVCFMT_LEFT, Cell::kBoldRight},
      {u"ACTION", LVCFMT_LEFT, Cell::kPlain},
      {u"ACTION STATUS", LVCFMT_LEFT, Cell::kDetailsStatus},
      {u"NEW PRICE", LVCFMT_RIGHT, Cell::kSide},
      {u"OLD PRICE", LVCFMT_RIGHT, Cell::kPlain},
      {u"NEW QTY", LVCFMT_RIGHT, Cell::kSide},
      {u"OLD QTY", LVCFMT_RIGHT, Cell::kPlain},
      {u"NEW CONDITIONS", LVCFMT_LEFT, Cell::kPlain},
      {u"OLD CONDITIONS", LVCFMT_LEFT, Cell::kPlain},
      {u"NEW STATUS", LVCFMT_LEFT, Cell::kPlain},
      {u"OLD STATUS", LVCFMT_LEFT, Cell::kPlain},
      {u"AMENDBY", LVCFMT_LEFT, Cell::kPlain},
      {u"TIME", LVCFMT_LEFT, Cell::kPlain},
      {u"DATE", LVCFMT_LEFT, Cell::kPlain},
      {u"COMMENT", LVCFMT_LEFT, Cell::kPlain},
      {u"APP/REJ COMMENT", LVCFMT_LEFT, Cell::kPlain},
  };
  AddColumns(*this, m_AmendList, kAmend, RGB(183, 196, 198), RGB(225, 231, 232));
  // Hides AMENDBY, the twelfth entry above. The column still exists, so the numbers of TIME and
  // the columns after it do not shift; inserting an entry before it would make this line hide a
  // different column.
  m_AmendList.ShowColumn(12, FALSE);

  static constexpr Column kMM[] = {
      {u"SYMBOL", LVCFMT_LEFT, Cell::kPlain},
      {u"BID PRICE", LVCFMT_LEFT, Cell::kPlain},
      {u"BID QTY", LVCFMT_LEFT, Cell::kPlain},
      {u"ASK PRICE", LVCFMT_LEFT, Cell::kPlain},
      {u"ASK QTY", LVCFMT_LEFT, Cell::kPlain},
      {u"STRATEGY ID", LVCFMT_LEFT, Cell::kPlain},
      {u"SYMBOL 1", LVCFMT_LEFT, Cell::kPlain},
      {u"SYMBOL 2", LVCFMT_LEFT, Cell::kPlain},
      {u"SYMBOL 3", LVCFMT_LEFT, Cell::kPlain},
      {u"ADJUSTMENT", LVCFMT_LEFT, Cell::kPlain},
      {u"BID SPREAD", LVCFMT_LEFT, Cell::kPlain},
      {u"ASK SPREAD", LVCFMT_LEFT, Cell::kPlain},
      {u"BID SPREAD 1", LVCFMT_LEFT, Cell::kPlain},
      {u"ASK SPREAD 1", LVCFMT_LEFT, Cell::kPlain},
      {u"THRESHOLD", LVCFMT_LEFT, Cell::kPlain},
      {u"THRESHOLD 1", LVCFMT_LEFT, Cell::kPlain},
      {u"MIN FAIR BID", LVCFMT_LEFT, Cell::kPlain},
      {u"MAX FAIR ASK", LVCFMT_LEFT, Cell::kPlain},
      {u"EXECUTE QTY TO CANCEL", LVCFMT_LEFT, Cell::kPlain},
      {u"AUTO SETTLE", LVCFMT_LEFT, Cell::kPlain},
      {u"SETTLE SYMBOL", LVCFMT_LEFT, Cell::kPlain},
      {u"SETTLE SPREAD", LVCFMT_LEFT, Cell::kPlain},
      {u"SETTLE SYMBOL 1", LVCFMT_LEFT, Cell::kPlain},
      {u"SETTLE SPREAD 1", LVCFMT_LEFT, Cell::kPlain},
      {u"Settle Bound Spread", LVCFMT_LEFT, Cell::kPlain},
  };
  AddColumns(*this, m_MMList, kMM, RGB(183, 196, 198), RGB(225, 231, 232));

  // BUY/SELL, column 7, is the one cell here that uses the fill handler. The grey row colours are
  // shared with the split list.
  static constexpr Column kFill[] = {
      {u"TRADE NO.", LVCFMT_LEFT, Cell::kBoldRight}, {u"EXCH ORDER NO.", LVCFMT_LEFT, Cell::kPlain},
      {u"DEAL NO.", LVCFMT_LEFT, Cell::kPlain},      {u"F.PRICE", LVCFMT_RIGHT, Cell::kPlain},
      {u"F.QTY", LVCFMT_RIGHT, Cell::kPlain},        {u"SYMBOL", LVCFMT_LEFT, Cell::kPlain},
      {u"BUY/SELL", LVCFMT_LEFT, Cell::kFillSide},   {u"FILL TIME", LVCFMT_LEFT, Cell::kPlain},
      {u"FILL DATE", LVCFMT_LEFT, Cell::kPlain},     {u"SPLIT QTY", LVCFMT_RIGHT, Cell::kPlain},
      {u"CLEAR DATE", LVCFMT_LEFT, Cell::kPlain},
  };
  AddColumns(*this, m_FillList, kFill, RGB(245, 245, 245), RGB(205, 205, 205));

  static constexpr Column kSplit[] = {
      {u"SEQ", LVCFMT_RIGHT, Cell::kBoldRight},  {u"STATUS", LVCFMT_LEFT, Cell::kPlain},
      {u"ACCOUNT ID", LVCFMT_LEFT, Cell::kBold}, {u"SPLIT QTY", LVCFMT_RIGHT, Cell::kPlain},
      {u"REQ TIME", LVCFMT_LEFT, Cell::kPlain},  {u"REQ DATE", LVCFMT_LEFT, Cell::kPlain},
      {u"COMMENT", LVCFMT_LEFT, Cell::kPlain},
  };
  AddColumns(*this, m_SplitList, kSplit, RGB(245, 245, 245), RGB(205, 205, 205));
}

// Fonts, header and background are set here as well, because InitListColumns does not touch this
// list.
void CTodayOrderDetails::InitCreditListColumns() {
  m_CreditList.SetDetailFont(u"Arial");
  m_CreditList.SetHeaderColors(RGB(106, 119, 136), kWhite);
  m_CreditList.SetBkColor(kWhite);
  // Columns 4 and 6 are the side-coloured ones, as in the amendment list, so neither meets the
  // special case for column 12 in GetSideColorIndex.
  static constexpr Column kCredit[] = {
      {u"SEQ", LVCFMT_RIGHT, Cell::kBoldRight},          {u"STATUS", LVCFMT_LEFT, Cell::kDetailsStatus},
      {u"ACTION", LVCFMT_CENTER, Cell::kDetailsAction},  {u"NEW PRICE", LVCFMT_RIGHT, Cell::kSide},
      {u"OLD PRICE", LVCFMT_RIGHT, Cell::kPlain},        {u"NEW QTY", LVCFMT_RIGHT, Cell::kSide},
      {u"OLD QTY", LVCFMT_RIGHT, Cell::kPlain},          {u"APP/REJ BY", LVCFMT_LEFT, Cell::kPlain},
      {u"APP/REJ DATE TIME", LVCFMT_LEFT, Cell::kPlain}, {u"APP/REJ COMMENT", LVCFMT_LEFT, Cell::kPlain},
  };
  AddColumns(*this, m_CreditList, kCredit, RGB(241, 242, 243), RGB(198, 202, 208));
}
