// The multi-column combo as the commission pick list uses it: rows of a value and a name in
// two columns, the chosen row's item data, the search in the master column, and a list
// that shows every column.
#include "oxedit/ox_multi_combo_box.h"

#include <gmock/gmock.h>

#include "kit_testing/ui_test_host.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"

namespace {

constexpr UINT kComboId = 200;

class MultiComboBoxTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateHost(CSize(320, 240)));
    ASSERT_TRUE(combo_.Create(WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(10, 10, 230, 200), &host_, kComboId));
    ASSERT_TRUE(combo_.SetColumnCount(2));
    ASSERT_TRUE(combo_.SetColumnWidth(0, 30));
    ASSERT_TRUE(combo_.SetColumnWidth(1, 180));
    const LPCWSTR rows[][2] = {{u"0", u"Standard"}, {u"1,250", u"Premium"}, {u"7", u"Staff"}};
    DWORD_PTR data = 70;
    for (const auto& row : rows) {
      const int index = combo_.AddString(row, 2);
      ASSERT_GE(index, 0);
      combo_.SetItemData(index, data++);
    }
  }

  kit_testing::TestHost host_;
  COXMultiComboBox combo_;
};

TEST_F(MultiComboBoxTest, RowsKeepTheirColumnsAndItemData) {
  ASSERT_EQ(combo_.GetCount(), 3);
  CString text;
  combo_.GetLBText(1, 1, text);
  EXPECT_EQ(text, CString(u"Premium"));
  combo_.GetLBText(1, text);
  EXPECT_EQ(text, CString(u"1,250"));
  combo_.GetLBText(1, 5, text);
  EXPECT_TRUE(text.IsEmpty());

  // The search compares the master column; moving it keeps each row's data.
  EXPECT_EQ(combo_.FindStringExact(-1, u"7"), 2);
  EXPECT_EQ(combo_.FindStringExact(-1, u"Staff"), CB_ERR);
  combo_.SetCurSel(1);
  ASSERT_TRUE(combo_.SetMasterColumn(1));
  EXPECT_EQ(combo_.FindStringExact(-1, u"Staff"), 2);
  EXPECT_EQ(combo_.GetCurSel(), 1);
  EXPECT_EQ(combo_.GetItemData(2), 72u);
  combo_.GetWindowText(text);
  EXPECT_EQ(text, CString(u"Premium"));
  EXPECT_FALSE(combo_.SetMasterColumn(2));

  combo_.DeleteString(0);
  combo_.GetLBText(0, 0, text);
  EXPECT_EQ(text, CString(u"1,250"));
}

TEST_F(MultiComboBoxTest, ChoosingARowInTheListReportsItAndItsData) {
  combo_.ShowDropDown(TRUE);
  win32::PumpUntilIdleForTesting();
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  ASSERT_TRUE(combo_.GetComboBoxInfo(&info));
  ASSERT_NE(info.hwndList, nullptr);

  // Both columns are drawn on every row: the name column starts at 30 pixels.
  const int itemHeight = static_cast<int>(::SendMessage(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(info.hwndList);
  bool inkInNames = false;
  for (int x = 32; x < 100 && !inkInNames; ++x) {
    for (int y = itemHeight; y < 2 * itemHeight; ++y) {
      if (image.PixelAt(x, y) == GetSysColor(COLOR_WINDOWTEXT)) inkInNames = true;
    }
  }
  EXPECT_TRUE(inkInNames);

  host_.commands.clear();
  win32::ClickForTesting(info.hwndList, POINT{40, itemHeight * 2 + itemHeight / 2});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(combo_.GetCurSel(), 2);
  EXPECT_EQ(combo_.GetItemData(combo_.GetCurSel()), 72u);
  bool selChange = false;
  for (const kit_testing::Notice& notice : host_.commands) {
    selChange |= notice.id == kComboId && notice.code == CBN_SELCHANGE;
  }
  EXPECT_TRUE(selChange);
}

}  // namespace
