// The client information tab's online state, as the server answers it: every login channel
// list asks CLIENT_ONLINE_QUERY, and the account is online while one of its channels is; an
// answer for another account is dropped.
#include <gtest/gtest.h>

#include <cstring>

#include "account/client_info/client_info_view.h"
#include "account_test_support.h"
#include "client_info_view_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/audit_bank_notice_replies.h"

namespace account_testing {
namespace {

using V = CClientInfoView;

// Plays the server's answer by calling the static reply handler with the view's own reference,
// with no message loop in between. The handler may leave a closure behind; it is run here, so its
// work is done before the caller looks at the labels. An empty list of actions gives a reply with
// a count of zero.
void AnswerOnline(V& view, const char* account, std::initializer_list<int> actions) {
  auto* reply = new tagCLIENT_ONLINE_QUERY_RSP;
  std::strcpy(reply->AccountID, account);
  reply->TotalItem = static_cast<int>(actions.size());
  reply->Items = new tagCLIENT_ONLINE_QUERY_RSP::_ItemDataStream[actions.size()];
  int i = 0;
  for (const int action : actions) {
    reply->Items[i].EServiceType = i + 1;
    // The index moves on in this second store, so both fields land in the same item.
    reply->Items[i++].Action = action;
  }
  V::Closure closure;
  V::OnClientOnlineQueryReply(view.GetSelf(), Replied<CAPI_client_online_query>(reply), &closure);
  if (closure) closure();
}

TEST_F(ClientInfoViewTest, TheAccountIsOnlineWhileAChannelIsAsTheServerAnswers) {
  Grant({5, 37});
  LoadMarkets({{.type = "FIO"}});
  const int asked = Sent({"<CLIENT_ONLINE_QUERY", "AccountID=\"A1\""});
  view_->HandleAccountLoginChannel(MakeChannels({{1, 2, 1}, {3, 0, 0}}), -1);
  EXPECT_EQ(asked + 1, Sent({"<CLIENT_ONLINE_QUERY", "AccountID=\"A1\""}));
  struct Case {
    const char* account;
    std::initializer_list<int> actions;
    const char16_t* label;
  };
  // The order matters: the answer for B1 has no channel online, yet the label must stay as the A1
  // answer before it left it.
  for (const Case& c : {Case{"A1", {2, 1}, u"ACCOUNT ONLINE"}, Case{"B1", {2, 2}, u"ACCOUNT ONLINE"},
                        Case{"A1", {2, 2}, u"ACCOUNT OFFLINE"}, Case{"A1", {1}, u"ACCOUNT ONLINE"},
                        Case{"A1", {}, u"ACCOUNT OFFLINE"}}) {
    AnswerOnline(*view_, c.account, c.actions);
    EXPECT_EQ(CString(c.label), Label(V::kOnlineLabel)) << c.account << " " << c.actions.size();
    // "ACCOUNT " is eight characters long, so the letters at 8 and 9 are "ON" or "OF".
    EXPECT_EQ(c.label[8] == u'O' && c.label[9] == u'N',
              view_->GetDlgItem(V::kDetailsButton)->IsWindowVisible() != FALSE)
        << "the details only while online";
  }
}

}  // namespace
}  // namespace account_testing
