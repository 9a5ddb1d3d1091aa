// What the upgrade server offers: one new version, its files (file mode) and its packages
// (package mode), each with a signed manifest. Contents are a pure function of the price
// walk's seed and the names, so every run serves the same bytes.
//
// The manifest ("UpgradeManifest.txt") is UTF-8 lines: "TORVI-UPGRADE-MANIFEST 1",
// "version <version>", and "file <size> <sha256 hex> <name as its record carries it>" for
// every other item of the list. "UpgradeManifest.sig" is the Ed25519 signature of its bytes,
// made with the key of --upgrade-signing-key; without a key neither is listed. Both come
// first in the file list, and as the first side packages of the package list.
//
// Made once when the broker starts; read-only afterwards, so any thread may read it.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_UPGRADE_CATALOGUE_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_UPGRADE_CATALOGUE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "testbroker/broker_options.h"

namespace testbroker {

inline constexpr char kUpgradeVersion[] = "2.1.0";
inline constexpr char kManifestName[] = "UpgradeManifest.txt";
inline constexpr char kSignatureName[] = "UpgradeManifest.sig";

struct UpgradeItem {
  std::string name;
  std::string version;
  // What is served: for the file-differs fault, not what the manifest says.
  std::string content;
};

class UpgradeCatalogue {
 public:
  // Throws std::runtime_error naming the file when the signing key cannot be used.
  explicit UpgradeCatalogue(const BrokerOptions& options);

  // In list order.
  const std::vector<UpgradeItem>& files() const { return files_; }
  // The side packages, then the main package.
  const std::vector<UpgradeItem>& packages() const { return packages_; }
  bool is_signed() const { return signed_; }

  // Null when no item of that name is listed.
  const UpgradeItem* FindFile(const std::string& name) const;
  const UpgradeItem* FindPackage(const std::string& name) const;

 private:
  void AddManifest(std::vector<UpgradeItem>* items, const std::string& key_file, bool spoil_signature);

  std::vector<UpgradeItem> files_;
  std::vector<UpgradeItem> packages_;
  bool signed_ = false;
};

// The bytes of an upgrade file: a pure function of the seed, the name and the size, made
// once per process.
std::string UpgradeFileContent(std::uint64_t seed, const std::string& name, std::size_t size);
// The Ed25519 signature of `text` with the PEM key in `key_file`; throws std::runtime_error
// naming the file when the key cannot be used.
std::string SignUpgradeText(const std::string& key_file, const std::string& text);
// The manifest text of `items` (their served bytes) for the offered version.
std::string UpgradeManifestText(const std::vector<UpgradeItem>& items);

// Whether the dotted version `client` is older than `offered` ("2.0.9" < "2.1.0" < "2.1.0.1").
bool IsOlderVersion(const std::string& client, const std::string& offered);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_UPGRADE_CATALOGUE_H_
