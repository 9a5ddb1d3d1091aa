// The README's first session on an X server, as a person goes through it: the terminal in
// this process against the test broker, on a fresh installation without a preferences file,
// every dialog and box seen on the screen by its pixels and answered with the server's own
// clicks and keys. The disclaimer accepted, the device registered for trader02 and its SMS
// code typed, the sign-on; then an order from the advanced order pane, two amendments through
// the Amend button and a cancel in a row, the unfilled list's row checked after each. Beside
// it, the README's "A first session" step by step, steps 1 to 7: the symbol from the quote
// board's tree, the order from its Bid, the amendments, the cancel from the row's menu and the
// Ack key typed on the keypad, the fills in two parts and the rejection with their pop-ups,
// the language switched and the safe exit, and the next start in the language last chosen.
// The person works from a thread of their own while the UI thread sits in the terminal's
// loops; what the person reads of the windows (where a control is, what a row says) is read
// on the UI thread.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "account/account_document.h"
#include "account/accountdoc_pane.h"
#include "account/event_information_dlg.h"
#include "account/filled/list_panel_down_view.h"
#include "account/today_orders/today_order_view.h"
#include "account/unfilled/list_panel_up_view.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "kit_testing/x_display_for_testing.h"
#include "mfc/tab_view.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket/amend_confirm.h"
#include "order_ticket/order_amendment_dlg.h"
#include "order_ticket/order_confirm_dlg.h"
#include "order_ticket/order_ticket.h"
#include "person_at_the_terminal.h"
#include "quoteboard/market_list_pane_view.h"
#include "quoteboard/quote_board_dock_pane.h"
#include "quoteboard/quote_board_frames.h"
#include "quoteboard/quote_board_item.h"
#include "screen_texts.h"
#include "shared_controls/symbol_tree_ctrl.h"
#include "testsupport/first_session_controls.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/quote_board_for_testing.h"
#include "testsupport/show_hide_echoes_for_testing.h"
#include "testsupport/shown_window_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "testsupport/trade_client_for_testing.h"
#include "torvi/mainfrm.h"
#include "torviapi/requests/order_list_requests.h"
#include "ui/grid/traits/grid_column_trait_qty_cell.h"
#include "ui/widgets/list_popup.h"
#include "win32/code_page.h"
#include "win32/cursor.h"
#include "win32/message_queue.h"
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
constexpr UINT kTraditionalChineseCommand = 44044;
constexpr UINT kSimplifiedChineseCommand = 44045;
// Under the seed's close of 17250, so the order waits in the queue.
constexpr int kPrice = 17000;
// The terminal's message boxes' CONFIRM, and the sign-on's language buttons.
constexpr int kBoxConfirmButton = 9008;
constexpr int kSignOnEnglishButton = 5020;
constexpr int kSignOnTraditionalChineseButton = 5022;
// The exit question's title and text.
constexpr UINT kExitQuestionTitle = 44105;
constexpr UINT kExitQuestionText = 44104;
// The future's branch in the quote board's market tree.
constexpr const char* kFutureBranch[] = {"HKF Market", "INDEX", "HSI HSI (HSI)", "FUTURES"};
// The README's price: 100 points under the bid, so that the order waits through the market's
// fall in its first minutes.
constexpr double kUnderTheBid = 100;
// The broker's reason for the rejection the README asks for.
constexpr char kRejectReason[] = "Price out of range";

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
    terminal_writes_preferences_ = true;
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
  T Read(const std::function<T()>& read) {
    return ui_->Read<T>(read);
  }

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
    })) << win32::Utf16ToUtf8(caption)
        << " never showed";
    return found;
  }

  // The whole screen as a PNG, for a person to look at after a failure.
  void SaveScreen(const std::string& name) {
    const std::string path = ::testing::TempDir() + "first_session_" + name + ".png";
    const XScreenImage picture = screen().Capture(0, 0, screen().width(), screen().height());
    picture.SavePng(path);
    KeepPicture(picture, name);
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
        KeepPicture(on_screen, what);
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

  void ClickRibbon(UINT id) {
    ClickRibbonElement(*ui_, screen(), *Read<CMainFrame*>([&] { return Frame(); }), id);
  }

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
    ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == ::GetDlgItem(dialog, id); }))
        << "the edit " << id << " took the keyboard";
    screen().PressKey("End");
    const int held = Read<int>([&] { return ::GetWindowTextLengthW(::GetDlgItem(dialog, id)); });
    for (int i = 0; i < held; ++i) screen().PressKey("BackSpace");
    screen().TypeText(text);
    EXPECT_TRUE(WaitFor([&] {
      WCHAR typed[128] = {};
      ::GetDlgItemTextW(dialog, id, typed, 128);
      return WithoutSeparators(win32::Utf16ToUtf8(typed)) == (shown.empty() ? text : shown);
    })) << "typed into "
        << id;
  }
  // Clicks the unfilled list's cell of the order with `button`.
  void ClickCell(const std::string& order_no, int column, unsigned button = 1) {
    const POINT at = Read<POINT>([&] { return CellOnScreen(Unfilled()->GetGrid(), RowOf(order_no), column); });
    screen().Click(at.x, at.y, button);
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
    EXPECT_EQ("TRADER02", Read<std::string>([&] {
                WCHAR login[32] = {};
                ::GetDlgItemTextW(sign_on, kSignOnLoginList, login, 32);
                return win32::Utf16ToUtf8(login);
              }))
        << "the sign-on holds the login as it was registered";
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
    EXPECT_TRUE(WaitFor([&] {
      return OrderPane()->GetSymbolText() == CString(u"HSIF4") && OrderPane()->GetTickSize() > 0;
    })) << "the pane took the symbol";
    TypeInto(pane, IAdvOrderPane::kPriceEdit, std::to_string(kPrice));
    TypeInto(pane, IAdvOrderPane::kQtyEdit, "2");
    if (Read<bool>([&] { return ::IsDlgButtonChecked(pane, kConfirmCheck) != BST_CHECKED; })) {
      ClickControl(pane, kConfirmCheck);
      EXPECT_TRUE(WaitFor([&] { return ::IsDlgButtonChecked(pane, kConfirmCheck) == BST_CHECKED; }));
    }
    const std::size_t before =
        Read<std::size_t>([&] { return static_cast<std::size_t>(Unfilled()->GetGrid().GetItemCount()); });
    ClickControl(pane, kBuyButton);
    HWND confirm = NextModal();
    if (confirm == nullptr) return {};
    EXPECT_TRUE(
        Read<bool>([&] { return dynamic_cast<COrderConfirmDlg*>(CWnd::FromHandlePermanent(confirm)) != nullptr; }));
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
    EXPECT_TRUE(
        Read<bool>([&] { return dynamic_cast<COrderAmendmentDlg*>(CWnd::FromHandlePermanent(amendment)) != nullptr; }));
    ASSERT_TRUE(SeenOnScreen(amendment, what));
    EXPECT_EQ("ORDER AMENDMENT", TitleOnDesktop(amendment));
    TypeInto(amendment, kAmendPriceEdit, std::to_string(price));
    ClickControl(amendment, kAmendSubmitButton);
    // A confirmation, when the terminal asks for one, is answered too.
    bool shown_price = false;
    ASSERT_TRUE(WaitFor([&] {
      shown_price = Cell(order, CListPanelUpView::kPriceColumn) == std::to_string(price);
      return shown_price || dialogs_.size() > seen_;
    })) << what
        << ": the row shows " << Read<std::string>([&] { return Cell(order, CListPanelUpView::kPriceColumn); });
    if (!shown_price) {
      HWND confirm = NextModal();
      ASSERT_TRUE(
          Read<bool>([&] { return dynamic_cast<CAmendConfirm*>(CWnd::FromHandlePermanent(confirm)) != nullptr; }));
      ASSERT_TRUE(SeenOnScreen(confirm, what + "_confirmation"));
      EXPECT_EQ("AMENDMENT CONFIRMATION", TitleOnDesktop(confirm));
      ClickControl(confirm, kAmendConfirmButton);
      EXPECT_TRUE(WaitFor([&] { return Cell(order, CListPanelUpView::kPriceColumn) == std::to_string(price); }))
          << what << ": the row shows "
          << Read<std::string>([&] { return Cell(order, CListPanelUpView::kPriceColumn); });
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

  // --- The README's session beyond the panes' own edits.
  CQuoteBoardDockPane* QuotePane() {
    return Frame() ? dynamic_cast<CQuoteBoardDockPane*>(Frame()->FindPaneByID(kQuoteBoardPane)) : nullptr;
  }
  CQuoteBoardFrame* QuoteFrame() { return QuotePane() ? torvi_test::QuoteTabFrame(*QuotePane(), 0) : nullptr; }
  CGridListCtrlEx& QuoteGrid() { return QuoteFrame()->GetListPane()->GetGrid(); }
  CListPanelDownView* Filled() {
    CAccountDocument* document = AccountDocument();
    return document ? dynamic_cast<CListPanelDownView*>(document->GetFilledView()) : nullptr;
  }
  CEventInformationDlg* Popup(CTodayOrderView::EventKind kind) { return TodayTab()->GetEventPopup(kind); }
  bool PopupShown(CTodayOrderView::EventKind kind) {
    CEventInformationDlg* popup = Popup(kind);
    return popup != nullptr && popup->IsWindowVisible();
  }
  // The value of the pop-up's row whose label is `label`; empty when it has none.
  CString PopupValue(CTodayOrderView::EventKind kind, const char16_t* label) {
    CEventInformationDlg* popup = Popup(kind);
    for (int row = 0; popup != nullptr && row < popup->GetRowCount(); ++row) {
      if (popup->GetRowLabel(row) == CString(label)) return popup->GetRowValue(row);
    }
    return CString();
  }
  // A button's text as it shows, without its mnemonic's mark.
  std::string ButtonText(HWND dialog, int id) {
    std::string text = Read<std::string>([&] { return Narrow(torvi_test::ItemText(dialog, id)); });
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
  }
  // A price as the lists show it; 0 for a cell without one.
  static double Price(const CString& text) {
    const std::string digits = WithoutSeparators(Narrow(text));
    return digits.empty() || digits.find_first_not_of("0123456789.-") != std::string::npos ? 0.0 : std::stod(digits);
  }
  // The caption of the dock pane that holds `window`.
  static std::string PaneCaption(HWND window) {
    for (HWND at = window; at != nullptr; at = ::GetParent(at)) {
      if (auto* pane = dynamic_cast<CDockablePane*>(CWnd::FromHandlePermanent(at))) {
        CString caption;
        pane->GetWindowText(caption);
        return Narrow(caption);
      }
    }
    return {};
  }
  // The column of `grid` whose header reads `header`; -1 when none does.
  static int ColumnHeaded(CGridListCtrlEx& grid, const char16_t* header) {
    for (int column = 0; column < grid.GetHeaderCtrl()->GetItemCount(); ++column) {
      WCHAR text[64] = {};
      LVCOLUMNW info{};
      info.mask = LVCF_TEXT;
      info.pszText = text;
      info.cchTextMax = 63;
      if (grid.GetColumn(column, &info) && std::u16string(text) == header) return column;
    }
    return -1;
  }
  // The centre of the part of the grid's cell that the grid shows, on the screen: a cell at
  // the list's right edge is partly scrolled out of it.
  static POINT CellOnScreen(CGridListCtrlEx& grid, int row, int column) {
    CRect cell;
    grid.GetCellRect(row, column, LVIR_BOUNDS, cell);
    CRect shown;
    grid.GetClientRect(&shown);
    cell.IntersectRect(&cell, &shown);
    POINT centre = cell.CenterPoint();
    ::ClientToScreen(grid.GetSafeHwnd(), &centre);
    return centre;
  }
  // Waits until the UI thread has handled the input sent before: the pointer nudged after it
  // reaches the UI thread behind it, as the server sends its events in order.
  bool InputHandled() {
    const POINT at = Read<POINT>([] {
      POINT pointer{};
      ::GetCursorPos(&pointer);
      return pointer;
    });
    screen().MoveTo(at.x + 1, at.y);
    return WaitFor([&] {
      POINT pointer{};
      ::GetCursorPos(&pointer);
      return pointer.x == at.x + 1 && pointer.y == at.y && HIWORD(::GetQueueStatus(QS_INPUT)) == 0;
    });
  }
  // Keeps a picture of the screen's rectangle under TORVI_TEST_PICTURES as well, for a person
  // to look at.
  static void KeepPicture(const XScreenImage& picture, const std::string& name) {
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES"))
      picture.SavePng(std::string(kept) + "/first_session_" + name + ".png");
  }
  void PictureOf(HWND window, const std::string& name) {
    const RECT r = Read<RECT>([&] {
      RECT rect{};
      ::GetWindowRect(window, &rect);
      return rect;
    });
    const XScreenImage picture = screen().Capture(std::max<int>(0, r.left), std::max<int>(0, r.top),
                                                  std::min<int>(screen().width(), r.right) - std::max<int>(0, r.left),
                                                  std::min<int>(screen().height(), r.bottom) - std::max<int>(0, r.top));
    picture.SavePng(::testing::TempDir() + "first_session_" + name + ".png");
    KeepPicture(picture, name);
  }

  // The pop-up menu that opened after those the person has dealt with, its line for which
  // `matches` holds chosen with the keys.
  void ChooseFromMenu(const std::function<bool(UINT, const std::u16string&)>& matches, const std::string& what) {
    HMENU menu = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      if (menus_shown_.size() <= menus_chosen_) return false;
      menu = menus_shown_[menus_chosen_];
      HWND shown = ::FindWindowW(u"#32768", nullptr);
      return shown != nullptr && ::IsWindowVisible(shown);
    })) << "no menu for "
        << what;
    ++menus_chosen_;
    ChooseMenuLine(*ui_, screen(), menu, matches, what);
  }

  // The tree's branches of `branch` opened by double-clicks on their labels, then the leaf
  // whose label starts with `leaf` double-clicked.
  void DoubleClickInTree(std::span<const char* const> branch, const std::string& leaf) {
    HTREEITEM parent = TVI_ROOT;
    const auto find = [&](const std::string& label, bool prefix) {
      return Read<HTREEITEM>([&] {
        CSymbolTreeCtrl& tree = *QuoteFrame()->GetTreeCtrl();
        HTREEITEM item = parent == TVI_ROOT ? tree.GetRootItem() : tree.GetChildItem(parent);
        for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
          const std::string text = Narrow(tree.GetItemText(item));
          if (text == label || (prefix && text.rfind(label + " ", 0) == 0)) return item;
        }
        return HTREEITEM{};
      });
    };
    const auto double_click = [&](HTREEITEM item) {
      const POINT at = Read<POINT>([&] {
        CSymbolTreeCtrl& tree = *QuoteFrame()->GetTreeCtrl();
        CRect rect;
        CRect shown;
        tree.GetClientRect(&shown);
        if (!tree.GetItemRect(item, &rect, TRUE) || rect.bottom > shown.bottom) return POINT{-1, -1};
        // The label's start: a deep item's middle may lie beyond the narrow column.
        POINT label{rect.left + 4, rect.CenterPoint().y};
        ::ClientToScreen(tree.GetSafeHwnd(), &label);
        return label;
      });
      ASSERT_GE(at.x, 0) << "the tree shows the item without scrolling";
      screen().DoubleClick(at.x, at.y);
      screen().Sync();
    };
    for (const std::string label : branch) {
      HTREEITEM item = nullptr;
      ASSERT_TRUE(screen().WaitUntil([&] { return (item = find(label, false)) != nullptr; }))
          << "the tree shows " << label;
      double_click(item);
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_TRUE(WaitFor([&] {
        return (QuoteFrame()->GetTreeCtrl()->GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
      })) << "a double-click opened "
          << label;
      parent = item;
    }
    HTREEITEM item = nullptr;
    ASSERT_TRUE(screen().WaitUntil([&] { return (item = find(leaf, true)) != nullptr; })) << "the tree shows " << leaf;
    double_click(item);
  }

  // The quote board's price cell of `column` in the future's row double-clicked, so that the
  // advanced pane takes the symbol and the price; the price.
  double OrderFromQuote(int column) {
    const double price = Read<double>([&] { return Price(QuoteGrid().GetItemText(0, column)); });
    const POINT at = Read<POINT>([&] { return CellOnScreen(QuoteGrid(), 0, column); });
    screen().DoubleClick(at.x, at.y);
    screen().Sync();
    EXPECT_TRUE(WaitFor([&] {
      return OrderPane()->GetSymbolText() == CString(u"HSIF4") && OrderPane()->GetPrice() == price;
    })) << "the pane took the symbol and the price "
        << price;
    return price;
  }

  // The quantity and the price typed into the pane, Confirm ticked when it is not, BUY
  // pressed and the ORDER CONFIRMATION's CONFIRM once it shows the margin; the margin.
  std::string BuyFromThePane(int quantity, double price) {
    HWND pane = Read<HWND>([&] { return OrderPane()->GetPaneWindow().GetSafeHwnd(); });
    TypeInto(pane, IAdvOrderPane::kQtyEdit, std::to_string(quantity));
    TypeInto(pane, IAdvOrderPane::kPriceEdit, std::to_string(static_cast<long long>(price)));
    if (Read<bool>([&] { return ::IsDlgButtonChecked(pane, kConfirmCheck) != BST_CHECKED; })) {
      ClickControl(pane, kConfirmCheck);
      EXPECT_TRUE(WaitFor([&] { return ::IsDlgButtonChecked(pane, kConfirmCheck) == BST_CHECKED; }))
          << "Confirm ticked";
    }
    ClickControl(pane, kBuyButton);
    HWND confirm = NextModal();
    if (confirm == nullptr) return {};
    EXPECT_TRUE(
        Read<bool>([&] { return dynamic_cast<COrderConfirmDlg*>(CWnd::FromHandlePermanent(confirm)) != nullptr; }));
    std::string margin;
    EXPECT_TRUE(WaitFor([&] {
      auto* dialog = dynamic_cast<COrderConfirmDlg*>(CWnd::FromHandlePermanent(confirm));
      margin = dialog != nullptr ? WithoutSeparators(Narrow(dialog->GetRowValueText(kMarginRow))) : std::string();
      return !margin.empty();
    })) << "the margin preview";
    EXPECT_EQ("ORDER CONFIRMATION", TitleOnDesktop(confirm));
    ClickControl(confirm, kOrderConfirmButton);
    EXPECT_TRUE(Gone(confirm));
    return margin;
  }

  // The order numbers of the unfilled list's rows.
  std::vector<std::string> UnfilledOrders() {
    return Read<std::vector<std::string>>([&] {
      std::vector<std::string> orders;
      CGridListCtrlEx& grid = Unfilled()->GetGrid();
      for (int row = 0; row < grid.GetItemCount(); ++row) {
        orders.push_back(Narrow(grid.GetItemText(row, CListPanelUpView::kOrderNoColumn)));
      }
      return orders;
    });
  }

  // Ticks or unticks the TODAY ORDERS tab's "Hidden".
  void ClickHidden(bool ticked) {
    HWND tab = Read<HWND>([&] { return TodayTab()->GetSafeHwnd(); });
    ClickControl(tab, CTodayOrderView::kHiddenCheck);
    EXPECT_TRUE(WaitFor([&] {
      return (::IsDlgButtonChecked(tab, CTodayOrderView::kHiddenCheck) == BST_CHECKED) == ticked;
    })) << "Hidden "
        << (ticked ? "ticked" : "unticked");
  }

  // The whole screen's picture matches the frame's own painting.
  void FrameOnScreen(const std::string& what) {
    SeenOnScreen(Read<HWND>([&] { return Frame()->GetSafeHwnd(); }), what);
  }

  // A new user's session, as the person goes through it on their own thread while the UI
  // thread sits in the terminal's loops: the sign-on (SignOnAsANewUser), then `session` once
  // the frame is up. With `next_start`, the session ends the program itself, through its
  // safe exit; the program then starts again and `next_start` goes through its sign-on and
  // leaves it with Exit. The UI thread sits in a sign-on until a person ends it: a failure
  // there stops the process.
  void RunNewUsersSession(const std::function<void()>& session, const std::function<void()>& next_start = {}) {
    ui_ = std::make_unique<UiCalls>();
    enum Phase { kFirstSignOn, kFirstSession, kNextSignOn, kSkipped };
    std::atomic<int> phase{kFirstSignOn};
    std::atomic<bool> session_done{false};
    std::atomic<bool> done{false};
    std::thread person([&] {
      screen_ = std::make_unique<XScreenForTesting>();
      const auto after_a_failure = [&](const std::string& picture) {
        if (!::testing::Test::HasFailure()) return;
        SaveScreen(picture);
        if (phase.load() == kFirstSession) return;
        std::fprintf(stderr, "FATAL: the session failed in a sign-on\n");
        std::abort();
      };
      if (!screen_->connected()) {
        ADD_FAILURE() << "no connection to " << kit_testing::TestDisplayName();
      } else {
        [&] {
          SignOnAsANewUser();
          if (::testing::Test::HasFatalFailure()) return;
          ASSERT_TRUE(screen().WaitUntil([&] { return phase.load() == kFirstSession; }));
          session();
        }();
        after_a_failure("at_the_failure");
        session_done = true;
        if (next_start) {
          screen().WaitUntil([&] { return phase.load() >= kNextSignOn; }, minutes(5));
          if (phase.load() == kNextSignOn) next_start();
          after_a_failure("next_start_at_the_failure");
        }
        screen().SetNumLock(false);
      }
      screen_.reset();
      done = true;
    });
    const BOOL signed_on = Start();
    phase = kFirstSession;
    EXPECT_TRUE(signed_on);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return session_done.load(); }, minutes(10)))
        << "the person's session ended";
    if (next_start && signed_on && !HasFailure()) {
      EndApplication();
      EXPECT_EQ(process_end_code_, 0) << "the safe exit ended the process";
      phase = kNextSignOn;
      EXPECT_FALSE(Start()) << "the sign-on's Exit";
    } else {
      phase = kSkipped;
    }
    EXPECT_TRUE(testsupport::PumpUntil([&] { return done.load(); }, minutes(1)));
    person.join();
    ui_.reset();
  }

  // --- The README's steps.
  // 1's end: the first start's account window on its TODAY ORDERS tab, the advanced order
  // pane, the K-line pane without a symbol and the quote board.
  void ExpectTheFirstStart() {
    ASSERT_TRUE(WaitFor([&] { return QuotePane() != nullptr && QuotePane()->IsVisible(); })) << "the quote board";
    EXPECT_EQ("Client Account B1 Lee Siu Ming",
              Read<std::string>([&] { return PaneCaption(Frame()->GetClientAccountPane()->GetSafeHwnd()); }));
    EXPECT_EQ("TODAY ORDERS", Read<std::string>([&] {
                CMFCTabCtrl& tabs = AccountDocument()->GetAccountView()->GetTabControl();
                CString label;
                tabs.GetTabLabel(tabs.GetActiveTab(), label);
                return Narrow(label);
              }));
    const std::vector<std::string> captions = Read<std::vector<std::string>>([&] {
      std::vector<std::string> shown;
      for (CDockablePane* pane : Frame()->GetVisiblePanesWithCharts())
        shown.push_back(PaneCaption(pane->GetSafeHwnd()));
      return shown;
    });
    for (const char* pane : {"Advanced Order", "Kchart", "Market Price"}) {
      EXPECT_NE(std::find(captions.begin(), captions.end(), pane), captions.end()) << pane << " is not shown";
    }
    FrameOnScreen("1_first_start");
  }

  // 2: the future from the quote board's tree, its Bid into the pane, 2 lots bought 100 points
  // under it with a confirmation; 3: its row in the unfilled list.
  void OrderFromTheTree() {
    const POINT list = Read<POINT>([&] {
      RECT rect{};
      ::GetWindowRect(QuoteGrid().GetSafeHwnd(), &rect);
      return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    });
    screen().Click(list.x, list.y, 3);
    ChooseFromMenu([](UINT, const std::u16string& text) { return text == u"Show Tree Selection"; },
                   "the quote board's tree");
    if (::testing::Test::HasFatalFailure()) return;
    DoubleClickInTree(kFutureBranch, kFuture);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(WaitFor([&] {
      CGridListCtrlEx& grid = QuoteGrid();
      return grid.GetItemCount() == 1 && Narrow(grid.GetItemText(0, quote_columns::kSymbol)) == kFuture &&
             !grid.GetItemText(0, quote_columns::kBid).IsEmpty() &&
             !grid.GetItemText(0, quote_columns::kAsk).IsEmpty() &&
             !grid.GetItemText(0, quote_columns::kLast).IsEmpty();
    })) << "the future's row with its Bid, Ask and Last";
    FrameOnScreen("2_quote");
    const double bid = OrderFromQuote(quote_columns::kBid);
    ASSERT_GT(bid, kUnderTheBid);
    EXPECT_EQ("Hang Seng Index Futures 202402",
              Read<std::string>([&] { return PaneCaption(OrderPane()->GetPaneWindow().GetSafeHwnd()); }));
    price_ = bid - kUnderTheBid;
    EXPECT_EQ("260000", BuyFromThePane(2, price_)) << "the margin of 2 lots";
    ASSERT_TRUE(WaitFor([&] { return RowOf("TB00000001") >= 0; })) << "the broker's first order in the list";
    order_ = "TB00000001";
    EXPECT_TRUE(WaitFor([&] { return Cell(order_, CListPanelUpView::kStatusColumn) == "Queue"; }));
    EXPECT_EQ(kFuture, Read<std::string>([&] { return Cell(order_, CListPanelUpView::kSymbolColumn); }));
    EXPECT_EQ("Buy", Read<std::string>([&] { return Cell(order_, CListPanelUpView::kBuySellColumn); }));
    EXPECT_EQ(std::to_string(static_cast<long long>(price_)),
              Read<std::string>([&] { return Cell(order_, CListPanelUpView::kPriceColumn); }));
    EXPECT_EQ("2", Read<std::string>([&] { return Cell(order_, CListPanelUpView::kQtyColumn); }));
    FrameOnScreen("3_queued");
  }

  // 4: a price one tick higher through the Amend button's dialog, sent as confirmed there;
  // then 1 picked from the O.Qty cell's list, sent at once.
  void AmendPriceAndQuantity() {
    const std::size_t before = Read<std::size_t>([&] { return dialogs_.size(); });
    price_ += Read<double>([&] { return OrderPane()->GetTickSize(); });
    AmendPrice(order_, static_cast<int>(price_), "4_amendment");
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(before + 1, Read<std::size_t>([&] { return dialogs_.size(); })) << "the dialog's CONFIRM sent it";
    const int amend_column = Read<int>([&] { return ColumnHeaded(Unfilled()->GetGrid(), u"Amend"); });
    ASSERT_GE(amend_column, 0);
    EXPECT_TRUE(WaitFor([&] { return Cell(order_, amend_column) == "Yes"; })) << "the row's Amend";
    ClickCell(order_, CListPanelUpView::kQtyColumn);
    CListPopup* picks = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      auto* qty =
          dynamic_cast<CGridColumnTraitQtyCell*>(Unfilled()->GetGrid().GetColumnTrait(CListPanelUpView::kQtyColumn));
      picks = qty != nullptr ? qty->GetPopup() : nullptr;
      return picks != nullptr && picks->IsWindowVisible();
    })) << "the O.Qty cell's list";
    EXPECT_EQ(std::vector<std::string>{"1"}, Read<std::vector<std::string>>([&] {
                std::vector<std::string> rows;
                for (int row = 0; row < picks->GetRowCount(); ++row) rows.push_back(Narrow(picks->GetRowText(row)));
                return rows;
              }))
        << "what is below the order's 2";
    PictureOf(Read<HWND>([&] { return picks->GetSafeHwnd(); }), "4_quantity_list");
    const POINT pick = Read<POINT>([&] {
      CRect rect;
      picks->GetList().GetItemRect(0, &rect, LVIR_BOUNDS);
      POINT centre = rect.CenterPoint();
      ::ClientToScreen(picks->GetList().GetSafeHwnd(), &centre);
      return centre;
    });
    screen().Click(pick.x, pick.y);
    EXPECT_TRUE(WaitFor([&] { return Cell(order_, CListPanelUpView::kQtyColumn) == "1"; }))
        << "the row shows " << Read<std::string>([&] { return Cell(order_, CListPanelUpView::kQtyColumn); });
    EXPECT_EQ(std::to_string(static_cast<long long>(price_)),
              Read<std::string>([&] { return Cell(order_, CListPanelUpView::kPriceColumn); }));
    EXPECT_EQ(before + 1, Read<std::size_t>([&] { return dialogs_.size(); })) << "the pick was sent at once";
    FrameOnScreen("4_amended");
  }

  // 5: the cancel from the row's menu, confirmed; the row hidden, shown again through
  // "Hidden" and its Show/Hide cell, and hidden by the Ack key typed on the keypad: with
  // NumLock off the keypad's 7 is Home, with NumLock on it is the keypad's 7.
  void CancelShowAndAck() {
    testsupport::ShowHideEchoesForTesting echoes;
    ClickCell(order_, CListPanelUpView::kBuySellColumn, 3);
    ChooseFromMenu(
        [&](UINT id, const std::u16string& text) {
          EXPECT_EQ(win32::Utf8ToUtf16("CancelOrder " + order_), text) << "the menu's line " << id;
          return id == kCancelOrderCommand;
        },
        "the row's CancelOrder");
    if (::testing::Test::HasFatalFailure()) return;
    HWND question = NextModal();
    ASSERT_NE(nullptr, question);
    ASSERT_TRUE(SeenOnScreen(question, "5_cancel_question"));
    EXPECT_EQ("ORDER CANCEL CONFIRMATION", TitleOnDesktop(question));
    EXPECT_EQ("Are you sure to cancel this order ?",
              Read<std::string>([&] { return boxes_.empty() ? std::string() : win32::Utf16ToUtf8(boxes_.back()); }));
    ClickControl(question, kBoxConfirmButton);
    ASSERT_TRUE(Gone(question)) << "CONFIRM answered the question";
    EXPECT_TRUE(WaitFor([&] { return RowOf(order_) < 0; })) << "the finished order is hidden at once";
    EXPECT_TRUE(screen().WaitUntil([&] { return echoes.Saw(order_, "0"); })) << "the hiding's echo";
    ClickHidden(true);
    EXPECT_TRUE(WaitFor([&] {
      return Cell(order_, CListPanelUpView::kStatusColumn) == "Cancelled" &&
             Cell(order_, CListPanelUpView::kShowHideColumn) == "Hidden";
    })) << "the row with Hidden ticked";
    FrameOnScreen("5_cancelled_hidden");
    ClickCell(order_, CListPanelUpView::kShowHideColumn);
    EXPECT_TRUE(WaitFor([&] { return Cell(order_, CListPanelUpView::kShowHideColumn) == "Show"; }));
    EXPECT_TRUE(screen().WaitUntil([&] { return echoes.Saw(order_, "1"); })) << "the showing's echo";
    ClickHidden(false);
    ASSERT_TRUE(WaitFor([&] { return RowOf(order_) >= 0; })) << "a shown cancelled order stays with Hidden unticked";
    ClickCell(order_, CListPanelUpView::kBuySellColumn);
    HWND tab = Read<HWND>([&] { return TodayTab()->GetSafeHwnd(); });
    ASSERT_TRUE(WaitFor([&] { return ::IsWindowEnabled(::GetDlgItem(tab, CTodayOrderView::kAckButton)) != FALSE; }))
        << "the selection enables Ack";
    screen().SetNumLock(false);
    screen().PressKeyAlone("KP_7");
    ASSERT_TRUE(InputHandled());
    EXPECT_EQ("Show", Read<std::string>([&] { return Cell(order_, CListPanelUpView::kShowHideColumn); }))
        << "with NumLock off the keypad's 7 is Home, not the Ack key";
    screen().SetNumLock(true);
    ASSERT_TRUE(screen().NumLock());
    screen().PressKeyAlone("KP_7");
    EXPECT_TRUE(WaitFor([&] { return RowOf(order_) < 0; })) << "the Ack key hid the order";
    screen().SetNumLock(false);
    FrameOnScreen("5_acknowledged");
    echoes.Stop();
  }

  // 6: 2 lots at the Ask filled in two parts, the FILL INFORMATION pop-up read fill by fill;
  // then an order the broker rejects, its ORDER REJECTED pop-up, and its row with Hidden.
  void FillInPartsAndReject() {
    ASSERT_EQ(0u, broker_.server().RunControlLine("fill-next-order-in-parts 1").find("fill-next-order-in-parts:"));
    std::vector<std::string> known = UnfilledOrders();
    const double ask = OrderFromQuote(quote_columns::kAsk);
    EXPECT_FALSE(BuyFromThePane(2, ask).empty());
    ASSERT_TRUE(WaitFor([&] { return PopupShown(CTodayOrderView::kFilledEvent); })) << "the first fill's pop-up";
    HWND fills = Read<HWND>([&] { return Popup(CTodayOrderView::kFilledEvent)->GetSafeHwnd(); });
    const std::string filled =
        Read<std::string>([&] { return Narrow(Popup(CTodayOrderView::kFilledEvent)->GetRowValue(kEventOrderNoRow)); });

    EXPECT_EQ("TB00000002", filled);
    // The market's later steps bring the second fill.
    ASSERT_TRUE(screen().WaitUntil([&] {
      if (Read<int>([&] { return Popup(CTodayOrderView::kFilledEvent)->GetQueuedCount(); }) >= 2) return true;
      broker_.server().StepPrices();
      return false;
    })) << "the second fill";
    EXPECT_EQ("FILL INFORMATION", TitleOnDesktop(fills));
    EXPECT_EQ("OK (1 more)", ButtonText(fills, kEventOkButton));
    EXPECT_EQ("1", Read<std::string>(
                       [&] { return Narrow(Popup(CTodayOrderView::kFilledEvent)->GetRowValue(kFilledQtyRow)); }));
    const double first_price = Read<double>([&] { return Price(PopupValue(CTodayOrderView::kFilledEvent, u"Price")); });
    ASSERT_TRUE(SeenOnScreen(fills, "6_first_fill"));
    ClickControl(fills, kEventOkButton);
    EXPECT_TRUE(WaitFor([&] { return Popup(CTodayOrderView::kFilledEvent)->GetQueuedCount() == 1; }))
        << "OK showed the second";
    EXPECT_EQ("OK", ButtonText(fills, kEventOkButton));
    const double second_price =
        Read<double>([&] { return Price(PopupValue(CTodayOrderView::kFilledEvent, u"Price")); });
    ASSERT_TRUE(SeenOnScreen(fills, "6_second_fill"));
    ClickControl(fills, kEventOkButton);
    EXPECT_TRUE(WaitFor([&] { return !PopupShown(CTodayOrderView::kFilledEvent); })) << "the second OK closed it";
    EXPECT_TRUE(WaitFor([&] { return RowOf(filled) < 0; })) << "the filled order left the unfilled list";
    ASSERT_GT(first_price, 0);
    ASSERT_GT(second_price, 0);
    // The status says "Multi Price" when the fills' prices differ, "Multi" when the market
    // came back to the first fill's price for the second.
    const std::string status = first_price != second_price ? "Filled (Multi Price)" : "Filled (Multi)";
    int filled_row = -1;
    EXPECT_TRUE(WaitFor([&] {
      CGridListCtrlEx& grid = Filled()->GetGrid();
      for (filled_row = 0; filled_row < grid.GetItemCount(); ++filled_row) {
        if (Narrow(grid.GetItemText(filled_row, CListPanelDownView::kOrderNoColumn)) == filled) break;
      }
      return filled_row < grid.GetItemCount() &&
             Narrow(grid.GetItemText(filled_row, CListPanelDownView::kStatusColumn)) == status;
    })) << "the filled list's row says "
        << status;
    EXPECT_DOUBLE_EQ(
        (first_price + second_price) / 2, Read<double>([&] {
          CGridListCtrlEx& grid = Filled()->GetGrid();
          const int price = ColumnHeaded(grid, u"F.Price");
          return price < 0 || filled_row >= grid.GetItemCount() ? 0.0 : Price(grid.GetItemText(filled_row, price));
        }))
        << "the average of " << first_price << " and " << second_price;
    FrameOnScreen("6_filled");

    ASSERT_EQ(
        0u,
        broker_.server().RunControlLine(std::string("reject-next-order ") + kRejectReason).find("reject-next-order:"));
    EXPECT_FALSE(BuyFromThePane(2, OrderFromQuote(quote_columns::kAsk)).empty());
    ASSERT_TRUE(WaitFor([&] { return PopupShown(CTodayOrderView::kRejectedEvent); })) << "the rejection's pop-up";
    HWND rejection = Read<HWND>([&] { return Popup(CTodayOrderView::kRejectedEvent)->GetSafeHwnd(); });
    const std::string rejected = Read<std::string>(
        [&] { return Narrow(Popup(CTodayOrderView::kRejectedEvent)->GetRowValue(kEventOrderNoRow)); });
    EXPECT_EQ("TB00000003", rejected);
    EXPECT_EQ("B1", Read<std::string>(
                        [&] { return Narrow(Popup(CTodayOrderView::kRejectedEvent)->GetRowValue(kEventAccountRow)); }));
    EXPECT_EQ("2", Read<std::string>(
                       [&] { return Narrow(Popup(CTodayOrderView::kRejectedEvent)->GetRowValue(kRejectedQtyRow)); }));
    EXPECT_EQ(kRejectReason, Read<std::string>([&] {
                return Narrow(Popup(CTodayOrderView::kRejectedEvent)->GetRowValue(kRejectedReasonRow));
              }));
    EXPECT_EQ("ORDER REJECTED", TitleOnDesktop(rejection));
    ASSERT_TRUE(SeenOnScreen(rejection, "6_rejected"));
    ClickControl(rejection, kEventOkButton);
    EXPECT_TRUE(WaitFor([&] { return !PopupShown(CTodayOrderView::kRejectedEvent); })) << "OK closed the rejection";
    EXPECT_TRUE(WaitFor([&] { return RowOf(rejected) < 0; })) << "the rejected order is hidden at once";
    ClickHidden(true);
    EXPECT_TRUE(WaitFor([&] { return Cell(rejected, CListPanelUpView::kStatusColumn) == "Rejected"; }))
        << "with Hidden ticked";
    FrameOnScreen("6_rejected_hidden");
    ClickHidden(false);
  }

  // 7: traditional Chinese from the ribbon's Preference tab, then the main window's close
  // box and the exit question's 確認.
  void SwitchToChineseAndExit() {
    HWND frame = Read<HWND>([&] { return Frame()->GetSafeHwnd(); });
    ClickRibbon(kTraditionalChineseCommand);
    ASSERT_TRUE(WaitFor([] { return CConfigData::GetInstance()->GetLangue() == 1; })) << "traditional Chinese";
    EXPECT_EQ("TORVI CLIENT", DesktopTitleBecomes(frame, "TORVI CLIENT"));
    FrameOnScreen("7_zh_TW");
    const POINT close = CloseBoxOnScreen(*ui_, frame);
    ASSERT_GE(close.x, 0) << "the main window's close box";
    screen().Click(close.x, close.y);
    HWND question = NextModal();
    ASSERT_NE(nullptr, question);
    ASSERT_TRUE(SeenOnScreen(question, "7_exit_question_zh_TW"));
    EXPECT_EQ(Narrow(Read<CString>([] { return LanguageText(kExitQuestionTitle); })), TitleOnDesktop(question));
    EXPECT_EQ("退出系統", TitleOnDesktop(question));
    EXPECT_EQ("確定要退出系統嗎？",
              Read<std::string>([&] { return boxes_.empty() ? std::string() : win32::Utf16ToUtf8(boxes_.back()); }));
    EXPECT_EQ(Narrow(Read<CString>([] { return LanguageText(kExitQuestionText); })),
              Read<std::string>([&] { return boxes_.empty() ? std::string() : win32::Utf16ToUtf8(boxes_.back()); }));
    EXPECT_EQ("確認", ButtonText(question, kBoxConfirmButton));
    ClickControl(question, kBoxConfirmButton);
    EXPECT_TRUE(Gone(frame)) << "確認 exits";
  }

  // 7's next start: the sign-on in the language last chosen, its ENGLISH button back to
  // English, and its Exit.
  void StartAgainInChinese() {
    seen_ = 0;
    HWND sign_on = NextModal();
    ASSERT_NE(nullptr, sign_on);
    ASSERT_TRUE(WaitFor([&] { return ::IsWindowVisible(sign_on) && ::IsWindowEnabled(sign_on); }));
    EXPECT_EQ(BST_CHECKED, Read<UINT>([&] { return ::IsDlgButtonChecked(sign_on, kSignOnTraditionalChineseButton); }));
    EXPECT_EQ(1, Read<int>([] { return CConfigData::GetInstance()->GetLangue(); }));
    ASSERT_TRUE(SeenOnScreen(sign_on, "7_next_start_zh_TW"));
    const std::string chinese =
        Read<std::string>([&] { return Narrow(torvi_test::ItemText(sign_on, torvi_test::kLoginButton)); });
    ClickControl(sign_on, kSignOnEnglishButton);
    EXPECT_TRUE(WaitFor([] { return CConfigData::GetInstance()->GetLangue() == 0; })) << "ENGLISH";
    EXPECT_TRUE(WaitFor([&] { return Narrow(torvi_test::ItemText(sign_on, torvi_test::kLoginButton)) != chinese; }))
        << "the sign-on's texts are English";
    ASSERT_TRUE(SeenOnScreen(sign_on, "7_next_start_en"));
    ClickControl(sign_on, torvi_test::kExitButton);
  }

  XScreenForTesting& screen() { return *screen_; }

  std::size_t menus_chosen_ = 0;
  double price_ = 0;
  std::unique_ptr<UiCalls> ui_;
  std::unique_ptr<XScreenForTesting> screen_;
  std::size_t seen_ = 0;
  // What the person's session left for the UI thread to check.
  std::string order_;
};

TEST_F(FirstSessionOnScreenTest, ANewUserRegistersSignsOnAndOrdersAmendsTwiceAndCancels) {
  RunNewUsersSession([&] {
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
  });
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
}

// The order lists' short keys of a first run, typed on the keypad with NumLock on as a
// keyboard sends them: each acts on the selected order of the unfilled list as its button
// does.
TEST_F(FirstSessionOnScreenTest, TheOrderShortKeysOfAFirstRunActOnTheSelectedOrder) {
  // A key, what it does, and how the person sees that it did.
  struct ShortKey {
    const char* key;
    const char* action;
    std::function<void()> check;
  };
  // The question the key asks, seen and confirmed; then the row's status.
  const auto confirmed = [&](const std::string& picture, const std::string& status) {
    HWND question = NextModal();
    ASSERT_NE(nullptr, question);
    ASSERT_TRUE(SeenOnScreen(question, picture));
    ClickControl(question, kBoxConfirmButton);
    EXPECT_TRUE(Gone(question));
    EXPECT_TRUE(WaitFor([&] { return Cell(order_, CListPanelUpView::kStatusColumn) == status; }))
        << "the row says " << Read<std::string>([&] { return Cell(order_, CListPanelUpView::kStatusColumn); });
  };
  const std::vector<ShortKey> keys = {
      {"KP_8", "inactivate", [&] { confirmed("short_key_inactivate_question", "Inactive"); }},
      {"KP_9", "release", [&] { confirmed("short_key_release_question", "Queue"); }},
      {"KP_6", "amend",
       [&] {
         HWND amendment = NextModal();
         ASSERT_NE(nullptr, amendment);
         EXPECT_TRUE(Read<bool>(
             [&] { return dynamic_cast<COrderAmendmentDlg*>(CWnd::FromHandlePermanent(amendment)) != nullptr; }));
         ASSERT_TRUE(SeenOnScreen(amendment, "short_key_amendment"));
         screen().PressKey("Escape");
         EXPECT_TRUE(Gone(amendment)) << "Escape closed the amendment";
       }},
      {"KP_5", "cancel", [&] { confirmed("short_key_cancel_question", "-"); }},
  };
  RunNewUsersSession([&] {
    order_ = OrderFromThePane();
    ASSERT_FALSE(order_.empty());
    screen().SetNumLock(true);
    // Selected once: a second click there soon after would be a double-click, which
    // opens the row's amendment. The list has the keyboard again after each dialog.
    ClickCell(order_, CListPanelUpView::kBuySellColumn);
    HWND list = Read<HWND>([&] { return Unfilled()->GetGrid().GetSafeHwnd(); });
    for (const ShortKey& key : keys) {
      SCOPED_TRACE(std::string(key.key) + ", the " + key.action + " key");
      ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == list; })) << "the list has the keyboard";
      screen().PressKeyAlone(key.key);
      key.check();
      if (::testing::Test::HasFatalFailure()) return;
    }
  });
}

// The README's "A first session", steps 1 to 7, each checked on the screen.
TEST_F(FirstSessionOnScreenTest, TheReadmesFirstSessionStepByStepAndTheNextStart) {
  RunNewUsersSession(
      [&] {
        ExpectTheFirstStart();
        if (::testing::Test::HasFatalFailure()) return;
        OrderFromTheTree();
        if (::testing::Test::HasFatalFailure()) return;
        AmendPriceAndQuantity();
        if (::testing::Test::HasFatalFailure()) return;
        CancelShowAndAck();
        if (::testing::Test::HasFatalFailure()) return;
        FillInPartsAndReject();
        if (::testing::Test::HasFatalFailure()) return;
        SwitchToChineseAndExit();
      },
      [&] { StartAgainInChinese(); });
}

}  // namespace
}  // namespace torvi_xdisplay_test
