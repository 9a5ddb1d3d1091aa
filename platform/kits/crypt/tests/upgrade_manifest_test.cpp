/*
 * Signs small manifest texts and checks that VerifyUpgradeManifest accepts them only when
 * signature, trusted key and layout all hold. The fixture makes a fresh key pair for each test and
 * keeps its public half as PEM text; a test signs with the private half and hands over text,
 * signature and PEM. One group of refusals varies the key, the text or the signature. The other
 * signs broken texts correctly, so that only the layout check can turn them down.
 */
#include "crypt/upgrade_manifest.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/test_certificates_for_testing.h"

namespace {

using testsupport::Key;
using testsupport::MakeSigningKey;
using testsupport::PublicPem;
using testsupport::Sign;

// Must stay above `kManifest`, which is built from it: these objects are initialised in the order
// they are written.
const std::string kHash(64, 'a');
const std::string kManifest = "TORVI-UPGRADE-MANIFEST 1\nversion 2.1.0\nfile 0 " + kHash +
                              " Bin\\Empty File.dll\nfile 300000 " + std::string(64, '0') + " Torvi.exe\n";

class UpgradeManifestTest : public ::testing::Test {
 protected:
  Key key_ = MakeSigningKey();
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
  // The result pointer is optional; with null the manifest is only checked.
  EXPECT_TRUE(VerifyUpgradeManifest(kManifest, Sign(key_.get(), kManifest), trust_, nullptr));
}

TEST_F(UpgradeManifestTest, RefusesAnotherKeyAChangedByteAndAWrongSignatureLength) {
  const std::string signature = Sign(key_.get(), kManifest);
  UpgradeManifest untouched;
  // A marker to show, after all the refusals, that a failed check leaves the caller's structure
  // alone.
  untouched.version = "kept";
  Key other = MakeSigningKey();
  EXPECT_FALSE(VerifyUpgradeManifest(kManifest, signature, PublicPem(other.get()), &untouched));
  EXPECT_FALSE(VerifyUpgradeManifest(kManifest, Sign(other.get(), kManifest), trust_, &untouched));
  Key ec = testsupport::MakeKey();
  EXPECT_FALSE(VerifyUpgradeManifest(kManifest, signature, PublicPem(ec.get()), &untouched));
  EXPECT_FALSE(VerifyUpgradeManifest(kManifest, signature, "not a key", &untouched));

  std::string edited = kManifest;
  // 300000 becomes 400000, which still fits the layout, so only the signature can give the change
  // away.
  edited[edited.find("300000")] = '4';
  EXPECT_FALSE(VerifyUpgradeManifest(edited, signature, trust_, &untouched));
  EXPECT_FALSE(VerifyUpgradeManifest(kManifest + "file 1 " + kHash + " extra\n", signature, trust_, &untouched));
  EXPECT_FALSE(VerifyUpgradeManifest(kManifest, signature.substr(0, 63), trust_, &untouched));
  EXPECT_FALSE(VerifyUpgradeManifest(kManifest, signature + "x", trust_, &untouched));
  EXPECT_FALSE(VerifyUpgradeManifest(kManifest, std::string(), trust_, &untouched));
  EXPECT_EQ("kept", untouched.version);
}

TEST_F(UpgradeManifestTest, RefusesSignedTextThatBreaksTheLayout) {
  // The rules broken include the format number, the heading, an empty version or name, a last line
  // without its line feed, a negative size, and a hash in upper case or one digit short.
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
