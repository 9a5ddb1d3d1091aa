// The quote grid's cells from another thread: a refresh pass's cells are written together
// once the pass ends, also when it fails, and cells outside a pass are written as they come.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "kit_testing/ui_test_host.h"
#include "quoteboard/quote_board_item.h"
#include "quoteboard/quote_board_list.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace quote_test {
namespace {

constexpr UINT kGridId = 0xE903;

// Serves this thread's messages until `done` holds; false after a generous deadline.
bool PumpUntil(const std::function<bool()>& done) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    win32::PumpUntilIdleForTesting();
  }
  return true;
}

class QuoteListCellsTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateHost(CSize(600, 200)));
    ASSERT_TRUE(grid_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 600, 200), &host_, kGridId));
    grid_.InsertColumn(0, u"", LVCFMT_LEFT, 20);
    grid_.InsertColumn(1, u"Bid", LVCFMT_LEFT, 80);
    grid_.InsertItem(0, u"");
    grid_.SetItemData(0, reinterpret_cast<DWORD_PTR>(row_.get()));
    row_->SetListIndex(0);
  }
  void TearDown() override {
    grid_.DestroyWindow();
    kit_testing::UiTest::TearDown();
  }
  std::string Bid() { return win32::Utf16ToUtf8(grid_.GetItemText(0, 1).GetString()); }

  kit_testing::TestHost host_;
  CQuoteBoardList grid_;
  CQuoteBoardList::Row row_ = boost::make_shared<CQuoteBoardItem>();
};

TEST_F(QuoteListCellsTest, APassesCellsWaitForItsEndWhileTheGridsThreadServesItsQueue) {
  std::atomic<int> stage{0};
  std::thread pass([&] {
    grid_.WriteCellsAfter([&] {
      grid_.QueueCellText(row_, 1, u"101.5");
      stage = 1;
      while (stage != 2) std::this_thread::yield();
    });
    stage = 3;
  });
  ASSERT_TRUE(PumpUntil([&] { return stage == 1; }));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ("", Bid()) << "written while the pass still ran";
  stage = 2;
  ASSERT_TRUE(PumpUntil([&] { return stage == 3; }));
  pass.join();
  EXPECT_EQ("101.5", Bid());
  EXPECT_EQ(1, grid_.GetWrittenCellCount());
}

// The cells of a pass reach the list in one message, each at its row's place now: a row
// that moved is found again, a row no longer in the grid is dropped.
TEST_F(QuoteListCellsTest, APassesCellsReachTheListInOneMessage) {
  grid_.InsertColumn(2, u"Ask", LVCFMT_LEFT, 80);
  const CQuoteBoardList::Row second = boost::make_shared<CQuoteBoardItem>();
  const CQuoteBoardList::Row gone = boost::make_shared<CQuoteBoardItem>();
  grid_.InsertItem(0, u"");
  grid_.SetItemData(0, reinterpret_cast<DWORD_PTR>(second.get()));
  // Both hints are stale now: `second` is at 0 and row_ at 1.
  second->SetListIndex(1);
  gone->SetListIndex(0);
  win32::MessageSpyForTesting spy(grid_.GetSafeHwnd());
  spy.KeepOnly({LVM_SETITEMTEXTW, LVM_SETITEMTEXTSW});
  std::thread pass([&] {
    grid_.WriteCellsAfter([&] {
      grid_.QueueCellText(row_, 1, u"101.5");
      grid_.QueueCellText(row_, 2, u"101.6");
      grid_.QueueCellText(gone, 1, u"1.0");
      grid_.QueueCellText(second, 1, u"7.25");
      grid_.QueueCellText(second, 2, u"7.5");
    });
  });
  ASSERT_TRUE(PumpUntil([&] { return grid_.GetWrittenCellCount() == 4; }));
  pass.join();
  EXPECT_EQ(spy.ids(), std::vector<UINT>{LVM_SETITEMTEXTSW}) << spy.Trace();
  EXPECT_EQ(CString(u"101.5"), grid_.GetItemText(1, 1));
  EXPECT_EQ(CString(u"101.6"), grid_.GetItemText(1, 2));
  EXPECT_EQ(CString(u"7.25"), grid_.GetItemText(0, 1));
  EXPECT_EQ(CString(u"7.5"), grid_.GetItemText(0, 2));
}

TEST_F(QuoteListCellsTest, AFailedPassStillWritesItsCellsAndHoldsNoLaterOnes) {
  std::atomic<bool> ended{false};
  std::thread pass([&] {
    try {
      grid_.WriteCellsAfter([&] {
        grid_.QueueCellText(row_, 1, u"99.5");
        throw std::runtime_error("the pass fails");
      });
    } catch (const std::runtime_error&) {
    }
    ended = true;
  });
  ASSERT_TRUE(PumpUntil([&] { return ended.load(); }));
  pass.join();
  EXPECT_EQ("99.5", Bid());

  // A cell from another thread outside any pass is written without a flush.
  std::thread later([&] { grid_.QueueCellText(row_, 1, u"99.6"); });
  later.join();
  EXPECT_TRUE(PumpUntil([&] { return Bid() == "99.6"; }));
}

}  // namespace
}  // namespace quote_test
