// The broker's HTTPS download server of the client package, on 127.0.0.1: a GET of
// "/Repos/program/torvi-client-setup-free.zip" answers the package, and
// "/Repos/program/UpgradeManifest.txt" and ".sig" its manifest and signature, signed as the
// upgrades are (--upgrade-signing-key; without a key neither is found). The manifest lists
// the package and its client program, the entry "Bin/Torvi-new" ("Bin\Torvi-new"). Any
// other path, or another method, answers 404; the download fault of the options spoils one
// part (broker_options.h). One answer per connection, closed after it.
//
// Runs on the broker's I/O thread: made with it, and Accept and Close called on it.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_DOWNLOAD_LISTENER_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_DOWNLOAD_LISTENER_H_

#include <cstdint>
#include <memory>
#include <string>

#include "testbroker/broker_options.h"

namespace boost {
namespace asio {
class io_context;
}  // namespace asio
}  // namespace boost

namespace testbroker {

inline constexpr char kClientPackagePath[] = "/Repos/program/torvi-client-setup-free.zip";
inline constexpr char kClientManifestPath[] = "/Repos/program/UpgradeManifest.txt";
inline constexpr char kClientSignaturePath[] = "/Repos/program/UpgradeManifest.sig";
inline constexpr char kClientProgramEntry[] = "Bin/Torvi-new";

class DownloadListener {
 public:
  // Binds the port and loads the certificate (the download port's, else the trade port's);
  // throws std::runtime_error with the reason.
  DownloadListener(boost::asio::io_context& io, const BrokerOptions& options);
  DownloadListener(const DownloadListener&) = delete;
  DownloadListener& operator=(const DownloadListener&) = delete;
  ~DownloadListener();

  std::uint16_t port() const;

  void Accept();
  // Stops accepting and drops the connections under way.
  void Close();

 private:
  class Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_DOWNLOAD_LISTENER_H_
