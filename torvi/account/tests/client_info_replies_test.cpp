// The client information tab's replies as the document hands them on: each list to its
// delegate operation in a holder of its own, records as they are, updates by their result
// under the two error rules, the login channel delete and the service types.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "document_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/system_user_replies.h"

namespace account_testing {
namespace {

using Strings = std::vector<std::string>;
using Handle = CAccountDocument::Handle;
using Closure = CAccountDocument::Closure;
using Reply = std::function<void(CAccountDocument&, const Handle&, long, Closure*)>;

// A list reply with two items.
template <class Record>
Record* TwoItems() {
  // The raw pointer is handed on to Replied, which wraps it in a handle. The tests never delete it
  // themselves.
  auto* reply = new Record;
  reply->TotalItem = 2;
  reply->Items = new typename Record::_ItemDataStream[2];
  return reply;
}

// One list reply under test. The handles are made by functions and not stored ready-made, because
// the cases are built when the suite is instantiated, before a fixture exists, and each test then
// makes its own handle.
struct ListCase {
  const char* name;
  std::function<Handle()> answered;
  // Takes the error code, so that a test can check that the very same number comes out.
  std::function<Handle(int)> failed;
  Reply reply;
  // The exact line the recorder must hold after the reply has been handed on.
  std::string handed;
};

// Builds a case from a handle class, its record type, the document method that takes the reply and
// the delegate operation it must reach. For HandleBankList the expected line is "HandleBankList 7
// rows=2": 7 is the context the tests pass in, and 2 is the item count from TwoItems.
template <class HandleClass, class Record>
ListCase List(const char* name, void (CAccountDocument::*reply)(const Handle&, long, Closure*), const char* operation) {
  return {name, [] { return Replied<HandleClass>(TwoItems<Record>()); },
          [](int error) { return Failed<HandleClass>(error); },
          [reply](CAccountDocument& document, const Handle& handle, long context, Closure* closure) {
            (document.*reply)(handle, context, closure);
          },
          std::string(operation) + " 7 rows=2"};
}

// Each entry pairs a handle class with the record type it carries. The two must belong together,
// since the document reads the record according to the handle class. A new list reply needs one
// entry here and is then covered by both list tests.
std::vector<ListCase> ListCases() {
  using D = CAccountDocument;
  return {
      List<CAPI_account_bank_listField, tagtagACCOUNT_BANK_LIST_RSP>("AccountBanks", &D::API_account_bank_list_RSP,
                                                                     "HandleAccountBankList"),
      List<CAPI_account_commission_listField, tagACCOUNT_COMMISSION_LIST_RSP>(
          "AccountCommissions", &D::API_account_commissionclass_list_RSP, "HandleAccountCommissionclassList"),
      List<CAPI_account_information_listField, tagACCOUNT_INFORMATION_LIST_RSP>(
          "AccountInformation", &D::API_account_information_list_RSP, "HandleAccountInformationList"),
      List<CAPI_account_login_channelField, tagACCOUNT_LOGIN_CHANNEL_LIST_RSP>(
          "LoginChannels", &D::API_account_login_channel_RSP, "HandleAccountLoginChannel"),
      List<CAPI_account_type_listField, tagACCOUNT_TYPE_LIST_RSP>("AccountTypes", &D::API_account_type_list_RSP,
                                                                  "HandleAccountTypeList"),
      List<CAPI_account_associated_client_listField, tagACCOUNT_ASSOCIATED_CLIENT_LIST_RSP>(
          "AssociatedClients", &D::API_associated_client_list_RSP, "HandleAssociatedClientList"),
      List<CAPI_bank_listField, tagtagBANK_LIST_RSP>("Banks", &D::API_bank_list_RSP, "HandleBankList"),
      List<CAPI_clients_listField, tagCLIENTS_LIST_RSP>("Clients", &D::API_clients_list_RSP, "HandleClientsList"),
      List<CAPI_commissionclass_listField, tagCOMMISSINOCLASS_LIST_RSP>(
          "CommissionClasses", &D::API_commissionclass_list_RSP, "HandleCommissionclassList"),
      List<CAPI_account_contact_listField, tagACCOUNT_CONTACT_LIST_RSP>("Contacts", &D::API_contact_list_RSP,
                                                                        "HandleContactList"),
      List<CAPI_handling_ae_listField, tagHANDLING_AE_LIST_RSP>("HandlingAes", &D::API_handling_ae_list_RSP,
                                                                "HandleHandlingAEList"),
      List<CAPI_marginclass_listField, tagMARGINCLASS_LIST_RSP>("MarginClasses", &D::API_marginclass_list_RSP,
                                                                "HandleMarginclassList"),
  };
}

// Starts with no tab attached. Tests that need one call Attach themselves, so that behaviour with
// and without the tab can be checked in the same test.
class ClientInfoReplyTest : public DocumentTest {
 protected:
  // Makes the recorder both the delegate and the view. Some tests later clear the delegate alone,
  // which is enough for the document to treat the tab as gone.
  void Attach() {
    document().SetClientInfoViewDelegPtr(&recorder_);
    document().SetClientInfoViewPtr(&recorder_);
  }
  // Runs the reply as the delivery does: a throw is the error shown, a closure runs after.
  int Run(const std::function<void(Closure*)>& reply) {
    // Stays empty unless the reply fills it, so it has to be tested before the call.
    Closure closure;
    const int error = ThrownError([&] { reply(&closure); });
    // Runs whether or not the reply threw. An error can therefore be returned while the tab is
    // still told about it, as the update tests expect. The closure is called outside ThrownError,
    // so a throw from it would not be counted as the reply's error.
    if (closure) closure();
    return error;
  }

  // Keeps each call as a line of text in order, and also the last service types and login channels
  // it was given.
  ClientInfoRecorder recorder_;
};

class ClientInfoListTest : public ClientInfoReplyTest, public ::testing::WithParamInterface<ListCase> {};

// Uses one handle for both runs: the first, without a tab, must neither record anything nor use up
// the reply, because the second has to deliver the same two rows.
TEST_P(ClientInfoListTest, TheRowsGoToTheirOperationWithTheContextOnceTheTabIsAttached) {
  const ListCase& c = GetParam();
  Handle handle = c.answered();
  EXPECT_EQ(0, Run([&](Closure* closure) { c.reply(document(), handle, 7, closure); }));
  EXPECT_TRUE(recorder_.calls.empty()) << "no tab, nothing handed on";
  Attach();
  EXPECT_EQ(0, Run([&](Closure* closure) { c.reply(document(), handle, 7, closure); }));
  // Comparing the whole list of calls also rules out a second or an extra operation.
  EXPECT_EQ(Strings{c.handed}, recorder_.calls);
}

TEST_P(ClientInfoListTest, AnErrorIsShownAndNothingHandedOn) {
  const ListCase& c = GetParam();
  Attach();
  // The error comes back from Run as the number the handle carried, and unlike the updates the tab
  // is not told of a failure.
  EXPECT_EQ(8003, Run([&](Closure* closure) { c.reply(document(), c.failed(8003), 7, closure); }));
  EXPECT_TRUE(recorder_.calls.empty());
  // Another handle class is passed over.
  Run([&](Closure* closure) { c.reply(document(), Failed<CAPI_service_type_list>(8003), 7, closure); });
  // This holds for all the cases, since CAPI_service_type_list is not the handle class of any
  // entry in ListCases.
  EXPECT_TRUE(recorder_.calls.empty());
}

// The case name becomes part of the test name, so it must be unique within the suite and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Lists, ClientInfoListTest, ::testing::ValuesIn(ListCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClientInfoReplyTest, TheClockGoesToItsOperationWithoutAContext) {
  Attach();
  auto* reply = new tagSYSTEM_SETTING_REQUESTQUERY_RSP;
  // Needed for the clock to be used at all. With a count of 0 the year would come from the system
  // clock and the expected 2024 would not match.
  reply->TotalItem = 1;
  std::strcpy(reply->Clock, "20240105093000");
  // The handle is a temporary that is gone before Run calls the closure, so the closure itself
  // must keep whatever it needs from the reply.
  Run([&](Closure* closure) {
    document().API_system_setting_requestquery_RSP(Replied<CAPI_system_setting_requestqueryField>(reply), 3, closure);
  });
  // The context 3 passed in does not appear in the recorded call, because this operation does not
  // take one.
  EXPECT_EQ(Strings{"HandleSystemSettingRequestQuery year=2024"}, recorder_.calls);
}

// Four replies whose records reach the tab without being turned into rows. Each has its own
// account and context number, A1 with 1 up to A4 with 4, so a reply sent to the wrong operation or
// with the wrong context shows up in the recorded lines.
TEST_F(ClientInfoReplyTest, RecordsAreHandedOnAsTheyAre) {
  Attach();
  auto* notices = new tag_CLIENT_NOTICE_LIST_RSP;
  std::strcpy(notices->AccountID, "A1");
  auto* notice_settings = new tag_ACCOUNT_NOTICESETTING_LIST_RSP;
  std::strcpy(notice_settings->AccountID, "A2");
  auto* settings = new tag_ACCOUNT_SETTING_LIST_RSP;
  std::strcpy(settings->AccountID, "A3");
  auto* extension = new AccountExtListRsp;
  std::strcpy(extension->AccountID, "A4");
  // The handles are named variables that last to the end of the test, so the records are still
  // there when the closures run.
  auto notices_handle = Replied<CAPI_client_notice_list>(notices);
  auto notice_settings_handle = Replied<CAPI_account_noticesetting_list>(notice_settings);
  auto settings_handle = Replied<CAPI_account_setting_list>(settings);
  auto extension_handle = Replied<CAPI_AccountExtListField>(extension);
  Run([&](Closure* closure) { document().API_client_notice_list_RSP(notices_handle, 1, closure); });
  Run([&](Closure* closure) { document().API_account_noticesetting_list_RSP(notice_settings_handle, 2, closure); });
  Run([&](Closure* closure) { document().API_account_setting_list_RSP(settings_handle, 3, closure); });
  Run([&](Closure* closure) { document().API_account_clientPlm_RSP(extension_handle, 4, closure); });
  // The extra parentheses are needed because the macro would otherwise split its arguments at the
  // commas inside the braces.
  EXPECT_EQ((Strings{"HandleClientNoticeList 1 A1", "HandleAccountNoticeSettingList 2 A2",
                     "HandleAccountSettingList 3 A3", "HandleAccountExtList 4 A4"}),
            recorder_.calls);
  // Their errors are shown even without the tab.
  document().SetClientInfoViewDelegPtr(nullptr);
  // Differs from the updates in UpdateCases, which drop an error when there is no tab.
  EXPECT_EQ(8003, Run([&](Closure* closure) {
              document().API_client_notice_list_RSP(Failed<CAPI_client_notice_list>(8003), 1, closure);
            }));
}

// One update reply under test. Whatever the error rule, a failure is reported to the tab as result
// 0; the rules differ only in whether the error is thrown as well.
struct UpdateCase {
  const char* name;
  // Puts the given result into the record, in whichever field that record type uses for it.
  std::function<Handle(int result)> answered;
  std::function<Handle()> failed;
  std::function<void(CAccountDocument&, const Handle&, Closure*)> reply;
  const char* operation;
  // True if a failure is thrown as an error in addition to the tab's result 0, false if the tab's
  // result 0 is all that is seen of it.
  bool error_shown;
};

// Builds a case like List does, with a setter to hide that some records carry their outcome in
// Result and others in UpdateFlag. The context is fixed at 5 in the reply function, which is why
// the expected lines read "5 result=1" and "5 result=0".
template <class HandleClass, class Record>
UpdateCase Update(const char* name, void (CAccountDocument::*reply)(const Handle&, long, Closure*),
                  const char* operation, bool error_shown, void (*set)(Record&, int)) {
  return {name,
          [set](int result) {
            // Made anew on each call, because every handle takes over a record of its own.
            auto* record = new Record;
            set(*record, result);
            return Replied<HandleClass>(record);
          },
          [] { return Failed<HandleClass>(8003); },
          [reply](CAccountDocument& document, const Handle& handle, Closure* closure) {
            (document.*reply)(handle, 5, closure);
          },
          operation,
          error_shown};
}

// Passed by address without template arguments. The compiler picks the record type from the
// parameter type of Update, where Record is given explicitly.
template <class Record>
void SetResult(Record& record, int result) {
  record.Result = result;
}
template <class Record>
void SetFlag(Record& record, int result) {
  record.UpdateFlag = result;
}

// The associated client update is the one entry with error_shown false. A setter must match its
// record: SetFlag for records with an UpdateFlag, SetResult for those with a Result. A lambda
// works as well if it captures nothing, since it then converts to the plain function pointer that
// Update takes.
std::vector<UpdateCase> UpdateCases() {
  using D = CAccountDocument;
  return {
      Update<CAPI_account_associated_client_deleteField, tagACCOUNT_ASSOCIATED_CLIENT_DELETE_RSP>(
          "AssociatedClientDelete", &D::API_account_associated_client_delete_RSP, "HandleAccountAssociatedClientDelete",
          true, &SetResult),
      Update<CAPI_account_associated_client_updateField, tagACCOUNT_ASSOCIATED_CLIENT_UPDATE_RSP>(
          "AssociatedClientUpdate", &D::API_account_associated_client_update_RSP, "HandleAccountAssociatedClientUpdate",
          false, &SetFlag),
      Update<CAPI_account_bank_deleteField, tagACCOUNT_BANK_DELETE_RSP>("BankDelete", &D::API_account_bank_delete_RSP,
                                                                        "HandleAccountBankDelete", true, &SetResult),
      Update<CAPI_account_bank_insertField, tagACCOUNT_BANK_INSERT_RSP>("BankInsert", &D::API_account_bank_insert_RSP,
                                                                        "HandleAccountBankInsert", true, &SetResult),
      Update<CAPI_account_commission_updateField, tagACCOUNT_COMMISSION_UPDATE_RSP>(
          "CommissionUpdate", &D::API_account_commissionclass_update_RSP, "HandleAccountCommissionclassUpdate", true,
          &SetFlag),
      Update<CAPI_account_contact_updateField, tagACCOUNT_CONTACT_UPDATE_RSP>(
          "ContactUpdate", &D::API_account_contact_update_RSP, "HandleAccountContactUpdate", true, &SetFlag),
      Update<CAPI_account_information_updateField, tagACCOUNT_INFORMATION_UPDATE_RSP>(
          "InformationUpdate", &D::API_account_information_update_RSP, "HandleAccountInformationUpdate", true,
          [](tagACCOUNT_INFORMATION_UPDATE_RSP& record, int result) { record.UpdateFlag = result; }),
  };
}

class ClientInfoUpdateTest : public ClientInfoReplyTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(ClientInfoUpdateTest, TheTabHearsTheResultAndZeroForAnError) {
  const UpdateCase& c = GetParam();
  Attach();
  EXPECT_EQ(0, Run([&](Closure* closure) { c.reply(document(), c.answered(1), closure); }));
  // A failure leaves result=0 with the tab under both rules. Only the thrown error differs, 8003
  // or nothing.
  EXPECT_EQ(c.error_shown ? 8003 : 0, Run([&](Closure* closure) { c.reply(document(), c.failed(), closure); }));
  EXPECT_EQ((Strings{std::string(c.operation) + " 5 result=1", std::string(c.operation) + " 5 result=0"}),
            recorder_.calls);
}

TEST_P(ClientInfoUpdateTest, WithoutTheTabAnErrorIsDroppedUnshown) {
  const UpdateCase& c = GetParam();
  // Applies to the entries with error_shown true as well: without the tab even they return 0.
  EXPECT_EQ(0, Run([&](Closure* closure) { c.reply(document(), c.failed(), closure); }));
  EXPECT_TRUE(recorder_.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Updates, ClientInfoUpdateTest, ::testing::ValuesIn(UpdateCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// This reply method takes no context. The tab gets the record's Reference in its place, so that it
// can match the answer to its own request.
TEST_F(ClientInfoReplyTest, TheAssociatedClientInsertTellsItsReplyByItsReference) {
  Attach();
  auto* record = new tagACCOUNT_ASSOCIATED_CLIENT_INSERT_RSP;
  record->Reference = 41;
  record->Result = 1;
  Run([&](Closure* closure) {
    document().API_account_associated_client_insert_RSP(Replied<CAPI_account_associated_client_insertField>(record),
                                                        closure);
  });
  // A failed handle has no record to read the reference from, so it carries 42 itself, and the tab
  // still learns which insert failed.
  EXPECT_EQ(8003, Run([&](Closure* closure) {
              document().API_account_associated_client_insert_RSP(
                  Failed<CAPI_account_associated_client_insertField>(8003, 42), closure);
            }));
  EXPECT_EQ(
      (Strings{"HandleAccountAssociatedClientInsert 41 result=1", "HandleAccountAssociatedClientInsert 42 result=0"}),
      recorder_.calls);
}

TEST_F(ClientInfoReplyTest, TheNoticeAndSettingUpdatesShowErrorsOnlyWithTheTabAndTheFailCountResetAlways) {
  // Adds up three errors of 1, 10 and 100, so that the sum tells which of them were shown: 0 means
  // none, 111 all three, and 101 would mean that the setting update was missing.
  const auto updates = [&] {
    return Run([&](Closure* closure) {
             document().API_account_noticesetting_update_RSP(Failed<CAPI_account_noticesetting_update>(1), 0, closure);
           }) +
           Run([&](Closure* closure) {
             document().API_account_setting_update_RSP(Failed<CAPI_account_setting_update>(10), 0, closure);
           }) +
           Run([&](Closure* closure) {
             document().API_client_notice_update_RSP(Failed<CAPI_client_notice_update>(100), 0, closure);
           });
  };
  EXPECT_EQ(0, updates());
  Attach();
  EXPECT_EQ(111, updates());
  document().SetClientInfoViewDelegPtr(nullptr);
  // The delegate has been cleared again, and the error must still come through. The fail count
  // reset does not depend on the tab.
  EXPECT_EQ(9, Run([&](Closure* closure) {
              document().API_reset_userlogon_failcount_RSP(Failed<CAPI_reset_userlogon_failcountField>(9), closure);
            }));
  // The client status update shows no error here, although its handle carries 9.
  EXPECT_EQ(0, Run([&](Closure* closure) {
              document().API_client_status_update_RSP(Failed<CAPI_client_status_updateField>(9), 0, closure);
            }));
  // None of these failures, with or without the tab, is handed on as an operation.
  EXPECT_TRUE(recorder_.calls.empty());
}

TEST_F(ClientInfoReplyTest, ADeletedLoginChannelHasTheTabAskForTheListAgain) {
  Attach();
  // Replies with result 0 and then 1 must leave a single request, so an answer alone is not enough
  // to have the list asked for again.
  for (int result : {0, 1}) {
    auto* record = new tagACCOUNT_LOGIN_CHANNEL_DELETE_RSP;
    record->Result = result;
    Run([&](Closure* closure) {
      document().API_account_login_channel_delete_RSP(Replied<CAPI_account_login_channel_deleteField>(record), closure);
    });
  }
  EXPECT_EQ(Strings{"RequestLoginChannelList"}, recorder_.calls);
}

TEST_F(ClientInfoReplyTest, ServiceTypesAddUpByTheirLeadingNumberAndReachTheCacheAndTheTab) {
  Attach();
  // Sends one reply with the given types. Calling it twice shows that the document adds to its map
  // and does not start afresh with each reply.
  const auto answer = [&](std::vector<std::pair<const char*, const char16_t*>> items) {
    auto* reply = new ServiceTypeListRsp;
    reply->TotalItem = static_cast<int>(items.size());
    reply->Items = new ServiceTypeListRsp::_ItemDataStream[items.size()];
    for (std::size_t i = 0; i < items.size(); ++i) {
      std::strcpy(reply->Items[i].ServiceType, items[i].first);
      // The length is passed without the terminator, so the text ends properly only because the
      // rest of EDesc is zero.
      std::char_traits<char16_t>::copy(reply->Items[i].EDesc, items[i].second,
                                       std::char_traits<char16_t>::length(items[i].second));
    }
    Run([&](Closure* closure) {
      document().API_service_type_list(Replied<CAPI_service_type_list>(reply), 8, closure);
    });
  };
  // The key is the number at the start of the text: "3" and "3 web" both give 3, and "x", which
  // has no number, gives 0. Three items therefore leave two entries, and the later "Browser"
  // replaces "Web".
  answer({{"3", u"Web"}, {"3 web", u"Browser"}, {"x", u"None"}});
  answer({{"12", u"Kiosk"}});
  const auto& types = document().GetServiceTypeMap();
  // Checked with ASSERT so that the test stops here if key 3 is missing, before at(3) would throw.
  // The keys are expected in ascending order, as the map is iterated.
  ASSERT_EQ((std::vector<int>{0, 3, 12}), [&] {
    std::vector<int> keys;
    for (const auto& entry : types) keys.push_back(entry.first);
    return keys;
  }());
  // Turned into strings so that the texts are compared and not the addresses of the arrays.
  EXPECT_EQ(std::u16string(u"Browser"), std::u16string(types.at(3).EDesc)) << "the second overwrites the first";
  EXPECT_EQ((Strings{"HandleServiceTypeList 8 types=2", "HandleServiceTypeList 8 types=3"}), recorder_.calls)
      << "a copy of the whole map each time";
  // The recorder's copy holds 0, 3 and 12, the entries of both replies and not just the last one.
  EXPECT_EQ(3u, recorder_.service_types.size());
  // The same names must also reach the shared CCommData instance, asked here for type 3 in
  // language 0.
  EXPECT_EQ(CString(u"Browser"),
            CCommData::GetInstance()->GetServiceTypeText(static_cast<korvane_common::ServiceTypeType>(3), 0));
}

TEST_F(ClientInfoReplyTest, LoginChannelsAreNamedFromTheServiceTypes) {
  Attach();
  auto* types = new ServiceTypeListRsp;
  types->TotalItem = 1;
  types->Items = new ServiceTypeListRsp::_ItemDataStream[1];
  std::strcpy(types->Items[0].ServiceType, "3");
  std::char_traits<char16_t>::copy(types->Items[0].EDesc, u"Browser", 7);
  // Has to come before the channels: their names are looked up in the map the document holds when
  // the channel reply arrives.
  Run([&](Closure* closure) { document().API_service_type_list(Replied<CAPI_service_type_list>(types), 0, closure); });
  auto* channels = TwoItems<tagACCOUNT_LOGIN_CHANNEL_LIST_RSP>();
  channels->Items[0].ServiceType = 3;
  // Type 4 is not in the map, so this row must stay without a name.
  channels->Items[1].ServiceType = 4;
  Run([&](Closure* closure) {
    document().API_account_login_channel_RSP(Replied<CAPI_account_login_channelField>(channels), 2, closure);
  });
  // Stops the test if no channels were handed on, since the next lines dereference the pointer.
  ASSERT_NE(nullptr, recorder_.login_channels);
  EXPECT_EQ(CString(u"Browser"), (*recorder_.login_channels)[0].ServiceTypeText);
  EXPECT_TRUE((*recorder_.login_channels)[1].ServiceTypeText.IsEmpty());
}

TEST_F(ClientInfoReplyTest, ACustomerSettingChangeRewritesTheTabsDates) {
  // Called once before the tab is attached, which must be harmless and leave no call. The single
  // recorded line comes from the second call.
  document().OnCustomerSettingChange();
  Attach();
  document().OnCustomerSettingChange();
  EXPECT_EQ(Strings{"ReformatDateTimes"}, recorder_.calls);
}

TEST_F(ClientInfoReplyTest, AFailCountResetRunsItsFollowUpOnSuccess) {
  int followed = 0;
  auto* record = new tagRESET_USERLOGON_FAILCOUNT_RSP;
  record->Result = 1;
  Run([&](Closure* closure) {
    // Takes the follow-up as a function argument, so the counter shows exactly how often it was
    // run.
    document().HandleUserLogonFailCountRSP(
        Replied<CAPI_reset_userlogon_failcountField>(record), [&] { ++followed; }, closure);
  });
  EXPECT_EQ(1, followed);
  EXPECT_EQ(8003, Run([&](Closure* closure) {
              document().HandleUserLogonFailCountRSP(
                  Failed<CAPI_reset_userlogon_failcountField>(8003), [&] { ++followed; }, closure);
            }));
  // Still 1: after an error the follow-up is not run, and the error itself is shown.
  EXPECT_EQ(1, followed);
}

TEST_F(ClientInfoReplyTest, TheAccountInformationTellsWhetherTheAccountHasStrategies) {
  auto* reply = TwoItems<tagACCOUNT_INFORMATION_LIST_RSP>();
  // Only the second item has a strategy type, so the document has to look beyond the first row to
  // find it.
  reply->Items[1].StrategyType = 1;
  Run([&](Closure* closure) {
    document().HandleClientAccountInformationList(Replied<CAPI_account_information_listField>(reply), closure);
  });
  EXPECT_EQ(1u, document().GetStrategyType());
  // Takes no arguments. The account and its type in the request below come from the document
  // itself.
  document().ReqAccountInformationList();
  EXPECT_EQ(1, Sent({"<ACCOUNT_INFORMATION_LIST", "AccountID=\"A1\"", "AccountType=\"GFIO\""}));
}

}  // namespace
}  // namespace account_testing
