// The credit approval history pane in a test frame: REQUEST sends the two days and the
// requester typed and stays disabled until the list comes or ten timer ticks passed, an
// empty answer empties the grid, a stale answer is dropped, an over-long requester is
// refused with a message, and the pane's pictures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "credit_signoff/credit_signoff_history_pane.h"
#include "credit_signoff/credit_signoff_mode.h"
#include "credit_test_support.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/message_map.h"
#include "pane_test_host.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/trade_push_records.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace {

using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;
using HistoryPane = CCreditSignoffHistoryPane;

// The tests reach the pane's button and edit field through GetDlgItem by these ids, so they have
// to match the ids the pane gives its children.
constexpr UINT kHistoryPaneId = 3031;
constexpr int kRequestButton = 3036;
constexpr int kRequestByEdit = 3037;

class CreditSignoffHistoryPaneTest : public kit_testing::UiTest {
 protected:
  // The order matters. The frame has to exist before the pane is created in it, and the catching
  // sender is put in before Create, so that a request sent during creation would be caught too.
  // The pump at the end lets the layout finish before a test clicks at a position.
  void SetUp() override {
    host_ = std::make_unique<credit_test::PaneTestHost>(1300, 300);
    host_->delegate().set_api_objects(wire_.api(), nullptr, nullptr);
    pane_ = new CCreditSignoffHistoryPane;
    pane_->GetModeForTesting().SetSenderForTesting(sent_.Sender());
    ASSERT_TRUE(pane_->Create(u"CREDIT APPROVAL HISTORY", &host_->frame(), WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                              kHistoryPaneId));
    pane_->EnableDocking(CBRS_ALIGN_ANY);
    host_->frame().DockPane(pane_);
    host_->frame().RecalcLayout();
    win32::PumpUntilIdleForTesting();
  }

  // The frame is closed while the pane still exists, then the pane is deleted, and the host that
  // owns the frame goes last. The fixture holds pane_ as a raw pointer and deletes it here itself.
  void TearDown() override {
    std::vector<void*> visitors;
    pane_->GetVistors(visitors);
    host_->CloseFrame();
    delete pane_;
    host_.reset();
    kit_testing::UiTest::TearDown();
  }

  CMultipurposeGridListCtrl& list() { return pane_->GetList(); }
  CWnd& button() { return *pane_->GetDlgItem(kRequestButton); }

  // Clicks just inside the button's corner and pumps, so the button's handler has run by the time
  // the caller looks at sent_ or at the button.
  void PressRequest() {
    win32::ClickForTesting(button().GetSafeHwnd(), CPoint(5, 5));
    win32::PumpUntilIdleForTesting();
  }

  // The handle is the zero-based place of the request among those caught since the fixture was
  // made, so a test can answer an older request after a newer one. Settle comes before the return
  // because callers read the grid at once.
  void Answer(int handle, const std::vector<credit_test::ListItem>& items) {
    credit_test::Answer(sent_.As<CAPI_credit_orders_history_list>(handle), credit_test::ListReply(items));
    host_->Settle();
  }

  // Sets the credit limit to 500000 while the fixture lives: 600000 in a test is over it, 100 is
  // within it.
  credit_test::ScopedLimits limits_{500000, 200};
  credit_test::WireForTesting wire_;
  std::unique_ptr<credit_test::PaneTestHost> host_;
  credit_test::CaughtHandles sent_;
  CCreditSignoffHistoryPane* pane_ = nullptr;
};

TEST_F(CreditSignoffHistoryPaneTest, RequestSendsTheDaysAndTheRequesterAndWaitsForTheList) {
  EXPECT_EQ(list().GetItemCount(), 0) << "nothing is asked for before REQUEST";
  EXPECT_EQ(sent_.count(), 0);
  EXPECT_EQ(list().GetColumnHeading(HistoryPane::kAppRejCommentColumn), CString(u"App/Rej Comment"));
  // From is later in the day than To (15:00 against 9:00). The request must still go out, with the
  // same day in both fields, so the time of day may not take part.
  pane_->GetDateFromForTesting().SetTime(COleDateTime(2024, 3, 1, 15, 0, 0));
  pane_->GetDateToForTesting().SetTime(COleDateTime(2024, 3, 1, 9, 0, 0));
  pane_->GetDlgItem(kRequestByEdit)->SetWindowText(u"ae01");
  PressRequest();
  ASSERT_EQ(sent_.count(), 1);
  const std::string wire = wire_.Send(sent_.last());
  EXPECT_THAT(wire, ::testing::HasSubstr("OrderDateFrom=\"2024-03-01\""));
  EXPECT_THAT(wire, ::testing::HasSubstr("OrderDateTo=\"2024-03-01\""));
  EXPECT_THAT(wire, ::testing::HasSubstr("RequestBy=\"ae01\""));
  EXPECT_TRUE(pane_->IsRequesting());
  EXPECT_FALSE(button().IsWindowEnabled());

  // Status 4 shows as Approved and 6 as Rejected. H2's 600000 is over the 500000 limit, which
  // would drop a pending row but not a decided one.
  Answer(0, {{"H1", 4, 100, "", 11, "", "ZZCR1", 1}, {"H2", 6, 600000, "", 12, "", "ZZCR1", 2}});
  EXPECT_FALSE(pane_->IsRequesting());
  EXPECT_TRUE(button().IsWindowEnabled()) << "the list brings REQUEST back at once";
  ASSERT_EQ(list().GetItemCount(), 2) << "decided rows stay whatever their amount";
  EXPECT_EQ(list().GetItemText(0, HistoryPane::kStatusColumn), CString(u"Approved"));
  EXPECT_EQ(list().GetItemText(1, HistoryPane::kStatusColumn), CString(u"Rejected"));

  // Two requests: the older answer arriving last is dropped; an empty one empties the grid.
  PressRequest();
  ASSERT_TRUE(pane_->IsRequesting());
  // The empty list is handed straight to the pane's handler, so request 1 stays unanswered and can
  // serve as the stale one below.
  pane_->OnCreditOrderHistory(boost::make_shared<CAECreditOrderList>());
  host_->Settle();
  EXPECT_EQ(list().GetItemCount(), 0);
  PressRequest();
  // Request 2 is answered before request 1. The stale answer carries two rows and the fresh one a
  // single row, so the count alone shows which of them filled the grid.
  Answer(2, {{"H3", 4, 100, "", 11, "", "ZZCR1", 1}});
  Answer(1, {{"H4", 4, 100, "", 11, "", "ZZCR1", 1}, {"H5", 4, 100, "", 11, "", "ZZCR1", 1}});
  ASSERT_EQ(list().GetItemCount(), 1);
  EXPECT_EQ(list().GetItemText(0, HistoryPane::kOrderNoColumn), CString(u"H3"));
}

TEST_F(CreditSignoffHistoryPaneTest, WithoutAnAnswerRequestComesBackAfterTenTicks) {
  PressRequest();
  ASSERT_FALSE(button().IsWindowEnabled());
  // The ticks are sent as messages with the timer's id, 101, so the test does not wait for real
  // time. The message with id 7 must not count, which leaves nine of the ten ticks.
  for (int tick = 1; tick < 10; ++tick) pane_->SendMessage(WM_TIMER, 101, 0);
  pane_->SendMessage(WM_TIMER, 7, 0);
  EXPECT_FALSE(button().IsWindowEnabled()) << "nine ticks of its timer, one of another";
  pane_->SendMessage(WM_TIMER, 101, 0);
  EXPECT_TRUE(button().IsWindowEnabled());
  EXPECT_FALSE(pane_->IsRequesting());
  // A list that comes after the countdown is shown all the same.
  Answer(0, {{"H1", 4, 100, "", 11, "", "ZZCR1", 1}});
  EXPECT_EQ(list().GetItemCount(), 1);
}

TEST_F(CreditSignoffHistoryPaneTest, AnOverLongRequesterIsRefusedWithAMessage) {
  // This is 31 characters, three more than the 28 allowed.
  pane_->GetDlgItem(kRequestByEdit)->SetWindowText(u"A123456789012345678901234567890");
  std::vector<CString> boxes;
  {
    // Collects the text of each child window of the message box, since the message is in one of
    // them, then closes the box with OK. The responder has to be alive during the press, hence the
    // block.
    ScopedModalResponder responder([&boxes](const ModalRequest& request) {
      for (CWnd* child = CWnd::FromHandle(request.window)->GetWindow(GW_CHILD); child != nullptr;
           child = child->GetWindow(GW_HWNDNEXT)) {
        CString text;
        child->GetWindowText(text);
        boxes.push_back(text);
      }
      return ModalReply::End(IDOK);
    });
    PressRequest();
  }
  EXPECT_THAT(boxes, ::testing::Contains(CString(u"The requester may have at most 28 characters.")));
  EXPECT_EQ(sent_.count(), 0);
  // A refused press starts no countdown, so the user can correct the name and press again at once.
  EXPECT_TRUE(button().IsWindowEnabled());
}

TEST_F(CreditSignoffHistoryPaneTest, PicturesOfThePane) {
  // The rows have three different statuses, and the first one also has a reason text, so the
  // pictures show several kinds of row.
  PressRequest();
  Answer(0, {{"H1", 4, 100, "CID:3,C:-25000,L:0,M:100000", 11, "", "ZZCR1", 1},
             {"H2", 6, 600000, "", 12, "", "ZZCR1", 2},
             {"H3", 5, 300, "", 6, "", "ZZCR1", 3}});
  for (int language : {0, 2}) {
    credit_test::PaneTestHost::SwitchLanguage(language);
    pane_->SetLang(language);
    // The columns are fitted again after each switch, because the texts differ in width between
    // the languages.
    list().FitAllColumns(TRUE);
    win32::PumpUntilIdleForTesting();
    host_->WritePicture(language == 0 ? "credit_history_en" : "credit_history_zh_CN", list());
  }
}

}  // namespace
