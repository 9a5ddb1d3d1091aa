// The price ladder's gestures in the signed-on main frame against the test broker: a ladder
// opened with 3385 takes a preset quantity, a click on the inner bid column rests a buy at the
// row, Ctrl+click on the order column sends a stop-limit trigger order, the resting buy dropped
// five rows up moves there as the broker's push says, and a right click cancels it; the
// settings a ladder stores on the broker come back to a later ladder of the same symbol.
#include <gtest/gtest.h>

#include <atomic>
#include <cfloat>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "common_api/position_mode.h"
#include "config_store/config_data.h"
#include "depth_ladder/ladder_order_book.h"
#include "depth_ladder/ladder_order_dock_pane.h"
#include "depth_ladder/ladder_order_list.h"
#include "depth_ladder/ladder_order_setting_dlg.h"
#include "depth_ladder/ladder_price_column.h"
#include "order_ticket/order_confirm_dlg.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/pane_table.h"
#include "torvi/torvi_messages.h"
#include "win32/input.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

// Closes a modal dialog that is still open after `limit`, so that a test whose steps never
// come to end it fails instead of waiting for ever: nobody is at the offscreen display to
// close a dialog the framework drives. The close is posted, and a posted message reaches
// the dialog's loop even when the queue never runs dry.
class DialogGuard {
 public:
  explicit DialogGuard(std::chrono::seconds limit) : thread_([this, limit] { Watch(limit); }) {}
  ~DialogGuard() {
    {
      std::lock_guard<std::mutex> hold(lock_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void Guard(HWND dialog) { dialog_.store(dialog); }
  bool fired() const { return fired_.load(); }

 private:
  void Watch(std::chrono::seconds limit) {
    std::unique_lock<std::mutex> hold(lock_);
    if (wake_.wait_for(hold, limit, [this] { return done_; })) return;
    if (HWND dialog = dialog_.load(); dialog != nullptr && ::IsWindow(dialog)) {
      fired_.store(true);
      ::PostMessageW(dialog, WM_CLOSE, 0, 0);
    }
  }

  std::mutex lock_;
  std::condition_variable wake_;
  bool done_ = false;
  std::atomic<HWND> dialog_{nullptr};
  std::atomic<bool> fired_{false};
  std::thread thread_;
};

class LadderGesturesBrokerTest : public TorviAppTest {
 protected:
  LadderGesturesBrokerTest() {
    UseProgramTradingPaneHooks({&TorviPaneClasses::ladder_order});
    CConfigData::GetInstance()->SetUIStyle(0);
  }
  // The ladders' one position model follows the first account it was given for the process:
  // it starts afresh for the next test's broker.
  ~LadderGesturesBrokerTest() override {
    CLadderOrderDockPane::PositionModel().SetData(std::string());
    CLadderOrderDockPane::PositionModel().Clear();
  }

  // A ladder other than `other`.
  CLadderOrderDockPane* OpenLadder(CLadderOrderDockPane* other = nullptr) {
    ::SendMessageW(Frame()->GetSafeHwnd(), WM_OPEN_LADDER_ORDER, reinterpret_cast<WPARAM>(u"HSIF4"), 0);
    win32::PumpUntilIdleForTesting();
    for (UINT id = torvi::kLadderOrderPanes.first_id; id <= torvi::kLadderOrderPanes.last_id; ++id) {
      auto* pane = dynamic_cast<CLadderOrderDockPane*>(Frame()->FindPaneByID(id));
      if (pane != nullptr && pane != other) return pane;
    }
    return nullptr;
  }

  CRect Cell(int row, int column) {
    CLadderOrderList& list = *ladder_->GetList();
    list.EnsureVisible(row, FALSE);
    win32::PumpUntilIdleForTesting();
    CRect cell;
    list.GetSubItemRect(row, column, LVIR_BOUNDS, cell);
    return cell;
  }
  void Click(int row, int column) {
    win32::ClickForTesting(ladder_->GetList()->GetSafeHwnd(), Cell(row, column).CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  void RightClick(int row, int column) {
    win32::ClickForTesting(ladder_->GetList()->GetSafeHwnd(), Cell(row, column).CenterPoint(),
                           win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  }
  bool HasTriggerOrder() {
    for (const auto& [number, order] : ladder_->Column().Data()->working_orders) {
      const COrderItem::Record& record = order.GetRecord();
      if (record.TriggerOrder == 1 || record.TriggerType == 11) return true;
    }
    return false;
  }
  // The broker started, the client signed on and a first ladder open on HSIF4.
  void SignOnWithALadder() {
    broker_.Start();
    ASSERT_TRUE(Start());
    win32::PumpUntilIdleForTesting();
    ASSERT_NE(Frame(), nullptr);
    ladder_ = OpenLadder();
    ASSERT_NE(ladder_, nullptr);
  }
  CString OwnBid(int row) { return ladder_->GetCellText(row, 2); }
  // Clicks the ladder's Setting button; its dialog gets `value` in the edit `id` and is ended
  // with Update. The answer is posted rather than left to idle steps: with the ladders'
  // threads and the broker's prices the queue may never run dry (under the thread sanitizer
  // it does not), and a posted message reaches the dialog's loop all the same. False when no
  // settings dialog opened or the guard closed it.
  bool ChangeInDialog(int id, const std::u16string& value) {
    DialogGuard guard(std::chrono::seconds(60));
    bool opened = false;
    dialog_answer_ = [&](const win32::ModalRequest& request) {
      if (DYNAMIC_DOWNCAST(CLadderOrderSettingDlg, CWnd::FromHandlePermanent(request.window)) == nullptr) {
        return win32::ModalReply::End(IDCANCEL);
      }
      opened = true;
      guard.Guard(request.window);
      ::SetDlgItemTextW(request.window, id, reinterpret_cast<LPCWSTR>(value.c_str()));
      ::PostMessageW(request.window, WM_COMMAND, MAKEWPARAM(8198, BN_CLICKED),
                     reinterpret_cast<LPARAM>(::GetDlgItem(request.window, 8198)));
      return win32::ModalReply::Drive();
    };
    ladder_->SendMessage(WM_COMMAND, MAKEWPARAM(8164, BN_CLICKED),
                         reinterpret_cast<LPARAM>(ladder_->GetDlgItem(8164)->GetSafeHwnd()));
    win32::PumpUntilIdleForTesting();
    dialog_answer_ = nullptr;
    EXPECT_FALSE(guard.fired()) << "the dialog was still open after the guard's limit";
    return opened && !guard.fired();
  }

  CLadderOrderDockPane* ladder_ = nullptr;
};

TEST_F(LadderGesturesBrokerTest, ClicksDragsAndRightClicksTradeAgainstTheBrokersBook) {
  ASSERT_NO_FATAL_FAILURE(SignOnWithALadder());
  LadderPriceColumn& column = ladder_->Column();
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return column.BestBid().load() != DBL_MAX && column.FindRow(column.BestBid().load()) >= 0;
  })) << "the column is built and the depth placed";
  ladder_->m_nConfirm = 0;
  ladder_->m_nCenter = 0;
  ladder_->UpdateData(FALSE);

  // Preset 1 steps the quantity from 0 to 1.
  ladder_->SendMessage(WM_COMMAND, MAKEWPARAM(8160, BN_CLICKED),
                       reinterpret_cast<LPARAM>(ladder_->GetDlgItem(8160)->GetSafeHwnd()));
  EXPECT_EQ(ladder_->GetDlgItemInt(8149), 1u);

  // A buy far below the market rests at its row.
  const int resting_row = column.FindRow(column.GetTolerPrice(column.BestBid().load(), 30, 2));
  ASSERT_GE(resting_row, 0);
  Click(resting_row, 3);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return OwnBid(resting_row) == CString(u"1"); }))
      << "the broker's push files the buy";

  // Ctrl+click on the order column: a stop-limit trigger order.
  const int trigger_row = resting_row + 10;
  win32::KeyDownForTesting(VK_CONTROL);
  win32::PumpUntilIdleForTesting();
  Click(trigger_row, 2);
  win32::KeyUpForTesting(VK_CONTROL);
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return HasTriggerOrder(); })) << "the broker took a trigger order";

  // The buy dropped five rows up, in the bid order column, moves there.
  const int new_row = resting_row - 5;
  ladder_->GetList()->SetItemState(-1, 0, LVIS_SELECTED);
  ladder_->GetList()->SetItemState(resting_row, LVIS_SELECTED, LVIS_SELECTED);
  ladder_->DragListCB(new_row, 2, resting_row);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return OwnBid(new_row) == CString(u"1"); })) << "the amended price's push";
  EXPECT_TRUE(OwnBid(resting_row).IsEmpty()) << "nothing left at the old price";

  // A right click on the bid side cancels it.
  RightClick(new_row, 2);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return OwnBid(new_row).IsEmpty(); })) << "the cancel's push";
}

TEST_F(LadderGesturesBrokerTest, StoredSettingsComeBackForTheSymbolAndOthersKeepTheDefaults) {
  ASSERT_NO_FATAL_FAILURE(SignOnWithALadder());
  LadderSettings settings = ladder_->GetSettings();
  settings.QtyButton1 = 7;
  settings.FreezeLimit = 40;
  ladder_->SetSettings(settings);
  ladder_->UpdateSettingToServer();
  win32::PumpUntilIdleForTesting();

  CLadderOrderDockPane* second = OpenLadder(ladder_);
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return second->GetSettings().QtyButton1 == 7; }))
      << "the stored text reaches a new ladder of the symbol";
  EXPECT_EQ(second->GetSettings().FreezeLimit, 40);
  CString caption;
  second->GetDlgItemText(8160, caption);
  EXPECT_EQ(caption, CString(u"7"));

  second->SetSymbol(u"HHIF4");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return second->GetSettings().QtyButton1 == 1; }))
      << "another symbol has the defaults";
  EXPECT_EQ(second->GetSettings().FreezeLimit, 20);
}

// The dialog as the trader uses it: what Update sends the broker stores for a later ladder of
// the symbol, and a refusal of the next update warns and keeps the pane's values.
TEST_F(LadderGesturesBrokerTest, TheSettingsDialogStoresOnTheBrokerAndARefusalWarns) {
  ASSERT_NO_FATAL_FAILURE(SignOnWithALadder());
  ASSERT_TRUE(ChangeInDialog(8168, u"7"));
  EXPECT_EQ(ladder_->GetSettings().QtyButton1, 7);
  CLadderOrderDockPane* second = OpenLadder(ladder_);
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return second->GetSettings().QtyButton1 == 7; }))
      << "the broker stored what Update sent";

  const std::string answer = broker_.server().RunControlLine("ui-setting-result-zero");
  EXPECT_NE(answer.find("Result 0"), std::string::npos) << answer;
  boxes_.clear();
  ASSERT_TRUE(ChangeInDialog(8171, u"9"));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !boxes_.empty(); })) << "the refusal reaches the user";
  EXPECT_EQ(boxes_[0], u"Warning: Failed to update Ladder Order setting to server.");
  EXPECT_EQ(ladder_->GetSettings().QtyButton2, 9) << "the pane keeps what the user set";
  second->SetSymbol(u"HSIF4");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return second->GetSettings().QtyButton1 == 7; }));
  EXPECT_EQ(second->GetSettings().QtyButton2, 2) << "the refused text was not stored";
}

}  // namespace
}  // namespace torvi_test
