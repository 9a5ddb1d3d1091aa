// CListCtrl and CHeaderCtrl as a grid drives them: column messages intercepted in a
// subclass's map, reflected display and draw notices, a header subclass with its own
// layout, and the list's calls read back.
#include <gmock/gmock.h>

#include <algorithm>

#include "mfc/list_ctrl.h"
#include "mfc_test_support.h"

namespace mfc_test {
namespace {

using testing::ElementsAre;

constexpr UINT kGridId = 1200;

// A header laid out 24 pixels high, whatever its font, that draws its owner-drawn items.
class FixedHeader : public CHeaderCtrl {
 public:
  // Item indexes in the order DrawItem got them, repeated if an item is painted again.
  std::vector<UINT> drawn;

 protected:
  LRESULT OnLayout(WPARAM, LPARAM lParam) {
    // Default fills in the normal layout first; the lines below then replace only the height.
    // Header height and the top of the area left for rows are set to the same 24, or rows would
    // overlap the header or leave a gap.
    const LRESULT result = Default();
    auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
    layout->pwpos->cy = 24;
    layout->prc->top = 24;
    return result;
  }
  // Records the item and paints nothing, which is enough to show that the parent's draw request
  // was reflected here.
  void DrawItem(LPDRAWITEMSTRUCT draw) override { drawn.push_back(draw->itemID); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FixedHeader, CHeaderCtrl)
  ON_MESSAGE(HDM_LAYOUT, &FixedHeader::OnLayout)
END_MESSAGE_MAP()

// An owner-data grid: it answers its own display requests, refuses widths of locked
// columns and colours its cells, leaving the notices to the parent as well.
class OwnerDataGrid : public CListCtrl {
 public:
  FixedHeader header;
  // No column has index -1, so nothing is locked until a test sets this.
  int locked_column = -1;
  std::vector<int> rows_asked;

 protected:
  int OnCreate(LPCREATESTRUCT cs) {
    if (CListCtrl::OnCreate(cs) == -1) return -1;
    // The header exists only once the base OnCreate has succeeded. From here on the header's
    // messages pass through FixedHeader, and GetHeaderCtrl() returns this member.
    header.SubclassWindow(GetHeaderCtrl()->m_hWnd);
    return 0;
  }
  LRESULT OnSetColumnWidth(WPARAM wParam, LPARAM) {
    // Returning without Default() keeps the message from the control, so the old width stays and
    // the caller sees FALSE.
    if (static_cast<int>(wParam) == locked_column) return FALSE;
    return Default();
  }
  BOOL OnGetDispInfo(NMHDR* notice, LRESULT*) {
    auto* info = reinterpret_cast<NMLVDISPINFOW*>(notice);
    rows_asked.push_back(info->item.iItem);
    // The buffer may be written only when text was asked for; other requests are just recorded.
    if (info->item.mask & LVIF_TEXT) {
      CString text;
      text.Format(u"%d/%d", info->item.iItem, info->item.iSubItem);
      // Leaves room for the terminator: with a buffer of 4, "12/10" is cut to "12/" and the null
      // goes to index 3.
      const int n = std::min(text.GetLength(), info->item.cchTextMax - 1);
      std::copy_n(static_cast<LPCWSTR>(text), n, info->item.pszText);
      info->item.pszText[n] = u'\0';
    }
    // FALSE marks the notice as not finished, so the parent's handling goes on after the
    // reflection.
    return FALSE;
  }
  void OnCustomDraw(NMHDR* notice, LRESULT* result) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(notice);
    // The control sends the item stage only if this first stage asks for it; without that answer
    // the colour below would never be set.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
      *result = CDRF_NOTIFYITEMDRAW;
    } else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
      draw->clrTextBk = RGB(255, 250, 205);
      *result = CDRF_DODEFAULT;
    }
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OwnerDataGrid, CListCtrl)
  ON_WM_CREATE()
  ON_MESSAGE(LVM_SETCOLUMNWIDTH, &OwnerDataGrid::OnSetColumnWidth)
  ON_NOTIFY_REFLECT_EX(LVN_GETDISPINFOW, &OwnerDataGrid::OnGetDispInfo)
  ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &OwnerDataGrid::OnCustomDraw)
END_MESSAGE_MAP()

class Host : public CWnd {
 public:
  int dispinfo_seen = 0;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
    const BOOL handled = CWnd::OnNotify(wParam, lParam, pResult);
    // Counted after the base call, which reflects the notice to the grid, and whatever that call
    // returned.
    if (reinterpret_cast<NMHDR*>(lParam)->code == LVN_GETDISPINFOW) ++dispinfo_seen;
    return handled;
  }
};

class ListCtrlTest : public MfcTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.CreateEx(0, nullptr, u"host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
  }
  // The lists are locals of the test bodies, so they are destroyed before this parent window.
  Host host;
};

TEST_F(ListCtrlTest, AGridSubclassSeesColumnMessagesAndReflectedNotices) {
  OwnerDataGrid grid;
  ASSERT_TRUE(grid.Create(WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, CRect(10, 10, 410, 310), &host, kGridId));
  // Compares addresses: the list must hand out the subclassing member and not a wrapper of its
  // own.
  EXPECT_EQ(grid.GetHeaderCtrl(), &grid.header);
  EXPECT_EQ(grid.InsertColumn(0, u"Symbol", LVCFMT_LEFT, 80), 0);
  EXPECT_EQ(grid.InsertColumn(1, u"Bid", LVCFMT_RIGHT, 60), 1);
  grid.locked_column = 1;
  EXPECT_FALSE(grid.SetColumnWidth(1, 200));
  EXPECT_EQ(grid.GetColumnWidth(1), 60);
  EXPECT_TRUE(grid.SetColumnWidth(0, 90));
  EXPECT_EQ(grid.GetColumnWidth(0), 90);

  // The header's own layout puts the first row 24 pixels down.
  grid.SetItemCountEx(1000);
  CRect row;
  ASSERT_TRUE(grid.GetSubItemRect(0, 1, LVIR_BOUNDS, row));
  EXPECT_EQ(row.top, 24);

  // The grid stores no text, so this goes through OnGetDispInfo, which formats row and column as
  // "7/1".
  EXPECT_EQ(grid.GetItemText(7, 1), CString(u"7/1"));
  EXPECT_GT(host.dispinfo_seen, 0);
  // Forgets the requests made so far, so that the checks below see only those of the drawing.
  grid.rows_asked.clear();
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(grid.m_hWnd);
  ASSERT_FALSE(grid.rows_asked.empty());
  // Of 1000 rows, the last one asked for may lie just past the full page, where a row can be
  // partly visible.
  EXPECT_LE(grid.rows_asked.back(), grid.GetCountPerPage() + 1);
  EXPECT_EQ(image.PixelAt(row.right - 4, row.top + 3), RGB(255, 250, 205));
}

TEST_F(ListCtrlTest, ItemsDataChecksAndTheSelection) {
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(10, 10, 410, 310), &host, kGridId));
  list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  EXPECT_EQ(list.GetExtendedStyle(), static_cast<DWORD>(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT));
  list.InsertColumn(0, u"Account", LVCFMT_LEFT, 100);
  list.InsertColumn(1, u"Balance", LVCFMT_RIGHT, 100);
  const char16_t* accounts[] = {u"C300", u"A100", u"B200"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(list.InsertItem(i, accounts[i]), i);
    list.SetItemText(i, 1, u"1,000.00");
    // The data runs against the insertion order: C300 gets 300, A100 gets 200 and B200 gets 100.
    list.SetItemData(i, static_cast<DWORD_PTR>(300 - i * 100));
  }
  EXPECT_EQ(list.GetItemCount(), 3);
  EXPECT_EQ(list.GetItemText(1, 0), CString(u"A100"));
  EXPECT_EQ(list.GetItemData(2), 100u);
  EXPECT_FALSE(list.GetCheck(0));
  list.SetCheck(0);
  EXPECT_TRUE(list.GetCheck(0));

  list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  std::vector<int> selected;
  // GetNextSelectedItem moves pos on by itself and sets it to null after the last selected item,
  // so the loop has no step of its own.
  for (POSITION pos = list.GetFirstSelectedItemPosition(); pos != nullptr;) {
    selected.push_back(list.GetNextSelectedItem(pos));
  }
  EXPECT_THAT(selected, ElementsAre(0, 2));
  EXPECT_EQ(list.GetSelectedCount(), 2u);

  // The comparison receives the item data, not the texts or indexes. Ascending data gives B200
  // (100), A100 (200), C300 (300), an order that sorting by text would not give.
  ASSERT_TRUE(list.SortItems([](LPARAM a, LPARAM b, LPARAM) { return static_cast<int>(a - b); }, 0));
  EXPECT_EQ(list.GetItemText(0, 0), CString(u"B200"));
  EXPECT_EQ(list.GetItemText(2, 0), CString(u"C300"));

  CEdit* edit = list.EditLabel(1);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->m_hWnd, list.GetEditControl()->m_hWnd);
  list.CancelEditLabel();
  EXPECT_EQ(list.GetEditControl(), nullptr);
}

TEST_F(ListCtrlTest, OwnerDrawnHeaderItemsReachTheHeaderClass) {
  OwnerDataGrid grid;
  ASSERT_TRUE(grid.Create(WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, CRect(10, 10, 410, 310), &host, kGridId));
  grid.InsertColumn(0, u"A", LVCFMT_LEFT, 80);
  grid.InsertColumn(1, u"B", LVCFMT_LEFT, 80);
  HDITEMW item{};
  // The mask makes SetItem change the format only; the column's text and width stay.
  item.mask = HDI_FORMAT;
  item.fmt = HDF_OWNERDRAW;
  grid.GetHeaderCtrl()->SetItem(1, &item);
  // The picture is not used; rendering is what makes the header ask for its owner-drawn item.
  win32::RenderWindowToImageForTesting(grid.m_hWnd);
  // Column 0 keeps its normal format and is drawn by the control, so index 1 is the one entry.
  EXPECT_THAT(grid.header.drawn, ElementsAre(1u));
  int order[2] = {};
  ASSERT_TRUE(grid.GetColumnOrderArray(order));
  EXPECT_THAT(order, ElementsAre(0, 1));
}

}  // namespace
}  // namespace mfc_test
