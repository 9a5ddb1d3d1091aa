#include "client_info_view_fixture.h"

#include <cstring>

#include "account/client_info/date_time_static.h"
#include "testsupport/record_text_for_testing.h"

namespace account_testing {

ClientInfoViewTest::ClientInfoViewTest() {
  UseLanguage(0);
  view_ = host_.Add(new CClientInfoView);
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
  for (std::size_t i = 0; i < items.size() && i < tags.size(); ++i) AnswerInfo({items[i]}, tags[i]);
  DocumentHost::Pump();
}

}  // namespace account_testing
