// The header control on its own: items and order, hit testing of dividers, the change
// and tracking notices, custom and owner drawing.
#include <gmock/gmock.h>

#include "list_view_test_support.h"
#include "win32/gdi_testing.h"
#include "win32/header_control.h"
#include "win32/owner_draw.h"

namespace win32_test {
namespace {

using testing::ElementsAre;

// Exercises a header control created on its own, and the headers that list views own. MakeHeader
// builds the same three items for the tests that use it, and HeaderNotices narrows the
// notifications recorded by the base fixture to header codes from that control. Tests steer the
// answers the control gets by assigning on_notify_ and on_message_ before the action they watch.
// They then compare recorded codes, item orders, rectangles or rendered pixels with what is
// expected.
constexpr int kHeaderId = 400;

class HeaderControlTest : public ListViewTest {
 protected:
  // Using the current item count as the index appends, so the widths 100, 0 and 80 become items 0,
  // 1 and 2 and end at x = 180.
  HWND MakeHeader(DWORD style = HDS_BUTTONS | HDS_FULLDRAG) {
    HWND header = Make(WC_HEADERW, u"", style, {0, 0, 400, 24}, kHeaderId);
    for (int width : {100, 0, 80}) {
      HDITEMW item{};
      item.mask = HDI_WIDTH | HDI_FORMAT | HDI_TEXT;
      // pszText is a non-const pointer, so the text sits in a mutable local that stays alive until
      // the insertion returns.
      std::u16string text = u"H";
      item.pszText = text.data();
      item.cxy = width;
      item.fmt = HDF_STRING;
      Header_InsertItem(header, Header_GetItemCount(header), &item);
    }
    return header;
  }
  std::vector<UINT> HeaderNotices() const {
    std::vector<UINT> codes;
    for (UINT code : NotifiesFrom(kHeaderId)) {
      // Notification codes are unsigned and count downwards from HDN_FIRST, so the window runs
      // from HDN_FIRST down to HDN_FIRST - 99. NM_CUSTOMDRAW lies above it and is left out.
      if (code <= HDN_FIRST && code > HDN_FIRST - 100) codes.push_back(code);
    }
    return codes;
  }
};

// The edge at x = 100 belongs to two items. At 98 and 100 the divider resizes item 0, while at
// 102, just past it, HHT_ONDIVOPEN offers to pull the hidden item 1 open. 179 falls on the last
// divider at 180, and 300 is beyond the items.
TEST_F(HeaderControlTest, DividersAreSharedWithTheHiddenColumnsThatEndThere) {
  HWND header = MakeHeader();
  struct Case {
    int x;
    int item;
    UINT flags;
  };
  // Items: 0 is 100 wide, 1 is hidden at x = 100, 2 is 80 wide.
  for (const Case& test :
       {Case{50, 0, HHT_ONHEADER}, Case{98, 0, HHT_ONDIVIDER}, Case{100, 0, HHT_ONDIVIDER}, Case{102, 1, HHT_ONDIVOPEN},
        Case{140, 2, HHT_ONHEADER}, Case{179, 2, HHT_ONDIVIDER}, Case{300, -1, HHT_NOWHERE}}) {
    SCOPED_TRACE(test.x);
    HDHITTESTINFO hit{};
    hit.pt = {test.x, 10};
    // The message returns the item index and also writes the flags into the structure, so both are
    // compared.
    EXPECT_EQ(SendMessageW(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), test.item);
    EXPECT_EQ(hit.flags, test.flags);
  }
}

TEST_F(HeaderControlTest, OrderFollowsInsertionsDeletionsAndOrderArrays) {
  HWND header = MakeHeader();
  HDITEMW item{};
  item.mask = HDI_WIDTH | HDI_ORDER;
  item.cxy = 30;
  item.iOrder = 0;
  // Index and order differ here: the new item takes index 1 but is shown first. The old items 1
  // and 2 become 2 and 3, which gives the order 1, 0, 2, 3.
  ASSERT_EQ(Header_InsertItem(header, 1, &item), 1);
  int order[4] = {};
  Header_GetOrderArray(header, 4, order);
  EXPECT_THAT(order, ElementsAre(1, 0, 2, 3));
  RECT rect{};
  Header_GetItemRect(header, 0, &rect);
  // Item 0 now starts where the 30 wide item 1 ends.
  EXPECT_EQ(rect.left, 30);
  EXPECT_EQ(Header_OrderToIndex(header, 0), 1);
  // Deleting index 0 leaves 1, 2, 3 in display order, and the higher indexes each drop by one to
  // 0, 1, 2.
  ASSERT_TRUE(Header_DeleteItem(header, 0));
  int three[3] = {};
  Header_GetOrderArray(header, 3, three);
  EXPECT_THAT(three, ElementsAre(0, 1, 2));
  const int bad[3] = {0, 0, 2};
  // An order array has to name each item once; this one repeats 0 and lacks 1.
  EXPECT_FALSE(Header_SetOrderArray(header, 3, bad));
  const int good[3] = {2, 1, 0};
  EXPECT_TRUE(Header_SetOrderArray(header, 3, good));
  // A count of 2 does not match the three items, so the call is refused although the array itself
  // is valid.
  EXPECT_FALSE(Header_SetOrderArray(header, 2, good));
}

TEST_F(HeaderControlTest, ChangesAndTrackingAreNotifiedAndEscapeRestoresTheWidth) {
  HWND header = MakeHeader();
  bool refuse = true;
  // The lambda captures refuse by reference, so changing the variable later changes the answer. A
  // non-zero reply to HDN_ITEMCHANGINGW vetoes the change.
  on_notify_ = [&](NMHDR* notice) -> std::optional<LRESULT> {
    if (notice->code == HDN_ITEMCHANGINGW) return refuse;
    return std::nullopt;
  };
  HDITEMW item{};
  item.mask = HDI_WIDTH;
  item.cxy = 60;
  EXPECT_FALSE(Header_SetItem(header, 0, &item));
  refuse = false;
  EXPECT_TRUE(Header_SetItem(header, 0, &item));
  // The vetoed attempt leaves just the changing notice; the accepted one adds the changed notice.
  EXPECT_THAT(HeaderNotices(), ElementsAre(HDN_ITEMCHANGINGW, HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW));

  notifies_.clear();
  // Item 0 is now 60 wide, so x = 60 grabs its divider. With HDS_FULLDRAG the width follows the
  // mouse, which shows as two rounds of track, changing and changed between the begin and end
  // notices.
  win32::DragForTesting(header, {60, 10}, {90, 10}, 2);
  Pump();
  EXPECT_THAT(HeaderNotices(), ElementsAre(HDN_BEGINTRACKW, HDN_TRACKW, HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW, HDN_TRACKW,
                                           HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW, HDN_ENDTRACKW));
  item.mask = HDI_WIDTH;
  Header_GetItem(header, 0, &item);
  EXPECT_EQ(item.cxy, 90);

  // Escape reaches the header where it has the focus (a list view passes it on).
  SetFocus(header);
  win32::MouseDownForTesting(header, {90, 10});
  win32::MouseMoveForTesting(header, {140, 10});
  // Escape comes while the button is still down, after the divider has moved towards 140. The
  // width must return to 90, and the later release must not apply 140 again.
  win32::KeyPressForTesting(VK_ESCAPE);
  win32::MouseUpForTesting(header, {140, 10});
  Pump();
  Header_GetItem(header, 0, &item);
  EXPECT_EQ(item.cxy, 90);
}

TEST_F(HeaderControlTest, CustomDrawStagesAndOwnerDrawnItems) {
  std::vector<std::pair<DWORD, DWORD_PTR>> stages;
  std::vector<UINT> drawn;
  on_notify_ = [&](NMHDR* notice) -> std::optional<LRESULT> {
    if (notice->code != NM_CUSTOMDRAW || notice->idFrom != kHeaderId) return std::nullopt;
    auto* draw = reinterpret_cast<NMCUSTOMDRAW*>(notice);
    // dwItemSpec names an item just in the item stages, so 99 is recorded for the stage that
    // covers the whole control.
    stages.emplace_back(draw->dwDrawStage, draw->dwDrawStage & CDDS_ITEM ? draw->dwItemSpec : 99);
    // Item stages are sent when the control's prepaint answer is CDRF_NOTIFYITEMDRAW; without it
    // the list would hold the first stage alone.
    return draw->dwDrawStage == CDDS_PREPAINT ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
  };
  on_message_ = [&](HWND, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
    if (message != WM_DRAWITEM) return std::nullopt;
    auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lparam);
    if (draw->CtlType == ODT_HEADER) drawn.push_back(draw->itemID);
    return TRUE;
  };
  HWND header = MakeHeader();
  HDITEMW item{};
  item.mask = HDI_FORMAT;
  item.fmt = HDF_OWNERDRAW;
  Header_SetItem(header, 2, &item);
  // Discards the stages recorded during setup, so the comparison covers a single render.
  stages.clear();
  win32::RenderWindowToImageForTesting(header);
  // The hidden item is not drawn; the owner-drawn one goes to the parent instead.
  EXPECT_THAT(stages, ElementsAre(std::make_pair(DWORD{CDDS_PREPAINT}, DWORD_PTR{99}),
                                  std::make_pair(DWORD{CDDS_ITEMPREPAINT}, DWORD_PTR{0})));
  EXPECT_THAT(drawn, ElementsAre(2u));

  // A list view's header draws its owner-drawn items through the list's parent.
  drawn.clear();
  HWND list = MakeList();
  AddColumns(list, {{u"A", 50}, {u"B", 50}});
  HWND list_header = ListView_GetHeader(list);
  // This header's id is 0, not kHeaderId, so the custom draw handler above ignores it; the
  // WM_DRAWITEM handler checks the control type and still records it.
  EXPECT_EQ(GetDlgCtrlID(list_header), 0);
  Header_SetItem(list_header, 1, &item);
  win32::RenderWindowToImageForTesting(list);
  EXPECT_THAT(drawn, ElementsAre(1u));
}

TEST_F(HeaderControlTest, RepaintingMakesNoBitmap) {
  HWND header = MakeHeader();
  HDITEMW item{};
  item.mask = HDI_FORMAT;
  item.fmt = HDF_STRING | HDF_SORTUP;
  Header_SetItem(header, 0, &item);
  const win32::WindowImageForTesting first = win32::RenderWindowToImageForTesting(header);
  // Counted after the first render, so bitmaps made once for the sort arrow or the buffer do not
  // matter; the five repaints must add none.
  const std::size_t made = win32::GetBitmapsMadeForTesting();
  for (int paint = 0; paint < 5; ++paint) {
    InvalidateRect(header, nullptr, TRUE);
    win32::RenderWindowToImageForTesting(header);
  }
  EXPECT_EQ(win32::GetBitmapsMadeForTesting(), made);
  InvalidateRect(header, nullptr, TRUE);
  EXPECT_EQ(win32::RenderWindowToImageForTesting(header).pixels, first.pixels);
}

TEST_F(HeaderControlTest, AListWithoutColumnHeaderStartsItsRowsAtTheTop) {
  HWND list = MakeList(LVS_NOCOLUMNHEADER);
  AddColumns(list, {{u"A", 50}});
  AddRows(list, 2, 1);
  EXPECT_FALSE(IsWindowVisible(ListView_GetHeader(list)));
  EXPECT_EQ(SubItemRect(list, 0, 0).top, 0);
  // The style is cleared on the live window, so the list has to show its header and move its rows
  // down without being created again.
  SetWindowLongW(list, GWL_STYLE, GetWindowLongW(list, GWL_STYLE) & ~LVS_NOCOLUMNHEADER);
  EXPECT_TRUE(IsWindowVisible(ListView_GetHeader(list)));
  EXPECT_GT(SubItemRect(list, 0, 0).top, 0);
}

}  // namespace
}  // namespace win32_test
