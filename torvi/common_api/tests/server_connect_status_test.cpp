// The status list of the trade, data-feed and market-data servers and its listeners.
#include <gtest/gtest.h>

#include <vector>

#include "common_api/server_connect_status.h"

namespace {

using Status = ServerConnectStatus;

// One listener's view of each change: the status of the three servers, in list order.
struct Listener {
  // One inner vector for each call, so the size of the outer one is the number of calls heard.
  std::vector<std::vector<Status::ServerStatus>> heard;
  void operator()(Status* status) {
    // The statuses are copied during the call, because the list changes with the next
    // SetServerStatus and a kept reference would show the later state.
    std::vector<Status::ServerStatus> now;
    for (const Status::ServerStatusEntry& entry : status->GetServerStatusList()) now.push_back(entry.status);
    heard.push_back(now);
  }
};

TEST(ServerConnectStatusTest, ANewListenerHearsAllDisconnectedAtOnce) {
  Status status;
  Listener listener;
  // Declared after the listener, so it disconnects before the listener that the callback refers to
  // is destroyed.
  boost::signals2::scoped_connection connection =
      status.RegisterStatusCallback([&listener](Status* s) { listener(s); });
  // No status was set yet: this one call comes from the registration itself.
  ASSERT_EQ(1u, listener.heard.size());
  EXPECT_EQ((std::vector<Status::ServerStatus>(3, Status::STATUS_DISCONNECTED)), listener.heard[0]);
  const std::vector<Status::ServerStatusEntry>& list = status.GetServerStatusList();
  ASSERT_EQ(3u, list.size());
  // The order of the entries is part of the contract, since Listener records statuses by position
  // and drops the types.
  EXPECT_EQ(Status::SERVER_TRADE, list[0].type);
  EXPECT_EQ(Status::SERVER_DATA_FEED, list[1].type);
  EXPECT_EQ(Status::SERVER_MARKET_DATA, list[2].type);
}

TEST(ServerConnectStatusTest, EveryChangeFiresAlsoWhenTheStatusStaysTheSame) {
  Status status;
  Listener listener;
  boost::signals2::scoped_connection connection =
      status.RegisterStatusCallback([&listener](Status* s) { listener(s); });
  status.SetServerStatus(Status::SERVER_DATA_FEED, Status::STATUS_CONNECTED);
  status.SetServerStatus(Status::SERVER_DATA_FEED, Status::STATUS_CONNECTED);
  const std::vector<Status::ServerStatus> fed = {Status::STATUS_DISCONNECTED, Status::STATUS_CONNECTED,
                                                 Status::STATUS_DISCONNECTED};
  // One call at registration and one for each of the two settings, though the second setting
  // changes nothing.
  ASSERT_EQ(3u, listener.heard.size());
  EXPECT_EQ(fed, listener.heard[1]);
  EXPECT_EQ(fed, listener.heard[2]);
}

TEST(ServerConnectStatusTest, AllDisconnectedFiresOnceForEachConnectedEntryAndNotForTheOthers) {
  Status status;
  Listener listener;
  boost::signals2::scoped_connection connection =
      status.RegisterStatusCallback([&listener](Status* s) { listener(s); });
  status.SetAllDisconnected();
  // The one call heard is that of the registration; SetAllDisconnected found no connected entry
  // and fired nothing.
  EXPECT_EQ(1u, listener.heard.size()) << "nothing was connected";

  status.SetServerStatus(Status::SERVER_TRADE, Status::STATUS_CONNECTED);
  status.SetServerStatus(Status::SERVER_MARKET_DATA, Status::STATUS_CONNECTED);
  // Forgets the registration and the two settings, so that what follows holds just the calls of
  // SetAllDisconnected.
  listener.heard.clear();
  status.SetAllDisconnected();
  const Status::ServerStatus C = Status::STATUS_CONNECTED;
  const Status::ServerStatus D = Status::STATUS_DISCONNECTED;
  using Heard = std::vector<std::vector<Status::ServerStatus>>;
  // The entries are cleared one at a time in list order, with a call after each. Trade goes first,
  // so the first call still sees market data connected; the second sees all three down. The data
  // feed was down already and adds no call.
  EXPECT_EQ((Heard{{D, D, C}, {D, D, D}}), listener.heard);
}

TEST(ServerConnectStatusTest, AReleasedConnectionHearsNothing) {
  Status status;
  Listener kept;
  Listener released;
  boost::signals2::scoped_connection keeping = status.RegisterStatusCallback([&kept](Status* s) { kept(s); });
  {
    // The connection ends with this inner scope, before the status changes below, while `released`
    // itself lives on to be inspected.
    boost::signals2::scoped_connection gone = status.RegisterStatusCallback([&released](Status* s) { released(s); });
  }
  status.SetServerStatus(Status::SERVER_TRADE, Status::STATUS_CONNECTED);
  EXPECT_EQ(1u, released.heard.size()) << "only the call at registration";
  // One call at registration and one for the change, which shows that the release of the other
  // listener left this one connected.
  EXPECT_EQ(2u, kept.heard.size());
}

}  // namespace
