#include "testbroker/upgrade_catalogue.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <tuple>

#include "testbroker/seed_data.h"
#include "testbroker/symbol_file.h"

namespace testbroker {

namespace {

struct FileItem {
  const char* name;
  std::size_t size;
};

// Above, at and below the 102400-byte chunking limit, and an empty file; named, as the
// installation root holds them, where the terminal lives: its program and the batch file
// the restart runs are in the program folder "Bin", beside its library. "PreUpgrade.bat"
// runs from the download folder and is never installed.
constexpr FileItem kFiles[] = {
    {"Bin\\Torvi.exe", 300000},    {"Bin\\torviapi.dll", 102401}, {"CommonRes\\logo.png", 102400},
    {"Media\\alert.wav", 5000},    {"Config\\empty.cfg", 0},      {"PreUpgrade.bat", 120},
    {"Bin\\UpgradeAfter.bat", 96},
};

constexpr char kProgramFolder[] = "Bin\\";

// What the bad-names fault adds: names that leave the installation, and spellings of the
// updater's own program, which it must never replace.
constexpr const char* kBadNames[] = {
    "..\\Escaped.dll",          "C:\\Windows\\Escaped.dll", "\\Escaped.dll",
    "Bin/TorviUpdater.exe",     "bin\\TORVIUPDATER.EXE",    "Bin\\TorviUpdater.exe.",
    "Bin\\.\\TorviUpdater.exe", "Bin\\\\TorviUpdater.exe",
};

// What the new-updater switch adds to the file list.
constexpr char kNewUpdaterFile[] = "Bin\\TorviUpdater.new";

// The file whose served bytes the file-differs fault changes.
constexpr char kDifferingFile[] = "Media\\alert.wav";

std::string MakeContent(std::uint64_t seed, const std::string& name, std::size_t size) {
  std::seed_seq sequence(name.begin(), name.end());
  std::mt19937_64 engine(sequence);
  engine.discard(seed % 1024);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(engine() & 0xFF);
  return bytes;
}

// A file's bytes follow from the seed, its name and its size alone; each is made once per
// process, since a process (a test program) starts many brokers.
std::string Content(std::uint64_t seed, const std::string& name, std::size_t size) {
  static std::mutex lock;
  static auto* const made = new std::map<std::tuple<std::uint64_t, std::string, std::size_t>, std::string>;
  const auto key = std::make_tuple(seed, name, size);
  std::lock_guard hold(lock);
  auto found = made->find(key);
  if (found == made->end()) found = made->emplace(key, MakeContent(seed, name, size)).first;
  return found->second;
}

// A batch file that logs that it ran: its name and the path /bin/sh was given.
std::string BatchScript(const std::string& name, const std::string& log) {
  std::string quoted = "'";
  for (char c : log) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  return "#!/bin/sh\nprintf '%s %s\\n' '" + name + "' \"$0\" >> " + quoted + "\n";
}

}  // namespace

std::string UpgradeManifestText(const std::vector<UpgradeItem>& items) {
  std::string text = "TORVI-UPGRADE-MANIFEST 1\nversion " + std::string(kUpgradeVersion) + "\n";
  for (const UpgradeItem& item : items) {
    text += "file " + std::to_string(item.content.size()) + " " + Sha256Hex(item.content) + " " + item.name + "\n";
  }
  return text;
}

namespace {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};

}  // namespace

std::string SignUpgradeText(const std::string& key_file, const std::string& text) {
  std::FILE* file = std::fopen(key_file.c_str(), "r");
  if (!file) throw std::runtime_error("cannot open the upgrade signing key " + key_file);
  std::unique_ptr<EVP_PKEY, KeyFree> key(PEM_read_PrivateKey(file, nullptr, nullptr, nullptr));
  std::fclose(file);
  if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) {
    throw std::runtime_error("the upgrade signing key " + key_file + " is not an Ed25519 private key");
  }
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  std::string signature(64, '\0');
  std::size_t length = signature.size();
  if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                     reinterpret_cast<const unsigned char*>(text.data()), text.size()) != 1) {
    throw std::runtime_error("cannot sign with the upgrade signing key " + key_file);
  }
  signature.resize(length);
  return signature;
}

std::string UpgradeFileContent(std::uint64_t seed, const std::string& name, std::size_t size) {
  return Content(seed, name, size);
}

namespace {

const UpgradeItem* Find(const std::vector<UpgradeItem>& items, const std::string& name) {
  for (const UpgradeItem& item : items) {
    if (item.name == name) return &item;
  }
  return nullptr;
}

}  // namespace

UpgradeCatalogue::UpgradeCatalogue(const BrokerOptions& options) {
  const std::uint64_t seed = options.random_seed;
  std::vector<std::pair<std::string, std::string>> package_entries = {
      {"PackageInfo.txt", "Torvi " + std::string(kUpgradeVersion) + "\n"}};
  for (const FileItem& file : kFiles) {
    const std::string name = file.name;
    const bool batch = name.ends_with(".bat");
    // With the batch log, what runs after an upgrade says so: the batch files and the
    // terminal's program are scripts.
    const bool logs = !options.upgrade_batch_log.empty() && (batch || name.ends_with(".exe"));
    const std::string content =
        logs ? BatchScript(name, options.upgrade_batch_log) : Content(seed, file.name, file.size);
    files_.push_back({file.name, kUpgradeVersion, content});
    if (batch) {
      // A side package is named below the program folder, where package mode installs it.
      const std::string side = name.starts_with(kProgramFolder) ? name.substr(sizeof(kProgramFolder) - 1) : name;
      packages_.push_back({side, kUpgradeVersion, logs ? BatchScript(side, options.upgrade_batch_log) : content});
    } else {
      std::string entry = name;
      for (char& c : entry) c = c == '\\' ? '/' : c;
      package_entries.emplace_back(entry, content);
    }
  }
  if (options.upgrade_new_updater) {
    // The updater's own new program, which the terminal swaps in at its next start.
    files_.push_back({kNewUpdaterFile, kUpgradeVersion, Content(seed, kNewUpdaterFile, 4000)});
    package_entries.emplace_back("Bin/TorviUpdater.new", files_.back().content);
  }
  if (options.upgrade_fault == UpgradeFault::kBadNames) {
    for (const char* name : kBadNames) files_.push_back({name, kUpgradeVersion, Content(seed, name, 64)});
  }
  packages_.push_back(
      {"TorviPackage-" + std::string(kUpgradeVersion) + ".zip", kUpgradeVersion, BuildZip(package_entries)});

  if (!options.upgrade_signing_key.empty()) {
    const bool spoil = options.upgrade_fault == UpgradeFault::kBadSignature;
    AddManifest(&files_, options.upgrade_signing_key, spoil);
    AddManifest(&packages_, options.upgrade_signing_key, spoil);
    signed_ = true;
  }
  if (options.upgrade_fault == UpgradeFault::kFileDiffers) {
    for (UpgradeItem& file : files_) {
      if (file.name == kDifferingFile) file.content[file.content.size() / 2] ^= 0x5A;
    }
  }
}

void UpgradeCatalogue::AddManifest(std::vector<UpgradeItem>* items, const std::string& key_file, bool spoil_signature) {
  const std::string manifest = UpgradeManifestText(*items);
  std::string signature = SignUpgradeText(key_file, manifest);
  if (spoil_signature) signature[0] ^= 0x01;
  items->insert(items->begin(),
                {{kManifestName, kUpgradeVersion, manifest}, {kSignatureName, kUpgradeVersion, signature}});
}

const UpgradeItem* UpgradeCatalogue::FindFile(const std::string& name) const { return Find(files_, name); }

const UpgradeItem* UpgradeCatalogue::FindPackage(const std::string& name) const { return Find(packages_, name); }

bool IsOlderVersion(const std::string& client, const std::string& offered) {
  auto parts = [](const std::string& version) {
    std::vector<long> numbers;
    std::size_t at = 0;
    while (at <= version.size()) {
      const std::size_t dot = std::min(version.find('.', at), version.size());
      numbers.push_back(std::strtol(version.substr(at, dot - at).c_str(), nullptr, 10));
      at = dot + 1;
    }
    return numbers;
  };
  return parts(client) < parts(offered);
}

}  // namespace testbroker
