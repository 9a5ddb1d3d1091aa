/*
 * Generates key pairs through one helper, so the signing key and the certificate's key differ only
 * in the algorithm id passed in. PEM output goes to a memory BIO, whose bytes are copied into a
 * string before the BIO is freed. TempFolder is independent of the keys and ties a directory on
 * disk to an object's lifetime.
 */
#include "keys_for_testing.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

namespace updater_test {
namespace {

std::string BioText(BIO* bio) {
  char* data = nullptr;
  const long length = BIO_get_mem_data(bio, &data);
  return std::string(data, static_cast<std::size_t>(length));
}

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

Key MakeKey(int type) {
  EVP_PKEY* key = nullptr;
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new_id(type, nullptr),
                                                                      &EVP_PKEY_CTX_free);
  if (!context || EVP_PKEY_keygen_init(context.get()) != 1) return nullptr;
  // An EC key needs its curve set after keygen_init and before keygen; Ed25519 has a fixed curve
  // and skips this step.
  if (type == EVP_PKEY_EC) EVP_PKEY_CTX_set_ec_paramgen_curve_nid(context.get(), NID_X9_62_prime256v1);
  if (EVP_PKEY_keygen(context.get(), &key) != 1) return nullptr;
  return Key(key);
}

}  // namespace

void KeyFree::operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }

Key MakeSigningKey() { return MakeKey(EVP_PKEY_ED25519); }

std::string PublicPem(EVP_PKEY* key) {
  Bio bio(BIO_new(BIO_s_mem()), &BIO_free);
  PEM_write_bio_PUBKEY(bio.get(), key);
  return BioText(bio.get());
}

std::string PrivatePem(EVP_PKEY* key) {
  Bio bio(BIO_new(BIO_s_mem()), &BIO_free);
  PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
  return BioText(bio.get());
}

std::string Sign(EVP_PKEY* key, const std::string& text) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  std::string signature(64, '\0');
  std::size_t length = signature.size();
  // Ed25519 hashes the message itself, so the digest argument is null and the whole text goes
  // through one EVP_DigestSign call. `length` goes in as the buffer's 64 bytes and comes back as
  // the bytes written.
  if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key) != 1 ||
      EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                     reinterpret_cast<const unsigned char*>(text.data()), text.size()) != 1) {
    return std::string();
  }
  signature.resize(length);
  return signature;
}

ServerIdentity MakeServerIdentity() {
  Key key = MakeKey(EVP_PKEY_EC);
  std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
  // The version field counts from zero, so 2 means X.509 v3.
  X509_set_version(certificate.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 86400);
  X509_set_pubkey(certificate.get(), key.get());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  // Signing comes last because the signature covers the fields set above; a later change would
  // invalidate it.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  Bio bio(BIO_new(BIO_s_mem()), &BIO_free);
  PEM_write_bio_X509(bio.get(), certificate.get());
  return {BioText(bio.get()), PrivatePem(key.get())};
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "updater-test-XXXXXX").string();
  // mkdtemp replaces the X's in `pattern` itself. On failure path_ stays empty, and the destructor
  // then removes nothing.
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace updater_test
