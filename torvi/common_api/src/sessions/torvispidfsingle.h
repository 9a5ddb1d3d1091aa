// CTorviDFSpiSingle: the price data-feed session, which joins the data-feed API object
// (CTorviDFApi) to a plain TCP session that proves the trade logon's session code before it
// carries anything. It is the API's transport and reply sink and the session's delegate.
//
// Each accepted connection, the first and every one after a lost line, sends every price
// subscription of every pane again (ReRegisterDF), tells the net-event window (3126) and
// shows the data feed as connected; a refused code or a lost line shows it disconnected.
// A request that the session cannot send, or whose connection ends before its answer,
// fails as the server's error would (request_failures.h); the subscriptions are not
// requests and wait for the next connection. Binary packets carry nothing for the data
// feed: they are dropped and logged.
//
// Threads: ConnectServer and ShutdownSocket on the REQUEST thread, Release on the UI thread
// after the threads have stopped; SendXml and the net-event window from any thread; the
// session's callbacks on its own threads.

#ifndef TORVI_COMMON_API_SRC_SESSIONS_TORVISPIDFSINGLE_H_
#define TORVI_COMMON_API_SRC_SESSIONS_TORVISPIDFSINGLE_H_

#include <atomic>
#include <string>
#include <vector>

#include "korvane/tcp_client_session.h"
#include "sessions/secondary_session_connection.h"
#include "torviapi/df_api.h"
#include "torviapi/df_spi.h"

class CWnd;

class CTorviDFSpiSingle final : public CTorviDFSpi, public korvane::net::TcpClientSession::Delegate {
 public:
  CTorviDFSpiSingle();
  CTorviDFSpiSingle(const CTorviDFSpiSingle&) = delete;
  CTorviDFSpiSingle& operator=(const CTorviDFSpiSingle&) = delete;
  ~CTorviDFSpiSingle();

  // Connects to the data cache's data-feed server with the trade logon's code.
  void ConnectServer(const std::string& session_code);
  void ShutdownSocket();
  // Releases the API object, then drops the session.
  void Release();
  // Null after Release.
  CTorviDFApi* GetRegDF() { return api_; }
  void RegistNetworkEvent(CWnd* window) { net_event_window_.store(window); }
  void UnRegistNetworkEvent() { net_event_window_.store(nullptr); }

  const common_api::SecondarySessionConnection& connection_for_testing() const { return connection_; }

  // CTorviDFSpi:
  void OnSpiReserved(int) override {}
  void OnDisconnected() override {}
  void OnRspHandle(_ReferenceNoType* rsp, error_rsp* error) override;
  void OnPushHandle(unsigned char type, BasePushRespond* push) override;
  void SendXml(const std::string& xml) override;

  // TcpClientSession::Delegate:
  void HandleConnect() override;
  void HandleSend(unsigned int) override {}
  void HandleReadXml(const std::string& xml) override;
  void HandleReadDocument(const std::string& xml, CMarkup& document) override;
  void HandleReadStream(const char* data, unsigned int length, korvane_common::PacketOption option) override;
  void HandleError(korvane::net::Error code) override;
  void HandleDisconnect() override;
  bool HackMessageOption(korvane_common::PacketOption, korvane_common::PacketOption*) const override { return false; }
  bool EnableSessionVerify() const override { return true; }
  void HandleUnanswered(korvane::net::Error code, const std::vector<int>& references) override;

 private:
  CTorviDFApi* api_;
  std::atomic<CWnd*> net_event_window_{nullptr};
  common_api::SecondarySessionConnection connection_;
};

#endif  // TORVI_COMMON_API_SRC_SESSIONS_TORVISPIDFSINGLE_H_
