#include "crypt/upgrade_manifest.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <string>

namespace {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

Key MakeKey(int type) {
  EVP_PKEY* key = nullptr;
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new_id(type, nullptr),
                                                                      &EVP_PKEY_CTX_free);
  EXPECT_EQ(1, EVP_PKEY_keygen_init(context.get()));
  if (type == EVP_PKEY_EC) EVP_PKEY_CTX_set_ec_paramgen_curve_nid(context.get(), NID_X9_62_prime256v1);
  EXPECT_EQ(1, EVP_PKEY_keygen(context.get(), &key));
  return Key(key);
}

std::string PublicPem(EVP_PKEY* key) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
  PEM_write_bio_PUBKEY(bio.get(), key);
  char* data = nullptr;
  const long length = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, length);
}

std::string Sign(EVP_PKEY* key, const std::string& text) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  EXPECT_EQ(1, EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key));
  std::string signature(64, '\0');
  std::size_t length = signature.size();
  EXPECT_EQ(1, EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                              reinterpret_cast<const unsigned char*>(text.data()), text.size()));
  signature.resize(length);
  return signature;
}

const std::string kHash(64, 'a');
const std::string kManifest = "TORVI-UPGRADE-MANIFEST 1\nversion 2.1.0\nfile 0 " + kHash +
                              " Bin\\Empty File.dll\nfile 300000 " + std::string(64, '0') + " Torvi.exe\n";

class UpgradeManifestTest : public ::testing::Test {
 protected:
  Key key_ = MakeKey(EVP_PKEY_ED25519);
  std::string trust_ = PublicPem(key_.get());
};

TEST_F(UpgradeManifestTest, AcceptsASignedManifestAndReadsItsItems) {
  UpgradeManifest read;
  ASSERT_TRUE(VerifyUpgradeManifest(kManifest, Sign(key_.get(), kManifest), trust_, &read));
  EXPECT_EQ("2.1.0", read.version);
  ASSERT_EQ(2u, read.files.size());
  EXPECT_EQ("Bin\\Empty File.dll", read.files[0].name);
  EXPECT_EQ(0u, read.files[0].size);
  EXPECT_EQ(kHash, read.files[0].sha256);
  EXPECT_EQ(300000u, read.files[1].size);
  EXPECT_TRUE(VerifyUpgradeManifest(kManifest, Sign(key_.get(), kManifest), trust_, nullptr));
}

TEST_F(UpgradeManifestTest, RefusesAnotherKeyAChangedByteAndAWrongSignatureLength) {
  const std::string signature = Sign(key_.get(), kManifest);
  UpgradeManifest untouched;
  untouched.version = "kept";
  Key other = MakeKey(EVP_PKEY_ED25519);
  EXPECT_FALSE(VerifyUpgradeManifest(kManifest, signature, PublicPem(other.get()), &untouched));
  EXPECT_FALSE(VerifyUpgradeManifest(kManifest, Sign(other.get(), kManifest), trust_, &untouched));
  Key ec = MakeKey(EVP_PKEY_EC);
  EXPECT_FALSE(VerifyUpgradeManifest(kManifest, signature, PublicPem(ec.get()), &untouched));
  EXPECT_FALSE(VerifyUpgradeManifest(kManifest, signature, "not a key", &untouched));

  std::string edited = kManifest;
  edited[edited.find("300000")] = '4';
  EXPECT_FALSE(VerifyUpgradeManifest(edited, signature, trust_, &untouched));
  EXPECT_FALSE(VerifyUpgradeManifest(kManifest + "file 1 " + kHash + " extra\n", signature, trust_, &untouched));
  EXPECT_FALSE(VerifyUpgradeManifest(kManifest, signature.substr(0, 63), trust_, &untouched));
  EXPECT_FALSE(VerifyUpgradeManifest(kManifest, signature + "x", trust_, &untouched));
  EXPECT_FALSE(VerifyUpgradeManifest(kManifest, std::string(), trust_, &untouched));
  EXPECT_EQ("kept", untouched.version);
}

TEST_F(UpgradeManifestTest, RefusesSignedTextThatBreaksTheLayout) {
  const std::string bad[] = {
      "TORVI-UPGRADE-MANIFEST 2\nversion 1\n",
      "version 1\n",
      "TORVI-UPGRADE-MANIFEST 1\nversion \n",
      "TORVI-UPGRADE-MANIFEST 1\nversion 1",
      "TORVI-UPGRADE-MANIFEST 1\nversion 1\nfile 1 " + kHash + " name",
      "TORVI-UPGRADE-MANIFEST 1\nversion 1\nfile -1 " + kHash + " name\n",
      "TORVI-UPGRADE-MANIFEST 1\nversion 1\nfile 1 " + std::string(64, 'A') + " name\n",
      "TORVI-UPGRADE-MANIFEST 1\nversion 1\nfile 1 " + kHash.substr(1) + " name\n",
      "TORVI-UPGRADE-MANIFEST 1\nversion 1\nfile 1 " + kHash + " \n",
      "TORVI-UPGRADE-MANIFEST 1\nversion 1\nfolder 1 " + kHash + " name\n",
  };
  for (const std::string& text : bad) {
    EXPECT_FALSE(VerifyUpgradeManifest(text, Sign(key_.get(), text), trust_, nullptr)) << text;
  }
}

}  // namespace
