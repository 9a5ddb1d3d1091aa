// The trade session's received documents: one input is one text, handed to the API
// object's dispatch with every registered reply and push parser, and to the logon
// reply's reader. The records the parsers build are freed where they leave the object,
// so that a leak or a bad record shows in the sanitizers.
#include <string>

#include "freeing_torvi_spi.h"
#include "fuzz_support.h"
#include "torvi_api_impl.h"
#include "torviapi/base_push_respond.h"
#include "torviapi/parser_registry.h"
#include "torviapi/reference_no_type.h"
#include "torviapi/server_file_folder.h"

namespace {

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
  static fuzz::FreeingTorviSpi spi;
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
