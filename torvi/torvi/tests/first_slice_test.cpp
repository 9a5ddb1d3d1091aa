// The first slice from end to end, as a person goes through it against the test broker on a
// fresh installation: the disclaimer, the device's registration with the seed's SMS code and
// the sign-on of trader02; the first start's account window, advanced order pane (its BUY and
// SELL faces the installation's pictures) and quote board; a future double-clicked in the
// quote board's tree and ordered from its Bid, the confirmation showing the margin preview;
// the order in the unfilled list as the broker's book has it; its amendment through the Amend
// button's dialog and the O.Qty cell's pick list; its cancel from the row's menu and the Ack
// key that hides it; an order at the ask filled in two parts, announced by the fill pop-up and
// the frame's flashing, and a rejected order announced by its pop-up with the broker's reason;
// the whole frame in English and traditional Chinese; and the safe exit. Every modal window is answered by the
// responder, every wait pumps until what it waits for holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/account_document.h"
#include "account/accountdoc_pane.h"
#include "account/event_information_dlg.h"
#include "account/today_orders/today_order_view.h"
#include "account/unfilled/list_panel_up_view.h"
#include "common_api/comm_data.h"
#include "common_api/module_exports.h"
#include "config_store/config_data.h"
#include "config_store/installation_folder.h"
#include "config_store/res_mgr.h"
#include "kit_testing/idle_steps.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket/amend_confirm.h"
#include "order_ticket/order_amendment_dlg.h"
#include "order_ticket/order_confirm_dlg.h"
#include "order_ticket/order_ticket.h"
#include "quoteboard/market_list_pane_view.h"
#include "quoteboard/quote_board_dock_pane.h"
#include "quoteboard/quote_board_frames.h"
#include "quoteboard/quote_board_item.h"
#include "shared_controls/symbol_tree_ctrl.h"
#include "testsupport/first_session_controls.h"
#include "testsupport/ink_for_testing.h"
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
#include "win32/gdiplus.h"
#include "win32/module.h"
#include "win32/thread.h"
#include "win32/timer.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace torvi_test {
namespace {

using namespace testsupport::first_session;

using std::chrono::seconds;
using testsupport::ShownWindowCaptioned;

// The amend confirmation's margin row.
constexpr int kAmendMarginRow = 6;
// The advanced order pane's T+1 box.
constexpr int kTPlusOneCheck = 2347;
// The unfilled list's T+1 and Input Date Time columns.
constexpr int kTPlusOneColumn = 10;
constexpr int kInputTimeColumn = 20;
// The advanced order pane's SELL button, and the installation's pictures of its two faces.
constexpr int kSellButton = 2058;
constexpr char16_t kBuyFace[] = u"advorder_asks.png";
constexpr char16_t kSellFace[] = u"Advorder_bids.png";
// The language commands.
constexpr UINT kEnglishCommand = 44352;
constexpr UINT kTraditionalChineseCommand = 44354;
// The second user of trader02's account, through whom the test reads the broker's book.
constexpr char kBookReader[] = "partner02";
constexpr char kAccount[] = "B1";

constexpr auto kGenerous = seconds(60);

CString LanguageText(UINT id) {
  WCHAR text[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(id, text);
  return CString(text);
}

double Number(const CString& text) {
  std::u16string digits;
  for (int i = 0; i < text.GetLength(); ++i) {
    if (text[i] != u',') digits.push_back(text[i]);
  }
  return digits.empty() ? 0 : std::stod(win32::Utf16ToUtf8(digits));
}

// The real clock now, local time, as the servers write a date-time: YYYYMMDDhhmmss, which
// orders as the moments do.
std::string DigitsNow() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof(text), "%Y%m%d%H%M%S", &parts);
  return text;
}

CString PriceText(double price, int decimals) {
  CString text;
  text.Format(u"%.*f", decimals, price);
  return text;
}

// Clicks into an edit, deletes what it holds and types `text`.
void TypeInto(HWND edit, const CString& text) {
  RECT client{};
  ::GetClientRect(edit, &client);
  win32::ClickForTesting(edit, POINT{client.right / 2, client.bottom / 2});
  win32::KeyPressForTesting(VK_END);
  for (int i = ::GetWindowTextLengthW(edit); i > 0; --i) win32::KeyPressForTesting(VK_BACK);
  win32::TypeTextForTesting(std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())));
  win32::PumpUntilIdleForTesting();
}

// The person's actions inside the modal windows of the signed-on frame, each once its
// condition holds, from a thread timer of the modal loop. (The kit's idle steps wait while
// any dialog of the thread is hidden, and the frame keeps hidden pop-ups for its events.)
class ModalActions {
 public:
  ModalActions() = default;
  ModalActions(const ModalActions&) = delete;
  ModalActions& operator=(const ModalActions&) = delete;
  ~ModalActions() {
    if (timer_ != 0) ::KillTimer(nullptr, timer_);
    Instance() = nullptr;
  }

  void When(std::function<bool()> ready, std::function<void()> act) {
    pending_.push_back({std::move(ready), std::move(act), std::chrono::steady_clock::now() + kLimit});
    Instance() = this;
    if (timer_ == 0) timer_ = ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &ModalActions::OnTimer);
  }
  bool done() const { return pending_.empty(); }

 private:
  static constexpr auto kLimit = std::chrono::seconds(60);
  struct Action {
    std::function<bool()> ready;
    std::function<void()> act;
    std::chrono::steady_clock::time_point deadline;
  };
  static ModalActions*& Instance() {
    static ModalActions* instance = nullptr;
    return instance;
  }
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (ModalActions* self = Instance()) self->RunReady();
  }
  void RunReady() {
    if (pending_.empty() || running_) return;
    Action& next = pending_.front();
    if (!next.ready()) {
      if (std::chrono::steady_clock::now() < next.deadline) return;
      ADD_FAILURE() << "a person's action waited in vain for its condition";
    }
    const std::function<void()> act = std::move(next.act);
    pending_.erase(pending_.begin());
    running_ = true;
    act();
    running_ = false;
  }

  std::vector<Action> pending_;
  UINT_PTR timer_ = 0;
  bool running_ = false;
};

class FirstSliceTest : public TorviAppTest {
 protected:
  FirstSliceTest() : TorviAppTest(Device::kUnregistered) {
    hooks_ = ProgramModuleHooks();
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    // The book's reader signs on with a device of its own; the market moves only when the
    // test steps it, so that an order at the ask stays at the ask.
    broker_.RegisterDevice(kBookReader);
    // The build writes the installation's common pictures beside its program folder; the
    // test's installation, beside its Config folder, takes a copy.
    const std::filesystem::path built =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "CommonRes";
    std::filesystem::copy(built, std::filesystem::path(ConfigFolder()).parent_path() / "CommonRes",
                          std::filesystem::copy_options::recursive);
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    broker_.Start(options);
    sign_on_steps_ = [this](HWND sign_on, kit_testing::IdleSteps& steps) { RegisterAndSignOn(sign_on, steps); };
    dialog_answer_ = [this](const win32::ModalRequest& request) { return Answer(request); };
  }

  // The device's registration as the seed gives trader02's data, then the sign-on.
  void RegisterAndSignOn(HWND sign_on, kit_testing::IdleSteps& steps) {
    steps.Then([sign_on] { Click(sign_on, kSignOnRegisterButton); });
    steps.ThenWhen([] { return ShownWindowCaptioned(u"Registration") != nullptr; },
                   [this] {
                     HWND registration = ShownWindowCaptioned(u"Registration");
                     // Typed as the README gives them: the login entry upper-cases the letters.
                     TypeInto(::GetDlgItem(registration, kRegistrationLogin), u"trader02");
                     TypeInto(::GetDlgItem(registration, kRegistrationPin), u"Second#2024");
                     TypeInto(::GetDlgItem(registration, kRegistrationIdDigits), u"765");
                     TypeInto(::GetDlgItem(registration, kRegistrationMobile), u"92345678");
                     registration_shown_ = true;
                     Click(registration, kRegistrationRegister);
                   });
    steps.ThenWhen([] { return ShownWindowCaptioned(u"SMS Verification") != nullptr; },
                   [this] {
                     HWND sms = ShownWindowCaptioned(u"SMS Verification");
                     TypeInto(::GetDlgItem(sms, kSmsCodeEdit), u"246801");
                     sms_shown_ = true;
                     Click(sms, IDOK);
                   });
    steps.ThenWhen([this, sign_on] { return !boxes_.empty() && ::IsWindowEnabled(sign_on); },
                   [sign_on] {
                     // The registration remembered the login as it was typed.
                     WCHAR login[32] = {};
                     ::GetDlgItemTextW(sign_on, kSignOnLoginList, login, 32);
                     EXPECT_EQ(std::u16string(u"TRADER02"), std::u16string(login));
                     TypeInto(::GetDlgItem(sign_on, kPasswordEdit), u"Second#2024");
                     Click(sign_on, kLoginButton);
                   });
  }

  // The person's answers after the sign-on: the order confirmation and the amend
  // confirmation once they show the margin, the amendment dialog's new price, and the
  // context menu's command.
  win32::ModalReply Answer(const win32::ModalRequest& request) {
    // The sign-on's companions (registration, SMS) are the sign-on steps' to drive.
    if (Frame() == nullptr) return win32::ModalReply::Drive();
    if (request.menu != nullptr) {
      menus_.push_back(request.menu);
      return win32::ModalReply::End(menu_choice_);
    }
    CWnd* window = CWnd::FromHandlePermanent(request.window);
    HWND dialog = request.window;
    if (auto* confirm = dynamic_cast<COrderConfirmDlg*>(window)) {
      actions_.When(
          [confirm, dialog] { return ::IsWindowVisible(dialog) && !confirm->GetRowValueText(kMarginRow).IsEmpty(); },
          [this, confirm, dialog] {
            margins_.push_back(confirm->GetRowValueText(kMarginRow));
            Click(dialog, kOrderConfirmButton);
          });
      return win32::ModalReply::Drive();
    }
    if (dynamic_cast<COrderAmendmentDlg*>(window) != nullptr) {
      actions_.When([dialog] { return ::IsWindowVisible(dialog) != FALSE; },
                    [this, dialog] {
                      ++amendment_dialogs_;
                      TypeInto(::GetDlgItem(dialog, kAmendPriceEdit), amended_price_);
                      Click(dialog, kAmendSubmitButton);
                    });
      return win32::ModalReply::Drive();
    }
    if (auto* confirm = dynamic_cast<CAmendConfirm*>(window)) {
      actions_.When(
          [confirm, dialog] { return ::IsWindowVisible(dialog) && !confirm->GetRowValue(kAmendMarginRow).IsEmpty(); },
          [this, confirm, dialog] {
            amend_confirmations_.push_back(confirm->GetRowValue(kAmendMarginRow));
            Click(dialog, kAmendConfirmButton);
          });
      return win32::ModalReply::Drive();
    }
    WCHAR caption[128] = {};
    ::GetWindowTextW(request.window, caption, 128);
    ADD_FAILURE() << "an unexpected modal window: " << win32::Utf16ToUtf8(caption) << " "
                  << (window ? typeid(*window).name() : "-");
    return win32::ModalReply::End(IDCANCEL);
  }

  // The advanced order pane's picture button `id` shows the normal frame of the
  // installation's picture `file`, which the pane finds beside the program folder: points of
  // the face left and right of its centred text are the picture's.
  void ExpectFaceOfPicture(UINT id, const char16_t* file) {
    const CString path = config_store::InstallationFolder() + u"CommonRes\\" + file;
    const Gdiplus::Bitmap picture(path.GetString());
    ASSERT_EQ(Gdiplus::Ok, picture.GetLastStatus()) << win32::Utf16ToUtf8(path.GetString());
    const int frame_width = static_cast<int>(picture.GetWidth()) / 4;
    const int middle = static_cast<int>(picture.GetHeight()) / 2;
    // The window the pane stands in, as a person sees it.
    HWND face = OrderPane()->GetPaneWindow().GetDlgItem(id)->GetSafeHwnd();
    HWND root = ::GetAncestor(face, GA_ROOT);
    CRect root_rect;
    CRect button;
    ::GetWindowRect(root, &root_rect);
    ::GetWindowRect(face, &button);
    button.OffsetRect(-root_rect.left, -root_rect.top);
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(root);
    for (int x : {8, frame_width - 9}) {
      Gdiplus::Color expected;
      ASSERT_EQ(Gdiplus::Ok, picture.GetPixel(x, middle, &expected));
      ASSERT_EQ(255, expected.GetA());
      EXPECT_EQ(expected.ToCOLORREF(), image.PixelAt(button.left + x, button.top + middle))
          << win32::Utf16ToUtf8(file) << " at " << x << "," << middle;
    }
  }
  CQuoteBoardDockPane* QuotePane() {
    return dynamic_cast<CQuoteBoardDockPane*>(Frame()->FindPaneByID(kQuoteBoardPane));
  }
  CQuoteBoardList& QuoteGrid() { return QuoteTabFrame(*QuotePane(), 0)->GetListPane()->GetGrid(); }
  IAdvOrderPane* OrderPane() {
    return dynamic_cast<IAdvOrderPane*>(AdvanceOrderModule::IOrderTicket::GetInstance()->GetLastDlg());
  }
  CAccountDocument* AccountDocument() {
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
  // Clicks the centre of the unfilled list's cell, with `button`.
  void ClickUnfilledCell(int row, int column,
                         win32::MouseButtonForTesting button = win32::MouseButtonForTesting::kLeft) {
    CGridListCtrlEx& grid = Unfilled()->GetGrid();
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(row, column, LVIR_BOUNDS, cell));
    win32::ClickForTesting(grid.GetSafeHwnd(), cell.CenterPoint(), button);
    win32::PumpUntilIdleForTesting();
  }
  // The row of the order once its cells satisfy `holds`; -1 when they never do.
  int RowWhen(const std::string& order_no, const std::function<bool(int row)>& holds) {
    int row = -1;
    testsupport::PumpUntil(
        [&] {
          row = RowOf(order_no);
          return row >= 0 && holds(row);
        },
        kGenerous);
    return row >= 0 && holds(row) ? row : -1;
  }
  // The broker's row of the order once `holds` is true of it.
  testbroker::AnswerElement BookRowWhen(const std::string& order_no,
                                        const std::function<bool(const testbroker::AnswerElement&)>& holds) {
    testbroker::AnswerElement row;
    testsupport::PumpUntil(
        [&] {
          row = BookRow(order_no);
          return holds(row);
        },
        kGenerous);
    return row;
  }
  CEventInformationDlg* EventPopup(CTodayOrderView::EventKind kind) { return TodayTab()->GetEventPopup(kind); }
  bool PopupShown(CTodayOrderView::EventKind kind) {
    CEventInformationDlg* popup = EventPopup(kind);
    return popup != nullptr && popup->IsWindowVisible();
  }
  CString UnfilledText(int row, int column) { return Unfilled()->GetGrid().GetItemText(row, column); }
  // The unfilled list's row of the order; -1 when it is not listed.
  int RowOf(const std::string& order_no) {
    CGridListCtrlEx& grid = Unfilled()->GetGrid();
    for (int row = 0; row < grid.GetItemCount(); ++row) {
      if (win32::Utf16ToUtf8(grid.GetItemText(row, CListPanelUpView::kOrderNoColumn).GetString()) == order_no)
        return row;
    }
    return -1;
  }
  // The broker's book of the account's unfilled orders, or of its filled ones, as another
  // user of the account lists it through the real session.
  enum class BookPart { kUnfilled, kFilled };
  testsupport::ReplyView Book(BookPart part = BookPart::kUnfilled) {
    if (!book_reader_) {
      book_reader_ = broker_.Connect(kBookReader, testsupport::kSecondTraderPassword);
      EXPECT_TRUE(book_reader_->LogOn(kAccount));
    }
    testsupport::ReplyView reply;
    CTorviApi* api = book_reader_->api();
    if (part == BookPart::kFilled) {
      tagCLIENT_ORDERS_LISTFILL request{};
      std::strcpy(request.AccountID, kAccount);
      EXPECT_TRUE(book_reader_->WaitForReply(api->Req_client_orders_listfill(&request), &reply));
    } else {
      tagCLIENT_ORDERS_LISTUNFILL request{};
      std::strcpy(request.AccountID, kAccount);
      EXPECT_TRUE(book_reader_->WaitForReply(api->Req_client_orders_listunfill(&request), &reply));
    }
    return reply;
  }
  // The book's row of the order; an empty element when the book has none.
  testbroker::AnswerElement BookRow(const std::string& order_no, BookPart part = BookPart::kUnfilled) {
    const testsupport::ReplyView book = Book(part);
    for (const auto& row : book.answer.children()) {
      if (row.Get("OrderNo") == order_no) return row;
    }
    return testbroker::AnswerElement();
  }

  // Double-clicks the quote board row's price cell of `column`, so that the advanced pane
  // takes the symbol and the price; the price.
  double OrderFromQuote(int column) {
    CQuoteBoardList& grid = QuoteGrid();
    const double price = Number(grid.GetItemText(0, column));
    CRect cell;
    EXPECT_TRUE(grid.GetCellRect(0, column, LVIR_BOUNDS, cell));
    win32::DoubleClickForTesting(grid.GetSafeHwnd(), cell.CenterPoint());
    EXPECT_TRUE(testsupport::PumpUntil(
        [&] { return OrderPane() != nullptr && OrderPane()->GetSymbolText() == CString(u"HSIF4"); }, kGenerous))
        << "the pane took the symbol";
    return price;
  }
  // Types the quantity and the price into the advanced pane and clicks BUY; the responder
  // confirms once the margin shows.
  void Buy(int quantity, double price) {
    CWnd& pane = OrderPane()->GetPaneWindow();
    CString qty;
    qty.Format(u"%d", quantity);
    TypeInto(pane.GetDlgItem(IAdvOrderPane::kQtyEdit)->GetSafeHwnd(), qty);
    TypeInto(pane.GetDlgItem(IAdvOrderPane::kPriceEdit)->GetSafeHwnd(),
             PriceText(price, OrderPane()->GetPriceDecimals()));
    const std::size_t confirmed = margins_.size();
    // The person ticks the pane's Confirm box when it is not.
    if (::IsDlgButtonChecked(pane.GetSafeHwnd(), kConfirmCheck) != BST_CHECKED) {
      Click(pane.GetSafeHwnd(), kConfirmCheck);
      win32::PumpUntilIdleForTesting();
    }
    EXPECT_EQ(static_cast<UINT>(BST_CHECKED), ::IsDlgButtonChecked(pane.GetSafeHwnd(), kConfirmCheck))
        << "the pane asks for a confirmation";
    Click(pane.GetSafeHwnd(), kBuyButton);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return margins_.size() > confirmed && actions_.done(); }, kGenerous))
        << "the confirmation showed the margin and was confirmed; margins: " << margins_.size()
        << ", modal windows: " << dialogs_.size() << ", boxes: " << BoxTexts();
  }
  // What the list and the broker's book show of the order, and the boxes, for a failure.
  std::string Seen(const std::string& order_no) {
    std::string seen = "the row:";
    if (const int row = RowOf(order_no); row >= 0) {
      for (int column :
           {CListPanelUpView::kStatusColumn, CListPanelUpView::kPriceColumn, CListPanelUpView::kQtyColumn}) {
        seen += " " + win32::Utf16ToUtf8(UnfilledText(row, column).GetString());
      }
    }
    return seen + "; the book: " + Book().xml + "; boxes: " + BoxTexts();
  }
  std::string BoxTexts() const {
    std::string texts;
    for (const std::u16string& box : boxes_) texts += "[" + win32::Utf16ToUtf8(box) + "] ";
    return texts;
  }
  // The order number of the unfilled list's row that is not one of `known`; empty when
  // none comes.
  std::string NewOrder(const std::vector<std::string>& known) {
    std::string found;
    testsupport::PumpUntil(
        [&] {
          CGridListCtrlEx& grid = Unfilled()->GetGrid();
          for (int row = 0; row < grid.GetItemCount(); ++row) {
            const std::string order_no =
                win32::Utf16ToUtf8(grid.GetItemText(row, CListPanelUpView::kOrderNoColumn).GetString());
            if (std::find(known.begin(), known.end(), order_no) == known.end()) found = order_no;
          }
          return !found.empty();
        },
        kGenerous);
    return found;
  }
  std::string FramePng(const std::string& name) {
    const std::string path = ::testing::TempDir() + "first_slice_frame_" + name + ".png";
    Frame()->RecalcLayout();
    win32::PumpUntilIdleForTesting();
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(Frame()->GetSafeHwnd(), path));
    std::printf("The whole frame: %s\n", path.c_str());
    return path;
  }

  ModalActions actions_;
  std::unique_ptr<testsupport::TradeClientForTesting> book_reader_;
  bool registration_shown_ = false;
  bool sms_shown_ = false;
  std::vector<CString> margins_;
  // The amendment dialog's price as the person types it, the dialogs it showed, and the
  // margins the amend confirmations showed.
  CString amended_price_;
  int amendment_dialogs_ = 0;
  std::vector<CString> amend_confirmations_;
  std::vector<HMENU> menus_;
  UINT menu_choice_ = 0;
};

TEST_F(FirstSliceTest, AFreshInstallationSignsOnOrdersFromTheQuoteBoardAndExitsSafely) {
  // 1. The disclaimer, the registration with the SMS code and the sign-on; the first start.
  ASSERT_TRUE(Start());
  EXPECT_TRUE(disclaimer_shown_);
  EXPECT_TRUE(registration_shown_);
  EXPECT_TRUE(sms_shown_);
  ASSERT_FALSE(boxes_.empty());
  EXPECT_EQ(std::u16string(LanguageText(kRegisteredText).GetString()), boxes_.front());
  ASSERT_NE(nullptr, Frame());
  EXPECT_EQ(std::string(kAccount), CCommData::GetInstance()->GetCurAccountID()) << "one account, no choice asked";
  ASSERT_TRUE(testsupport::PumpUntil(
      [&] { return QuotePane() != nullptr && OrderPane() != nullptr && Unfilled() != nullptr; }, kGenerous))
      << "the first start's account window, advanced order pane and quote board";
  EXPECT_TRUE(Frame()->GetClientAccountPane()->IsVisible());
  EXPECT_TRUE(::IsWindowVisible(OrderPane()->GetPaneWindow().GetSafeHwnd()));
  EXPECT_TRUE(QuotePane()->IsVisible());
  EXPECT_EQ(std::string(kAccount), AccountDocument()->GetCurAccountID());

  // The person's preference: orders are confirmed before they go (a fresh
  // profile sends them at once). The options sheet is not built yet, so the preference is
  // set as the sheet would set it, and the frame tells its panes.
  CConfigData::GetInstance()->SetCheckConfirm(false);
  Frame()->OnCustomerSettingChange();

  // 2. A future from the tree gets its prices; its Bid fills the pane; BUY five ticks under.
  // The first start's arrangement is made for the whole screen: the person maximises the
  // window to see all of it.
  Frame()->ShowWindow(SW_MAXIMIZE);
  win32::PumpUntilIdleForTesting();
  ExpectFaceOfPicture(kBuyButton, kBuyFace);
  ExpectFaceOfPicture(kSellButton, kSellFace);
  CQuoteBoardFrame* quotes = QuoteTabFrame(*QuotePane(), 0);
  ASSERT_NE(nullptr, quotes);
  // The list's menu shows the market tree.
  menu_choice_ = kShowTreeCommand;
  {
    CRect list;
    QuoteGrid().GetClientRect(&list);
    win32::ClickForTesting(QuoteGrid().GetSafeHwnd(), CPoint(list.Width() / 2, list.Height() / 2),
                           win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  }
  ASSERT_EQ(1u, menus_.size()) << "the quote menu";
  menu_choice_ = 0;
  DoubleClickSymbolInTree(*quotes->GetTreeCtrl(), kFuture);
  ASSERT_EQ(std::vector<std::string>{kFuture}, QuoteTabSymbols(*QuotePane(), 0));
  ASSERT_TRUE(testsupport::PumpUntil(
      [&] {
        CQuoteBoardList& grid = QuoteGrid();
        return !grid.GetItemText(0, quote_columns::kBid).IsEmpty() &&
               !grid.GetItemText(0, quote_columns::kAsk).IsEmpty() &&
               !grid.GetItemText(0, quote_columns::kLast).IsEmpty();
      },
      kGenerous))
      << "Bid, Ask and Last";
  const double bid = OrderFromQuote(quote_columns::kBid);
  ASSERT_GT(bid, 0);
  EXPECT_DOUBLE_EQ(bid, OrderPane()->GetPrice()) << "the Bid filled the pane";
  const double tick = OrderPane()->GetTickSize();
  ASSERT_GT(tick, 0);
  const double price = bid - 5 * tick;
  // The person asks for T+1; the validity stays the pane's first, TODAY.
  {
    HWND pane = OrderPane()->GetPaneWindow().GetSafeHwnd();
    ASSERT_TRUE(::IsWindowEnabled(::GetDlgItem(pane, kTPlusOneCheck))) << "a future of the futures exchange takes T+1";
    if (::IsDlgButtonChecked(pane, kTPlusOneCheck) != BST_CHECKED) Click(pane, kTPlusOneCheck);
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(static_cast<UINT>(BST_CHECKED), ::IsDlgButtonChecked(pane, kTPlusOneCheck));
  }
  const std::string not_before = DigitsNow();
  Buy(2, price);
  ASSERT_EQ(1u, margins_.size());
  EXPECT_GT(Number(margins_[0]), 0) << "the margin preview";

  // 3. The unfilled list shows the order as the broker's book has it.
  const std::string order = NewOrder({});
  ASSERT_FALSE(order.empty()) << "the order reached the unfilled list; the broker's book: " << Book().xml;
  int row = -1;
  EXPECT_TRUE(testsupport::PumpUntil(
      [&] {
        row = RowOf(order);
        return row >= 0 && UnfilledText(row, CListPanelUpView::kStatusColumn) == CString(u"Queue");
      },
      kGenerous))
      << win32::Utf16ToUtf8(UnfilledText(row, CListPanelUpView::kStatusColumn).GetString());
  EXPECT_EQ(CString(u"Buy"), UnfilledText(row, CListPanelUpView::kBuySellColumn));
  EXPECT_DOUBLE_EQ(price, Number(UnfilledText(row, CListPanelUpView::kPriceColumn)));
  EXPECT_EQ(CString(u"2"), UnfilledText(row, CListPanelUpView::kQtyColumn));
  EXPECT_EQ(CString(u"TODAY"), UnfilledText(row, kValidityColumn));
  EXPECT_EQ(CString(u"Yes"), UnfilledText(row, kTPlusOneColumn));
  testbroker::AnswerElement booked = BookRow(order);
  const std::string not_after = DigitsNow();
  EXPECT_EQ("4", booked.Get("Status")) << "queued";
  EXPECT_EQ("1", booked.Get("BuySell"));
  EXPECT_DOUBLE_EQ(price, std::stod(booked.Get("Price")));
  EXPECT_EQ("2", booked.Get("OrderQty"));
  EXPECT_EQ("3", booked.Get("OV")) << "sent as TODAY";
  EXPECT_EQ("1", booked.Get("T_Plus_1"));
  // Entered while the person pressed BUY, and shown as the terminal shows the servers' times.
  const std::string entered = booked.Get("InputDateTime");
  EXPECT_GE(entered, not_before);
  EXPECT_LE(entered, not_after);
  EXPECT_EQ(14u, entered.size()) << entered;
  EXPECT_EQ(CConfigData::GetInstance()->SetFormatDateTime(win32::Utf8ToUtf16(entered).c_str()),
            UnfilledText(row, kInputTimeColumn));
  // The row as a person sees it, in English and in traditional Chinese.
  FramePng("order_en_US");
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, kTraditionalChineseCommand, 0);
  win32::PumpUntilIdleForTesting();
  FramePng("order_zh_TW");
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, kEnglishCommand, 0);
  win32::PumpUntilIdleForTesting();
  row = RowOf(order);
  ASSERT_GE(row, 0);

  // 4. Amend: the row selected, the Amend button's dialog takes a price one tick higher.
  // The dialog never raises a quantity, and the O.Qty cell's pick list offers what is below
  // the order's quantity: for this order of 2 that is 1, picked and confirmed once the
  // confirmation shows the margin.
  const double amended = price + tick;
  const int decimals = OrderPane()->GetPriceDecimals();
  amended_price_ = PriceText(amended, decimals);
  CTodayOrderView* tab = TodayTab();
  ASSERT_NE(nullptr, tab);
  ClickUnfilledCell(row, CListPanelUpView::kBuySellColumn);
  CWnd* amend_button = tab->GetDlgItem(CTodayOrderView::kAmendButton);
  ASSERT_NE(nullptr, amend_button);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return amend_button->IsWindowEnabled() != FALSE; }, kGenerous))
      << "the selection enables Amend";
  Click(tab->GetSafeHwnd(), CTodayOrderView::kAmendButton);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return amendment_dialogs_ == 1 && actions_.done(); }, kGenerous))
      << "the amendment dialog showed and was confirmed";
  row = RowWhen(order, [&](int r) { return Number(UnfilledText(r, CListPanelUpView::kPriceColumn)) == amended; });
  ASSERT_GE(row, 0) << "the row shows the new price; " << Seen(order);
  EXPECT_DOUBLE_EQ(amended, std::stod(BookRowWhen(order, [&](const testbroker::AnswerElement& booked) {
                                        return std::stod(booked.Get("Price")) == amended;
                                      }).Get("Price")));
  ClickUnfilledCell(row, CListPanelUpView::kQtyColumn);
  auto* qty_cell =
      dynamic_cast<CGridColumnTraitQtyCell*>(Unfilled()->GetGrid().GetColumnTrait(CListPanelUpView::kQtyColumn));
  ASSERT_NE(nullptr, qty_cell);
  ASSERT_TRUE(testsupport::PumpUntil(
      [&] { return qty_cell->GetPopup() != nullptr && qty_cell->GetPopup()->IsWindowVisible(); }, kGenerous))
      << "the O.Qty cell's pick list";
  CListPopup& picks = *qty_cell->GetPopup();
  ASSERT_GE(picks.GetRowCount(), 1);
  EXPECT_EQ(CString(u"1"), picks.GetRowText(0)) << "only less than the order's 2";
  {
    CRect pick;
    ASSERT_TRUE(picks.GetList().GetItemRect(0, &pick, LVIR_BOUNDS));
    win32::ClickForTesting(picks.GetList().GetSafeHwnd(), pick.CenterPoint());
  }
  ASSERT_TRUE(testsupport::PumpUntil([&] { return amend_confirmations_.size() == 1 && actions_.done(); }, kGenerous))
      << "the amend confirmation showed its margin and was confirmed";
  row = RowWhen(order, [&](int r) {
    return UnfilledText(r, CListPanelUpView::kQtyColumn) == CString(u"1") &&
           Number(UnfilledText(r, CListPanelUpView::kPriceColumn)) == amended;
  });
  ASSERT_GE(row, 0) << "the row shows both changes; " << Seen(order);
  booked = BookRowWhen(order, [](const testbroker::AnswerElement& b) { return b.Get("OrderQty") == "1"; });
  EXPECT_EQ("1", booked.Get("OrderQty"));
  EXPECT_DOUBLE_EQ(amended, std::stod(booked.Get("Price")));
  EXPECT_EQ("4", booked.Get("Status"));

  // 5. Cancel from the row's menu, the confirmation answered with 1. A finished order is
  // hidden by its push, so the row leaves the list while the "Hidden" switch is off; with it
  // on the row shows "Cancelled". Shown again by its Show/Hide cell, the Ack key hides it.
  testsupport::ShowHideEchoesForTesting echoes;
  menu_choice_ = kCancelOrderCommand;
  const std::size_t menus = menus_.size();
  const std::size_t asked = boxes_.size();
  box_answer_ = 1;
  ClickUnfilledCell(row, CListPanelUpView::kBuySellColumn, win32::MouseButtonForTesting::kRight);
  ASSERT_EQ(menus + 1, menus_.size()) << "the row's menu";
  menu_choice_ = 0;
  ASSERT_EQ(asked + 1, boxes_.size()) << "the cancel confirmation";
  EXPECT_EQ(std::u16string(LanguageText(kCancelQuestionText).GetString()), boxes_.back());
  EXPECT_EQ(
      "5", BookRowWhen(order, [](const testbroker::AnswerElement& b) { return b.Get("Status") == "5"; }).Get("Status"));
  EXPECT_TRUE(testsupport::PumpUntil([&] { return RowOf(order) < 0; }, kGenerous))
      << "hidden by its push; " << Seen(order);
  Click(tab->GetSafeHwnd(), CTodayOrderView::kHiddenCheck);
  row = RowWhen(order, [&](int r) {
    return UnfilledText(r, CListPanelUpView::kStatusColumn) == CString(u"Cancelled") &&
           UnfilledText(r, CListPanelUpView::kShowHideColumn) == CString(u"Hidden");
  });
  ASSERT_GE(row, 0) << "the row shows Cancelled; " << Seen(order);
  // The terminal told the broker that it hid the order, and the broker echoes the choice: a
  // click before the echo came back would be undone by it.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return echoes.Saw(order, "0"); }, kGenerous)) << "the hiding's echo";
  row = RowOf(order);
  ASSERT_GE(row, 0);
  ClickUnfilledCell(row, CListPanelUpView::kShowHideColumn);
  EXPECT_EQ(CString(u"Show"), UnfilledText(row, CListPanelUpView::kShowHideColumn));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return echoes.Saw(order, "1"); }, kGenerous)) << "the showing's echo";
  EXPECT_EQ(CString(u"Show"), UnfilledText(RowOf(order), CListPanelUpView::kShowHideColumn));
  Click(tab->GetSafeHwnd(), CTodayOrderView::kHiddenCheck);
  win32::PumpUntilIdleForTesting();
  row = RowOf(order);
  ASSERT_GE(row, 0) << "a shown cancelled order stays with the switch off";
  ClickUnfilledCell(row, CListPanelUpView::kBuySellColumn);
  EXPECT_TRUE(testsupport::PumpUntil(
      [&] { return tab->GetDlgItem(CTodayOrderView::kAckButton)->IsWindowEnabled() != FALSE; }, kGenerous))
      << "the selection enables Ack";
  win32::KeyPressForTesting(CConfigData::GetInstance()->GetAckVirtualKeyCode());
  EXPECT_TRUE(testsupport::PumpUntil([&] { return RowOf(order) < 0; }, kGenerous)) << "the Ack key hid the row";
  echoes.Stop();

  // 6. With the parts switch, an order of 2 at the ask fills one lot at entry and one at the
  // market's next steps: the pop-up shows the first fill and announces one more, the frame
  // flashes, and the row leaves the list.
  ASSERT_EQ(0u, broker_.server().RunControlLine("fill-next-order-in-parts 1").find("fill-next-order-in-parts:"));
  const int flashes = win32::FlashCountForTesting(Frame()->GetSafeHwnd());
  const double ask = OrderFromQuote(quote_columns::kAsk);
  Buy(2, ask);
  const std::string filled = NewOrder({order});
  ASSERT_FALSE(filled.empty()) << "the order reached the unfilled list";
  ASSERT_TRUE(testsupport::PumpUntil([&] { return PopupShown(CTodayOrderView::kFilledEvent); }, kGenerous))
      << "the first fill's pop-up";
  ASSERT_TRUE(testsupport::PumpUntil(
      [&] {
        if (EventPopup(CTodayOrderView::kFilledEvent)->GetQueuedCount() >= 2) return true;
        broker_.server().StepPrices();
        return false;
      },
      kGenerous))
      << "the second fill";
  CEventInformationDlg* fills = EventPopup(CTodayOrderView::kFilledEvent);
  EXPECT_EQ(2, fills->GetQueuedCount());
  EXPECT_EQ(CString(win32::Utf8ToUtf16(filled).c_str()), fills->GetRowValue(kEventOrderNoRow));
  EXPECT_EQ(CString(u"1"), fills->GetRowValue(kFilledQtyRow)) << "the first fill's one lot";
  CString one_more;
  one_more.Format(LanguageText(kMoreEventsText), 1);
  EXPECT_EQ(one_more, ItemText(fills->GetSafeHwnd(), kEventOkButton));
  EXPECT_GT(win32::FlashCountForTesting(Frame()->GetSafeHwnd()), flashes) << "the frame flashes";
  EXPECT_TRUE(testsupport::PumpUntil([&] { return RowOf(filled) < 0; }, kGenerous)) << "the filled order left the list";
  booked = BookRow(filled, BookPart::kFilled);
  EXPECT_EQ("8", booked.Get("Status")) << Book(BookPart::kFilled).xml;
  EXPECT_EQ("2", booked.Get("FillQty"));

  // The person reads both fills: OK shows the second, whose OK is plain, and hides the pop-up.
  Click(fills->GetSafeHwnd(), kEventOkButton);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(1, fills->GetQueuedCount());
  EXPECT_EQ(CString(u"1"), fills->GetRowValue(kFilledQtyRow)) << "the second fill's one lot";
  EXPECT_EQ(LanguageText(kEventOkButton), ItemText(fills->GetSafeHwnd(), kEventOkButton));
  Click(fills->GetSafeHwnd(), kEventOkButton);
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(fills->IsWindowVisible());

  // A rejected order: the broker pushes its rejection with the reason, and the rejection's
  // pop-up shows it; OK dismisses it. Finished, the order is hidden at once; with the
  // "Hidden" switch on its row says "Rejected".
  constexpr char kReason[] = "Price out of range";
  ASSERT_EQ(0u,
            broker_.server().RunControlLine(std::string("reject-next-order ") + kReason).find("reject-next-order:"));
  // The pane let the symbol go with the last order: the Ask fills it again, at what the
  // board shows now (the steps that brought the second fill may have moved the market).
  const double reject_ask = OrderFromQuote(quote_columns::kAsk);
  EXPECT_GT(reject_ask, 0);
  Buy(2, reject_ask);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return PopupShown(CTodayOrderView::kRejectedEvent); }, kGenerous))
      << "the rejection's pop-up; " << Seen("-");
  CEventInformationDlg* rejections = EventPopup(CTodayOrderView::kRejectedEvent);
  EXPECT_EQ(1, rejections->GetQueuedCount());
  const std::string rejected = win32::Utf16ToUtf8(rejections->GetRowValue(kEventOrderNoRow).GetString());
  ASSERT_FALSE(rejected.empty());
  EXPECT_EQ(CString(u"B1"), rejections->GetRowValue(kEventAccountRow));
  EXPECT_EQ(CString(u"2"), rejections->GetRowValue(kRejectedQtyRow)) << "the whole order";
  EXPECT_EQ(CString(kReason), rejections->GetRowValue(kRejectedReasonRow));
  booked = BookRow(rejected);
  EXPECT_EQ("6", booked.Get("Status")) << Book().xml;
  EXPECT_EQ(kReason, booked.Get("RejectDesc"));
  EXPECT_EQ(LanguageText(kEventOkButton), ItemText(rejections->GetSafeHwnd(), kEventOkButton)) << "nothing more waits";
  Click(rejections->GetSafeHwnd(), kEventOkButton);
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(rejections->IsWindowVisible()) << "OK dismissed the one rejection";
  EXPECT_EQ(0, rejections->GetQueuedCount());
  Click(tab->GetSafeHwnd(), CTodayOrderView::kHiddenCheck);
  row = RowWhen(rejected, [&](int r) {
    return UnfilledText(r, CListPanelUpView::kStatusColumn) == CString(u"Rejected") &&
           UnfilledText(r, CListPanelUpView::kShowHideColumn) == CString(u"Hidden");
  });
  EXPECT_GE(row, 0) << Seen(rejected);
  Click(tab->GetSafeHwnd(), CTodayOrderView::kHiddenCheck);
  win32::PumpUntilIdleForTesting();
  EXPECT_LT(RowOf(rejected), 0) << "hidden while the switch is off";

  // The whole frame in English and traditional Chinese, then the safe exit.
  FramePng("en_US");
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(Frame()->GetSafeHwnd());
  EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 1000);
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, kTraditionalChineseCommand, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(1, CConfigData::GetInstance()->GetLangue());
  FramePng("zh_TW");
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, kEnglishCommand, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(0, CloseAndRun());
  EndApplication();
  EXPECT_EQ(process_end_code_, 0) << "the safe exit ended the process";
}

}  // namespace
}  // namespace torvi_test
