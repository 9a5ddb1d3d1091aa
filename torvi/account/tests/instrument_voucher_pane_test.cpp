// The instrument voucher creation pane in a test frame, filled and submitted as a user does:
// the request's fields from the boxes, SUBMIT held until the answer, the form cleared and the
// question after a success, the refusals of a share or key that cannot be sent, the labels'
// stripes for each action, the language, and pictures in English and simplified Chinese.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "account/instrument_voucher/instrument_voucher_mode.h"
#include "account/instrument_voucher/instrument_voucher_pane.h"
#include "cash_voucher_fixture.h"
#include "mfc/afxcontrolbars.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_handles.h"
#include "win32/input.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using win32::ModalReply;
using win32::testing::ScopedModalResponder;
using Pane = InstrumentVoucherPane;

// Hosts one creation pane in the base fixture's frame. A test fills the boxes, clicks SUBMIT,
// reads what the trade API kept, and then calls Answer to play the server's part.
class InstrumentVoucherPaneTest : public CashVoucherPaneTest {
 protected:
  void SetUp() override {
    // The host comes first: the pane below is created as a child of frame_ and docked into it.
    StartHost("instrument_voucher_pane", 420, 320);
    pane_ = new InstrumentVoucherPane;
    ASSERT_TRUE(pane_->Create(u"INSTRUMENT VOUCHER", frame_, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 32922));
    pane_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane_);
    frame_->RecalcLayout();
    // The messages that creation and docking leave behind are handled here, so a test starts from
    // a settled layout.
    win32::PumpUntilIdleForTesting();
  }

  void TearDown() override {
    // A test in which the pane closes the frame sets both pointers to null, and then only StopHost
    // is left to do.
    if (frame_ != nullptr && pane_ != nullptr) {
      std::vector<void*> visitors;
      pane_->GetVistors(visitors);
      // The road is flushed while the pane still exists, before its window goes.
      delegate_->FlushRoad();
      // The frame's window takes the pane's, and the pane deletes itself with it.
      frame_->DestroyWindow();
      frame_ = nullptr;
    }
    pane_ = nullptr;
    StopHost();
  }

  void Fill(const char16_t* account, int action, int approve, const char16_t* stock, const char16_t* share,
            const char16_t* remark) {
    // SetCurSel sends no CBN_SELCHANGE, so filling the form this way does not tell the pane that
    // the action changed. A test that needs the notification sends it itself.
    pane_->SetDlgItemText(Pane::kAccountEdit, account);
    static_cast<CComboBox*>(pane_->GetDlgItem(Pane::kActionCombo))->SetCurSel(action);
    static_cast<CComboBox*>(pane_->GetDlgItem(Pane::kApproveCombo))->SetCurSel(approve);
    pane_->SetDlgItemText(Pane::kStockEdit, stock);
    pane_->SetDlgItemText(Pane::kShareEdit, share);
    pane_->SetDlgItemText(Pane::kRemarkEdit, remark);
  }
  void Click(UINT button) {
    CWnd* item = pane_->GetDlgItem(button);
    ASSERT_NE(nullptr, item);
    // The click is given in the button's own client coordinates. It goes to the window even when
    // the button is disabled, which lets a test show that a second SUBMIT does nothing.
    CRect place;
    item->GetClientRect(&place);
    win32::ClickForTesting(item->GetSafeHwnd(), place.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  std::string Text(UINT id) {
    CString text;
    pane_->GetDlgItemText(id, text);
    return Utf8Of(text);
  }
  int Selection(UINT combo) { return static_cast<CComboBox*>(pane_->GetDlgItem(combo))->GetCurSel(); }
  // The answer as the API thread runs it; the result comes in a posted task.
  int Answer(int error) {
    // A refusal is a handle carrying an error record; a success is a handle with no error and no
    // reply set. The value returned is the error the handler threw, 8102 for a refusal with 8102
    // and 0 for a success.
    const client_instrumentvoucher_requestcreate_field record{};
    auto handle = CAPI_instrument_voucher_request_create::CreateInstance(&record);
    if (error != 0) {
      auto* failure = new error_rsp;
      failure->ErrNo = error;
      handle->SetRspErrorPtr(failure);
    }
    // The result task goes to the delegate's UI stand-in, a thread of its own: there it
    // is heard, and the pane then takes it as the UI thread would.
    InstrumentVoucherMode& mode = pane_->GetModeForTesting();
    // The start value -1 tells a callback that did not run from one that reported a refusal, which
    // is 0.
    std::atomic<int> heard{-1};
    // The pane's own callback is replaced for a moment, since the result arrives on another thread
    // and the pane must not be touched there. The UI thread is flushed before heard is read, and
    // the lambda must be replaced before this method returns because it refers to a local.
    mode.SetCreateCallback([&heard](bool ok) { heard = ok ? 1 : 0; });
    const int thrown = ThrownError([&] { mode.HandleInstrumentVoucherCreate(handle, nullptr, mode.GetWeakPtr()); });
    delegate_->Flush(TorviProcessThread::UI);
    EXPECT_EQ(error == 0 ? 1 : 0, heard.load());
    // With the pane's handler back in place the same result is reported again, now on the test's
    // thread. Any question the pane asks therefore opens inside Answer, so a responder must be set
    // up before the call.
    mode.SetCreateCallback([this](bool ok) { pane_->InstrumentVoucherCreateHandler(ok); });
    mode.NotifyCreateResult(error == 0);
    win32::PumpUntilIdleForTesting();
    return thrown;
  }

  InstrumentVoucherPane* pane_ = nullptr;
};

TEST_F(InstrumentVoucherPaneTest, SubmitSendsTheBoxesAndHoldsSubmitUntilTheAnswer) {
  struct Case {
    int action;
    int approve;
    const char* type;
    const char* status;
  };
  int sent = 0;
  // The four cases pair both actions with both approval choices. Index 0 or 1 in the action box
  // becomes type 1 or 2, and index 0 or 1 in the approval box becomes status 1 or 2.
  for (const Case& c : {Case{0, 0, "1", "1"}, Case{1, 0, "2", "1"}, Case{0, 1, "1", "2"}, Case{1, 1, "2", "2"}}) {
    Fill(u"12000001", c.action, c.approve, u"00700", u"500", u"by phone");
    Click(Pane::kSubmitButton);
    // Sent counts the kept requests that contain all the given pieces. Requests of earlier cases
    // are still kept, yet the count is 1 because each case has its own pair of type and status.
    EXPECT_EQ(1, Sent({"<CLIENT_INSTRUMENTVOUCHER_REQUESTCREATE", "AccountID=\"12000001\"",
                       std::string("VoucherType=\"") + c.type + "\"", "VoucherSrc=\"1\"", "SymbolNo=\"00700\"",
                       "Share=\"500\"", "RequestBy=\"ae01\"", "From=\"0\"",
                       std::string("VoucherStatus=\"") + c.status + "\"", "Remark=\"by phone\""}))
        << c.action << c.approve;
    // This count takes in the earlier cases too, so it grows from 1 to 4 over the loop.
    EXPECT_EQ(++sent, Sent({"<CLIENT_INSTRUMENTVOUCHER_REQUESTCREATE"}));
    EXPECT_FALSE(pane_->IsSubmitEnabled());
    EXPECT_FALSE(pane_->GetDlgItem(Pane::kSubmitButton)->IsWindowEnabled());
    Click(Pane::kSubmitButton);
    EXPECT_EQ(sent, Sent({"<CLIENT_INSTRUMENTVOUCHER_REQUESTCREATE"})) << "nothing while the first is on its way";
    // A refusal: reported, the form cleared, SUBMIT back, no question.
    {
      // With no replies prepared, the empty request list shows that a refusal opens no box.
      ScopedModalResponder responder(win32::testing::RespondInTurn({}));
      EXPECT_EQ(8102, Answer(8102));
      EXPECT_TRUE(pane_->IsSubmitEnabled());
      EXPECT_TRUE(responder.requests().empty());
    }
    EXPECT_TRUE(pane_->GetDlgItem(Pane::kSubmitButton)->IsWindowEnabled());
    EXPECT_EQ("", Text(Pane::kAccountEdit));
    EXPECT_EQ("", Text(Pane::kStockEdit));
    // A cleared share reads 0, not empty, and 0 is itself a share that SUBMIT refuses.
    EXPECT_EQ("0", Text(Pane::kShareEdit));
    EXPECT_EQ("", Text(Pane::kRemarkEdit));
    EXPECT_EQ(0, Selection(Pane::kActionCombo));
    EXPECT_EQ(0, Selection(Pane::kApproveCombo));
  }
}

TEST_F(InstrumentVoucherPaneTest, ASuccessAsksForAnotherAndNoClosesThePane) {
  Fill(u"12000001", 1, 0, u"00700", u"500", u"");
  Click(Pane::kSubmitButton);
  {
    ScopedModalResponder responder(win32::testing::RespondInTurn({ModalReply::End(IDYES)}));
    EXPECT_EQ(0, Answer(0));
    EXPECT_TRUE(pane_->IsSubmitEnabled());
    ASSERT_EQ(1u, responder.requests().size());
    EXPECT_NE(std::u16string::npos, responder.requests()[0].text.find(u"Create another voucher?"));
  }
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(pane_->IsWindowVisible());
  EXPECT_EQ("", Text(Pane::kAccountEdit));
  // After a yes the pane is ready for typing: the focus is back in the first box to fill.
  EXPECT_EQ(pane_->GetDlgItem(Pane::kAccountEdit)->GetSafeHwnd(), ::GetFocus());
  Fill(u"12000001", 0, 0, u"00700", u"5", u"");
  Click(Pane::kSubmitButton);
  // The handle is copied beforehand, because the frame object must not be used once the answer no
  // has closed it.
  const HWND frame = frame_->GetSafeHwnd();
  {
    ScopedModalResponder responder(win32::testing::RespondInTurn({ModalReply::End(IDNO)}));
    Answer(0);
    // The window is checked after the queue has been pumped, while the responder is still in
    // place.
    win32::PumpUntilIdleForTesting();
    EXPECT_FALSE(::IsWindow(frame));
  }
  // The frame that closed took the pane with it.
  frame_ = nullptr;
  pane_ = nullptr;
}

TEST_F(InstrumentVoucherPaneTest, WhatCannotBeSentIsRefusedWithAMessage) {
  const std::u16string long_account(31, u'A');
  const std::u16string long_stock(50, u'1');
  struct Case {
    std::u16string account;
    std::u16string stock;
    const char16_t* share;
    const char16_t* message;
  };
  // The share must lie between 1 and 2147483647: empty and 0 fall below, 2147483648 is one too
  // many, and 9999999999 does not fit 32 bits at all. The last two cases have a good share and a
  // text too long for its field, 31 characters of account and 50 of stock.
  for (const Case& c :
       {Case{u"12000001", u"00700", u"", u"number of shares"}, Case{u"12000001", u"00700", u"0", u"number of shares"},
        Case{u"12000001", u"00700", u"2147483648", u"number of shares"},
        Case{u"12000001", u"00700", u"9999999999", u"number of shares"},
        Case{long_account, u"00700", u"5", u"too long"}, Case{u"12000001", long_stock, u"5", u"too long"}}) {
    Fill(c.account.c_str(), 0, 0, c.stock.c_str(), c.share, u"");
    // The box's texts, read as it shows, then closed.
    std::u16string shown;
    int boxes = 0;
    ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      ++boxes;
      // The callback must be a plain function, so the lambda captures nothing and gets the string
      // through the LPARAM. The enumeration finishes before the call returns, so the pointer to a
      // local stays valid.
      EnumChildWindows(
          request.window,
          [](HWND child, LPARAM texts) {
            CString text;
            CWnd::FromHandle(child)->GetWindowText(text);
            *reinterpret_cast<std::u16string*>(texts) += std::u16string(text.GetString()) + u"|";
            return TRUE;
          },
          reinterpret_cast<LPARAM>(&shown));
      return ModalReply::End(IDOK);
    });
    Click(Pane::kSubmitButton);
    // One box for each refusal: a second message for the same click would fail here.
    ASSERT_EQ(1, boxes) << Utf8Of(CString(c.share));
    EXPECT_NE(std::u16string::npos, shown.find(c.message)) << Utf8Of(CString(shown.c_str()));
    EXPECT_TRUE(pane_->IsSubmitEnabled());
  }
  EXPECT_EQ(0, Sent({"<CLIENT_INSTRUMENTVOUCHER_REQUESTCREATE"}));
  // The largest share goes out; a long remark is cut to its field.
  Fill(u"12000001", 0, 0, u"00700", u"2147483647", std::u16string(300, u'r').c_str());
  Click(Pane::kSubmitButton);
  // Of the 300 characters 254 are left. The closing quote in the expected piece matters, as
  // without it a longer remark would match too.
  EXPECT_EQ(1, Sent({"<CLIENT_INSTRUMENTVOUCHER_REQUESTCREATE", "Share=\"2147483647\"",
                     "Remark=\"" + std::string(254, 'r') + "\""}));
}

TEST_F(InstrumentVoucherPaneTest, TheLabelsAreStripedByTheActionAndTheLanguageResetsTheChoices) {
  auto label_colour = [this](UINT label) {
    // Pending paints are handled before the picture is taken. The label's place is converted from
    // screen to pane coordinates, because the picture covers the pane, and the pixel is read two
    // in from the label's corner.
    win32::PumpUntilIdleForTesting();
    const auto image = win32::RenderWindowToImageForTesting(pane_->GetSafeHwnd());
    CRect place;
    pane_->GetDlgItem(label)->GetWindowRect(&place);
    pane_->ScreenToClient(&place);
    return image.PixelAt(place.left + 2, place.top + 2);
  };
  // Neighbouring labels have a lighter and a darker shade, blue for a deposit. The withdrawal
  // turns both shades red further down.
  EXPECT_EQ(RGB(218, 225, 252), label_colour(11178));
  EXPECT_EQ(RGB(156, 183, 254), label_colour(11179));
  static_cast<CComboBox*>(pane_->GetDlgItem(Pane::kActionCombo))->SetCurSel(1);
  // The notification is sent by hand, as SetCurSel alone does not produce it.
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(Pane::kActionCombo, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(pane_->GetDlgItem(Pane::kActionCombo)->GetSafeHwnd()));
  EXPECT_EQ(RGB(233, 189, 180), label_colour(11178));
  EXPECT_EQ(RGB(233, 132, 134), label_colour(11185));
  WriteCashVoucherPng(frame_->GetSafeHwnd(), "instrument_voucher_withdrawal_en");
  // An account taken by the account box names it.
  auto* account = static_cast<CSearchAccountEdit*>(pane_->GetDlgItem(Pane::kAccountEdit));
  account->SetAccount(CString(u"12000001"), CString(u"Abbott Lee"));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ("Abbott Lee", Text(Pane::kAccountNameLabel));
  // The second choice is picked so that the return to index 0 after the language change can be
  // seen; the action box is already at 1.
  static_cast<CComboBox*>(pane_->GetDlgItem(Pane::kApproveCombo))->SetCurSel(1);
  // The exchange's day, as the form shows it.
  const std::string date = Text(Pane::kDateLabel);
  // Ten characters with slashes at 4 and 7 fit a form such as 2024/03/01. The day itself is not
  // compared, since it depends on when the test runs.
  ASSERT_EQ(10u, date.size()) << date;
  EXPECT_EQ('/', date[4]);
  EXPECT_EQ('/', date[7]);
  // The language in force is switched before the pane is told to take it up. The choices are
  // reset, while the account name and the date must survive.
  UseLanguage(2);
  pane_->SetLang(2);
  EXPECT_EQ(0, Selection(Pane::kActionCombo));
  EXPECT_EQ(0, Selection(Pane::kApproveCombo));
  EXPECT_EQ("Abbott Lee", Text(Pane::kAccountNameLabel));
  EXPECT_EQ(date, Text(Pane::kDateLabel));
  EXPECT_EQ("账户号码", Text(11178));
  EXPECT_EQ("提交(&S)", Text(Pane::kSubmitButton));
  static_cast<CComboBox*>(pane_->GetDlgItem(Pane::kActionCombo))->SetCurSel(1);
  // Here the pane is only asked to repaint; no CBN_SELCHANGE is sent for this change of action.
  pane_->Invalidate(TRUE);
  WriteCashVoucherPng(frame_->GetSafeHwnd(), "instrument_voucher_withdrawal_zh_CN");
  static_cast<CComboBox*>(pane_->GetDlgItem(Pane::kActionCombo))->SetCurSel(0);
  pane_->Invalidate(TRUE);
  EXPECT_EQ(RGB(218, 225, 252), label_colour(11178));
}

}  // namespace
}  // namespace account_testing
