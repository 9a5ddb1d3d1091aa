// The amend confirmation against the test broker: the margin change the server answers for
// the amendment, "No Change" when there is none, nothing when the server refuses otherwise,
// and CONFIRM while the answer is still on its way.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "amendment/amendment_ids.h"
#include "amendment_broker_fixture.h"
#include "module/order_ticket_module.h"
#include "order_ticket/amend_confirm.h"
#include "testsupport/context_delegate_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_handles.h"
#include "torviapi/requests/order_entry_requests.h"

namespace order_ticket_test {
namespace {

using namespace amendment_ids;

class AmendConfirmTest : public AmendmentBrokerTest {
 protected:
  // The seed's margin of a lot of `symbol_class`.
  void SetRate(const std::string& symbol_class, double client_margin) {
    for (auto& rate : broker_.seed().margin_rates) {
      if (rate.symbol_class == symbol_class) {
        rate.client_margin = client_margin;
        return;
      }
    }
    broker_.seed().margin_rates.push_back({symbol_class, client_margin, 1});
  }

  // The amendment of `row` to `to_qty` lots (and `to_price` when given).
  static ClientOrderRequestAmendField Amendment(const Row& row, int to_qty, const std::string& to_price = "") {
    ClientOrderRequestAmendField request;
    testsupport::PutText(request.AccountID, "A1");
    testsupport::PutText(request.OrderNo, FieldString(row->GetRecord().OrderNo));
    testsupport::PutText(request.Exchange, "HKF");
    request.Status = to_price.empty() ? 1 : (to_qty == row->GetRecord().Qty ? 2 : 3);
    request.FromQty = row->GetRecord().Qty;
    request.ToQty = to_qty;
    if (!to_price.empty()) {
      testsupport::PutText(request.FromPrice, "17000");
      testsupport::PutText(request.ToPrice, to_price);
    }
    return request;
  }

  // Shows the confirmation of `request` until `ready` holds of it (or the preview was
  // answered), lets `look` see it and ends it with `button` (0: `look` ends it).
  INT_PTR Show(CAmendConfirm& confirm, ClientOrderRequestAmendField& request,
               const std::function<bool(CAmendConfirm&)>& ready, const std::function<void(CAmendConfirm&, HWND)>& look,
               int button = kAmendConfirmCancel) {
    confirm.m_strAccount = u"A1";
    confirm.m_strSymbol = u"HSIF4";
    confirm.m_nSide = 0;
    confirm.SetData(&request);
    ModalScript script;
    script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
      steps.ThenWhen([&] { return ready(confirm); },
                     [&, window] {
                       look(confirm, window);
                       if (button != 0) ClickButton(window, button);
                     });
    });
    order_ticket::ScopedOrderTicketResources resources;
    return confirm.DoModal();
  }
};

TEST_F(AmendConfirmTest, TheMarginChangeIsShownGroupedAndATinyOneAsNoChange) {
  SetRate("HSI", 1500);
  SetRate("HHI", 0.000001);
  SignOnWith(testbroker::BrokerOptions());
  const struct {
    const char* symbol;
    std::u16string shown;
  } cases[] = {{"HSIF4", u"1,500.00"}, {"HHIF4", u"No Change"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.symbol);
    Row row = SendClientOrder(each.symbol, 2, "5000");
    ASSERT_TRUE(row);
    ClientOrderRequestAmendField request = Amendment(row, 3);
    CAmendConfirm confirm;
    CString margin;
    const INT_PTR result = Show(
        confirm, request, [](CAmendConfirm& dialog) { return !dialog.GetRowValue(kMarginRow).IsEmpty(); },
        [&](CAmendConfirm& dialog, HWND) { margin = dialog.GetRowValue(kMarginRow); });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(each.shown, std::u16string(margin.GetString()));
  }
  EXPECT_EQ(2, Sent("CLIENT_ORDER_PREVIEWAMEND", "Status=\"1\""));
  EXPECT_EQ(2, Sent("CLIENT_ORDER_PREVIEWAMEND", "ToQty=\"3\""));
}

TEST_F(AmendConfirmTest, ANoChangeRefusalShowsNoChangeAndAnotherRefusalNothing) {
  SignOnWith(testbroker::BrokerOptions());
  Row row = SendClientOrder("HSIF4", 2, "17000");
  ASSERT_TRUE(row);
  ClientOrderRequestAmendField price_only = Amendment(row, 2, "17010");
  CAmendConfirm no_change;
  CString margin;
  Show(
      no_change, price_only, [](CAmendConfirm& dialog) { return !dialog.GetRowValue(kMarginRow).IsEmpty(); },
      [&](CAmendConfirm& dialog, HWND) { margin = dialog.GetRowValue(kMarginRow); });
  EXPECT_EQ(u"No Change", std::u16string(margin.GetString()));

  Row refused_row = SendClientOrder("MHIJ4", 2, "17000");
  ASSERT_TRUE(refused_row);
  ClientOrderRequestAmendField refused = Amendment(refused_row, 1);
  CAmendConfirm other;
  other.m_strMargin = u"-";
  CString shown;
  // The refusal has reached the terminal once the API thread, which stores it and then runs
  // its handler, has it: asked there, in the thread's order.
  std::atomic<bool> asking{false};
  std::atomic<bool> arrived{false};
  Show(
      other, refused,
      [&](CAmendConfirm&) {
        if (!asking.exchange(true)) {
          TorviProcessThread::PostTask(TorviProcessThread::API, FROM_HERE, testsupport::MakeClosure([&] {
                                         const bool stored = other.GetPreview()->m_pRspError != nullptr;
                                         asking = false;
                                         arrived = stored;
                                       }));
        }
        return arrived.load();
      },
      [&](CAmendConfirm& dialog, HWND) { shown = dialog.GetRowValue(kMarginRow); });
  EXPECT_EQ(u"-", std::u16string(shown.GetString())) << "the caller's text stays";
  EXPECT_EQ(0, ApiErrors()) << "no error box for a preview";
}

TEST_F(AmendConfirmTest, ConfirmWhileThePreviewIsOnItsWayEndsWithOkAndTheLateAnswerNeverArrives) {
  SetRate("HSI", 1500);
  SignOnWith(testbroker::BrokerOptions());
  Row row = SendClientOrder("HSIF4", 2, "17000");
  ASSERT_TRUE(row);
  // The broker keeps the preview's answer until the confirmation has ended, however slowly
  // the machine runs it.
  ASSERT_EQ("hold-answers: the answers are held of CLIENT_ORDER_PREVIEWAMEND",
            broker_.server().RunControlLine("hold-answers CLIENT_ORDER_PREVIEWAMEND"));
  ClientOrderRequestAmendField request = Amendment(row, 3);
  CAmendConfirm confirm;
  bool waiting = false;
  const INT_PTR result = Show(
      confirm, request, [&](CAmendConfirm&) { return Sent("CLIENT_ORDER_PREVIEWAMEND") == 1; },
      [&](CAmendConfirm& dialog, HWND) { waiting = dialog.GetRowValue(kMarginRow).IsEmpty(); }, kAmendConfirmButton);
  EXPECT_TRUE(waiting) << "CONFIRM came before the answer";
  EXPECT_EQ(IDOK, result);
  ASSERT_TRUE(confirm.GetPreview());
  ASSERT_EQ("hold-answers: the held answers sent", broker_.server().RunControlLine("hold-answers off"));
  // A request sent after the preview is answered after it: by then the preview's answer has
  // come and gone.
  ASSERT_TRUE(WaitForEarlierAnswers());
  EXPECT_EQ(1, Sent("CLIENT_ORDER_PREVIEWAMEND"));
  EXPECT_EQ(nullptr, confirm.GetPreview()->m_pAPIStruct) << "the late answer was handed to nobody";
  EXPECT_EQ(nullptr, confirm.GetPreview()->m_pRspError);
}

// The preview is answered only after the confirmation is gone, whether the person cancelled
// it or its owner ended it: the answer touches nothing of it (under the address sanitizer, a
// margin set on the gone dialog is a report).
TEST_F(AmendConfirmTest, APreviewAnsweredAfterTheDialogWentReachesNothingOfIt) {
  SetRate("HSI", 1500);
  SignOnWith(testbroker::BrokerOptions());
  Row row = SendClientOrder("HSIF4", 2, "17000");
  ASSERT_TRUE(row);
  ClientOrderRequestAmendField request = Amendment(row, 3);
  const struct {
    const char* way;
    bool by_owner;
  } ways[] = {{"cancelled", false}, {"ended by its owner", true}};
  int previews = 0;
  for (const auto& each : ways) {
    SCOPED_TRACE(each.way);
    ASSERT_EQ("hold-answers: the answers are held of CLIENT_ORDER_PREVIEWAMEND",
              broker_.server().RunControlLine("hold-answers CLIENT_ORDER_PREVIEWAMEND"));
    {
      CAmendConfirm confirm;
      const int sent = previews;
      EXPECT_EQ(IDCANCEL,
                Show(
                    confirm, request, [&](CAmendConfirm&) { return Sent("CLIENT_ORDER_PREVIEWAMEND") == sent + 1; },
                    [&](CAmendConfirm& dialog, HWND) {
                      if (each.by_owner) dialog.EndDialog(IDCANCEL);
                    },
                    each.by_owner ? 0 : kAmendConfirmCancel));
    }
    ASSERT_EQ("hold-answers: the held answers sent", broker_.server().RunControlLine("hold-answers off"));
    // The held answer comes first on the connection: once a second confirmation shows its
    // own margin, the first answer has been received and dropped.
    CAmendConfirm second;
    CString margin;
    EXPECT_EQ(IDCANCEL,
              Show(
                  second, request, [](CAmendConfirm& dialog) { return !dialog.GetRowValue(kMarginRow).IsEmpty(); },
                  [&](CAmendConfirm& dialog, HWND) { margin = dialog.GetRowValue(kMarginRow); }));
    EXPECT_EQ(u"1,500.00", std::u16string(margin.GetString()));
    previews += 2;
    EXPECT_EQ(previews, Sent("CLIENT_ORDER_PREVIEWAMEND"));
  }
}

TEST_F(AmendConfirmTest, TheConfirmationIsDrawnInEnglishAndSimplifiedChinese) {
  SetRate("HSI", 1500);
  SignOnWith(testbroker::BrokerOptions());
  Row row = SendClientOrder("HSIF4", 2, "17000");
  ASSERT_TRUE(row);
  for (const auto& [language, name] : {std::pair{kEnglishUi, "en"}, std::pair{kSimplifiedChineseUi, "zh_CN"}}) {
    UiLanguage under(language);
    ClientOrderRequestAmendField request = Amendment(row, 3);
    CAmendConfirm confirm;
    confirm.m_strPrice = u"17,000";
    confirm.m_strSide = language == kEnglishUi ? u"Buy" : u"买";
    confirm.m_strQty = u"3";
    confirm.m_strCurrency = u"HKD";
    confirm.m_strDateTime = u"2024-03-15 09:30:00";
    std::u16string label;
    Show(
        confirm, request, [](CAmendConfirm& dialog) { return !dialog.GetRowValue(kMarginRow).IsEmpty(); },
        [&, name = std::string(name)](CAmendConfirm& dialog, HWND window) {
          label = dialog.GetRowLabel(kMarginRow).GetString();
          WritePng(window, "amend_confirm_" + name);
        });
    EXPECT_EQ(language == kEnglishUi ? u"Margin Requirement" : u"保证金要求", label);
  }
}

}  // namespace
}  // namespace order_ticket_test
