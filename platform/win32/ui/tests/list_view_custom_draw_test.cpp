// List view custom draw: the stages in order, and the answers the drawing honours.
#include <gmock/gmock.h>

#include "list_view_test_support.h"
#include "win32/brush.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"

namespace win32_test {
namespace {

using testing::ElementsAre;

constexpr COLORREF kRed = RGB(220, 30, 30);
constexpr COLORREF kGreen = RGB(20, 200, 40);

struct Stage {
  DWORD stage;
  int item;
  int sub_item;
  bool operator==(const Stage&) const = default;
};

class ListViewCustomDrawTest : public ListViewTest {};

TEST_F(ListViewCustomDrawTest, StagesArriveInOrderAndAnswersAreHonoured) {
  std::vector<Stage> stages;
  COLORREF background_after_red = 0;
  on_notify_ = [&](NMHDR* header) -> std::optional<LRESULT> {
    if (header->code != NM_CUSTOMDRAW) return std::nullopt;
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    const DWORD stage = draw->nmcd.dwDrawStage;
    const int item = static_cast<int>(draw->nmcd.dwItemSpec);
    stages.push_back({stage, stage & CDDS_ITEM ? item : -1, stage & CDDS_SUBITEM ? draw->iSubItem : -1});
    switch (stage) {
      case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
      case CDDS_ITEMPREPAINT:
        if (item == 2) return CDRF_SKIPDEFAULT;
        return CDRF_NOTIFYSUBITEMDRAW | CDRF_NOTIFYPOSTPAINT;
      case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        if (item == 1 && draw->iSubItem == 1) {
          draw->clrTextBk = kRed;
          return CDRF_NEWFONT;
        }
        if (item == 1 && draw->iSubItem == 2) {
          // What the last cell was given stays in the record, as on Windows.
          background_after_red = draw->clrTextBk;
          draw->clrTextBk = CLR_DEFAULT;
          return CDRF_NEWFONT;
        }
        if (item == 0 && draw->iSubItem == 2) {
          HBRUSH brush = CreateSolidBrush(kGreen);
          FillRect(draw->nmcd.hdc, &draw->nmcd.rc, brush);
          DeleteObject(brush);
          return CDRF_SKIPDEFAULT;
        }
        return CDRF_DODEFAULT;
      default:
        return CDRF_DODEFAULT;
    }
  };
  HWND list = MakeList(0, 0, {10, 10, 310, 110});
  AddColumns(list, {{u"A", 60}, {u"B", 60}, {u"C", 60}});
  AddRows(list, 3, 3);
  stages.clear();
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(list);

  const DWORD item_pre = CDDS_ITEMPREPAINT;
  const DWORD sub_pre = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
  const DWORD item_post = CDDS_ITEMPOSTPAINT;
  ASSERT_GE(stages.size(), 12u);
  EXPECT_THAT(std::vector<Stage>(stages.begin(), stages.begin() + 11),
              ElementsAre(Stage{CDDS_PREPAINT, -1, -1}, Stage{item_pre, 0, -1},
                          Stage{sub_pre, 0, 0}, Stage{sub_pre, 0, 1}, Stage{sub_pre, 0, 2},
                          Stage{item_post, 0, -1}, Stage{item_pre, 1, -1}, Stage{sub_pre, 1, 0},
                          Stage{sub_pre, 1, 1}, Stage{sub_pre, 1, 2}, Stage{item_post, 1, -1}));
  // A skipped row gets no sub-item stages; the paint ends with its post-paint stage.
  EXPECT_EQ(stages[11], (Stage{item_pre, 2, -1}));
  EXPECT_EQ(stages.back(), (Stage{CDDS_POSTPAINT, -1, -1}));
  EXPECT_EQ(background_after_red, kRed);

  const RECT red = SubItemRect(list, 1, 1);
  EXPECT_EQ(image.PixelAt(red.right - 3, red.top + 2), kRed);
  const RECT after = SubItemRect(list, 1, 2);
  EXPECT_EQ(image.PixelAt(after.right - 3, after.top + 2), GetSysColor(COLOR_WINDOW));
  const RECT green = SubItemRect(list, 0, 2);
  EXPECT_EQ(image.PixelAt(green.left + 3, green.top + 3), kGreen);
  // The skipped row shows only the background: no ink where its text would be.
  const RECT skipped = SubItemRect(list, 2, 1);
  bool ink = false;
  for (int x = skipped.left; x < skipped.right; ++x) {
    for (int y = skipped.top; y < skipped.bottom; ++y) ink |= image.PixelAt(x, y) != GetSysColor(COLOR_WINDOW);
  }
  EXPECT_FALSE(ink);
}

}  // namespace
}  // namespace win32_test
