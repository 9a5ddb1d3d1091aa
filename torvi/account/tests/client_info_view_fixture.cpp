/*
 * Hosts a CClientInfoView in a document frame, brings it up as a sized, visible window and feeds
 * it server replies built in memory. The constructor installs a rights check that reads rights_,
 * and Grant changes that set and has the view apply it. LoadMarkets plays the server's two steps:
 * one type reply for the markets, then an information reply for each pending request it has an
 * item for. The Make functions only build a reply and leave it to the test to hand it to the
 * matching handler of the view.
 */
#include "client_info_view_fixture.h"

#include <cstring>

#include "account/client_info/date_time_static.h"
#include "testsupport/record_text_for_testing.h"

namespace account_testing {

ClientInfoViewTest::ClientInfoViewTest() {
  UseLanguage(0);
  view_ = host_.Add(new CClientInfoView);
  // The check looks into rights_ on each call, so a later Grant works without installing it again.
  // It is set before OnInitialUpdate, so whatever rights that asks for already go through it.
  view_->SetRightTestForTesting([this](int right) { return rights_.count(right) != 0; });
  host_.frame().MoveWindow(0, 0, 1000, 620);
  host_.frame().ShowWindow(SW_SHOW);
  view_->MoveWindow(0, 0, 980, 580);
  view_->ShowWindow(SW_SHOW);
  DocumentHost::Pump();
  view_->OnInitialUpdate();
  DocumentHost::Pump();
}

ClientInfoViewTest::~ClientInfoViewTest() {
  UseLanguage(0);
  // The rights set the process-wide switches of the values edited in place.
  CEditStatic::s_bEditEnabled = 0;
  CComboStatic::s_bEditEnabled = 0;
  CDateTimeStatic::s_bEditEnabled = 0;
}

// Replaces the earlier rights instead of adding to them: after Grant({5}) and then Grant({6}) only
// 6 is left.
void ClientInfoViewTest::Grant(std::set<int> rights) {
  rights_ = std::move(rights);
  view_->ApplyRights();
}

CString ClientInfoViewTest::Caption(UINT button) {
  CString text;
  view_->GetStateButton(button).GetWindowText(text);
  return text;
}

void ClientInfoViewTest::AnswerTypes(const std::vector<std::string>& markets, long code) {
  tagACCOUNT_TYPE_LIST_RSP reply;
  reply.TotalItem = static_cast<int>(markets.size());
  reply.Items = new tagACCOUNT_TYPE_LIST_RSP::_ItemDataStream[markets.size()];
  for (std::size_t i = 0; i < markets.size(); ++i) {
    testsupport::PutText(reply.Items[i].AccountID, "A1");
    testsupport::PutText(reply.Items[i].AccountType, markets[i]);
    testsupport::PutText(reply.Items[i].OpenDate, "20200115");
  }
  view_->HandleAccountTypeList(new CApiDataAccountTypeList(&reply), code);
}

// The tag ties the reply to one information request; LoadMarkets takes it from the view's pending
// tags.
void ClientInfoViewTest::AnswerInfo(const std::vector<InfoItem>& items, long tag) {
  tagACCOUNT_INFORMATION_LIST_RSP reply;
  reply.TotalItem = static_cast<int>(items.size());
  reply.Items = new tagACCOUNT_INFORMATION_LIST_RSP::_ItemDataStream[items.size()];
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto& item = reply.Items[i];
    testsupport::PutText(item.AccountID, "A1");
    testsupport::PutText(item.AccountType, items[i].type);
    testsupport::PutText(item.AccountName, "CHAN TAI MAN");
    testsupport::PutText(item.Currency, items[i].currency);
    testsupport::PutText(item.MarginClassID, "M1");
    testsupport::PutText(item.ShortKey, "CTM");
    item.AccountNature = 1;
    item.AccountControl = items[i].control;
    item.Status = items[i].status;
    item.MaxMarginLimit = items[i].margin;
    item.CreditLimit = items[i].credit;
  }
  view_->HandleAccountInformationList(new CApiDataAccountInfo(&reply), tag);
}

void ClientInfoViewTest::LoadMarkets(const std::vector<InfoItem>& items) {
  std::vector<std::string> markets;
  for (const InfoItem& item : items) markets.push_back(item.type);
  AnswerTypes(markets);
  // The information requests' tags rise in the order of the markets.
  const std::vector<int> tags(view_->GetPendingInfoListTags().begin(), view_->GetPendingInfoListTags().end());
  // The tags were copied first because handling an answer may change the view's own container
  // while the loop runs. Item 0 answers the first tag, item 1 the next; if the view asked for
  // fewer than it was given, the extra items are never answered.
  for (std::size_t i = 0; i < items.size() && i < tags.size(); ++i) AnswerInfo({items[i]}, tags[i]);
  DocumentHost::Pump();
}

CApiDataAssClient* MakeClients(const std::vector<ClientItem>& clients) {
  tagACCOUNT_ASSOCIATED_CLIENT_LIST_RSP reply;
  reply.TotalItem = static_cast<int>(clients.size());
  reply.Items = new tagACCOUNT_ASSOCIATED_CLIENT_LIST_RSP::_ItemDataStream[clients.size()];
  for (std::size_t i = 0; i < clients.size(); ++i) {
    testsupport::PutText(reply.Items[i].ClientID, clients[i].id);
    testsupport::PutText(reply.Items[i].ClientName, clients[i].name);
    testsupport::PutText(reply.Items[i].Birthday, clients[i].birthday);
    testsupport::PutText(reply.Items[i].Nationality, "Hong Kong");
    testsupport::PutText(reply.Items[i].PassportID, "P" + clients[i].id);
    testsupport::PutText(reply.Items[i].CreateDate, "20200102");
  }
  return new CApiDataAssClient(&reply);
}

CApiDataContactInfo* MakeContacts(const std::vector<std::string>& attendees) {
  tagACCOUNT_CONTACT_LIST_RSP reply;
  reply.TotalItem = static_cast<int>(attendees.size());
  reply.Items = new tagACCOUNT_CONTACT_LIST_RSP::_ItemDataStream[attendees.size()];
  for (std::size_t i = 0; i < attendees.size(); ++i) {
    // SeqNo counts from 1 while the index starts at 0, and the mobile number ends in the same
    // count: the first attendee gets 1 and 91230001.
    reply.Items[i].SeqNo = static_cast<int>(i) + 1;
    // Characters are widened one by one, so a name must be plain ASCII, and it must fit the field
    // since std::copy checks no length.
    const std::u16string attendee(attendees[i].begin(), attendees[i].end());
    std::copy(attendee.begin(), attendee.end(), reply.Items[i].Attendee);
    testsupport::PutText(reply.Items[i].Email, attendees[i] + "@example.com");
    testsupport::PutText(reply.Items[i].MobileNo, "9123000" + std::to_string(i + 1));
  }
  return new CApiDataContactInfo(&reply);
}

CApiDataAccountBankList* MakeBanks(int count) {
  tagtagACCOUNT_BANK_LIST_RSP reply;
  reply.TotalItem = count;
  // With a count of 0 one unused element is still allocated, while TotalItem stays 0 and marks the
  // list as empty.
  reply.Items = new tagtagACCOUNT_BANK_LIST_RSP::_ItemDataStream[std::max(count, 1)];
  static const char* const kCurrencies[] = {"HKD", "USD", "CNY"};
  for (int i = 0; i < count; ++i) {
    testsupport::PutText(reply.Items[i].BankID, "00" + std::to_string(i + 1));
    testsupport::PutText(reply.Items[i].BankAccountID, "ACC-" + std::to_string(i + 1));
    // The currencies repeat after three: 001/ACC-1 is in HKD, 002/ACC-2 in USD, 003/ACC-3 in CNY
    // and 004/ACC-4 in HKD again. Tests name these values outright, so changing the pattern breaks
    // their expectations.
    testsupport::PutText(reply.Items[i].Currency, kCurrencies[i % 3]);
  }
  return new CApiDataAccountBankList(&reply);
}

// Fills in names only; a test that turns a name into an ID needs a directory with BankID set.
CApiDataBankList* MakeBankDirectory(const std::vector<std::string>& names) {
  tagtagBANK_LIST_RSP reply;
  reply.TotalItem = static_cast<int>(names.size());
  reply.Items = new tagtagBANK_LIST_RSP::_ItemDataStream[names.size()];
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::u16string name(names[i].begin(), names[i].end());
    std::copy(name.begin(), name.end(), reply.Items[i].BankName);
  }
  return new CApiDataBankList(&reply);
}

CApiDataLoginChannel* MakeChannels(const std::vector<ChannelItem>& channels) {
  tagACCOUNT_LOGIN_CHANNEL_LIST_RSP reply;
  reply.TotalItem = static_cast<int>(channels.size());
  reply.Items = new tagACCOUNT_LOGIN_CHANNEL_LIST_RSP::_ItemDataStream[std::max<std::size_t>(channels.size(), 1)];
  for (std::size_t i = 0; i < channels.size(); ++i) {
    testsupport::PutText(reply.Items[i].ClientID, "A1-C1");
    testsupport::PutText(reply.Items[i].CreateDateTime, "20200102093000");
    reply.Items[i].ServiceType = channels[i].service_type;
    reply.Items[i].FailCount = channels[i].fail_count;
    reply.Items[i].Status = channels[i].status;
  }
  return new CApiDataLoginChannel(&reply, {});
}

CApiDataAccountCommissionclass* MakeAccountCommissions(const std::vector<std::string>& classes) {
  tagACCOUNT_COMMISSION_LIST_RSP reply;
  reply.TotalItem = static_cast<int>(classes.size());
  reply.Items = new tagACCOUNT_COMMISSION_LIST_RSP::_ItemDataStream[std::max<std::size_t>(classes.size(), 1)];
  for (std::size_t i = 0; i < classes.size(); ++i) {
    // The position in classes is the channel number, so a class for channel 2 needs entries for 0
    // and 1 before it.
    reply.Items[i].Channel = static_cast<int>(i);
    testsupport::PutText(reply.Items[i].CommissionClassID, classes[i]);
  }
  return new CApiDataAccountCommissionclass(&reply);
}

}  // namespace account_testing
