// Throw-away keys for the updater's tests, made in memory with OpenSSL: the Ed25519 keys
// that sign upgrade manifests, and the self-signed certificate the test broker's trade port
// needs to start (nothing here connects to that port). And a private temporary folder.

#ifndef TORVI_UPDATER_TESTS_KEYS_FOR_TESTING_H_
#define TORVI_UPDATER_TESTS_KEYS_FOR_TESTING_H_

#include <memory>
#include <string>

typedef struct evp_pkey_st EVP_PKEY;

namespace updater_test {

struct KeyFree {
  void operator()(EVP_PKEY* key) const;
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

Key MakeSigningKey();
// PEM texts of the public half (as "UpgradeTrust.pem" holds it) and of the private key.
std::string PublicPem(EVP_PKEY* key);
std::string PrivatePem(EVP_PKEY* key);
// The 64-byte signature of `text`; empty when the key cannot sign.
std::string Sign(EVP_PKEY* key, const std::string& text);

// A P-256 key and a certificate for "localhost" that it signs itself, as PEM texts.
struct ServerIdentity {
  std::string certificate;
  std::string key;
};
ServerIdentity MakeServerIdentity();

// A fresh folder under the temporary folder, removed with what it holds.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string Native(const std::string& relative) const { return path_ + "/" + relative; }

 private:
  std::string path_;
};

}  // namespace updater_test

#endif  // TORVI_UPDATER_TESTS_KEYS_FOR_TESTING_H_
