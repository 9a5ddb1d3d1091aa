// Menus: building and changing them, and TrackPopupMenu answered by the test responder or
// driven with keys and the mouse.
#include "win32/menu.h"

#include <gmock/gmock.h>

#include "control_test_support.h"
#include "controls/control_drawing.h"
#include "win32/bitmap.h"
#include "win32/brush.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace win32_test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using win32::ModalReply;
using win32::testing::ScopedModalResponder;

constexpr UINT kBuy = 101;
constexpr UINT kSell = 102;
constexpr UINT kCancel = 103;
constexpr UINT kLimit = 201;
constexpr UINT kMarket = 202;

// A popup menu owned by the test parent, with Buy at position 0, Sell at 1, a separator at 2, the
// "Order type" sub-menu at 3 and "Cancel all" at 4. The tests use these positions as well as the
// command IDs, so a change to the order in SetUp must be carried through to them and to Row.
class MenuTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // Watches the menu messages without answering them: the empty result is returned in each case,
    // including after an item is greyed.
    on_message_ = [this](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
      if (message == WM_INITMENUPOPUP || message == WM_ENTERMENULOOP || message == WM_EXITMENULOOP) {
        seen_.push_back(message);
      }
      // WM_INITMENUPOPUP carries the menu being opened in wparam, so opening the sub-menu does not
      // grey again. Until the first opening "Cancel all" is enabled.
      if (message == WM_INITMENUPOPUP && reinterpret_cast<HMENU>(wparam) == menu_) {
        // The owner brings the items up to date as the menu opens.
        EnableMenuItem(menu_, kCancel, MF_BYCOMMAND | MF_GRAYED);
      }
      if (message == WM_COMMAND && lparamless_) commands_seen_.push_back(LOWORD(wparam));
      return std::nullopt;
    };
    menu_ = CreatePopupMenu();
    orders_ = CreatePopupMenu();
    // The "&" marks the letter that chooses the item, and the text after the tab is shown as its
    // shortcut; it does not make F2 work.
    AppendMenuW(menu_, MF_STRING, kBuy, u"&Buy\tF2");
    AppendMenuW(menu_, MF_STRING, kSell, u"&Sell");
    AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
    // With MF_POPUP the ID argument holds the sub-menu's handle, and the sub-menu then belongs to
    // menu_.
    AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(orders_), u"&Order type");
    AppendMenuW(menu_, MF_STRING, kCancel, u"&Cancel all");
    AppendMenuW(orders_, MF_STRING, kLimit, u"&Limit");
    AppendMenuW(orders_, MF_STRING, kMarket, u"&Market");
    SetFocus(parent_);
    Pump();
  }
  void TearDown() override {
    // Destroys orders_ too while it is still attached, so it gets no call of its own.
    DestroyMenu(menu_);
    ControlTest::TearDown();
  }
  // Screen point of row `index` of a menu opened at `origin`.
  static POINT Row(POINT origin, int index) {
    // These sizes have to match the menu's own layout, or clicks land on the wrong row: a border
    // of 2, text rows of the font's line height plus 6, and a separator of 8. If the line height
    // is 14, a row is 20 high, and row 3 starts at 2 + 20 + 20 + 8 = 50 below the origin, with its
    // middle at 60.
    const int line = win32::internal::LineHeight(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))) + 6;
    int y = origin.y + 2;
    for (int i = 0; i < index; ++i) y += i == 2 ? 8 : line;
    return {origin.x + 30, y + (index == 2 ? 4 : line / 2)};
  }

  HMENU menu_ = nullptr;
  HMENU orders_ = nullptr;
  // The opening, loop start and loop end messages in the order they came; sub-menu openings are
  // included.
  std::vector<UINT> seen_;
  bool lparamless_ = true;
  std::vector<int> commands_seen_;
};

TEST_F(MenuTest, BuildAndQueryItems) {
  EXPECT_EQ(GetMenuItemCount(menu_), 5);
  EXPECT_EQ(GetMenuItemID(menu_, 0), kBuy);
  EXPECT_EQ(GetMenuItemID(menu_, 3), static_cast<UINT>(-1)) << "a sub-menu has no command";
  EXPECT_EQ(GetSubMenu(menu_, 3), orders_);
  WCHAR text[32] = {};
  // The return value is the text's length, with the "&" counted: "&Market" is 7 characters.
  EXPECT_EQ(GetMenuStringW(menu_, kMarket, text, 32, MF_BYCOMMAND), 7) << "found in the sub-menu";
  EXPECT_EQ(std::u16string(text), u"&Market");

  // CheckMenuItem returns the state before the call, so the second call, which names the same item
  // by position, also proves that the first one took effect.
  EXPECT_EQ(CheckMenuItem(menu_, kSell, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(CheckMenuItem(menu_, 1, MF_BYPOSITION | MF_UNCHECKED), MF_CHECKED);
  EXPECT_EQ(EnableMenuItem(menu_, kBuy, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
  EXPECT_EQ(GetMenuState(menu_, kBuy, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
  // For an item with a sub-menu, the high byte of the low word is the number of items in it and
  // the low byte holds the flags: two items give 0x200, plus MF_POPUP.
  EXPECT_EQ(GetMenuState(menu_, 3, MF_BYPOSITION), static_cast<UINT>(MF_POPUP | (2 << 8)));
  EXPECT_EQ(CheckMenuItem(menu_, 999, MF_BYCOMMAND), static_cast<DWORD>(-1));
  // Clears the marks from kLimit to kMarket and gives kMarket the radio mark, which is read back
  // below as both a state and a type flag.
  EXPECT_TRUE(CheckMenuRadioItem(orders_, kLimit, kMarket, kMarket, MF_BYCOMMAND));
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_STATE | MIIM_FTYPE | MIIM_STRING;
  WCHAR buffer[16] = {};
  info.dwTypeData = buffer;
  // On the way in this is the room in the buffer, on the way out the length of the text.
  info.cch = 16;
  ASSERT_TRUE(GetMenuItemInfoW(orders_, kMarket, FALSE, &info));
  EXPECT_TRUE(info.fState & MFS_CHECKED);
  EXPECT_TRUE(info.fType & MFT_RADIOCHECK);
  EXPECT_EQ(info.cch, 7u);
  // With the mask cut down to the string, the item's state and type are not written back.
  info.fMask = MIIM_STRING;
  info.dwTypeData = const_cast<LPWSTR>(u"&Stop");
  EXPECT_TRUE(SetMenuItemInfoW(orders_, 0, TRUE, &info));
  GetMenuStringW(orders_, 0, text, 32, MF_BYPOSITION);
  EXPECT_EQ(std::u16string(text), u"&Stop");

  // Goes in before Sell and takes position 1, which moves the later items down by one. "Order
  // type" is now at 4, the position removed below.
  InsertMenuW(menu_, kSell, MF_BYCOMMAND | MF_STRING, 150, u"Short");
  EXPECT_EQ(GetMenuItemID(menu_, 1), 150u);
  ModifyMenuW(menu_, 150, MF_BYCOMMAND | MF_STRING, 151, u"Short sell");
  EXPECT_EQ(GetMenuItemID(menu_, 1), 151u);
  // Removing keeps the sub-menu alive; deleting destroys it.
  EXPECT_TRUE(RemoveMenu(menu_, 4, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(orders_));
  // Attached again at the end, so that the last position is the one to delete.
  AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(orders_), u"Again");
  EXPECT_TRUE(DeleteMenu(menu_, GetMenuItemCount(menu_) - 1, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(orders_));
  EXPECT_EQ(GetMenuItemCount(orders_), -1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));

  // A window's menu bar goes with the window.
  HMENU bar = CreateMenu();
  HWND frame = MakeTopLevel();
  EXPECT_TRUE(SetMenu(frame, bar));
  EXPECT_EQ(GetMenu(frame), bar);
  DestroyWindow(frame);
  EXPECT_FALSE(IsMenu(bar));

  // Given at creation, the menu is a top-level window's bar and a child's ID.
  HMENU given = CreateMenu();
  HWND created = CreateWindowExW(0, u"STATIC", u"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, given, nullptr, nullptr);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(GetMenu(created), given);
  HWND child = CreateWindowExW(0, u"STATIC", u"", WS_CHILD, 0, 0, 10, 10, created,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(77)), nullptr, nullptr);
  EXPECT_EQ(GetDlgCtrlID(child), 77);
  EXPECT_EQ(GetMenu(child), nullptr);
  DestroyWindow(created);
  EXPECT_FALSE(IsMenu(given));
}

TEST_F(MenuTest, ScriptedReplyReturnsOrPostsTheCommand) {
  // The replies are used up in order, one for each menu opened below: Sell for the returned
  // command, Market for the posted one, and the greyed Cancel for the refusal.
  ScopedModalResponder responder(
      win32::testing::RespondInTurn({ModalReply::End(kSell), ModalReply::End(kMarket), ModalReply::End(kCancel)}));
  EXPECT_EQ(TrackPopupMenuEx(menu_, TPM_RETURNCMD | TPM_RIGHTBUTTON, 300, 300, parent_, nullptr),
            static_cast<BOOL>(kSell));
  EXPECT_THAT(seen_, ElementsAre(WM_ENTERMENULOOP, WM_INITMENUPOPUP, WM_EXITMENULOOP));
  Pump();
  EXPECT_TRUE(commands_seen_.empty()) << "nothing is posted with TPM_RETURNCMD";

  EXPECT_TRUE(TrackPopupMenu(menu_, TPM_LEFTALIGN, 300, 300, 0, parent_, nullptr));
  EXPECT_TRUE(commands_seen_.empty()) << "the command is posted, not sent";
  Pump();
  EXPECT_THAT(commands_seen_, ElementsAre(kMarket));

  // The owner greyed "Cancel all" as the menu opened: it cannot be chosen.
  EXPECT_EQ(TrackPopupMenuEx(menu_, TPM_RETURNCMD, 300, 300, parent_, nullptr), 0);
  // Stops here if the count is wrong, since the lines below index the list. The refused reply
  // counts as a request too.
  ASSERT_EQ(responder.requests().size(), 3u);
  EXPECT_EQ(responder.requests()[0].kind, win32::ModalKind::kPopupMenu);
  EXPECT_EQ(responder.requests()[0].menu, menu_);
}

TEST_F(MenuTest, KeysMoveOpenSubmenusAndChoose) {
  // From no selection, three times Down goes to Buy, Sell and, past the separator, "Order type".
  // Right opens the sub-menu with Limit selected, Down moves to Market and Return chooses it.
  // Drive leaves the menu's own loop to work through these keys.
  ScopedModalResponder responder([](const win32::ModalRequest&) {
    for (UINT key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}) {
      win32::KeyPressForTesting(key);
    }
    return ModalReply::Drive();
  });
  std::vector<std::pair<WORD, WORD>> selects;
  // The fixture's handler is kept and called from the new one, so that seen_ still fills and
  // "Cancel all" is still greyed.
  Handler previous = on_message_;
  on_message_ = [&](HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_MENUSELECT) selects.emplace_back(LOWORD(wparam), HIWORD(wparam));
    return previous(w, message, wparam, lparam);
  };
  EXPECT_EQ(TrackPopupMenuEx(menu_, TPM_RETURNCMD, 300, 300, parent_, nullptr), static_cast<BOOL>(kMarket));
  // The separator is skipped; the sub-menu is announced as it opens.
  EXPECT_THAT(selects, Contains(std::make_pair(WORD{3}, static_cast<WORD>(MF_POPUP))));
  // WM_MENUSELECT names an ordinary item by its command ID but an item with a sub-menu by its
  // position, hence the 3 above and kMarket here.
  EXPECT_THAT(selects, Contains(std::make_pair(static_cast<WORD>(kMarket), WORD{0})));
  EXPECT_EQ(selects.back(), std::make_pair(WORD{0}, static_cast<WORD>(MENU_CLOSED_FLAGS)));
  // One for the menu and one for the sub-menu.
  EXPECT_EQ(std::count(seen_.begin(), seen_.end(), WM_INITMENUPOPUP), 2);

  // A letter after "&" chooses at once; Escape dismisses.
  ScopedModalResponder letters([](const win32::ModalRequest&) {
    win32::TypeTextForTesting(u"s");
    return ModalReply::Drive();
  });
  EXPECT_EQ(TrackPopupMenuEx(menu_, TPM_RETURNCMD, 300, 300, parent_, nullptr), static_cast<BOOL>(kSell));
  // The earlier responders are still in scope; the one made last answers.
  ScopedModalResponder escape([](const win32::ModalRequest&) {
    win32::KeyPressForTesting(VK_ESCAPE);
    return ModalReply::Drive();
  });
  EXPECT_EQ(TrackPopupMenuEx(menu_, TPM_RETURNCMD, 300, 300, parent_, nullptr), 0);
}

TEST_F(MenuTest, MouseChoosesAndAPressOutsideDismisses) {
  const POINT origin{300, 300};
  ScopedModalResponder responder([origin](const win32::ModalRequest&) {
    // Row 1 is Sell.
    win32::ClickAtScreenForTesting(Row(origin, 1));
    return ModalReply::Drive();
  });
  // Without TPM_RETURNCMD the result says just whether the call succeeded; the choice arrives as
  // WM_COMMAND once the queue is pumped.
  EXPECT_FALSE(TrackPopupMenu(menu_, TPM_LEFTALIGN, origin.x, origin.y, 0, parent_, nullptr) == FALSE);
  Pump();
  EXPECT_THAT(commands_seen_, ElementsAre(kSell));

  ScopedModalResponder outside([](const win32::ModalRequest&) {
    // On the owner, outside the menu.
    win32::ClickAtScreenForTesting({150, 150});
    return ModalReply::Drive();
  });
  EXPECT_EQ(TrackPopupMenuEx(menu_, TPM_RETURNCMD, origin.x, origin.y, parent_, nullptr), 0);
  // A greyed item does not take a click.
  ScopedModalResponder greyed([origin](const win32::ModalRequest&) {
    // Row 4 is "Cancel all", greyed as the menu opened. The click leaves the menu open, so Escape
    // is needed to end its loop.
    win32::ClickAtScreenForTesting(Row(origin, 4));
    win32::KeyPressForTesting(VK_ESCAPE);
    return ModalReply::Drive();
  });
  EXPECT_EQ(TrackPopupMenuEx(menu_, TPM_RETURNCMD, origin.x, origin.y, parent_, nullptr), 0);
}

// Opened at a point, the menu opens right of and below it; near the work area's bottom right
// corner it opens left of and above it, and a sub-menu too tall to open level with its item's
// top opens left of its parent, up from the item's bottom: each whole inside the work area,
// none over the other.
TEST_F(MenuTest, MenusFlipLeftAndUpToOpenInsideTheWorkArea) {
  RECT work{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  // Six rows in all make the sub-menu too tall to open downwards from an item near the bottom of
  // the work area.
  for (UINT id = kMarket + 1; id <= kMarket + 4; ++id) AppendMenuW(orders_, MF_STRING, id, u"&Stop");
  // The menu windows as they were when "Order type" and then the sub-menu's first item were
  // selected.
  RECT first_level{};
  RECT sub_menu{};
  Handler previous = on_message_;
  on_message_ = [&](HWND w, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_MENUSELECT && (LOWORD(wparam) == kLimit || (HIWORD(wparam) & MF_POPUP))) {
      // Walks the open menu windows, "#32768" being the system's window class for menus. Each
      // search continues after the window found before.
      for (HWND level = FindWindowExW(nullptr, nullptr, u"#32768", nullptr); level != nullptr;
           level = FindWindowExW(nullptr, level, u"#32768", nullptr)) {
        RECT place{};
        GetWindowRect(level, &place);
        // When "Order type" is first selected just its own menu is open. By the time Limit is
        // selected both are, and the window whose rectangle differs from the first is the
        // sub-menu.
        if (LOWORD(wparam) != kLimit) {
          first_level = place;
        } else if (!EqualRect(&place, &first_level)) {
          sub_menu = place;
        }
      }
    }
    return previous(w, message, wparam, lparam);
  };
  auto open = [&](POINT at) {
    // Cleared for each opening, so that rectangles from the one before cannot satisfy the checks.
    first_level = sub_menu = RECT{};
    ScopedModalResponder responder([](const win32::ModalRequest&) {
      // The first Escape closes the sub-menu and the second the menu, so no command is returned.
      for (UINT key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_ESCAPE}) win32::KeyPressForTesting(key);
      return ModalReply::Drive();
    });
    EXPECT_EQ(TrackPopupMenuEx(menu_, TPM_RETURNCMD, at.x, at.y, parent_, nullptr), 0);
    // A failed ASSERT leaves just this lambda; the checks after the call to open still run.
    ASSERT_GT(sub_menu.bottom, sub_menu.top) << "the sub-menu opened";
    for (const RECT& place : {first_level, sub_menu}) {
      EXPECT_GE(place.left, work.left);
      EXPECT_GE(place.top, work.top);
      EXPECT_LE(place.right, work.right);
      EXPECT_LE(place.bottom, work.bottom);
    }
    RECT both{};
    EXPECT_FALSE(IntersectRect(&both, &first_level, &sub_menu)) << "the sub-menu covers its parent";
  };

  open({300, 300});
  EXPECT_EQ(first_level.left, 300);
  EXPECT_EQ(first_level.top, 300);
  EXPECT_EQ(sub_menu.left, first_level.right) << "right of its parent";
  // "Order type" lies this far below its menu's top.
  const LONG item_offset = sub_menu.top - first_level.top;
  EXPECT_GT(item_offset, 0);

  // With 5 pixels left to the right and below, the menu fits in neither direction and has to flip
  // both ways.
  const POINT corner{work.right - 5, work.bottom - 5};
  open(corner);
  EXPECT_EQ(first_level.right, corner.x) << "left of the point";
  EXPECT_EQ(first_level.bottom, corner.y) << "above the point";
  EXPECT_EQ(sub_menu.right, first_level.left) << "left of its parent";
  const LONG line = win32::internal::LineHeight(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))) + 6;
  // The offset measured in the first opening still holds, as the items are the same. With an
  // offset of 50 and rows 20 high, the sub-menu ends 70 below its parent's top.
  EXPECT_EQ(sub_menu.bottom, first_level.top + item_offset + line) << "up from the bottom of \"Order type\"";
}

TEST_F(MenuTest, AnItemsCheckMarkPicturesAreDrawnInItsGutter) {
  // A 12 x 12 picture of one colour, plainly not the menu's own.
  HDC screen = GetDC(nullptr);
  HBITMAP picture = CreateCompatibleBitmap(screen, 12, 12);
  HDC paint = CreateCompatibleDC(screen);
  HGDIOBJ previous = SelectObject(paint, picture);
  RECT whole{0, 0, 12, 12};
  HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
  FillRect(paint, &whole, red);
  // The picture is taken out of the drawing context before it is given to the menu, because a
  // bitmap can be selected into one context at a time.
  SelectObject(paint, previous);
  DeleteDC(paint);
  ReleaseDC(nullptr, screen);
  // The unchecked picture comes first and the checked one second. Buy gets both, while Sell below
  // gets none for its unchecked state.
  EXPECT_TRUE(SetMenuItemBitmaps(menu_, kBuy, MF_BYCOMMAND, picture, picture));
  EXPECT_TRUE(SetMenuItemBitmaps(menu_, 1, MF_BYPOSITION, nullptr, picture));
  EXPECT_FALSE(SetMenuItemBitmaps(menu_, 999, MF_BYCOMMAND, picture, picture));
  // No pixel read leaves CLR_INVALID here, so the check on Buy fails if the menu was not looked
  // at.
  COLORREF unchecked_with_picture = CLR_INVALID;
  COLORREF unchecked_without = CLR_INVALID;
  const POINT origin{300, 300};
  // Looked at from a message that the menu's loop handles while the menu is open.
  constexpr UINT kLook = WM_APP + 7;
  Handler previous_handler = on_message_;
  on_message_ = [&](HWND w, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
    if (message != kLook) return previous_handler(w, message, wparam, lparam);
    HWND level = FindWindowW(u"#32768", nullptr);
    if (level != nullptr) {
      const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(level);
      RECT place;
      GetWindowRect(level, &place);
      // The middle of the gutter, left of the labels.
      unchecked_with_picture = image.PixelAt(12, Row(origin, 0).y - place.top);
      unchecked_without = image.PixelAt(12, Row(origin, 1).y - place.top);
    }
    // Sent whether or not a menu window was found, since TrackPopupMenuEx returns after the menu
    // is dismissed.
    win32::KeyPressForTesting(VK_ESCAPE);
    return 0;
  };
  ScopedModalResponder responder([this](const win32::ModalRequest&) {
    // Posted, not sent: a sent message would be handled at once, inside this responder, before the
    // menu's loop gets its turn.
    PostMessageW(parent_, kLook, 0, 0);
    return ModalReply::Drive();
  });
  TrackPopupMenuEx(menu_, TPM_RETURNCMD, origin.x, origin.y, parent_, nullptr);
  EXPECT_EQ(RGB(200, 0, 0), unchecked_with_picture) << "the unchecked picture of Buy";
  EXPECT_NE(RGB(200, 0, 0), unchecked_without) << "Sell shows its picture only when checked";
  DeleteObject(red);
  // A menu does not own its check mark pictures, so destroying it would not free this bitmap.
  DeleteObject(picture);
}

}  // namespace
}  // namespace win32_test
