// The trading callback interface with every callback doing nothing, for tests and benchmarks
// that care about one or two of them (usually what is sent) and override only those.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_QUIET_SPI_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_QUIET_SPI_FOR_TESTING_H_

#include <string>

#include "torviapi/torvi_spi.h"

namespace testsupport {

class QuietSpiForTesting : public CTorviSpi {
 public:
  void OnRtn_system_status_push(system_status_push_rsp*) override {}
  void OnRtn_ae_status_push(ae_status_push_rsp*) override {}
  void OnRsp_Logon(const std::string&, logon_rsp*, error_rsp*) override {}
  void OnRsp_Logoff(logoff_rsp*, error_rsp*) override {}
  void OnRsp_load_all_symbols_list(load_all_symbols_list_rsp*) override {}
  void OnRsp_exchange_symbolclass_list(ExchangeSymbolClassListRsp*, error_rsp*) override {}
  void OnRsp_new_symbols_list(tagNEW_SYMBOLS_LIST_RSP*, error_rsp*) override {}
  void SendXml(const std::string&) override {}
  void OnRsp_HandleError(korvane::net::Error) override {}
  void Disconnect() override {}
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_QUIET_SPI_FOR_TESTING_H_
