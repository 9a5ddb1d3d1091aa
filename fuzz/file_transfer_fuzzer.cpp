// The trade session's file-transfer stream: the input is cut into packets (fuzz::Chunks),
// each handed with option 3 to a new API object's stream handler, which writes into a
// fresh program folder (the folder seam). The object is destroyed at the end of the input,
// closing a transfer left open. No file may land outside the folder.
#include <string_view>

#include "fuzz_support.h"
#include "torvi_api_impl.h"
#include "torviapi/file_transfer.h"
#include "torviapi/parser_registry.h"
#include "torviapi/server_file_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static const std::string folder = fuzz::FreshFolder("program").string();
  static const bool folder_set = (SetServerFileFolderForTesting(folder), true);
  (void)folder_set;
  fuzz::FreshFolder("program");
  {
    CTorviApi::Impl api(CParserRegistry::GetInstance());
    fuzz::Chunks packets(data, size);
    std::string_view packet;
    while (packets.Next(packet))
      api.HandleReadStream(kFileTransferOption, packet.data(), static_cast<unsigned int>(packet.size()));
  }
  fuzz::CheckNothingEscaped();
  return 0;
}
