// The report session's received traffic: the input is cut into chunks (fuzz::Chunks); a
// chunk that starts with "<" is an XML text (a reply or a push), any other a binary packet
// of a PDF download, written into a fresh download folder. Each input gets a new API
// object, released at the end as the session's owner does, so that an unfinished download
// is abandoned.
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "torviapi/base_push_respond.h"
#include "torviapi/error_rsp.h"
#include "torviapi/reference_no_type.h"
#include "torviapi/report_api.h"
#include "torviapi/report_spi.h"
#include "win32/path_map.h"

namespace {

class FreeingSpi : public CTorviReportSpi {
 public:
  void SendXml(const std::string&) override {}
  void OnRspHandle(_ReferenceNoType* rsp, error_rsp* error) override {
    FUZZ_CHECK((rsp == nullptr) != (error == nullptr));
    delete rsp;
    delete error;
  }
  void OnPushHandle(unsigned char type, BasePushRespond* push) override {
    FUZZ_CHECK(type == 30 || type == 32);
    delete push;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static FreeingSpi spi;
  const std::filesystem::path folder = fuzz::FreshFolder("downloads");
  CTorviReportApi* api = CTorviReportApi::CreateTorviApi();
  api->RegisterTorviSpi(&spi);
  api->set_download_report_file_directory(win32::ToWindowsPath(folder.string()).c_str());
  fuzz::Chunks chunks(data, size);
  std::string_view chunk;
  while (chunks.Next(chunk)) {
    if (!chunk.empty() && chunk.front() == '<') {
      api->HandleReadXml(std::string(chunk));
    } else {
      api->HandleReadStream(chunk.data(), static_cast<unsigned int>(chunk.size()),
                            static_cast<korvane_common::PacketOption>(12));
    }
  }
  api->Release();
  return 0;
}
