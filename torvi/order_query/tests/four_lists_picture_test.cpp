// The picture of the order enquiry pane with all four lists filled, in English and in
// simplified Chinese, each list's first row checked for ink.
#include <gtest/gtest.h>

#include <vector>

#include "order_query/order_query_filled_view.h"
#include "order_query/order_query_mm_order_view.h"
#include "order_query/order_query_trigger_view.h"
#include "order_query/order_query_unfilled_view.h"
#include "order_query_pane_fixture.h"
#include "testsupport/ink_for_testing.h"
#include "ui/panes/pane_messages.h"

namespace order_query_testing {
namespace {

// Feeds the order book one record for each of the pane's four lists, then draws the loaded pane in
// two languages. The records go in through three list replies, each followed by the closure it may
// hand back, and the row counts are asserted before anything is drawn. For each language the host
// window is rendered to an image, and the order number cell of row 0 in each grid must hold ink.
TEST_F(PaneTest, PicturesOfThePaneWithItsFourListsInEnglishAndSimplifiedChinese) {
  Open();
  Book().InitRegAndReq();
  Settle();
  Record trigger = Trigger(OrderRecord("T1", 20));
  trigger.TriggerType = 3;
  Record quote = MarketMaking(OrderRecord("M1", 4), 0);
  quote.BidPrice = 99;
  quote.AskPrice = 101;
  Record fill = Filled(OrderRecord("F1", 8), 10, 100);
  fill.AckStatus = 1;
  COrderQueryDocument::Closure closure;
  // A reply leaves its remaining work in the closure, so it is run when set and then emptied.
  // Otherwise a reply that set none would run the previous reply's work again.
  Book().API_trigger_orders_listfill_RSP(Replied<CAPI_ae_trigger_orders_listField>(ListOf({trigger})), &closure);
  if (closure) closure();
  closure = COrderQueryDocument::Closure();
  Book().API_ae_orders_listfill_RSP(Replied<CAPI_ae_orders_listfillField>(ListOf({fill})), &closure);
  if (closure) closure();
  closure = COrderQueryDocument::Closure();
  // W1 and the quote arrive in the same reply, and the book has to part them: the counts below
  // expect one row in the working grid and one in the market-making grid.
  Book().API_ae_orders_listunfill_RSP(Replied<CAPI_ae_orders_listunfillField>(ListOf({OrderRecord("W1", 4), quote})),
                                      &closure);
  if (closure) closure();
  Settle();
  ASSERT_EQ(1, Book().GetTriggerGridMode()->GetItemCount());
  ASSERT_EQ(1, Book().GetMMOrderGridMode()->GetItemCount());
  ASSERT_EQ(1, Book().GetUnFilledGridMode()->GetItemCount());
  ASSERT_EQ(1, Book().GetFilledGridMode()->GetItemCount());
  struct List {
    CMultipurposeGridListCtrl* grid;
    int column;
    const char* name;
  };
  const List lists[] = {
      {&View().GetTriggerView()->GetGrid(), COrderQueryTriggerView::kOrderNoColumn, "trigger"},
      {&View().GetMMOrderView()->GetGrid(), COrderQueryMMOrderView::kOrderNoColumn, "market-making"},
      {&View().GetUnFilledView()->GetGrid(), COrderQueryUnFilledView::kOrderNoColumn, "working"},
      {&View().GetFilledView()->GetGrid(), COrderQueryFilledView::kOrderNoColumn, "filled"},
  };
  for (int language : {0, 2}) {
    UseLanguage(language);
    pane_->SendMessage(WM_PANE_SETLANG, language, 0);
    Settle();
    WritePng(language == 0 ? "four_lists_en" : "four_lists_zh_CN");
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(host_->GetSafeHwnd());
    CRect host;
    host_->GetWindowRect(&host);
    for (const List& list : lists) {
      ASSERT_TRUE(list.grid->IsWindowVisible()) << list.name;
      CRect cell;
      list.grid->GetCellRect(0, list.column, LVIR_BOUNDS, cell);
      list.grid->ClientToScreen(&cell);
      // The image begins at the host window's corner, so the cell goes from client to screen
      // coordinates and then loses the host's origin. A cell at screen x 150 in a host at 100 is
      // looked up at 50.
      cell.OffsetRect(-host.left, -host.top);
      EXPECT_GT(testsupport::InkInForTesting(image, cell), 5) << "the " << list.name << " list, language " << language;
    }
  }
}

}  // namespace
}  // namespace order_query_testing
