// The trade session's received documents: one input is one text, handed to the API
// object's dispatch with every registered reply and push parser, and to the logon
// reply's reader. The records the parsers build are freed where they leave the object,
// so that a leak or a bad record shows in the sanitizers.
#include <string>

#include "fuzz_support.h"
#include "torvi_api_impl.h"
#include "torviapi/error_rsp.h"
#include "torviapi/logon_records.h"
#include "torviapi/new_symbols_list_rsp.h"
#include "torviapi/parser_registry.h"
#include "torviapi/replies/symbol_reference_replies.h"
#include "torviapi/server_file_folder.h"
#include "torviapi/torvi_spi.h"
#include "torviapi/trade_push_records.h"

namespace {

class FreeingSpi : public CTorviSpi {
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

// Replies and pushes end here instead of the request handles and the broadcast manager.
class FreeingImpl : public CTorviApi::Impl {
 public:
  FreeingImpl() : Impl(CParserRegistry::GetInstance()) {}
  void OnRspAPI(_ReferenceNoType* rsp, error_rsp* error) override {
    delete rsp;
    delete error;
  }
  void OnPush(unsigned char, BasePushRespond* push) override { delete push; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  // The symbol-list reply unpacks the server's archive in the program folder.
  static const bool folder_set = [] {
    SetServerFileFolderForTesting(fuzz::FreshFolder("program").string());
    return true;
  }();
  (void)folder_set;
  static FreeingSpi spi;
  static FreeingImpl* api = [] {
    auto* impl = new FreeingImpl;
    impl->RegisterTorviSpi(&spi);
    return impl;
  }();
  const std::string text(reinterpret_cast<const char*>(data), size);
  api->HandleReadXml(text);
  api->HandleLogon(size % 2 == 0, "session", text);
  return 0;
}
