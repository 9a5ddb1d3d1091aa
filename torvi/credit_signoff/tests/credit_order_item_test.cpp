/*
 * Checks the rows of held and decided credit orders: which ones a list keeps, and what texts,
 * actions and statuses they show. Most tests build a list reply, adjust its raw fields, pass it to
 * a CAECreditOrderList and read the rows back; others fill a row from a push record. The limits,
 * symbols and language are shared state behind singletons, so scope objects set them for a test.
 * The limits have to be in place before a list is filled, because the credit limit rule runs while
 * the rows are added.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <memory>

#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "credit_signoff/credit_order_item.h"
#include "credit_test_support.h"
#include "torviapi/trade_push_records.h"

namespace {

using credit_test::ListItem;
using credit_test::Put;
using Row = boost::shared_ptr<CAECreditOrderItem>;

// The reply is freed on return while the list lives on, so the rows must not depend on the reply's
// memory.
std::unique_ptr<CAECreditOrderList> PendingList(const std::vector<ListItem>& items) {
  std::unique_ptr<tagCLIENT_CREDIT_ORDERS_LIST_RSP> reply(credit_test::ListReply(items));
  auto list = std::make_unique<CAECreditOrderList>();
  list->SetByPendingList(reply.get());
  return list;
}

// Status 9 is pending and 2 is not. A pending row stays if its amount is at most 500000 or its
// last CID 4 part has at most 200 lots. For "CID:4,C:10|CID:4,C:300" the first part passes, the
// second overwrites that result with a failure, and 900000 is over the limit, so the row is
// dropped. An empty part between two bars is skipped.
TEST(CreditOrderRowsTest, TheCreditLimitRuleKeepsPendingRowsWithinEitherLimit) {
  credit_test::ScopedLimits limits(500000, 200);
  struct Case {
    const char* what;
    ListItem item;
    bool kept;
  } const cases[] = {
      {"pending above the limit", {"A", 9, 600000}, false},
      {"pending at the limit", {"A", 9, 500000}, true},
      {"pending below the limit", {"A", 9, -400000}, true},
      {"not pending above the limit", {"A", 2, 600000}, true},
      {"CID 4 within the lot limit", {"A", 9, 900000, "CID:4,C:10,L:200"}, true},
      {"CID 4 above the lot limit", {"A", 9, 900000, "CID:4,C:201,L:200"}, false},
      {"a later CID 4 part decides", {"A", 9, 900000, "CID:4,C:10|CID:4,C:300"}, false},
      {"a later CID 4 part passes", {"A", 9, 900000, "CID:4,C:300||CID:4,C:10"}, true},
      {"another check's C counts for nothing", {"A", 9, 900000, "CID:3,C:10"}, false},
      {"a CID 4 part without a quantity", {"A", 9, 900000, "CID:4"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each list is built from a single item, so its size alone tells whether the row was kept.
    EXPECT_EQ(PendingList({c.item})->size(), c.kept ? 1u : 0u);
  }
  CAECreditOrderList none;
  none.SetByPendingList(nullptr);
  EXPECT_TRUE(none.empty());
}

TEST(CreditOrderRowsTest, PriceAndQuantityTextsFollowTheActionType) {
  credit_test::ScopedLimits limits(500000, 200);
  credit_test::ScopedSymbol symbol("ZZCR1", 3);
  std::unique_ptr<tagCLIENT_CREDIT_ORDERS_LIST_RSP> reply(credit_test::ListReply(
      {{"o1", 9, 0, "", 0}, {"o2", 11, 0, "", 1}, {"o3", 11, 0, "", 2}, {"o4", 11, 0, "", 3}, {"o5", 9, 0, "", 0}}));
  // These three rows get all four from and to values, so whatever stays blank is left out because
  // of the action type: 1 shows the quantities, 2 the prices and 3 both.
  for (int i = 1; i <= 3; ++i) {
    reply->Items[i].FromQty = 1234;
    reply->Items[i].ToQty = 12345;
    reply->Items[i].FromPrice = 1234.5;
    reply->Items[i].ToPrice = 99;
  }
  // Order type 1 shows AO in place of the price, though the item still carries one.
  reply->Items[4].OrdType = 1;
  reply->Items[0].Qty = 1234567;
  CAECreditOrderList list;
  list.SetByPendingList(reply.get());
  // An ASSERT, because the rows are read by index from here on. The amounts are 0, so the limit
  // drops none of them.
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0]->GetOrderNo(), CString(u"O1"));
  EXPECT_EQ(list[0]->GetAccountID(), CString(u"B1"));
  EXPECT_EQ(list[0]->GetPriceDecimals(), 3);
  struct Texts {
    const char16_t* price;
    const char16_t* qty;
    const char16_t* from_price;
    const char16_t* to_price;
    const char16_t* from_qty;
    const char16_t* to_qty;
  } const expected[] = {
      {u"100.500", u"1,234,567", u"", u"", u"", u""},
      {u"", u"", u"", u"", u"1234", u"12345"},
      {u"", u"", u"1,234.500", u"99.000", u"", u""},
      {u"", u"", u"1,234.500", u"99.000", u"1234", u"12345"},
      {u"AO", u"10", u"", u"", u"", u""},
  };
  for (size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[i]->GetPriceText(), CString(expected[i].price));
    EXPECT_EQ(list[i]->GetQtyText(), CString(expected[i].qty));
    EXPECT_EQ(list[i]->GetFromPriceText(), CString(expected[i].from_price));
    EXPECT_EQ(list[i]->GetToPriceText(), CString(expected[i].to_price));
    EXPECT_EQ(list[i]->GetFromQtyText(), CString(expected[i].from_qty));
    EXPECT_EQ(list[i]->GetToQtyText(), CString(expected[i].to_qty));
  }
}

// Rounding comes before grouping, so 999.999 gains a digit and a comma. A negative value that
// rounds to zero loses its sign only when grouped. Values next to zero count as zero when zeros
// are hidden, and DBL_MAX gives an empty text. Decimals are held to 0 through 15: -3 acts as 0 and
// 40 as 15.
TEST(CreditOrderRowsTest, FormatCreditPriceCases) {
  struct Case {
    double value;
    int decimals;
    bool show_zero;
    bool group;
    const char16_t* text;
  } const cases[] = {
      {1234567.891, 2, true, true, u"1,234,567.89"},
      {-0.004, 2, true, true, u"0.00"},
      {-0.006, 2, true, true, u"-0.01"},
      {-0.01, 2, true, true, u"-0.01"},
      {-0.004, 2, true, false, u"-0.00"},
      {0, 2, false, false, u""},
      {0, 2, true, false, u"0.00"},
      {0.00000001, 2, false, true, u""},
      {DBL_MAX, 2, true, true, u""},
      {-1234567.5, 0, true, true, u"-1,234,568"},
      {123.456, -3, true, false, u"123"},
      {1.5, 40, true, false, u"1.500000000000000"},
      {999.999, 2, true, true, u"1,000.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FormatCreditPrice(c.value, c.decimals, c.show_zero, c.group), std::u16string(c.text));
  }
}

TEST(CreditOrderRowsTest, QuantityAndMarginTextsOfANewOrder) {
  credit_test::ScopedLimits limits(500000, 200);
  struct Case {
    int qty;
    const char16_t* text;
  } const cases[] = {{-1234567, u"-1,234,567"}, {-123456, u"-123,456"}, {1234, u"1,234"}, {0, u"0"}};
  // -123456 is the case to watch: the sign must not count as a digit, or a comma would follow it.
  // A quantity of 0 is shown and not left blank.
  for (const Case& c : cases) {
    std::unique_ptr<tagCLIENT_CREDIT_ORDERS_LIST_RSP> reply(credit_test::ListReply({{}}));
    reply->Items[0].Qty = c.qty;
    CAECreditOrderList list;
    list.SetByPendingList(reply.get());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->GetQtyText(), CString(c.text)) << c.qty;
  }
  // A margin check: shortfall 25000 and ratio (100000 - 25000) / 100000.
  auto margin = PendingList({{"A", 9, 0, "CID:3,C:-25000,L:0,M:100000"}});
  ASSERT_EQ(margin->size(), 1u);
  // No symbol is set up in this test, and the amount is shown with two decimals.
  EXPECT_EQ((*margin)[0]->GetMarginText(), CString(u"25000.00"));
  EXPECT_EQ((*margin)[0]->GetMarginPercentText(), CString(u"75.00%"));
  // (100000 - 75000) / 100000 = 0.25, which tells the remaining share from the missing one.
  auto quarter = PendingList({{"A", 9, 0, "CID:3,C:-75000,L:0,M:100000"}});
  EXPECT_EQ((*quarter)[0]->GetMarginPercentText(), CString(u"25.00%"));
  // Another check's C is not a shortfall, so both margin texts stay empty.
  auto none = PendingList({{"A", 9, 0, "CID:2,C:1"}});
  EXPECT_EQ((*none)[0]->GetMarginText(), CString());
  EXPECT_EQ((*none)[0]->GetMarginPercentText(), CString());
}

TEST(CreditOrderRowsTest, ActionsAndStatusesAreTabulatedOverTheirInputs) {
  credit_test::ScopedLimits limits(500000, 200);
  // By the saved order status, then by the saved action type.
  struct ActionCase {
    // Statuses 9, 10, 23 and 30 to 32 settle the action by themselves: 9 with action type 4 gives
    // 1, where status 2 with the same type gives 6. For the other statuses in the table the action
    // type decides.
    int status;
    int action_type;
    // At status 11 it turns action type 0 from action 1 into 7; at status 10 it has no effect.
    int trigger;
    int action;
  } const actions[] = {
      {9, 4, 0, 1},  {10, 0, 1, 1}, {23, 0, 0, 7}, {30, 0, 0, 8}, {31, 1, 0, 8}, {32, 1, 0, 8},
      {11, 0, 0, 1}, {11, 0, 1, 7}, {11, 1, 0, 3}, {12, 2, 0, 4}, {13, 3, 0, 5}, {2, 4, 0, 6},
      {2, 5, 0, 2},  {2, 6, 0, 2},  {2, 7, 0, 0},  {2, -1, 0, 0},
  };
  for (const ActionCase& c : actions) {
    std::unique_ptr<tagCLIENT_CREDIT_ORDERS_LIST_RSP> reply(
        credit_test::ListReply({{"A", c.status, 0, "", c.action_type}}));
    // Set on the raw reply before the list is filled, since the rows are built from it at that
    // point.
    reply->Items[0].TriggerOrder = c.trigger;
    CAECreditOrderList list;
    list.SetByPendingList(reply.get());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->GetCreditOrderAction(), c.action) << c.status << " " << c.action_type;
  }
  struct StatusCase {
    // A pending status outranks the action type: 13 with type 11 is still 3, while 2 with type 11
    // is 0. The values 14, 29 and 36 are not pending, so there the type decides, and a type
    // without a meaning of its own gives -1.
    int status;
    int action_type;
    int credit;
  } const statuses[] = {
      {9, 0, 3}, {13, 11, 3}, {23, 0, 3}, {30, 0, 3}, {35, 0, 3},  {14, 0, -1}, {2, 5, 6},
      {2, 6, 6}, {2, 11, 0},  {2, 12, 1}, {2, 0, -1}, {29, 0, -1}, {36, 12, 1},
  };
  for (const StatusCase& c : statuses) {
    std::unique_ptr<tagCLIENT_CREDIT_ORDERS_LIST_RSP> reply(
        credit_test::ListReply({{"A", c.status, 0, "", c.action_type}}));
    CAECreditOrderList list;
    list.SetByPendingList(reply.get());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->GetCreditStatus(), c.credit) << c.status << " " << c.action_type;
  }
  // The history's rows: the action from the action type alone, the status from the list's
  // credit status.
  struct HistoryCase {
    // Has no say in the history: status 9 with credit status 1 gives 0, where a pending row would
    // give 3.
    int status;
    int action_type;
    // 1 becomes 0, 2 becomes 1, and 3 and 4 both become 6. Values outside 1 to 4, here 0 and 5,
    // become -1.
    int credit_status;
    int action;
    int credit;
  } const history[] = {{9, 2, 1, 4, 0}, {23, 0, 2, 1, 1}, {30, 5, 3, 2, 6},
                       {2, 1, 4, 3, 6}, {2, 0, 0, 1, -1}, {2, 0, 5, 1, -1}};
  for (const HistoryCase& c : history) {
    std::unique_ptr<tagCLIENT_CREDIT_ORDERS_LIST_RSP> reply(
        credit_test::ListReply({{"A", c.status, 0, "", c.action_type, "", "ZZCR1", c.credit_status}}));
    CAECreditOrderList list;
    list.SetByHistoryList(reply.get());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->GetCreditOrderAction(), c.action) << c.credit_status;
    EXPECT_EQ(list[0]->GetCreditStatus(), c.credit) << c.credit_status;
    const Row copy = list[0]->Clone();
    // The cast gives null when the object is not a history row, so the clone reads its action and
    // status by the pending rules.
    EXPECT_EQ(dynamic_cast<const CAECreditOrderHistoryItem*>(copy.get()), nullptr) << "a clone is a pending row";
  }
}

// The language of the texts for the test's scope, English after.
class ScopedLanguage {
 public:
  explicit ScopedLanguage(int language) { Switch(language); }
  ~ScopedLanguage() { Switch(0); }

 private:
  // Both are switched together so that the configured language and the loaded texts agree.
  static void Switch(int language) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
  }
};

// The same rows are read in two languages without being rebuilt, so the texts have to be looked up
// at each call and not stored in the row.
TEST(CreditOrderRowsTest, TextsOfActionsAndStatusesComeFromTheLanguageLibrary) {
  ScopedLanguage english(0);
  CAECreditOrderList list;
  std::unique_ptr<tagCLIENT_CREDIT_ORDERS_LIST_RSP> reply(
      credit_test::ListReply({{"A", 2, 0, "", 2}, {"B", 2, 0, "", 9}}));
  credit_test::ScopedLimits limits(500000, 200);
  list.SetByPendingList(reply.get());
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->GetActionText(), CString(u"Amend Price"));
  EXPECT_EQ(list[0]->GetCreditStatusText(), CString(u"Unknown"));
  EXPECT_EQ(list[1]->GetActionText(), CString()) << "no text for action 0";
  EXPECT_EQ(list[1]->MarkHandling(), 0) << "not pending";
  // Destroyed before `english`; both destructors switch to language 0, so the order does no harm.
  ScopedLanguage chinese(2);
  EXPECT_EQ(list[0]->GetActionText(), CString(u"更改价格"));
  EXPECT_EQ(list[0]->GetCreditStatusText(), CString(u"未知"));
}

// MarkHandling gives 1 only for a pending row that is not yet marked, and UnmarkHandling gives 1
// only for a marked one. The 0 on a second call lets a caller notice that a decision is already
// under way.
TEST(CreditOrderRowsTest, ARowBeingDecidedIsProcessingUntilItsPushOrItsFailure) {
  ScopedLanguage english(0);
  credit_test::ScopedLimits limits(500000, 200);
  auto list = PendingList({{"A", 9, 100}});
  const Row row = (*list)[0];
  EXPECT_EQ(row->GetCreditStatus(), CAECreditOrderItem::kCreditPending);
  EXPECT_EQ(row->MarkHandling(), 1);
  EXPECT_EQ(row->GetCreditStatus(), CAECreditOrderItem::kCreditProcessing);
  EXPECT_EQ(row->GetCreditStatusText(), CString(u"Processing"));
  EXPECT_EQ(row->MarkHandling(), 0) << "already being decided";
  EXPECT_EQ(row->UnmarkHandling(), 1);
  EXPECT_EQ(row->GetOrderStatus(), 9);
  EXPECT_EQ(row->UnmarkHandling(), 0);

  // The decision's push: approved, the order working again.
  tagCREDIT_ORDER_PUSH_RSP push;
  Put(push.OrderNo, "a");
  Put(push.AccountID, "b1");
  Put(push.AppRejBy, "AE01");
  Put(push.AppRejDateTime, "20240315100000");
  Put(push.ErrDesc, "CID:3,C:-5000,L:0,M:10000");
  push.Status = 1;
  push.ActionType = 11;
  push.CreditSeqNo = 8;
  auto pushed = boost::make_shared<CAECreditOrderItem>();
  pushed->SetByCreditOrderPush(&push);
  EXPECT_EQ(pushed->GetOrderNo(), CString(u"A"));
  // Marked again so that the update is tried on a row in processing, the state a row is in when
  // its decision's push arrives.
  EXPECT_EQ(row->MarkHandling(), 1);
  row->UpdateByCreditOrderPush(pushed);
  EXPECT_EQ(row->GetCreditStatus(), CAECreditOrderItem::kCreditApproved);
  EXPECT_EQ(row->GetAppRejBy(), CString(u"AE01"));
  EXPECT_EQ(row->GetCreditSeqNo(), 8);
  EXPECT_EQ(row->GetAppRejDateTime().GetHour(), 10);
  // Status 1 is not a held one, so the saved status stays 9 and the action is still that of a new
  // order, although the push has action type 11.
  EXPECT_EQ(row->GetCreditOrderAction(), 1) << "the saved status stays that of the held order";
  // The push sets no price, and the row keeps the one it had.
  EXPECT_EQ(row->GetPriceText(), CString(u"100.50"));
  EXPECT_EQ(row->GetMarginText(), CString(u"5000.00"));

  // A held amendment of the same order takes its from/to texts.
  tagCREDIT_ORDER_PUSH_RSP amend;
  // 11 is a held status, so this time the saved status is replaced and the action follows from
  // action type 1. The record has no order number and the update still goes through: matching rows
  // to pushes is left to the caller.
  amend.Status = 11;
  amend.ActionType = 1;
  amend.FromQty = 10;
  amend.ToQty = 20;
  auto held = boost::make_shared<CAECreditOrderItem>();
  held->SetByCreditOrderPush(&amend);
  row->UpdateByCreditOrderPush(held);
  EXPECT_EQ(row->GetSavedOrderStatus(), 11);
  EXPECT_EQ(row->GetCreditOrderAction(), CAECreditOrderItem::kActionAmendQty);
  EXPECT_EQ(row->GetFromQtyText(), CString(u"10"));
  EXPECT_EQ(row->GetToQtyText(), CString(u"20"));
  EXPECT_EQ(row->GetPriceText(), CString());
  EXPECT_EQ(row->GetMarginText(), CString(u"5000.00")) << "an empty margin text keeps the row's";
}

TEST(CreditOrderRowsTest, FieldsOfAPushAndOfAListItem) {
  tagCREDIT_ORDER_PUSH_RSP push;
  push.OI = 1;
  push.Qty = 5;
  Put(push.InputDate, "not a date");
  Put(push.AccountName, "");
  CAECreditOrderItem row;
  EXPECT_EQ(row.GetInputDateTime().GetStatus(), COleDateTime::valid) << "a fresh row's dates are valid";
  row.SetByCreditOrderPush(&push);
  // A null record leaves the row as it was; the checks below still find the values of the first
  // push.
  row.SetByCreditOrderPush(nullptr);
  EXPECT_EQ(row.GetPriceText(), CString(u"AO"));
  EXPECT_EQ(row.GetQtyText(), CString(u"5"));
  EXPECT_EQ(row.GetInputDateTimeText(), CString()) << "a date that does not parse shows nothing";
  EXPECT_EQ(row.GetMarginAccountType(), -1);
  const struct {
    const char* type;
    int margin;
  } types[] = {{"FIO", 0}, {"eo", 1}, {"GfIo", 2}, {"", -1}, {"XX", -1}};
  for (const auto& t : types) {
    // The same row is used throughout, so the empty type after GfIo also shows that an unknown
    // type resets the value to -1 and does not keep the 2. Letter case does not matter.
    row.SetAccountType(t.type);
    EXPECT_EQ(row.GetMarginAccountType(), t.margin) << t.type;
  }
  credit_test::ScopedLimits limits(500000, 200);
  auto list = PendingList({{"A", 9, 0}});
  EXPECT_EQ((*list)[0]->GetAccountName(), CString(u"Client B1"));
  EXPECT_EQ((*list)[0]->GetRequestBy(), CString(u"TRADER02"));
  // The expected text comes from the configuration's own formatter, so the test checks the parsed
  // date and time without fixing a display format.
  EXPECT_EQ((*list)[0]->GetInputDateTimeText(),
            CConfigData::GetInstance()->GetDateTimeStr(COleDateTime(2024, 3, 15, 9, 30, 5)));
}

}  // namespace
