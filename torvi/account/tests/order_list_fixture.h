// The fixture of the tests of one real order list of the today-order tab: the document
// test with the list `View` in the place of the host's stand-in, shown in English, and the
// steps a person takes with its rows. The host owns the list; the test's thread is the UI
// thread.

#ifndef TORVI_ACCOUNT_TESTS_ORDER_LIST_FIXTURE_H_
#define TORVI_ACCOUNT_TESTS_ORDER_LIST_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "document_fixture.h"
#include "win32/listview.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {

template <class View>
class OrderListTest : public DocumentTest {
 protected:
  // Destroys the host's stand-in list and adds the real one in its place: the frame 1100 by
  // 320 and the list 1080 by 280, both shown.
  void ReplaceStandIn(ListView*& stand_in) {
    stand_in->DestroyWindow();
    stand_in = nullptr;
    UseLanguage(0);
    view_ = host_.Add(new View);
    host_.frame().MoveWindow(0, 0, 1100, 320);
    host_.frame().ShowWindow(SW_SHOW);
    view_->MoveWindow(0, 0, 1080, 280);
    view_->ShowWindow(SW_SHOW);
    DocumentHost::Pump();
  }

  // The grid row of the order; a failure when it is not listed.
  int RowOf(const char* order_no) {
    for (int row = 0; row < view_->GetGrid().GetItemCount(); ++row) {
      if (std::strcmp(view_->GetOrderItem(row)->GetRecord().OrderNo, order_no) == 0) return row;
    }
    ADD_FAILURE() << order_no << " is not listed";
    return -1;
  }
  void Select(const std::vector<int>& rows) {
    view_->GetGrid().SetGridItemSelection(rows);
    DocumentHost::Pump();
  }
  // A right-click on the row's symbol.
  void RightClick(int row) {
    CRect cell;
    view_->GetGrid().GetCellRect(row, View::kSymbolColumn, LVIR_BOUNDS, cell);
    win32::ClickForTesting(view_->GetGrid().GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
    DocumentHost::Pump();
  }

  View* view_ = nullptr;
};

}  // namespace account_testing

#endif  // TORVI_ACCOUNT_TESTS_ORDER_LIST_FIXTURE_H_
