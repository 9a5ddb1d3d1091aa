/*
 * Checks an Ed25519 signature over the exact bytes of a manifest and only then parses them, so the
 * parser sees nothing unsigned. The text is a fixed first line, a version line and any number of
 * file lines, each ended by "\n". A single malformed line rejects the whole manifest, and the
 * caller's structure is written only when everything has passed.
 */
#include "crypt/upgrade_manifest.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <charconv>
#include <memory>

namespace {

constexpr std::size_t kSignatureLength = 64;
constexpr std::string_view kFirstLine = "TORVI-UPGRADE-MANIFEST 1";

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct DigestFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};

bool SignatureIsGood(std::string_view manifest, std::string_view signature, std::string_view key_pem) {
  // The limit on the key text also keeps its size within the int that BIO_new_mem_buf takes.
  if (signature.size() != kSignatureLength || key_pem.size() > 64 * 1024) return false;
  std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(key_pem.data(), static_cast<int>(key_pem.size())));
  if (!bio) return false;
  std::unique_ptr<EVP_PKEY, KeyFree> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
  if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) return false;
  std::unique_ptr<EVP_MD_CTX, DigestFree> context(EVP_MD_CTX_new());
  // No digest is named because Ed25519 does its own hashing. It also needs the whole message in
  // one call, hence EVP_DigestVerify without updates.
  if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  // Errors can come back as negative values, so only exactly 1 counts as a match.
  return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                          reinterpret_cast<const unsigned char*>(manifest.data()), manifest.size()) == 1;
}

// The next "\n"-ended line; false when the text has no further whole line.
bool NextLine(std::string_view* text, std::string_view* line) {
  const std::size_t end = text->find('\n');
  if (end == std::string_view::npos) return false;
  *line = text->substr(0, end);
  text->remove_prefix(end + 1);
  return true;
}

bool IsLowerHex(std::string_view text) {
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// "<size> <sha256> <name>".
bool ReadFileItem(std::string_view item, UpgradeManifestFile* file) {
  const std::size_t space = item.find(' ');
  if (space == 0 || space == std::string_view::npos) return false;
  const auto parsed = std::from_chars(item.data(), item.data() + space, file->size);
  // from_chars stops at the first character that is not a digit, so "12x" is caught by the pointer
  // test. A number too large for the field sets `ec`.
  if (parsed.ec != std::errc() || parsed.ptr != item.data() + space) return false;
  item.remove_prefix(space + 1);
  // The 66 is 64 hex digits, a space and at least one character of name. The name runs to the end
  // of the line and may contain spaces.
  if (item.size() < 66 || item[64] != ' ' || !IsLowerHex(item.substr(0, 64))) return false;
  file->sha256 = std::string(item.substr(0, 64));
  file->name = std::string(item.substr(65));
  return !file->name.empty();
}

bool ReadManifest(std::string_view text, UpgradeManifest* manifest) {
  std::string_view line;
  if (!NextLine(&text, &line) || line != kFirstLine) return false;
  // "version " is 8 characters, and a line of just that length has no version in it.
  if (!NextLine(&text, &line) || line.substr(0, 8) != "version " || line.size() == 8) return false;
  manifest->version = std::string(line.substr(8));
  while (NextLine(&text, &line)) {
    UpgradeManifestFile file;
    if (line.substr(0, 5) != "file " || !ReadFileItem(line.substr(5), &file)) return false;
    manifest->files.push_back(std::move(file));
  }
  // Text left over here is a last line without its "\n", as in a manifest that was cut short.
  return text.empty();
}

}  // namespace

bool VerifyUpgradeManifest(std::string_view manifest, std::string_view signature, std::string_view trusted_key_pem,
                           UpgradeManifest* out) {
  if (!SignatureIsGood(manifest, signature, trusted_key_pem)) return false;
  UpgradeManifest read;
  if (!ReadManifest(manifest, &read)) return false;
  // With a null `out` the manifest is still checked and parsed in full, but not handed over.
  if (out) *out = std::move(read);
  return true;
}
