// The client information tab's tests share: the tab hosted on a real account document whose
// trade API keeps the requests it is given, and the replies built as the server gives them.

#ifndef TORVI_ACCOUNT_TESTS_CLIENT_INFO_VIEW_FIXTURE_H_
#define TORVI_ACCOUNT_TESTS_CLIENT_INFO_VIEW_FIXTURE_H_

#include <set>
#include <string>
#include <vector>

#include "account/client_info/client_info_view.h"
#include "document_fixture.h"

namespace account_testing {

// One market's row of ACCOUNT_INFORMATION_LIST.
struct InfoItem {
  std::string type = "FIO";
  int control = 1;
  int status = 1;
  double margin = 1500000;
  double credit = 200000;
  std::string currency = "HKD";
};

// The lower lists' replies as the server gives them.
struct ClientItem {
  std::string id;
  std::string name;
  std::string birthday;
};
struct ChannelItem {
  int service_type;
  int fail_count;
  int status;
};
CApiDataAssClient* MakeClients(const std::vector<ClientItem>& clients);
CApiDataContactInfo* MakeContacts(const std::vector<std::string>& attendees);
CApiDataAccountBankList* MakeBanks(int count);
CApiDataBankList* MakeBankDirectory(const std::vector<std::string>& names);
CApiDataLoginChannel* MakeChannels(const std::vector<ChannelItem>& channels);
// The account's commission class of each channel, from channel 0 on.
CApiDataAccountCommissionclass* MakeAccountCommissions(const std::vector<std::string>& classes);

class ClientInfoViewTest : public DocumentTest {
 protected:
  ClientInfoViewTest();
  ~ClientInfoViewTest() override;

  // Rights granted to the signed-on user.
  void Grant(std::set<int> rights);
  // The account type reply for `markets`, then the information reply of each one that is
  // asked for, in the order given.
  void LoadMarkets(const std::vector<InfoItem>& items);
  void AnswerTypes(const std::vector<std::string>& markets, long code = -1);
  void AnswerInfo(const std::vector<InfoItem>& items, long tag);
  CString Cell(UINT list, int row, int column) { return view_->GetCellText(list, row, column); }
  CString Label(UINT control) { return view_->GetLabelText(control); }
  CString Caption(UINT button);
  // The view's own requests run their closure as the request engine does.
  static void Run(const CClientInfoView::Closure& closure) {
    if (closure) closure();
  }

  CClientInfoView* view_ = nullptr;
  std::set<int> rights_;
};

}  // namespace account_testing

#endif  // TORVI_ACCOUNT_TESTS_CLIENT_INFO_VIEW_FIXTURE_H_
