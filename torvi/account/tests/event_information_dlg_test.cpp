// The order event pop-up as the user meets it: records queue behind the shown one, OK walks
// through them and announces how many wait, Close drops them all, each mode has its rows and
// title in the user's language, and the rows take the colours of the order's side.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <string>
#include <vector>

#include "account/account_exports.h"
#include "account/event_information_dlg.h"
#include "account_test_support.h"
#include "config_store/config_data.h"
#include "shared_controls/order_details_seam.h"
#include "win32/listview.h"
#include "win32/message.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace {

// Control ids of the pop-up. The tests find buttons by id because their captions change with the
// queue length and the language.
constexpr int kOk = 11595;
constexpr int kDetails = 11596;
constexpr int kClose = 11807;
constexpr int kCornerClose = 11599;
constexpr int kTitle = 11597;

// Gives a plain string that the test macros can compare with a u"" literal.
std::u16string Text(const CString& text) { return std::u16string(text.GetString()); }

// Makes a complete fill of which only the order number and side vary, so a test can tell queued
// records apart by row 1. The price 17001.5 with one decimal shows as 17,001.5. The record is
// handed to a dialog and the tests do not delete it.
FilledInfo* NewFilledInfo(const char16_t* order_no, bool buy = true) {
  auto* info = new FilledInfo;
  info->account = u"B1";
  info->order_no = order_no;
  info->symbol = u"HSIZ6";
  info->price = 17001.5;
  info->ticks_per_point = 1;
  info->price_decimals = 1;
  info->quantity = u"2";
  info->time = u"2026-12-17 10:15:00";
  info->buy = buy;
  return info;
}

// Gives each test a new pop-up without a parent. Tests add records and press its buttons, then
// read the rows through the dialog and the colours through a rendered image.
class EventInformationDlgTest : public ::testing::Test {
 public:
  void SetUp() override {
    dialog_ = CreateEventInformationDlg(nullptr);
    ASSERT_NE(nullptr, dialog_);
  }
  void TearDown() override {
    // The window may already be gone when a test closed it, so it is checked before it is
    // destroyed. The settings and language below are process-wide and would leak into the next
    // test.
    if (::IsWindow(window())) dialog_->DestroyWindow();
    CConfigData::GetInstance()->SetFillCom(0);
    CConfigData::GetInstance()->SetPriceShowType(0);
    account_testing::UseLanguage(0);
  }

  HWND window() const { return dialog_->GetSafeHwnd(); }
  bool Visible() const { return ::IsWindowVisible(window()) != FALSE; }
  std::u16string ItemText(int id) const {
    CString text;
    dialog_->GetDlgItemText(id, text);
    return Text(text);
  }
  // Presses a button through the mouse path, at the middle of its client area, and then runs the
  // messages this posted. The caller can therefore check the new state at once.
  void Click(int id) {
    HWND button = ::GetDlgItem(window(), id);
    ASSERT_NE(nullptr, button) << id;
    RECT rect{};
    ::GetClientRect(button, &rect);
    win32::ClickForTesting(button, POINT{(rect.right - rect.left) / 2, (rect.bottom - rect.top) / 2});
    win32::PumpUntilIdleForTesting();
  }
  void WritePng(const std::string& name) {
    const std::string path =
        testing::TempDir() + "account_event_popup_" + name + "_" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(window(), path));
    std::printf("%s: %s\n", name.c_str(), path.c_str());
  }
  // The background of the list's row at its right end, where no text is drawn.
  COLORREF RowBackground(int row) {
    HWND list = ::GetDlgItem(window(), 11598);
    RECT item{};
    // LVM_GETITEMRECT reads the wanted part of the row from left before it fills the rectangle, so
    // this must be set before the message is sent.
    item.left = LVIR_BOUNDS;
    ::SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    // Three pixels in from the right edge and half way down the row. The point is in list
    // coordinates and is mapped to the dialog below, as the image covers the whole pop-up.
    POINT point{item.right - 3, (item.top + item.bottom) / 2};
    ::MapWindowPoints(list, window(), &point, 1);
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(window());
    return image.PixelAt(point.x, point.y);
  }

  // The helpers above all work on this pointer. Tests with a second pop-up swap it in for a while
  // and must swap it back, so that TearDown destroys the fixture's own.
  CEventInformationDlg* dialog_ = nullptr;
};

TEST_F(EventInformationDlgTest, QueuedFillsWaitBehindTheShownOneAndOkWalksThroughThem) {
  dialog_->IsTrigger(false);
  dialog_->SetLang(0);
  EXPECT_FALSE(Visible());

  dialog_->AddFilledInfo(NewFilledInfo(u"101"));
  dialog_->PopUpWnd();
  EXPECT_TRUE(Visible());
  EXPECT_EQ(u"101", Text(dialog_->GetRowValue(1)));
  EXPECT_EQ(u"&OK", ItemText(kOk));

  // PopUpWnd is not called again: adding to a visible pop-up must update the count by itself. With
  // three records queued, one is shown and the caption says 2 more.
  dialog_->AddFilledInfo(NewFilledInfo(u"102"));
  dialog_->AddFilledInfo(NewFilledInfo(u"103"));
  EXPECT_EQ(u"101", Text(dialog_->GetRowValue(1))) << "a new fill must not replace the shown one";
  EXPECT_EQ(u"&OK (2 more)", ItemText(kOk));

  Click(kOk);
  EXPECT_EQ(u"102", Text(dialog_->GetRowValue(1)));
  EXPECT_EQ(u"&OK (1 more)", ItemText(kOk));
  EXPECT_TRUE(Visible());
  Click(kOk);
  EXPECT_EQ(u"103", Text(dialog_->GetRowValue(1)));
  EXPECT_EQ(u"&OK", ItemText(kOk));
  // OK on the last record removes it and hides the pop-up, so the shown record is part of the
  // queue until it is confirmed.
  Click(kOk);
  EXPECT_FALSE(Visible());
  EXPECT_EQ(0, dialog_->GetQueuedCount());

  // OK with nothing queued does nothing, and a null record queues nothing.
  dialog_->SendMessage(WM_COMMAND, MAKEWPARAM(kOk, BN_CLICKED), 0);
  dialog_->AddFilledInfo(nullptr);
  dialog_->PopUpWnd();
  EXPECT_FALSE(Visible());
  EXPECT_EQ(0, dialog_->GetQueuedCount());
}

TEST_F(EventInformationDlgTest, EveryWayOfClosingDropsAllQueuedRecords) {
  const struct {
    const char* way;
    // Takes the fixture as an argument, so the table can be static in shape and each entry can use
    // either Click or a direct message.
    std::function<void(EventInformationDlgTest&)> close;
  } kWays[] = {
      {"Close", [](EventInformationDlgTest& test) { test.Click(kClose); }},
      {"corner button", [](EventInformationDlgTest& test) { test.Click(kCornerClose); }},
      {"WM_CLOSE", [](EventInformationDlgTest& test) { test.dialog_->SendMessage(WM_CLOSE, 0, 0); }},
      {"Esc", [](EventInformationDlgTest& test) { test.dialog_->SendMessage(WM_COMMAND, IDCANCEL, 0); }},
  };
  dialog_->IsTrigger(false);
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.way);
    // Five records give one shown and four waiting. Closing must drop all five, not just move on
    // to the next as OK does.
    for (const char16_t* order : {u"1", u"2", u"3", u"4", u"5"}) dialog_->AddFilledInfo(NewFilledInfo(order));
    dialog_->PopUpWnd();
    ASSERT_EQ(u"&OK (4 more)", ItemText(kOk));
    way.close(*this);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(0, dialog_->GetQueuedCount());

    // A new record after the close must appear alone, which shows that nothing of the dropped
    // queue is left. OK then empties the pop-up for the next way.
    dialog_->AddFilledInfo(NewFilledInfo(u"6"));
    dialog_->PopUpWnd();
    EXPECT_TRUE(Visible());
    EXPECT_EQ(u"6", Text(dialog_->GetRowValue(1)));
    EXPECT_EQ(u"&OK", ItemText(kOk));
    Click(kOk);
    EXPECT_FALSE(Visible());
  }
}

TEST_F(EventInformationDlgTest, WithFillsSentElsewhereRecordsQueueButThePopUpStaysHidden) {
  CConfigData::GetInstance()->SetFillCom(1);
  dialog_->IsTrigger(false);
  dialog_->AddFilledInfo(NewFilledInfo(u"7"));
  dialog_->PopUpWnd();
  EXPECT_FALSE(Visible());
  // The record is kept although nothing is shown, so the setting holds back the window and not the
  // queue.
  EXPECT_EQ(1, dialog_->GetQueuedCount());
}

TEST_F(EventInformationDlgTest, EachModeHasItsRowsTitleAndValues) {
  auto* trigger = new TriggerInfo;
  trigger->account = u"B1";
  trigger->order_no = u"201";
  trigger->symbol = u"HSIZ6";
  trigger->price = 17010;
  trigger->price_decimals = 0;
  trigger->quantity = u"3";
  // Type 16 is the one the trigger row below expects as Ping-Pong 2. The price 17010 with no
  // decimals shows as 17,010.
  trigger->trigger_type = 16;
  trigger->trigger_text = u">= 17000";
  trigger->time = u"10:20:00";
  trigger->buy = false;
  auto* rejected = new RejectedInfo;
  rejected->order_no = u"301";
  rejected->reason = u"Insufficient margin";
  // The second to fourth texts come out in rows 1 to 3 of the error pop-up.
  auto* error = new ErrorInfo{u"B1", u"401", u"-5, Order not found", u"No such order", u"trader02"};
  auto* market_maker = new MarketMakerInfo;
  market_maker->order_no = u"501";
  market_maker->trigger_text = u"Bid 10 Ask 12";

  // One entry for each mode. enter picks the mode and adds the record, and the rest is what the
  // pop-up must then show. The records made above are captured by pointer and each goes to exactly
  // one dialog.
  const struct {
    const char* mode;
    std::function<void(CEventInformationDlg&)> enter;
    CEventInformationDlg::Mode expected;
    std::u16string title;
    std::vector<std::u16string> labels;
    // Pairs of row and text. Only the rows that tell the mode apart are listed; the labels are
    // checked in full.
    std::vector<std::pair<int, std::u16string>> values;
  } kModes[] = {
      {"filled",
       [](CEventInformationDlg& d) { d.IsTrigger(false), d.AddFilledInfo(NewFilledInfo(u"101")); },
       CEventInformationDlg::kFilledMode,
       u"FILL INFORMATION",
       {u"Client Code", u"OrderNo.", u"Symbol", u"Price", u"B/S", u"Filled Qty", u"Filled Date Time"},
       {{1, u"101"}, {3, u"17,001.5"}, {4, u"Buy"}, {5, u"2"}}},
      {"trigger",
       [trigger](CEventInformationDlg& d) { d.IsTrigger(true), d.AddTriggerInfo(trigger); },
       CEventInformationDlg::kTriggerMode,
       u"TRIGGER INFORMATION",
       {u"Client Code", u"OrderNo.", u"Symbol", u"Price", u"B/S", u"Qty", u"Trigger Type", u"Conditions",
        u"Trigger Date Time"},
       {{3, u"17,010"}, {4, u"Sell"}, {6, u"Ping-Pong 2"}, {7, u">= 17000"}, {8, u"10:20:00"}}},
      {"rejected",
       [rejected](CEventInformationDlg& d) { d.IsRejected(true), d.AddRejectedInfo(rejected); },
       CEventInformationDlg::kRejectedMode,
       u"ORDER REJECTED",
       {u"Client Code", u"OrderNo.", u"Symbol", u"Price", u"B/S", u"Qty", u"Reason", u"Date Time"},
       {{1, u"301"}, {6, u"Insufficient margin"}}},
      {"error",
       [error](CEventInformationDlg& d) { d.IsError(true), d.AddErrorInfo(error); },
       CEventInformationDlg::kErrorMode,
       u"ORDER ERROR",
       {u"Client Code", u"OrderNo.", u"ErrorNo.", u"Reason"},
       {{1, u"401"}, {2, u"-5, Order not found"}, {3, u"No such order"}}},
      {"market-maker",
       [market_maker](CEventInformationDlg& d) { d.IsMarketMaker(true), d.AddMarketMakerInfo(market_maker); },
       CEventInformationDlg::kMarketMakerMode,
       u"MARKET MAKER ORDER",
       {u"Client Code", u"OrderNo.", u"Symbol", u"Price", u"B/S", u"Qty", u"Conditions", u"Date Time"},
       {{1, u"501"}, {6, u"Bid 10 Ask 12"}}},
  };
  CRect base;
  // The fixture's own pop-up was not put in a mode, so its width serves as the base for the widths
  // compared below.
  dialog_->GetWindowRect(&base);
  for (const auto& mode : kModes) {
    SCOPED_TRACE(mode.mode);
    // A new dialog for each mode, so that no rows, title or width carry over from the one before.
    CEventInformationDlg* dialog = CreateEventInformationDlg(nullptr);
    ASSERT_NE(nullptr, dialog);
    mode.enter(*dialog);
    dialog->SetLang(0);
    dialog->PopUpWnd();
    EXPECT_EQ(mode.expected, dialog->GetMode());
    CString title;
    dialog->GetDlgItemText(kTitle, title);
    EXPECT_EQ(mode.title, Text(title));
    // The desktop lists the captionless pop-up by its window text: the mode's title.
    CString caption;
    dialog->GetWindowText(caption);
    EXPECT_EQ(mode.title, Text(caption));
    // Must stop here on a wrong count, since the loop below indexes the labels by the dialog's own
    // rows.
    ASSERT_EQ(static_cast<int>(mode.labels.size()), dialog->GetRowCount());
    for (int row = 0; row < dialog->GetRowCount(); ++row) {
      EXPECT_EQ(mode.labels[static_cast<std::size_t>(row)], Text(dialog->GetRowLabel(row))) << row;
    }
    for (const auto& [row, value] : mode.values) EXPECT_EQ(value, Text(dialog->GetRowValue(row))) << row;

    // Only the error pop-up is wider (by half); every pop-up closes round its buttons.
    CRect window;
    dialog->GetWindowRect(&window);
    // Multiplies before dividing, so an odd base is rounded only once: 301 would give 451.
    EXPECT_EQ(mode.expected == CEventInformationDlg::kErrorMode ? base.Width() * 3 / 2 : base.Width(), window.Width());
    CRect ok;
    CRect client;
    dialog->GetDlgItem(kOk)->GetWindowRect(&ok);
    // GetWindowRect gives screen coordinates, so the button is converted before its lower edge is
    // compared with the client area's.
    dialog->ScreenToClient(&ok);
    dialog->GetClientRect(&client);
    EXPECT_EQ(8, client.bottom - ok.bottom);
    EXPECT_TRUE(dialog->GetDlgItem(kDetails)->IsWindowEnabled()) << "the library's order details open from it";
    // TearDown knows only dialog_, so each extra dialog is destroyed here.
    dialog->DestroyWindow();
  }
}

TEST_F(EventInformationDlgTest, DetailsOpenTheShownOrderOfTheShownClient) {
  std::vector<std::u16string> shown;
  // Replaces the real opener with one that writes its arguments into a single text. Order 101 of
  // client B1 with both numbers 0 becomes 101/B1/00.
  SetOrderDetailsOpener([&shown](LPCWSTR order_no, LPCWSTR account, int multi_price, int mode) {
    shown.push_back(std::u16string(order_no) + u"/" + account + u"/" + char16_t(u'0' + multi_price) +
                    char16_t(u'0' + mode));
  });
  dialog_->IsTrigger(false);
  dialog_->AddFilledInfo(NewFilledInfo(u"101"));
  dialog_->AddFilledInfo(NewFilledInfo(u"102"));
  dialog_->PopUpWnd();
  Click(kDetails);
  // Put back before the test returns, because the replacement refers to the local shown, which
  // would no longer exist at a later call.
  SetOrderDetailsOpener(&AccountModule::ShowOrderDetails);
  EXPECT_EQ(std::vector<std::u16string>{u"101/B1/00"}, shown) << "the head of the queue, never a later one";
}

TEST_F(EventInformationDlgTest, RowsTakeTheSidesColoursAndAnErrorLeavesThemAsTheyWere) {
  dialog_->IsTrigger(false);
  dialog_->AddFilledInfo(NewFilledInfo(u"1", true));
  dialog_->PopUpWnd();
  // Even rows (the first is row 0) take the darker shade.
  EXPECT_EQ(RGB(194, 210, 254), RowBackground(0));
  EXPECT_EQ(RGB(237, 240, 254), RowBackground(1));
  WritePng("filled_buy_en");

  // The sell order waits behind the buy order, so its colours can appear only after OK has moved
  // the queue on.
  dialog_->AddFilledInfo(NewFilledInfo(u"2", false));
  Click(kOk);
  EXPECT_EQ(RGB(255, 213, 213), RowBackground(0));
  EXPECT_EQ(RGB(254, 243, 248), RowBackground(1));

  // An error pop-up shows its record in the colours the list had.
  CEventInformationDlg* error = CreateEventInformationDlg(nullptr);
  error->IsError(true);
  // RowBackground reads dialog_, so the error pop-up takes its place until the swap below.
  std::swap(dialog_, error);
  // Read before the record is added, so the comparison is with the list's own colours and not with
  // fixed values.
  const COLORREF before[] = {RowBackground(0), RowBackground(1)};
  dialog_->AddErrorInfo(new ErrorInfo{u"B1", u"9", u"-1, Rejected", u"Closed market", u"trader02"});
  dialog_->PopUpWnd();
  EXPECT_EQ(before[0], RowBackground(0));
  EXPECT_EQ(before[1], RowBackground(1));
  // Swapped back so that the error pop-up is destroyed here and TearDown still gets the fixture's.
  std::swap(dialog_, error);
  error->DestroyWindow();
}

TEST_F(EventInformationDlgTest, ALanguageChangeRelabelsAndKeepsTheModesTitle) {
  auto* trigger = new TriggerInfo;
  trigger->order_no = u"16";
  trigger->trigger_type = 16;
  trigger->buy = true;
  dialog_->IsTrigger(true);
  dialog_->AddTriggerInfo(trigger);
  // An empty second record, there only to make one wait, so that the count in the OK caption can
  // be checked in the new language too.
  dialog_->AddTriggerInfo(new TriggerInfo);
  dialog_->PopUpWnd();

  CEventInformationDlg* market_maker = CreateEventInformationDlg(nullptr);
  market_maker->IsMarketMaker(true);
  market_maker->AddMarketMakerInfo(new MarketMakerInfo);
  market_maker->PopUpWnd();

  // The text language is switched first, then each open pop-up is told to label itself again. The
  // shown records stay, and their translated values must change along with the labels.
  account_testing::UseLanguage(1);
  dialog_->SetLang(1);
  market_maker->SetLang(1);
  EXPECT_EQ(u"觸發資料", ItemText(kTitle));
  EXPECT_EQ(u"觸發類型", Text(dialog_->GetRowLabel(6)));
  EXPECT_EQ(u"來回盤 2", Text(dialog_->GetRowValue(6)));
  EXPECT_EQ(u"買入", Text(dialog_->GetRowValue(4)));
  // Two records are queued and one is shown, so the caption counts 1 left.
  EXPECT_EQ(u"確定(&O) 餘1", ItemText(kOk));
  EXPECT_EQ(u"關閉", ItemText(kClose));
  CString title;
  market_maker->GetDlgItemText(kTitle, title);
  EXPECT_EQ(u"莊家訂單", Text(title));
  CString caption;
  dialog_->GetWindowText(caption);
  EXPECT_EQ(u"觸發資料", Text(caption)) << "the window text follows the title";
  WritePng("trigger_zh_TW");
  // WritePng draws the window of dialog_, so the second pop-up is swapped in for its picture and
  // out again before it is destroyed.
  std::swap(dialog_, market_maker);
  WritePng("market_maker_zh_TW");
  std::swap(dialog_, market_maker);
  market_maker->DestroyWindow();
}

TEST_F(EventInformationDlgTest, APriceShowTypeChangeReformatsTheShownPrice) {
  auto* fill = NewFilledInfo(u"1");
  // Changed before the record is handed over. At 32 ticks to a point the half in 101.5 is 16
  // ticks, so it has an exact fraction.
  fill->price = 101.5;
  fill->ticks_per_point = 32;
  fill->price_decimals = 1;
  dialog_->IsTrigger(false);
  dialog_->AddFilledInfo(fill);
  dialog_->PopUpWnd();
  // Kept so the last check can show that the text really changed; matching the formatter alone
  // would not prove that.
  const std::u16string decimal = Text(dialog_->GetRowValue(3));
  CConfigData::GetInstance()->SetPriceShowType(1);
  // Has to format the shown record again, as no new record arrives and PopUpWnd is not called.
  dialog_->UpdatePriceShowType();
  EXPECT_EQ(CConfigData::GetInstance()->DoubleToFraction(101.5, 32, 1, true), Text(dialog_->GetRowValue(3)));
  EXPECT_NE(decimal, Text(dialog_->GetRowValue(3)));
}

}  // namespace
