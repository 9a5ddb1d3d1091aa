// The cash voucher lists' 3D text cells on a recording DC: drawn with their frame only while
// the text is longer than one character; the button cell runs its command for such a row
// alone, and the amount cell opens nothing.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/cash_voucher/cash_voucher_cells.h"
#include "kit_testing/ui_test_host.h"
#include "win32/listview.h"
#include "win32/recording_dc.h"

namespace account_testing {
namespace {

using ButtonCell = CGridColumnTrait3DStringCell<CGridColumnTraitButton<CGridColumnTrait3DCell>>;
using AmountCell = CGridColumnTrait3DStringCell<CGridColumnTraitPressed3DCell>;

class RowsClicked : public CGridColumnButtonCommand {
 public:
  void Execute(CGridListCtrlEx&, int row) override { rows.push_back(row); }
  std::vector<int> rows;
};

class CashVoucherCellsTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateHost(CSize(300, 100)));
    ASSERT_TRUE(list_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 280, 90), &host_, 4711));
    list_.InsertHiddenLabelColumn();
    list_.InsertColumnTrait(1, u"x", LVCFMT_LEFT, 100, 1, nullptr);
    for (int row = 0; row < 3; ++row) {
      list_.InsertItem(row, u"");
      list_.SetItemText(row, 1, kTexts[row].first);
    }
  }

  // Whether the cell drew anything of its own for the row.
  bool Draws(CGridColumnTrait& cell, int row) {
    HDC dc = win32::CreateRecordingDCForTesting(300, 100);
    LRESULT result = 0;
    NMLVCUSTOMDRAW draw{};
    draw.nmcd.hdr.hwndFrom = list_.m_hWnd;
    draw.nmcd.hdc = dc;
    draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
    draw.iSubItem = 1;
    draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
    cell.OnCustomDraw(list_, &draw, &result);
    draw.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT | CDDS_SUBITEM;
    cell.OnCustomDraw(list_, &draw, &result);
    const bool drawn = !win32::RecordedGdiCallTextsForTesting(dc).empty();
    DeleteDC(dc);
    return drawn;
  }

  static constexpr std::pair<const char16_t*, bool> kTexts[] = {{u"", false}, {u"A", false}, {u"APPROVE", true}};
  kit_testing::TestHost host_;
  CGridListCtrlEx list_;
};

TEST_F(CashVoucherCellsTest, OnlyATextLongerThanOneCharacterIsDrawnAndClicked) {
  ButtonCell button;
  const auto clicked = boost::make_shared<RowsClicked>();
  button.SetCommand(clicked);
  AmountCell amount;
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(kTexts[row].second, Draws(button, row)) << row;
    EXPECT_EQ(kTexts[row].second, Draws(amount, row)) << row;
    EXPECT_TRUE(button.OnClickEditStart(list_, row, 1, CPoint(5, 5)));
    EXPECT_EQ(nullptr, button.OnEditBegin(list_, row, 1));
    EXPECT_EQ(nullptr, amount.OnEditBegin(list_, row, 1));
  }
  EXPECT_EQ(std::vector<int>{2}, clicked->rows);
  // Without a command a click does nothing.
  ButtonCell bare;
  EXPECT_EQ(nullptr, bare.OnEditBegin(list_, 2, 1));
}

}  // namespace
}  // namespace account_testing
