// The owner's rule on downloaded code: nothing is installed and no batch file runs unless
// the download's signed manifest checks out.
//
// The manifest ("UpgradeManifest.txt") and its signature ("UpgradeManifest.sig") come
// with the download; the key that must have signed it is "UpgradeTrust.pem" in the program
// folder, and without that file nothing is trusted. The manifest must name the version
// announced, list every downloaded item (the manifest's own two files aside) with its size
// and SHA-256, and list nothing that was not downloaded; every item's bytes in the download
// folder must match its line.

#ifndef TORVI_UPDATER_INCLUDE_UPDATER_UPGRADE_VERIFICATION_H_
#define TORVI_UPDATER_INCLUDE_UPDATER_UPGRADE_VERIFICATION_H_

#include <map>
#include <string>
#include <vector>

namespace updater {

inline constexpr char kManifestName[] = "UpgradeManifest.txt";
inline constexpr char kSignatureName[] = "UpgradeManifest.sig";
inline constexpr char kTrustFileName[] = "UpgradeTrust.pem";

enum class Verification {
  kTrusted,
  kNoTrustFile,
  kNoManifest,
  kBadSignature,
  kOtherVersion,
  // An item differs from its line, a line has no item, or an item has no line.
  kItemMismatch,
};

const char* VerificationName(Verification verification);

// Whether `name` is one of the manifest's own two files, which are never installed.
bool IsManifestFile(const std::string& name);

// Checks the items `names` (as their records carry them, manifest files included or not)
// downloaded into `download_folder` (a Windows path ending in "\") against the manifest
// there, signed by the key of `trust_file`, for `version`. A line of an item in `installed`
// (installed by an earlier upgrade and not downloaded again) needs no item.
// Trusted, `digests` (when given) receives each line's SHA-256 by its name.
Verification VerifyDownload(const std::u16string& trust_file, const std::u16string& download_folder,
                            const std::string& version, const std::vector<std::string>& names,
                            const std::vector<std::string>& installed = {},
                            std::map<std::string, std::string>* digests = nullptr);

// Whether the dotted version `offered` is newer than `installed`, number by number
// ("2.0.9" < "2.1.0" < "2.1.0.1" < "10.0"); a part that is not a number counts as 0.
bool IsNewerVersion(const std::string& installed, const std::string& offered);

}  // namespace updater

#endif  // TORVI_UPDATER_INCLUDE_UPDATER_UPGRADE_VERIFICATION_H_
