// The trade API's callback object of the fuzz targets: every record the API object hands
// to it directly (the logon, logoff and symbol-list answers and the system pushes) is freed
// where it arrives, so that a leak or a bad record shows in the sanitizers.

#ifndef FUZZ_FREEING_TORVI_SPI_H_
#define FUZZ_FREEING_TORVI_SPI_H_

#include <string>

#include "torviapi/error_rsp.h"
#include "torviapi/logon_records.h"
#include "torviapi/new_symbols_list_rsp.h"
#include "torviapi/replies/symbol_reference_replies.h"
#include "torviapi/torvi_spi.h"
#include "torviapi/trade_push_records.h"

namespace fuzz {

class FreeingTorviSpi : public CTorviSpi {
 public:
  void OnRtn_system_status_push(system_status_push_rsp* rsp) override { delete rsp; }
  void OnRtn_ae_status_push(ae_status_push_rsp* rsp) override { delete rsp; }
  void OnRsp_Logon(const std::string&, logon_rsp* rsp, error_rsp* error) override {
    delete rsp;
    delete error;
  }
  void OnRsp_Logoff(logoff_rsp* rsp, error_rsp* error) override {
    delete rsp;
    delete error;
  }
  void OnRsp_load_all_symbols_list(load_all_symbols_list_rsp* rsp) override { delete rsp; }
  void OnRsp_exchange_symbolclass_list(ExchangeSymbolClassListRsp* rsp, error_rsp* error) override {
    delete rsp;
    delete error;
  }
  void OnRsp_new_symbols_list(tagNEW_SYMBOLS_LIST_RSP* rsp, error_rsp* error) override {
    delete rsp;
    delete error;
  }
  void SendXml(const std::string&) override {}
  void OnRsp_HandleError(korvane::net::Error) override {}
  void Disconnect() override {}
};

}  // namespace fuzz

#endif  // FUZZ_FREEING_TORVI_SPI_H_
