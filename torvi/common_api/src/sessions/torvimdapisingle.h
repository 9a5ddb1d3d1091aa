// CTorviMdApiSingle: the market-data (K-line) session, which joins the K-line API object
// (CTorviKLineApi) to a plain TCP session that proves the trade logon's session code. The
// API's fixed-width requests go out as binary packets and the answers come back to it as
// they arrived; the session shows the market-data server connected or disconnected. A
// request that the session cannot send, or whose connection ends before its answer, fails
// as the server's error would (request_failures.h).
//
// Threads: ConnectMdServer and ShutdownSocket on the REQUEST thread; SendStream from the
// querying thread; the session's callbacks on its own threads. The API object lives as
// long as this object.

#ifndef TORVI_COMMON_API_SRC_SESSIONS_TORVIMDAPISINGLE_H_
#define TORVI_COMMON_API_SRC_SESSIONS_TORVIMDAPISINGLE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "korvane/tcp_client_session.h"
#include "sessions/secondary_session_connection.h"
#include "torviapi/kline_api.h"
#include "torviapi/kline_spi.h"

class CTorviMdApiSingle final : public CTorviKLineSpi, public korvane::net::TcpClientSession::Delegate {
 public:
  CTorviMdApiSingle();
  CTorviMdApiSingle(const CTorviMdApiSingle&) = delete;
  CTorviMdApiSingle& operator=(const CTorviMdApiSingle&) = delete;
  ~CTorviMdApiSingle();

  void ConnectMdServer(const std::string& session_code);
  void ShutdownSocket();
  CTorviKLineApi* GetReqApi() { return api_; }

  const common_api::SecondarySessionConnection& connection_for_testing() const { return connection_; }

  // CTorviKLineSpi:
  void SendStream(const char* data, std::uint32_t length, korvane_common::PacketOption option) override;

  // TcpClientSession::Delegate:
  void HandleConnect() override;
  void HandleSend(unsigned int) override {}
  void HandleReadXml(const std::string&) override {}
  void HandleReadStream(const char* data, unsigned int length, korvane_common::PacketOption option) override;
  void HandleError(korvane::net::Error code) override;
  void HandleDisconnect() override;
  bool HackMessageOption(korvane_common::PacketOption, korvane_common::PacketOption*) const override { return false; }
  bool EnableSessionVerify() const override { return true; }
  void HandleUnanswered(korvane::net::Error code, const std::vector<int>& references) override;
  int ReferenceOfStream(const char* data, unsigned int length, korvane_common::PacketOption option) const override;

 private:
  void MarkServer(bool connected);

  CTorviKLineApi* api_;
  common_api::SecondarySessionConnection connection_;
};

#endif  // TORVI_COMMON_API_SRC_SESSIONS_TORVIMDAPISINGLE_H_
