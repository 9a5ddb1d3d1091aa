/*
 * Makes P-256 and Ed25519 keys, X.509 certificates and signatures through OpenSSL, and turns keys
 * and certificates into PEM text. A caller makes a key, then a self-signed issuer with it, then
 * certificates that name this issuer and are signed with its key. Keys and certificates are
 * returned in owning handles, while the raw pointers passed in are only borrowed. The PEM
 * functions fill a memory BIO and leave its release to FromBio.
 */
#include "testsupport/test_certificates_for_testing.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace testsupport {
namespace {

// The value is in OpenSSL's configuration syntax, so "critical,CA:TRUE" marks the extension
// critical and sets the CA flag. X509_add_ext stores a copy, so the local extension is freed here.
void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  if (!extension) throw std::runtime_error("test certificate: bad extension");
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

std::string FromBio(BIO* bio) {
  char* data = nullptr;
  // The pointer refers to the BIO's own buffer, so the text must be copied before the BIO is
  // freed.
  const long length = BIO_get_mem_data(bio, &data);
  std::string text(data, static_cast<std::size_t>(length));
  BIO_free(bio);
  return text;
}

}  // namespace

void KeyFree::operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }

void CertificateFree::operator()(X509* certificate) const { X509_free(certificate); }

Key MakeKey() { return Key(EVP_EC_gen("P-256")); }

// A null issuer gives a self-signed CA, and `names` is then unused. With an issuer the result is a
// server certificate, and `names` is its subject alternative name in OpenSSL's syntax.
Certificate MakeCertificate(const char* common_name, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuer_key,
                            const char* names) {
  static std::atomic<long> serial{1};
  Certificate certificate(X509_new());
  X509* raw = certificate.get();
  // The field counts from zero: 2 means version 3, the version that allows extensions.
  X509_set_version(raw, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(raw), serial++);
  X509_gmtime_adj(X509_getm_notBefore(raw), -3600);
  X509_gmtime_adj(X509_getm_notAfter(raw), 24 * 3600);
  X509_set_pubkey(raw, key);
  X509_NAME* name = X509_get_subject_name(raw);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common_name), -1, -1, 0);
  X509_set_issuer_name(raw, issuer ? X509_get_subject_name(issuer) : name);
  X509* signer = issuer ? issuer : raw;
  if (!issuer) {
    AddExtension(raw, signer, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(raw, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    AddExtension(raw, signer, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(raw, signer, NID_ext_key_usage, "serverAuth");
    AddExtension(raw, signer, NID_subject_alt_name, names);
  }
  // Signing comes last because the signature covers every field and extension set above.
  X509_sign(raw, issuer_key ? issuer_key : key, EVP_sha256());
  return certificate;
}

std::string Pem(X509* certificate) {
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, certificate);
  return FromBio(bio);
}

std::string Pem(EVP_PKEY* key) {
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
  return FromBio(bio);
}

Key MakeSigningKey() { return Key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")); }

std::string PublicPem(EVP_PKEY* key) {
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_PUBKEY(bio, key);
  return FromBio(bio);
}

std::string Sign(EVP_PKEY* key, const std::string& text) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  std::string signature(64, '\0');
  std::size_t length = signature.size();
  // Ed25519 does its own hashing, so no digest is named. A failed step gives an empty string.
  if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key) != 1 ||
      EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                     reinterpret_cast<const unsigned char*>(text.data()), text.size()) != 1) {
    return std::string();
  }
  signature.resize(length);
  return signature;
}

std::string WriteSigningKeyFile(const std::string& path, EVP_PKEY* key) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << Pem(key);
  chmod(path.c_str(), 0600);
  return path;
}

}  // namespace testsupport
