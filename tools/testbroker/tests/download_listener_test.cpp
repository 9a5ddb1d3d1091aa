// The HTTPS download of the client package as the terminal's download makes it: the
// package, and its manifest and signature signed as the upgrades are; each fault spoils the
// part it names, and another host's certificate is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "broker_fixture_for_testing.h"
#include "crypt/upgrade_manifest.h"
#include "testbroker/download_listener.h"
#include "testbroker/upgrade_catalogue.h"
#include "testsupport/temp_folder_for_testing.h"
#include "testsupport/test_certificates_for_testing.h"
#include "win32/code_page.h"
#include "win32/path_map.h"
#include "win32/urlmon.h"
#include "zip/unzip.h"

namespace testbroker_test {
namespace {

using testbroker::DownloadFault;

// Brokers started here with signing on all use the one key made for the test, so a single public
// key checks every manifest. Fetch hands the package over as bytes, and ProgramOf opens them again
// as an archive.
class DownloadListenerTest : public BrokerTest {
 protected:
  DownloadListenerTest()
      : key_file_(
            testsupport::WriteSigningKeyFile(environment_.folder().Native("upgrade-signing-key.pem"), key_.get())) {}

  // Tests may call this repeatedly, as the fault loop does, for a broker with another fault. With
  // `signed_upgrades` false the key option keeps its default, and the last test then finds neither
  // manifest nor signature.
  void Start(DownloadFault fault, bool signed_upgrades = true) {
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    if (signed_upgrades) options.upgrade_signing_key = key_file_;
    options.download_fault = fault;
    StartBroker(options);
  }

  // The file's bytes on S_OK; empty otherwise.
  HRESULT Fetch(const std::string& path, std::string* bytes, const std::string& host = "127.0.0.1") {
    const std::string target = environment_.folder().Native("fetched");
    // Every fetch writes to the same path, so the earlier download is removed first; otherwise a
    // stale file could pass for this one's result. The outcome is ignored because the first fetch
    // has nothing to remove.
    std::remove(target.c_str());
    const std::u16string url = win32::Utf8ToUtf16("https://" + host + ":" + broker_.download_port() + path);
    const HRESULT result = URLDownloadToFileW(nullptr, url.c_str(), win32::ToWindowsPath(target).c_str(), 0, nullptr);
    *bytes = result == S_OK ? testsupport::ReadTextFile(target) : std::string();
    return result;
  }

  // Whether the package holds the client program; `program` receives its bytes.
  bool ProgramOf(const std::string& package, std::string* program) {
    const std::string path = environment_.folder().Native("package.zip");
    testsupport::WriteTextFile(path, package);
    HZIP archive = OpenZip(win32::ToWindowsPath(path).c_str(), nullptr);
    if (archive == nullptr) return false;
    ZIPENTRY entry{};
    // Index -1 asks about the archive as a whole, and entry.index then holds the number of items:
    // with three items, the loop below visits 0, 1 and 2. The count is copied because the loop
    // reuses `entry`.
    GetZipItem(archive, -1, &entry);
    bool found = false;
    for (int index = 0, count = entry.index; index < count && GetZipItem(archive, index, &entry) == ZR_OK; ++index) {
      if (win32::Utf16ToUtf8(entry.name) != testbroker::kClientProgramEntry) continue;
      // The entry is unpacked under the plain name "program", which is relative; the base folder
      // makes it land where the next read looks for it.
      SetUnzipBaseDir(archive, win32::ToWindowsPath(environment_.folder().path()).c_str());
      // `program` is filled whether or not the unpacking worked, so callers must look at it only
      // when the method returns true.
      found = UnzipItem(archive, index, u"program") == ZR_OK;
      *program = testsupport::ReadTextFile(environment_.folder().Native("program"));
    }
    CloseZip(archive);
    return found;
  }

  // key_ must stay declared above key_file_: members are built in this order, and the constructor
  // needs the key to write the file.
  testsupport::Key key_ = testsupport::MakeSigningKey();
  const std::string key_file_;
};

TEST_F(DownloadListenerTest, ThePackageComesWithASignedManifestListingItAndItsClientProgram) {
  Start(DownloadFault::kNone);
  std::string package, manifest_text, signature;
  ASSERT_EQ(Fetch(testbroker::kClientPackagePath, &package), S_OK);
  ASSERT_EQ(Fetch(testbroker::kClientManifestPath, &manifest_text), S_OK);
  ASSERT_EQ(Fetch(testbroker::kClientSignaturePath, &signature), S_OK);
  UpgradeManifest manifest;
  ASSERT_TRUE(VerifyUpgradeManifest(manifest_text, signature, testsupport::PublicPem(key_.get()), &manifest));
  EXPECT_EQ(manifest.version, testbroker::kUpgradeVersion);
  // This has to end the test on a mismatch, since the lines below index files[0] and files[1] and
  // would read past a shorter list.
  ASSERT_EQ(manifest.files.size(), 2u);
  EXPECT_EQ(manifest.files[0].name, "torvi-client-setup-free.zip");
  EXPECT_EQ(manifest.files[0].size, package.size());
  EXPECT_EQ(manifest.files[0].sha256, testbroker::Sha256Hex(package));
  EXPECT_EQ(manifest.files[1].name, "Bin\\Torvi-new");
  std::string program;
  ASSERT_TRUE(ProgramOf(package, &program));
  EXPECT_EQ(manifest.files[1].size, program.size());
  EXPECT_EQ(manifest.files[1].sha256, testbroker::Sha256Hex(program));

  std::string other;
  EXPECT_EQ(Fetch("/Repos/program/other.zip", &other), INET_E_RESOURCE_NOT_FOUND);
  // By name too: the broker's certificate names localhost.
  EXPECT_EQ(Fetch(testbroker::kClientPackagePath, &other, "localhost"), S_OK);
  EXPECT_EQ(other, package);
}

TEST_F(DownloadListenerTest, EachFaultSpoilsThePartItNames) {
  for (const DownloadFault fault :
       {DownloadFault::kMissingFile, DownloadFault::kCutDownload, DownloadFault::kPackageDiffers,
        DownloadFault::kBadSignature, DownloadFault::kNoProgram, DownloadFault::kProgramDiffers}) {
    SCOPED_TRACE(static_cast<int>(fault));
    Start(fault);
    std::string package, manifest_text, signature;
    // The result is kept rather than asserted, as two of the faults are meant to fail this
    // download. The manifest and signature must still arrive with every fault.
    const HRESULT fetched = Fetch(testbroker::kClientPackagePath, &package);
    ASSERT_EQ(Fetch(testbroker::kClientManifestPath, &manifest_text), S_OK);
    ASSERT_EQ(Fetch(testbroker::kClientSignaturePath, &signature), S_OK);
    UpgradeManifest manifest;
    const bool verified =
        VerifyUpgradeManifest(manifest_text, signature, testsupport::PublicPem(key_.get()), &manifest);
    EXPECT_EQ(verified, fault != DownloadFault::kBadSignature);
    EXPECT_EQ(fetched, fault == DownloadFault::kMissingFile   ? INET_E_RESOURCE_NOT_FOUND
                       : fault == DownloadFault::kCutDownload ? INET_E_DOWNLOAD_FAILURE
                                                              : S_OK);
    // A missing or cut package and a bad signature end here, as there is nothing left to compare.
    // kPackageDiffers, kNoProgram and kProgramDiffers go on to the hashes.
    if (fetched != S_OK || !verified) continue;
    // For kNoProgram and kProgramDiffers the package hash must still match: there the manifest
    // lists the very package that was served, and the fault lies inside it.
    EXPECT_EQ(manifest.files[0].sha256 == testbroker::Sha256Hex(package), fault != DownloadFault::kPackageDiffers);
    std::string program;
    const bool unpacked = ProgramOf(package, &program);
    EXPECT_EQ(unpacked, fault != DownloadFault::kNoProgram && fault != DownloadFault::kPackageDiffers);
    if (unpacked) {
      // Of the six faults only kProgramDiffers is expected to get this far, so the hashes must
      // differ here although the package's own hash matched.
      EXPECT_EQ(manifest.files[1].sha256 == testbroker::Sha256Hex(program), fault != DownloadFault::kProgramDiffers);
    }
  }
}

TEST_F(DownloadListenerTest, WithoutASigningKeyThereIsNoManifestAndAnotherHostsCertificateIsRefused) {
  Start(DownloadFault::kNone, false);
  std::string bytes;
  EXPECT_EQ(Fetch(testbroker::kClientPackagePath, &bytes), S_OK);
  EXPECT_EQ(Fetch(testbroker::kClientManifestPath, &bytes), INET_E_RESOURCE_NOT_FOUND);
  EXPECT_EQ(Fetch(testbroker::kClientSignaturePath, &bytes), INET_E_RESOURCE_NOT_FOUND);

  testbroker::BrokerOptions options;
  options.price_rate = 0;
  options.download_certificate_file = testsupport::OtherHostCertificatesForTesting().chain;
  options.download_key_file = testsupport::OtherHostCertificatesForTesting().key;
  StartBroker(options);
  // Tried by address and by name, the two forms that work with the broker's usual certificate, so
  // the refusal comes from the certificate and not from how the host is written.
  EXPECT_EQ(Fetch(testbroker::kClientPackagePath, &bytes), INET_E_SECURITY_PROBLEM);
  EXPECT_EQ(Fetch(testbroker::kClientPackagePath, &bytes, "localhost"), INET_E_SECURITY_PROBLEM);
}

}  // namespace
}  // namespace testbroker_test
