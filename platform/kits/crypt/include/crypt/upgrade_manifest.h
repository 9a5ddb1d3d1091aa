// The check of a signed upgrade manifest, made before anything downloaded is installed or
// run: the updater's, and the shell's when it replaces the program.
//
// A manifest is UTF-8 text, one line per item, each ended by "\n":
//   TORVI-UPGRADE-MANIFEST 1
//   version <the new version>
//   file <size in bytes> <SHA-256, 64 lower-case hexadecimal digits> <name as the file
//        record carries it, to the end of the line>     (one line per file)
// Its signature is the 64-byte Ed25519 signature of exactly the manifest's bytes.
//
// Thread-safe.

#ifndef PLATFORM_KITS_CRYPT_INCLUDE_CRYPT_UPGRADE_MANIFEST_H_
#define PLATFORM_KITS_CRYPT_INCLUDE_CRYPT_UPGRADE_MANIFEST_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct UpgradeManifestFile {
  std::string name;
  std::uint64_t size = 0;
  std::string sha256;
};

struct UpgradeManifest {
  std::string version;
  std::vector<UpgradeManifestFile> files;
};

// True when `signature` is a valid signature of `manifest` by the Ed25519 public key in
// `trusted_key_pem` (PEM "PUBLIC KEY" text) and the manifest reads as above; `out` (may be
// null) then receives its items. False, leaving `out` untouched, for any other key, a key
// that is not Ed25519, a changed byte of the manifest, a signature of another length, or
// a line that breaks the layout.
bool VerifyUpgradeManifest(std::string_view manifest, std::string_view signature, std::string_view trusted_key_pem,
                           UpgradeManifest* out);

#endif  // PLATFORM_KITS_CRYPT_INCLUDE_CRYPT_UPGRADE_MANIFEST_H_
