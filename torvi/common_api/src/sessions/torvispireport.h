// CTorviSpiReport: the report session, which joins the report API object (CTorviReportApi)
// to a plain TCP session on the market-data server's address. It does not prove the
// session code (the report server takes the code each document carries), never uses the
// proxy, and reads the server's option-2 packets as XML; report files arrive as binary
// packets. Its connection is not shown in the server status list. A request that the
// session cannot send, or whose connection ends before its answer, fails as the server's
// error would (request_failures.h).
//
// Threads: Connect and ShutdownSocket on the REQUEST thread, Release on the UI thread after
// the threads have stopped; SendXml from any thread; the session's callbacks on its own.

#ifndef TORVI_COMMON_API_SRC_SESSIONS_TORVISPIREPORT_H_
#define TORVI_COMMON_API_SRC_SESSIONS_TORVISPIREPORT_H_

#include <atomic>
#include <string>
#include <vector>

#include "korvane/tcp_client_session.h"
#include "sessions/secondary_session_connection.h"
#include "torviapi/report_api.h"
#include "torviapi/report_spi.h"

class CTorviSpiReport final : public CTorviReportSpi, public korvane::net::TcpClientSession::Delegate {
 public:
  CTorviSpiReport();
  CTorviSpiReport(const CTorviSpiReport&) = delete;
  CTorviSpiReport& operator=(const CTorviSpiReport&) = delete;
  ~CTorviSpiReport();

  // 1 when a connection was started; 0, with nothing done, when the data cache's report
  // server has no host or port 0.
  int Connect(const std::string& session_code);
  void ShutdownSocket();
  void Release();
  // Null after Release.
  CTorviReportApi* GetReqAPI() { return api_; }
  // No operation ever makes these 1: they answer 1 when the connect or logon state is 1.
  int IsConnect() const;
  int isLogin() const;
  // The connect state becomes 2 and the logon state 0; 1 when the API refused to
  // disconnect, 0 otherwise.
  int RequestDisconnect();

  // CTorviReportSpi:
  void SendXml(const std::string& xml) override;
  void OnRspHandle(_ReferenceNoType* rsp, error_rsp* error) override;
  void OnPushHandle(unsigned char type, BasePushRespond* push) override;

  // TcpClientSession::Delegate:
  void HandleConnect() override {}
  void HandleSend(unsigned int) override {}
  void HandleReadXml(const std::string& xml) override;
  void HandleReadStream(const char* data, unsigned int length, korvane_common::PacketOption option) override;
  void HandleError(korvane::net::Error) override {}
  void HandleDisconnect() override {}
  // Option 2 is read as XML (9); every other option as it came.
  bool HackMessageOption(korvane_common::PacketOption option, korvane_common::PacketOption* effective) const override;
  bool EnableSessionVerify() const override { return false; }
  void HandleUnanswered(korvane::net::Error code, const std::vector<int>& references) override;

 private:
  CTorviReportApi* api_;
  std::atomic<int> connect_state_{2};
  std::atomic<int> logon_state_{3};
  common_api::SecondarySessionConnection connection_;
};

#endif  // TORVI_COMMON_API_SRC_SESSIONS_TORVISPIREPORT_H_
