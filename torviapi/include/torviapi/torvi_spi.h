// CTorviSpi: the trading API's callback interface, registered on CTorviApi by its owner.
//
// The engine uses it both as its transport (SendXml) and as the receiver of the few replies
// that bypass the request handles. Every record handed to it becomes the implementation's,
// which frees it through the record's virtual destructor. SendXml may be called on any
// thread (requests are built on the calling thread); every other operation is called on
// the trade session's decode thread.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_TORVI_SPI_H_
#define TORVIAPI_INCLUDE_TORVIAPI_TORVI_SPI_H_

#include <cstdint>
#include <string>

namespace korvane {
namespace net {
// The network library's result codes (korvane/net_errors.h); only the value travels here.
enum Error : std::int32_t;
}  // namespace net
}  // namespace korvane

struct system_status_push_rsp;
struct ae_status_push_rsp;
struct logon_rsp;
struct logoff_rsp;
struct error_rsp;
struct load_all_symbols_list_rsp;
struct ExchangeSymbolClassListRsp;
struct tagNEW_SYMBOLS_LIST_RSP;

class CTorviSpi {
 public:
  virtual void OnRtn_system_status_push(system_status_push_rsp* rsp) = 0;
  virtual void OnRtn_ae_status_push(ae_status_push_rsp* rsp) = 0;
  // Exactly one of `rsp` and `error` is non-null; `session_code` is the transport's.
  virtual void OnRsp_Logon(const std::string& session_code, logon_rsp* rsp, error_rsp* error) = 0;
  // Exactly one of the two records is non-null.
  virtual void OnRsp_Logoff(logoff_rsp* rsp, error_rsp* error) = 0;
  virtual void OnRsp_load_all_symbols_list(load_all_symbols_list_rsp* rsp) = 0;
  // Not called by the engine: that reply reaches its request handle instead.
  virtual void OnRsp_exchange_symbolclass_list(ExchangeSymbolClassListRsp* rsp, error_rsp* error) = 0;
  // `error` is always null.
  virtual void OnRsp_new_symbols_list(tagNEW_SYMBOLS_LIST_RSP* rsp, error_rsp* error) = 0;
  // The finished request document, to be sent as it stands. Any thread.
  virtual void SendXml(const std::string& xml) = 0;
  // A refused heartbeat after a successful one: ERR_CONNECTION_FAILED (-104).
  virtual void OnRsp_HandleError(korvane::net::Error code) = 0;
  // Not called by the engine.
  virtual void Disconnect() = 0;

 protected:
  // The owner keeps its implementation; the engine never deletes it.
  ~CTorviSpi() = default;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_TORVI_SPI_H_
