// The host's order entries against the test broker: the request they send, the option value
// the confirmation shows, the wait for an uncached symbol's details, and the values they
// refuse without sending anything.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>

#include "common_api/comm_data.h"
#include "config_store/file_database.h"
#include "module/order_ticket_ids.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/order_confirm_dlg.h"
#include "order_ticket_test_support.h"
#include "testsupport/pump_for_testing.h"

namespace order_ticket_test {
namespace {

using namespace order_ticket_ids;

class HostOrderEntryTest : public SignedOnTest {
 protected:
  void SetUp() override { SignOn(); }

  CAdvOrderObj& sender() { return CAdvOrderObj::Instance(); }

  // The confirmation's value of the row labelled `label`, once the row labelled `ready` is
  // not empty (the option value and the margin come with the margin preview); then the
  // dialog is answered with `button`.
  static ModalScript::Drive ReadRow(const CString& label, const CString& ready, CString* value, UINT button) {
    return [label, ready, value, button](HWND window, kit_testing::IdleSteps& steps) {
      auto* shown = dynamic_cast<COrderConfirmDlg*>(CWnd::FromHandlePermanent(window));
      ASSERT_NE(nullptr, shown);
      const auto row_text = [shown](const CString& name) {
        for (int row = 0; row < shown->GetRowCount(); ++row) {
          if (shown->GetRowLabel(row) == name) return shown->GetRowValueText(row);
        }
        return CString(u"none");
      };
      steps.ThenWhen([row_text, ready] { return !row_text(ready).IsEmpty(); },
                     [row_text, label, value, window, button] {
                       *value = row_text(label);
                       ClickButton(window, button);
                     });
    };
  }

  RecordingReflector reflector_;
};

TEST_F(HostOrderEntryTest, ACachedOptionShowsItsValueAndTheOrderCarriesTheHostsFields) {
  CString value(u"none");
  {
    ModalScript script;
    script.Then(ReadRow(CString(u"OptionValue"), CString(u"OptionValue"), &value, kConfirmButton));
    sender().EnterOrder(CString(u"A1"), CString(u"TCH300C4"), 0, 0.255, 3, 1, 1, 2, CString(u"1,000"));
    EXPECT_EQ(0u, script.remaining());
  }
  // 1,000 + 0.005 and 0.255 + 0.005 kept at two places: 1000 x 0.26 x 3.
  EXPECT_EQ(CString(u"780.00"), value);
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE", "Symbol=\"TCH300C4\""));
  const std::string sent = LastSent("CLIENT_ORDER_REQUESTCREATE");
  // The requester is the signed-on user's id, which the logon gives as the account signed on to.
  for (const char* part :
       {"AccountID=\"A1\"", "BuySell=\"1\"", "Status=\"1\"", "Qty=\"3\"", "Price=\"0.255\"", "Exchange=\"HKF\"",
        "RequestBy=\"A1\"", "Comment=\"torvi\"", "OI=\"2\"", "OV=\"3\"", "From=\"1\"", "OpenClose=\"1\"", "FIFO=\"1\"",
        "Warning=\"0\"", "T_Plus_1=\"0\"", "SettlePosition=\"0\""}) {
    EXPECT_NE(std::string::npos, sent.find(part)) << part << " in " << sent;
  }
  EXPECT_EQ(1u, reflector_.inserted().size());
}

TEST_F(HostOrderEntryTest, ACachedFutureShowsNoOptionValueAndACancelledConfirmationSendsNothing) {
  CString value(u"none");
  {
    ModalScript script;
    script.Then(ReadRow(CString(u"OptionValue"), CString(u"Margin Requirement"), &value, kConfirmCancelButton));
    sender().EnterOrder(CString(u"A1"), CString(u"HSIF4"), 0, 17250, 1, 0, 1, 2, CString(u"50"));
    EXPECT_EQ(0u, script.remaining());
  }
  EXPECT_EQ(CString(u"none"), value) << "no option value row";
  EXPECT_EQ(0, Sent("CLIENT_ORDER_REQUESTCREATE"));
  EXPECT_EQ(0, Sent("EXCHANGE_SYMBOLDETAILS_LIST", "HSIF4"));
}

class UncachedSymbolTest : public HostOrderEntryTest {
 protected:
  void SetUp() override {
    // An option the broker knows and the terminal does not: the sign-on stored the broker's
    // symbols, so it leaves the database and the cache again.
    testbroker::SeedSymbol symbol = *broker_.seed().FindSymbol("TCH300C4");
    symbol.code = "TCH310C4";
    symbol.strike = 310;
    broker_.seed().symbols.push_back(symbol);
    SignOn();
    AfxGetSqliteDB()->DeleteItem("TCH310C4");
    CCommData::GetInstance()->UpdateSymbolDetailCache("TCH310C4");
  }
};

TEST_F(UncachedSymbolTest, AnUncachedOptionIsSentOnlyAfterItsDetails) {
  ASSERT_FALSE(CCommData::GetInstance()->GetSymboldetailDB("TCH310C4"));
  sender().EnterOrder(CString(u"A1"), CString(u"TCH310C4"), 0, 2.3, 2, 1, 0, 2, CString(u"1,000"));
  EXPECT_EQ(0, Sent("CLIENT_ORDER_REQUESTCREATE")) << "the details first";
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE", "Symbol=\"TCH310C4\""));
  EXPECT_NE(std::string::npos, LastSent("CLIENT_ORDER_REQUESTCREATE").find("Exchange=\"HKF\""));
  EXPECT_EQ(1, Sent("EXCHANGE_SYMBOLDETAILS_LIST", "TCH310C4"));
  EXPECT_TRUE(CCommData::GetInstance()->GetSymboldetailDB("TCH310C4")) << "the details are cached";
}

TEST_F(HostOrderEntryTest, NoPriceShowsThePriceErrorInBothEntriesAndSendsNothing) {
  const std::function<void()> entries[] = {
      [&] { sender().EnterOrder(CString(u"A1"), CString(u"HSIF4"), 0, DBL_MAX, 1, 1, 0, 0, CString()); },
      [&] { sender().ClosePosition(CString(u"A1"), CString(u"HSIF4"), CString(u"HKF"), DBL_MAX, 1, 1, 0, 0); },
  };
  for (const auto& entry : entries) {
    ModalScript script;
    script.End(IDOK);
    entry();
    EXPECT_EQ(0u, script.remaining());
    ASSERT_EQ(1u, script.seen().size());
    EXPECT_NE(std::u16string::npos, script.seen()[0].find(u"The price is error!"));
  }
  EXPECT_EQ(0, Sent("CLIENT_ORDER_REQUESTCREATE"));
}

TEST_F(HostOrderEntryTest, ValuesTooLongForTheirFieldsSendNothingAndAClosingOrderAsksForNoDetails) {
  const CString symbol50(std::u16string(50, u'S').c_str());
  const CString account31(std::u16string(31, u'A').c_str());
  const std::function<void()> refused[] = {
      [&] { sender().EnterOrder(CString(u"A1"), symbol50, 0, 1, 1, 1, 0, 0, CString()); },
      [&] { sender().EnterOrder(account31, CString(u"HSIF4"), 0, 17250, 1, 1, 0, 0, CString()); },
      [&] { sender().EnterOrder(CString(u"A1"), CString(u"HSIF4"), 0, 1e25, 1, 1, 0, 0, CString()); },
      [&] { sender().ClosePosition(CString(u"A1"), symbol50, CString(u"HKF"), 1, 1, 1, 0, 0); },
      [&] { sender().ClosePosition(CString(u"A1"), CString(u"HSIF4"), CString(u"HKFHKFHKFH"), 1, 1, 1, 0, 0); },
      [&] { sender().ClosePosition(account31, CString(u"HSIF4"), CString(u"HKF"), 1, 1, 1, 0, 0); },
  };
  const int details = Sent("EXCHANGE_SYMBOLDETAILS_LIST");
  {
    // Any box would fail the test: a script without steps.
    ModalScript script;
    for (const auto& entry : refused) entry();
    // A closing order of a symbol the cache does not hold, sent as it stands.
    sender().ClosePosition(CString(u"A1"), CString(u"TCH999C4"), CString(u"HKF"), 17250, 2, 0, 5, 0);
  }
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE"));
  EXPECT_EQ(1, Sent("CLIENT_ORDER_REQUESTCREATE")) << "the refused entries were queued before it";
  const std::string sent = LastSent("CLIENT_ORDER_REQUESTCREATE");
  for (const char* part : {"Symbol=\"TCH999C4\"", "Exchange=\"HKF\"", "BuySell=\"2\"", "Qty=\"2\"", "Price=\"17250.0\"",
                           "T_Plus_1=\"1\"", "SettlePosition=\"1\""}) {
    EXPECT_NE(std::string::npos, sent.find(part)) << part << " in " << sent;
  }
  EXPECT_EQ(details, Sent("EXCHANGE_SYMBOLDETAILS_LIST"));
}

}  // namespace
}  // namespace order_ticket_test
