#include "updater/upgrade_verification.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "crypt/upgrade_manifest.h"
#include "updater/updater_files.h"
#include "updater/upgrade_names.h"

namespace updater {

const char* VerificationName(Verification verification) {
  switch (verification) {
    case Verification::kTrusted:
      return "trusted";
    case Verification::kNoTrustFile:
      return "no trust file";
    case Verification::kNoManifest:
      return "no manifest";
    case Verification::kBadSignature:
      return "bad signature";
    case Verification::kOtherVersion:
      return "another version";
    case Verification::kItemMismatch:
      return "items differ from the manifest";
  }
  return "?";
}

bool IsManifestFile(const std::string& name) {
  return SameUpgradeName(name, kManifestName) || SameUpgradeName(name, kSignatureName);
}

Verification VerifyDownload(const std::u16string& trust_file, const std::u16string& download_folder,
                            const std::string& version, const std::vector<std::string>& names,
                            const std::vector<std::string>& installed, std::map<std::string, std::string>* digests) {
  std::string trust, manifest_text, signature;
  if (!ReadWholeFile(trust_file, &trust)) return Verification::kNoTrustFile;
  if (!ReadWholeFile(download_folder + u"UpgradeManifest.txt", &manifest_text) ||
      !ReadWholeFile(download_folder + u"UpgradeManifest.sig", &signature)) {
    return Verification::kNoManifest;
  }
  UpgradeManifest manifest;
  if (!VerifyUpgradeManifest(manifest_text, signature, trust, &manifest)) {
    return Verification::kBadSignature;
  }
  if (manifest.version != version) return Verification::kOtherVersion;
  std::map<std::string, const UpgradeManifestFile*> lines;
  for (const UpgradeManifestFile& line : manifest.files) lines[line.name] = &line;
  std::set<std::string> items;
  for (const std::string& name : names) {
    if (IsManifestFile(name) || !items.insert(name).second) continue;
    const auto line = lines.find(name);
    std::u16string path;
    std::string digest;
    std::uint64_t size = 0;
    if (line == lines.end() || !ResolveUpgradeName(download_folder, name, &path) ||
        !Sha256OfFile(path, &digest, &size) || size != line->second->size || digest != line->second->sha256) {
      return Verification::kItemMismatch;
    }
  }
  // Every line has its item: a download that lacks a file of the upgrade is not it.
  if (lines.size() != manifest.files.size()) return Verification::kItemMismatch;
  for (const auto& [name, line] : lines) {
    if (!items.count(name) && std::find(installed.begin(), installed.end(), name) == installed.end()) {
      return Verification::kItemMismatch;
    }
  }
  if (digests) {
    digests->clear();
    for (const auto& [name, line] : lines) (*digests)[name] = line->sha256;
  }
  return Verification::kTrusted;
}

bool IsNewerVersion(const std::string& installed, const std::string& offered) {
  auto parts = [](const std::string& version) {
    std::vector<unsigned long> numbers;
    std::size_t at = 0;
    while (at <= version.size()) {
      const std::size_t dot = std::min(version.find('.', at), version.size());
      numbers.push_back(std::strtoul(version.substr(at, dot - at).c_str(), nullptr, 10));
      at = dot + 1;
    }
    // "2.1" and "2.1.0" are one version.
    while (numbers.size() > 1 && numbers.back() == 0) numbers.pop_back();
    return numbers;
  };
  return parts(installed) < parts(offered);
}

}  // namespace updater
