// Throw-away keys and certificates, made in memory with OpenSSL, never stored in the tree:
// for TLS tests a self-signed CA and server certificates it signs for "localhost" and
// 127.0.0.1; for tests of signed upgrade manifests Ed25519 keys and their signatures.
// Any thread.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_TEST_CERTIFICATES_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_TEST_CERTIFICATES_FOR_TESTING_H_

#include <memory>
#include <string>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

namespace testsupport {

struct KeyFree {
  void operator()(EVP_PKEY* key) const;
};
struct CertificateFree {
  void operator()(X509* certificate) const;
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Certificate = std::unique_ptr<X509, CertificateFree>;

// A fresh P-256 key.
Key MakeKey();

// A CA certificate when `issuer` is null (self-signed), otherwise a server certificate for
// `names` (a subject alternative name list; by default "localhost" and 127.0.0.1) signed by
// `issuer` with `issuer_key`. Valid from an hour ago for a day; every certificate of the
// process gets its own serial number.
Certificate MakeCertificate(const char* common_name, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuer_key,
                            const char* names = "DNS:localhost,IP:127.0.0.1");

std::string Pem(X509* certificate);
std::string Pem(EVP_PKEY* key);

// A fresh Ed25519 key, as upgrade manifests are signed with.
Key MakeSigningKey();
// The public half of `key` as PEM text, as an updater trusts it.
std::string PublicPem(EVP_PKEY* key);
// The signature of `text` with `key`; empty when the key cannot sign.
std::string Sign(EVP_PKEY* key, const std::string& text);
// Writes `key` as a PEM file only its owner may read, as the broker's upgrade signing key
// is kept; answers `path`.
std::string WriteSigningKeyFile(const std::string& path, EVP_PKEY* key);

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_TEST_CERTIFICATES_FOR_TESTING_H_
