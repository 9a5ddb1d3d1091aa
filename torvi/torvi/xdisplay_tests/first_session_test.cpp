// The README's first session on an X server, as a person goes through it: the terminal in
// this process against the test broker, every dialog and box seen on the screen by its
// pixels and answered with the server's own clicks and keys. The disclaimer accepted, the
// device registered for trader02 and its SMS code typed, the sign-on; then an order from the
// advanced order pane, two amendments through the Amend button and a cancel in a row, the
// unfilled list's row checked after each. The person works from a thread of their own while
// the UI thread sits in the terminal's loops; what the person reads of the windows (where a
// control is, what a row says) is read on the UI thread.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account/account_document.h"
#include "account/accountdoc_pane.h"
#include "account/today_orders/today_order_view.h"
#include "account/unfilled/list_panel_up_view.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "kit_testing/x_display_for_testing.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket/amend_confirm.h"
#include "order_ticket/order_amendment_dlg.h"
#include "order_ticket/order_confirm_dlg.h"
#include "order_ticket/order_ticket.h"
#include "person_at_the_terminal.h"
#include "screen_texts.h"
#include "testsupport/first_session_controls.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/shown_window_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "testsupport/trade_client_for_testing.h"
#include "torvi/mainfrm.h"
#include "torviapi/requests/order_list_requests.h"
#include "win32/code_page.h"
#include "win32/timer.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace torvi_xdisplay_test {
namespace {

using namespace testsupport::first_session;

using kit_testing::XScreenForTesting;
using kit_testing::XScreenImage;
using kit_testing::XShownWindow;
using std::chrono::minutes;
using torvi_test::TorviAppTest;

// The advanced order pane's symbol edit.
constexpr int kSymbolEdit = 2035;
// The Preference category's language buttons.
constexpr UINT kEnglishCommand = 44043;
constexpr UINT kSimplifiedChineseCommand = 44045;
// Under the seed's close of 17250, so the order waits in the queue.
constexpr int kPrice = 17000;

// A number as the terminal shows it, without its thousands separators.
std::string WithoutSeparators(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ','), text.end());
  return text;
}

class FirstSessionOnScreenTest : public TorviAppTest {
 protected:
  FirstSessionOnScreenTest() : TorviAppTest(Device::kUnregistered) {
    // The program's hidden window and named objects are found by the session's name.
    setenv("TORVI_SESSION", ("torvi-xdisplay-" + std::to_string(getpid())).c_str(), 1);
    hooks_ = ProgramModuleHooks();
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    person_at_screen_ = true;
    const std::filesystem::path built =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "CommonRes";
    std::filesystem::copy(built, std::filesystem::path(ConfigFolder()).parent_path() / "CommonRes",
                          std::filesystem::copy_options::recursive);
    // The broker's book is read by the account's second user, with a device of its own.
    broker_.RegisterDevice("partner02");
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    broker_.Start(options);
  }

  // --- What the person reads, on the UI thread.
  IAdvOrderPane* OrderPane() {
    return dynamic_cast<IAdvOrderPane*>(AdvanceOrderModule::IOrderTicket::GetInstance()->GetLastDlg());
  }
  CAccountDocument* AccountDocument() {
    if (Frame() == nullptr) return nullptr;
    auto* pane = DYNAMIC_DOWNCAST(CAccountdocPane, Frame()->GetClientAccountPane());
    return pane ? pane->GetAccountDocument() : nullptr;
  }
  CListPanelUpView* Unfilled() {
    CAccountDocument* document = AccountDocument();
    return document ? dynamic_cast<CListPanelUpView*>(document->GetUnFillView()) : nullptr;
  }
  CTodayOrderView* TodayTab() {
    CAccountDocument* document = AccountDocument();
    return document ? dynamic_cast<CTodayOrderView*>(document->GetTodayView()) : nullptr;
  }
  int RowOf(const std::string& order_no) {
    CGridListCtrlEx& grid = Unfilled()->GetGrid();
    for (int row = 0; row < grid.GetItemCount(); ++row) {
      if (Narrow(grid.GetItemText(row, CListPanelUpView::kOrderNoColumn)) == order_no) return row;
    }
    return -1;
  }
  std::string Cell(const std::string& order_no, int column) {
    const int row = RowOf(order_no);
    return row < 0 ? std::string("-") : WithoutSeparators(Narrow(Unfilled()->GetGrid().GetItemText(row, column)));
  }

  // --- What the person does, on their own thread.
  template <typename T>
  T Read(const std::function<T()>& read) { return ui_->Read<T>(read); }

  // Waits until `holds`, asked on the UI thread, is true.
  bool WaitFor(const std::function<bool()>& holds) {
    return screen().WaitUntil([&] { return Read<bool>(holds); });
  }

  // The next modal window the terminal opens after the `seen_` ones.
  HWND NextModal() {
    HWND next = nullptr;
    const bool opened = WaitFor([&] {
      if (dialogs_.size() <= seen_) return false;
      next = dialogs_[seen_];
      return true;
    });
    EXPECT_TRUE(opened) << "no modal window after the " << seen_ << " before";
    if (opened) ++seen_;
    return next;
  }

  // The sign-on's companions are windows of their own beside it, not modal loops: the shown
  // top-level window of that caption.
  HWND ShownCaptioned(const char16_t* caption) {
    HWND found = nullptr;
    EXPECT_TRUE(WaitFor([&] {
      found = testsupport::ShownWindowCaptioned(caption);
      return found != nullptr;
    })) << win32::Utf16ToUtf8(caption) << " never showed";
    return found;
  }

  // The whole screen as a PNG, for a person to look at after a failure.
  void SaveScreen(const std::string& name) {
    const std::string path = ::testing::TempDir() + "first_session_" + name + ".png";
    screen().Capture(0, 0, screen().width(), screen().height()).SavePng(path);
    std::printf("The screen: %s\n", path.c_str());
  }

  // Whether the screen shows `window` where the window system has it: a mapped top-level
  // window of its place and size, the topmost at its centre, and the screen's pixels there
  // its own painting.
  bool SeenOnScreen(HWND window, const std::string& what) {
    RECT rect{};
    bool matched = false;
    int last_share = 0;
    XScreenImage on_screen;
    rect = Read<RECT>([&] {
      RECT r{};
      ::GetWindowRect(window, &r);
      return r;
    });
    // What a person sees, asking the terminal nothing: its window mapped where it is, and
    // painted (a window mapped but never painted is one colour).
    const bool painted = screen().WaitUntil([&] {
      const int width = rect.right - rect.left;
      const int height = rect.bottom - rect.top;
      if (width <= 0 || height <= 0) return false;
      const XShownWindow* topmost = nullptr;
      const std::vector<XShownWindow> shown = screen().MappedWindows();
      for (const XShownWindow& w : shown) {
        if (w.Contains(rect.left + width / 2, rect.top + height / 2)) topmost = &w;
      }
      if (topmost == nullptr || topmost->x != rect.left || topmost->y != rect.top) return false;
      const int left = std::max<int>(0, rect.left);
      const int top = std::max<int>(0, rect.top);
      const int right = std::min<int>(screen().width(), rect.right);
      const int bottom = std::min<int>(screen().height(), rect.bottom);
      if (right <= left || bottom <= top) return false;
      on_screen = screen().Capture(left, top, right - left, bottom - top);
      return !on_screen.pixels.empty() &&
             on_screen.Count(on_screen.pixels.front()) != static_cast<int>(on_screen.pixels.size());
    });
    if (!painted) {
      if (!on_screen.pixels.empty()) on_screen.SavePng(::testing::TempDir() + "first_session_" + what + ".png");
      ADD_FAILURE() << what << " is not painted on the screen at " << rect.left << "," << rect.top;
      return false;
    }
    const bool seen = screen().WaitUntil([&] {
      rect = Read<RECT>([&] {
        RECT r{};
        ::GetWindowRect(window, &r);
        return r;
      });
      const int width = rect.right - rect.left;
      const int height = rect.bottom - rect.top;
      if (width <= 0 || height <= 0) return false;
      const std::vector<XShownWindow> shown = screen().MappedWindows();
      const XShownWindow* topmost = nullptr;
      for (const XShownWindow& w : shown) {
        if (w.Contains(rect.left + width / 2, rect.top + height / 2)) topmost = &w;
      }
      if (topmost == nullptr || topmost->x != rect.left || topmost->y != rect.top || topmost->width != width ||
          topmost->height != height) {
        return false;
      }
      // The part of the window inside the screen.
      const int left = std::max<int>(0, rect.left);
      const int top = std::max<int>(0, rect.top);
      const int right = std::min<int>(screen().width(), rect.right);
      const int bottom = std::min<int>(screen().height(), rect.bottom);
      if (right <= left || bottom <= top) return false;
      on_screen = screen().Capture(left, top, right - left, bottom - top);
      if (on_screen.width != right - left || on_screen.height != bottom - top) return false;
      // Painted on the screen by the terminal itself before the window's own picture is
      // asked for, which paints it: a window mapped but never painted is one colour.
      if (on_screen.Count(on_screen.pixels.front()) == static_cast<int>(on_screen.pixels.size())) return false;
      const win32::WindowImageForTesting own =
          Read<win32::WindowImageForTesting>([&] { return win32::RenderWindowToImageForTesting(window); });
      if (own.width != width || own.height != height) return false;
      int same = 0;
      for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
          const COLORREF c = own.PixelAt(x - rect.left, y - rect.top);
          const std::uint32_t expected = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
          if (on_screen.At(x - left, y - top) == expected) ++same;
        }
      }
      last_share = static_cast<int>(static_cast<long long>(same) * 100 / ((right - left) * (bottom - top)));
      matched = last_share >= 90;
      if (matched) {
        const std::string path = ::testing::TempDir() + "first_session_" + what + ".png";
        on_screen.SavePng(path);
        std::printf("%s on the screen: %s\n", what.c_str(), path.c_str());
      }
      return matched;
    });
    if (!seen && !on_screen.pixels.empty()) on_screen.SavePng(::testing::TempDir() + "first_session_" + what + ".png");
    EXPECT_TRUE(seen) << what << " is not on the screen at " << rect.left << "," << rect.top << " "
                      << rect.right - rect.left << "x" << rect.bottom - rect.top << " (" << last_share
                      << "% of its pixels)";
    return seen;
  }

  // The title the desktop lists `window` by (a task bar, a window switcher): the name of the
  // mapped X window at its place; empty when none shows there.
  std::string TitleOnDesktop(HWND window) {
    const RECT rect = Read<RECT>([&] {
      RECT r{};
      ::GetWindowRect(window, &r);
      return r;
    });
    std::string title;
    screen().WaitUntil([&] {
      for (const XShownWindow& w : screen().MappedWindows()) {
        if (w.x == rect.left && w.y == rect.top && w.width == rect.right - rect.left) {
          title = screen().TextProperty(w.id, "_NET_WM_NAME");
        }
      }
      return !title.empty();
    });
    return title;
  }
  // Waits until the desktop lists `window` by `expected`; the last title seen otherwise.
  std::string DesktopTitleBecomes(HWND window, const std::string& expected) {
    std::string title;
    screen().WaitUntil([&] {
      title = TitleOnDesktop(window);
      return title == expected;
    });
    return title;
  }

  void ClickRibbon(UINT id) { ClickRibbonElement(*ui_, screen(), *Read<CMainFrame*>([&] { return Frame(); }), id); }

  // The centre of the control on the screen.
  POINT ControlCentre(HWND dialog, int id) {
    return Read<POINT>([&] {
      RECT r{};
      ::GetWindowRect(::GetDlgItem(dialog, id), &r);
      return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    });
  }
  void ClickControl(HWND dialog, int id) {
    const POINT at = ControlCentre(dialog, id);
    screen().Click(at.x, at.y);
    screen().Sync();
  }
  // Clicks into the edit, deletes what it holds and types `text`, key by key; the edit then
  // shows `shown` (the text itself when empty).
  void TypeInto(HWND dialog, int id, const std::string& text, const std::string& shown = {}) {
    ClickControl(dialog, id);
    ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == ::GetDlgItem(dialog, id); })) << "the edit " << id << " took the keyboard";
    screen().PressKey("End");
    const int held = Read<int>([&] { return ::GetWindowTextLengthW(::GetDlgItem(dialog, id)); });
    for (int i = 0; i < held; ++i) screen().PressKey("BackSpace");
    screen().TypeText(text);
    EXPECT_TRUE(WaitFor([&] {
      WCHAR typed[128] = {};
      ::GetDlgItemTextW(dialog, id, typed, 128);
      return WithoutSeparators(win32::Utf16ToUtf8(typed)) == (shown.empty() ? text : shown);
    })) << "typed into " << id;
  }
  void ClickCell(const std::string& order_no, int column) {
    const POINT at = Read<POINT>([&] {
      CGridListCtrlEx& grid = Unfilled()->GetGrid();
      CRect cell;
      grid.GetCellRect(RowOf(order_no), column, LVIR_BOUNDS, cell);
      POINT centre = cell.CenterPoint();
      ::ClientToScreen(grid.GetSafeHwnd(), &centre);
      return centre;
    });
    screen().Click(at.x, at.y);
    screen().Sync();
  }
  bool Gone(HWND window) {
    return WaitFor([&] { return !::IsWindow(window) || !::IsWindowVisible(window); });
  }

  // The README's first session up to the signed-on frame.
  void SignOnAsANewUser() {
    HWND sign_on = NextModal();
    ASSERT_NE(nullptr, sign_on);
    ASSERT_TRUE(SeenOnScreen(sign_on, "disclaimer"));
    ASSERT_TRUE(WaitFor([&] { return ::IsWindowVisible(::GetDlgItem(sign_on, torvi_test::kAcceptButton)) != FALSE; }))
        << "the disclaimer's Accept";
    ClickControl(sign_on, torvi_test::kAcceptButton);
    ASSERT_TRUE(WaitFor([&] { return ::IsWindowVisible(::GetDlgItem(sign_on, kSignOnRegisterButton)) != FALSE; }))
        << "the sign-on page after the disclaimer";
    ASSERT_TRUE(SeenOnScreen(sign_on, "sign_on"));
    ClickControl(sign_on, kSignOnRegisterButton);

    HWND registration = ShownCaptioned(u"Registration");
    ASSERT_NE(nullptr, registration);
    ASSERT_TRUE(SeenOnScreen(registration, "registration"));
    // The login entry upper-cases the letters as they are typed.
    TypeInto(registration, kRegistrationLogin, "trader02", "TRADER02");
    TypeInto(registration, kRegistrationPin, "Second#2024");
    TypeInto(registration, kRegistrationIdDigits, "765");
    TypeInto(registration, kRegistrationMobile, "92345678");
    ClickControl(registration, kRegistrationRegister);

    HWND sms = ShownCaptioned(u"SMS Verification");
    ASSERT_NE(nullptr, sms);
    ASSERT_TRUE(SeenOnScreen(sms, "sms"));
    TypeInto(sms, kSmsCodeEdit, "246801");
    ClickControl(sms, IDOK);

    HWND registered = NextModal();
    ASSERT_NE(nullptr, registered);
    ASSERT_TRUE(SeenOnScreen(registered, "registered_box"));
    EXPECT_EQ("Registration", TitleOnDesktop(registered)) << "the box is listed by its own title";
    EXPECT_EQ(Narrow(Read<CString>([] { return LanguageText(kRegisteredText); })),
              Read<std::string>([&] { return boxes_.empty() ? std::string() : win32::Utf16ToUtf8(boxes_.back()); }));
    screen().PressKey("Return");
    ASSERT_TRUE(Gone(registered)) << "Return answered the box";

    ASSERT_TRUE(WaitFor([&] { return ::IsWindowEnabled(sign_on) && ::IsWindowVisible(sign_on); }));
    TypeInto(sign_on, torvi_test::kPasswordEdit, "Second#2024");
    ClickControl(sign_on, torvi_test::kLoginButton);
    ASSERT_TRUE(WaitFor([&] { return Frame() != nullptr && OrderPane() != nullptr && Unfilled() != nullptr; }))
        << "the signed-on frame with its order pane and account window";
  }

  // An order of 2 lots of the future from the advanced pane, confirmed on the screen; its
  // number.
  std::string OrderFromThePane() {
    ui_->Run([&] {
      // The person's preference: orders are confirmed before they go.
      CConfigData::GetInstance()->SetCheckConfirm(false);
      Frame()->OnCustomerSettingChange();
      Frame()->ShowWindow(SW_MAXIMIZE);
    });
    HWND pane = Read<HWND>([&] { return OrderPane()->GetPaneWindow().GetSafeHwnd(); });
    EXPECT_TRUE(SeenOnScreen(Read<HWND>([&] { return ::GetAncestor(pane, GA_ROOT); }), "frame"));
    TypeInto(pane, kSymbolEdit, kFuture);
    screen().PressKey("Return");
    EXPECT_TRUE(WaitFor([&] { return OrderPane()->GetSymbolText() == CString(u"HSIF4") && OrderPane()->GetTickSize() > 0; }))
        << "the pane took the symbol";
    TypeInto(pane, IAdvOrderPane::kPriceEdit, std::to_string(kPrice));
    TypeInto(pane, IAdvOrderPane::kQtyEdit, "2");
    if (Read<bool>([&] { return ::IsDlgButtonChecked(pane, kConfirmCheck) != BST_CHECKED; })) {
      ClickControl(pane, kConfirmCheck);
      EXPECT_TRUE(WaitFor([&] { return ::IsDlgButtonChecked(pane, kConfirmCheck) == BST_CHECKED; }));
    }
    const std::size_t before = Read<std::size_t>([&] { return static_cast<std::size_t>(Unfilled()->GetGrid().GetItemCount()); });
    ClickControl(pane, kBuyButton);
    HWND confirm = NextModal();
    if (confirm == nullptr) return {};
    EXPECT_TRUE(Read<bool>([&] { return dynamic_cast<COrderConfirmDlg*>(CWnd::FromHandlePermanent(confirm)) != nullptr; }));
    EXPECT_TRUE(WaitFor([&] {
      auto* dialog = dynamic_cast<COrderConfirmDlg*>(CWnd::FromHandlePermanent(confirm));
      return dialog != nullptr && !dialog->GetRowValueText(kMarginRow).IsEmpty();
    })) << "the margin preview";
    EXPECT_TRUE(SeenOnScreen(confirm, "order_confirmation"));
    EXPECT_EQ("ORDER CONFIRMATION", TitleOnDesktop(confirm));
    ClickControl(confirm, kOrderConfirmButton);
    EXPECT_TRUE(Gone(confirm));
    std::string order;
    EXPECT_TRUE(WaitFor([&] {
      CGridListCtrlEx& grid = Unfilled()->GetGrid();
      if (static_cast<std::size_t>(grid.GetItemCount()) <= before) return false;
      order = Narrow(grid.GetItemText(0, CListPanelUpView::kOrderNoColumn));
      for (int row = 0; row < grid.GetItemCount(); ++row) {
        if (grid.GetItemText(row, CListPanelUpView::kStatusColumn) == CString(u"Queue")) {
          order = Narrow(grid.GetItemText(row, CListPanelUpView::kOrderNoColumn));
          return true;
        }
      }
      return false;
    })) << "the order's row";
    return order;
  }

  // The Amend button's dialog on the selected row, the price typed and confirmed.
  void AmendPrice(const std::string& order, int price, const std::string& what) {
    ClickCell(order, CListPanelUpView::kBuySellColumn);
    HWND tab = Read<HWND>([&] { return TodayTab()->GetSafeHwnd(); });
    ASSERT_TRUE(WaitFor([&] { return ::IsWindowEnabled(::GetDlgItem(tab, CTodayOrderView::kAmendButton)) != FALSE; }))
        << "the selection enables Amend";
    ClickControl(tab, CTodayOrderView::kAmendButton);
    HWND amendment = NextModal();
    ASSERT_NE(nullptr, amendment) << what;
    EXPECT_TRUE(Read<bool>([&] { return dynamic_cast<COrderAmendmentDlg*>(CWnd::FromHandlePermanent(amendment)) != nullptr; }));
    ASSERT_TRUE(SeenOnScreen(amendment, what));
    EXPECT_EQ("ORDER AMENDMENT", TitleOnDesktop(amendment));
    TypeInto(amendment, kAmendPriceEdit, std::to_string(price));
    ClickControl(amendment, kAmendSubmitButton);
    // A confirmation, when the terminal asks for one, is answered too.
    bool shown_price = false;
    ASSERT_TRUE(WaitFor([&] {
      shown_price = Cell(order, CListPanelUpView::kPriceColumn) == std::to_string(price);
      return shown_price || dialogs_.size() > seen_;
    })) << what << ": the row shows " << Read<std::string>([&] { return Cell(order, CListPanelUpView::kPriceColumn); });
    if (!shown_price) {
      HWND confirm = NextModal();
      ASSERT_TRUE(Read<bool>([&] { return dynamic_cast<CAmendConfirm*>(CWnd::FromHandlePermanent(confirm)) != nullptr; }));
      ASSERT_TRUE(SeenOnScreen(confirm, what + "_confirmation"));
      EXPECT_EQ("AMENDMENT CONFIRMATION", TitleOnDesktop(confirm));
      ClickControl(confirm, kAmendConfirmButton);
      EXPECT_TRUE(WaitFor([&] { return Cell(order, CListPanelUpView::kPriceColumn) == std::to_string(price); }))
          << what << ": the row shows " << Read<std::string>([&] { return Cell(order, CListPanelUpView::kPriceColumn); });
    }
    EXPECT_TRUE(Gone(amendment));
  }

  // The Cancel button on the selected row, its question answered with Return.
  void Cancel(const std::string& order) {
    ClickCell(order, CListPanelUpView::kBuySellColumn);
    HWND tab = Read<HWND>([&] { return TodayTab()->GetSafeHwnd(); });
    ASSERT_TRUE(WaitFor([&] { return ::IsWindowEnabled(::GetDlgItem(tab, CTodayOrderView::kCancelButton)) != FALSE; }))
        << "the selection enables Cancel";
    ClickControl(tab, CTodayOrderView::kCancelButton);
    HWND question = NextModal();
    ASSERT_NE(nullptr, question);
    ASSERT_TRUE(SeenOnScreen(question, "cancel_question"));
    EXPECT_EQ("ORDER CANCEL CONFIRMATION", TitleOnDesktop(question));
    screen().PressKey("Return");
    ASSERT_TRUE(Gone(question)) << "Return answered the question";
    EXPECT_TRUE(WaitFor([&] { return RowOf(order) < 0; })) << "the cancelled order left the list";
  }

  XScreenForTesting& screen() { return *screen_; }

  std::unique_ptr<UiCalls> ui_;
  std::unique_ptr<XScreenForTesting> screen_;
  std::size_t seen_ = 0;
  // What the person's session left for the UI thread to check.
  std::string order_;
};

TEST_F(FirstSessionOnScreenTest, ANewUserRegistersSignsOnAndOrdersAmendsTwiceAndCancels) {
  ui_ = std::make_unique<UiCalls>();
  std::atomic<bool> done{false};
  std::atomic<bool> started{false};
  std::thread person([&] {
    screen_ = std::make_unique<XScreenForTesting>();
    if (!screen_->connected()) {
      ADD_FAILURE() << "no connection to " << kit_testing::TestDisplayName();
    } else {
      [&] {
        SignOnAsANewUser();
        if (::testing::Test::HasFatalFailure()) return;
        order_ = OrderFromThePane();
        ASSERT_FALSE(order_.empty());
        EXPECT_EQ("Buy", Read<std::string>([&] { return Cell(order_, CListPanelUpView::kBuySellColumn); }));
        EXPECT_EQ(std::to_string(kPrice), Read<std::string>([&] { return Cell(order_, CListPanelUpView::kPriceColumn); }));
        EXPECT_EQ("2", Read<std::string>([&] { return Cell(order_, CListPanelUpView::kQtyColumn); }));
        EXPECT_EQ("TODAY", Read<std::string>([&] { return Cell(order_, kValidityColumn); }));
        AmendPrice(order_, kPrice + 1, "first_amendment");
        if (::testing::Test::HasFatalFailure()) return;
        AmendPrice(order_, kPrice + 2, "second_amendment");
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_EQ("2", Read<std::string>([&] { return Cell(order_, CListPanelUpView::kQtyColumn); }));
        Cancel(order_);
        if (::testing::Test::HasFatalFailure()) return;
        // The main window keeps its title through a language round trip.
        HWND frame = Read<HWND>([&] { return Frame()->GetSafeHwnd(); });
        EXPECT_EQ("TORVI CLIENT", TitleOnDesktop(frame));
        ClickRibbon(kSimplifiedChineseCommand);
        EXPECT_TRUE(WaitFor([] { return CConfigData::GetInstance()->GetLangue() == 2; })) << "simplified Chinese";
        EXPECT_EQ("TORVI CLIENT", DesktopTitleBecomes(frame, "TORVI CLIENT"));
        ClickRibbon(kEnglishCommand);
        EXPECT_TRUE(WaitFor([] { return CConfigData::GetInstance()->GetLangue() == 0; })) << "English again";
        EXPECT_EQ("TORVI CLIENT", DesktopTitleBecomes(frame, "TORVI CLIENT"));
      }();
      if (::testing::Test::HasFailure()) SaveScreen("at_the_failure");
      if (::testing::Test::HasFailure() && !started.load()) {
        // The terminal still sits in its sign-on, which only a person ends.
        std::fprintf(stderr, "FATAL: the session failed before the sign-on ended\n");
        std::abort();
      }
    }
    screen_.reset();
    done = true;
  });
  const BOOL signed_on = Start();
  started = true;
  EXPECT_TRUE(signed_on);
  EXPECT_TRUE(testsupport::PumpUntil([&] { return done.load(); }, minutes(10))) << "the person's session ended";
  person.join();
  ASSERT_TRUE(signed_on);
  ASSERT_FALSE(order_.empty());
  // The broker's book: the order amended twice, then cancelled.
  auto reader = broker_.Connect("partner02", testsupport::kSecondTraderPassword);
  ASSERT_TRUE(reader->LogOn("B1"));
  testsupport::ReplyView book;
  tagCLIENT_ORDERS_LISTUNFILL request{};
  std::strcpy(request.AccountID, "B1");
  ASSERT_TRUE(reader->WaitForReply(reader->api()->Req_client_orders_listunfill(&request), &book));
  bool found = false;
  for (const auto& row : book.answer.children()) {
    if (row.Get("OrderNo") != order_) continue;
    found = true;
    EXPECT_EQ("5", row.Get("Status")) << "cancelled";
    EXPECT_DOUBLE_EQ(kPrice + 2, std::stod(row.Get("Price")));
    EXPECT_EQ("2", row.Get("OrderQty"));
  }
  EXPECT_TRUE(found) << book.xml;
  reader.reset();
  ui_.reset();
}

}  // namespace
}  // namespace torvi_xdisplay_test
