// The check behind both program swaps at start-up: a new client or a new updater is
// installed only when the signed record beside it lists it as it is; the record goes after
// the swap or its refusal. The updater's own upgrade leaves such a record, and the next
// start swaps its new updater in.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "crypt/digest.h"
#include "testbroker/broker_options.h"
#include "testbroker/upgrade_catalogue.h"
#include "testsupport/shell_recorder_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "testsupport/test_certificates_for_testing.h"
#include "torvi/module_hooks.h"
#include "torvi/start_up_files.h"
#include "torvi/upgrade/program_file_check.h"
#include "win32/path_map.h"

namespace {

using testsupport::ReadTextFile;
using testsupport::WriteTextFile;
using torvi::SelfReplacement;

// The buffer holds the 64 hex digits of a SHA-256 digest plus the terminating null, which the
// conversion to std::string on return relies on.
std::string Sha256Of(const std::string& bytes) {
  char hex[65];
  Sha256(bytes.data(), bytes.size(), hex);
  return hex;
}

// Builds one manifest entry from the real bytes: size, digest, then name, ended by a newline so
// that entries can be joined. Line("Bin\\Torvi", "x") gives "file 1", the digest of "x", and
// "Bin\Torvi".
std::string Line(const std::string& name, const std::string& bytes) {
  return "file " + std::to_string(bytes.size()) + " " + Sha256Of(bytes) + " " + name + "\n";
}

// Each test gets its own temporary program folder whose trust file holds the public half of key_.
// Files are planted there together with their records, and the tests then damage one part at a
// time.
class ProgramFileCheckTest : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so folder_ and key_ are ready here. The
  // folder has to exist before the trust file is written into it.
  ProgramFileCheckTest() {
    std::filesystem::create_directories(Bin(""));
    WriteTextFile(Bin("UpgradeTrust.pem"), testsupport::PublicPem(key_.get()));
  }

  // Bin gives the native path for the test's own reads and writes. ProgramFolder and Path give the
  // same place in Windows form, which is what the functions under test take.
  std::string Bin(const std::string& name) const { return folder_.Native("install/Bin/" + name); }
  // The trailing backslash is part of the result, because Path appends the file name directly to
  // it.
  std::u16string ProgramFolder() const { return win32::ToWindowsPath(folder_.Native("install/Bin")) + u"\\"; }
  std::u16string Path(const std::string& name) const { return ProgramFolder() + win32::ToWindowsPath(name); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Bin(name)); }

  // `name` with `bytes`, and its record: a manifest of `lines` signed by `signer`.
  void Plant(const std::string& name, const std::string& bytes, const std::string& lines, EVP_PKEY* signer) {
    WriteTextFile(Bin(name), bytes);
    // The entries in `lines` follow two fixed heading lines. They need not describe `bytes`, which
    // is how a test makes a record that disagrees with its file.
    const std::string manifest = "TORVI-UPGRADE-MANIFEST 1\nversion 2.1.0\n" + lines;
    WriteTextFile(Bin(name + ".manifest"), manifest);
    // The signature covers exactly the manifest text written above, so a later change to that file
    // alone leaves the two in disagreement.
    WriteTextFile(Bin(name + ".sig"), testsupport::Sign(signer, manifest));
  }
  void Plant(const std::string& name, const std::string& bytes) {
    Plant(name, bytes, Line("Bin\\" + name, bytes), key_.get());
  }

  testsupport::TempFolderForTesting folder_;
  testsupport::Key key_ = testsupport::MakeSigningKey();
  // Its public half is not put in the trust file, so a record it signs is well formed but comes
  // from an untrusted signer.
  testsupport::Key other_key_ = testsupport::MakeSigningKey();
};

TEST_F(ProgramFileCheckTest, OnlyARecordSignedByTheTrustedKeyThatListsTheFileAsItIsVouchesForIt) {
  // These are 22 bytes. The "bytez" case keeps that length, so only the digest can reveal it; the
  // added "!" makes 23; and the "file 3" entry has the right digest with a wrong size.
  const std::string bytes = "the new client's bytes";
  struct Case {
    const char* name;
    // Runs after a good pair has been planted, so each case states only its difference from that
    // pair.
    std::function<void()> spoil;
    bool accepted;
  } const cases[] = {
      {"as the download left it", [] {}, true},
      {"listed by its name alone", [&] { Plant("Torvi-new", bytes, Line("Torvi-new", bytes), key_.get()); }, true},
      {"listed among others",
       [&] { Plant("Torvi-new", bytes, Line("Bin\\Torvi", "x") + Line("Bin/Torvi-new", bytes), key_.get()); }, true},
      {"a changed byte of the file", [&] { WriteTextFile(Bin("Torvi-new"), "the new client's bytez"); }, false},
      {"a byte more", [&] { WriteTextFile(Bin("Torvi-new"), bytes + "!"); }, false},
      {"a changed byte of the manifest",
       [&] {
         std::string manifest = ReadTextFile(Bin("Torvi-new.manifest"));
         // The manifest ends in a newline, so size() - 2 is the last letter of the listed name.
         // Flipping its lowest bit turns the "w" of "Torvi-new" into "v", while the signature
         // still belongs to the old text.
         manifest[manifest.size() - 2] ^= 0x01;
         WriteTextFile(Bin("Torvi-new.manifest"), manifest);
       },
       false},
      {"no manifest", [&] { std::filesystem::remove(Bin("Torvi-new.manifest")); }, false},
      {"no signature", [&] { std::filesystem::remove(Bin("Torvi-new.sig")); }, false},
      {"another key's signature", [&] { Plant("Torvi-new", bytes, Line("Bin\\Torvi-new", bytes), other_key_.get()); },
       false},
      {"no trusted key", [&] { std::filesystem::remove(Bin("UpgradeTrust.pem")); }, false},
      {"listed under another name", [&] { Plant("Torvi-new", bytes, Line("Bin\\Torvi", bytes), key_.get()); }, false},
      {"listed with another size",
       [&] { Plant("Torvi-new", bytes, "file 3 " + Sha256Of(bytes) + " Bin\\Torvi-new\n", key_.get()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every round starts from a good state again, as one case deletes the trust file and others
    // delete or rewrite the record.
    WriteTextFile(Bin("UpgradeTrust.pem"), testsupport::PublicPem(key_.get()));
    Plant("Torvi-new", bytes);
    c.spoil();
    EXPECT_EQ(torvi::VerifyProgramFile(Path("Torvi-new")), c.accepted);
  }
  // A name with neither a file nor a record is refused, even though the trust file is in place.
  EXPECT_FALSE(torvi::VerifyProgramFile(Path("Missing")));
}

// Both swaps with the program's own check.
class ProgramSwapTest : public ProgramFileCheckTest {
 protected:
  ProgramSwapTest() {
    TorviModuleHooks hooks;
    // Only the file check is taken from the program; the other hooks keep the defaults of a fresh
    // TorviModuleHooks.
    hooks.verify_program_file = ProgramModuleHooks().verify_program_file;
    hooks_ = std::make_unique<ScopedModuleHooksForTesting>(std::move(hooks));
  }

  // How a pair is spoiled, or not.
  enum class Pair { kGood, kChangedByte, kMissing, kOtherKey };
  // The record is always made for the unspoiled `bytes`, and the spoiling follows. With
  // kChangedByte "new client" becomes "new clien?", still 10 bytes, so the size matches and the
  // digest does not.
  void PlantWith(const std::string& name, const std::string& bytes, Pair pair) {
    Plant(name, bytes, Line("Bin\\" + name, bytes), pair == Pair::kOtherKey ? other_key_.get() : key_.get());
    if (pair == Pair::kChangedByte) WriteTextFile(Bin(name), bytes.substr(0, bytes.size() - 1) + "?");
    if (pair == Pair::kMissing) {
      std::filesystem::remove(Bin(name + ".manifest"));
      std::filesystem::remove(Bin(name + ".sig"));
    }
  }

  testsupport::ShellRecorderForTesting shell_;
  std::unique_ptr<ScopedModuleHooksForTesting> hooks_;
};

TEST_F(ProgramSwapTest, TheNewClientReplacesTheOldOneOnlyWithAGoodPair) {
  for (const Pair pair : {Pair::kChangedByte, Pair::kMissing, Pair::kOtherKey, Pair::kGood}) {
    SCOPED_TRACE(static_cast<int>(pair));
    WriteTextFile(Bin("Torvi"), "old client");
    PlantWith("Torvi-new", "new client", pair);
    // The recorder keeps its requests from round to round, so each round is measured against the
    // count before it.
    const std::size_t before = shell_.requests().size();
    // The result is kStop for a refused pair as well as a good one. Only the file's content and
    // the launch request tell the two apart.
    EXPECT_EQ(torvi::CompleteSelfReplacement(ProgramFolder(), true), SelfReplacement::kStop);
    const bool swapped = pair == Pair::kGood;
    EXPECT_EQ(ReadTextFile(Bin("Torvi")), swapped ? "new client" : "old client");
    ASSERT_EQ(shell_.requests().size(), before + (swapped ? 1 : 0));
    if (swapped) EXPECT_EQ(shell_.requests().back().target, Bin("Torvi"));
    EXPECT_FALSE(Exists("Torvi-new.manifest"));
    EXPECT_FALSE(Exists("Torvi-new.sig"));
  }
  // The next start clears the download away.
  EXPECT_EQ(torvi::CompleteSelfReplacement(ProgramFolder(), false), SelfReplacement::kContinue);
  EXPECT_FALSE(Exists("Torvi-new"));
}

TEST_F(ProgramSwapTest, TheNewUpdaterReplacesTheOldOneOnlyWithAGoodPair) {
  for (const Pair pair : {Pair::kChangedByte, Pair::kMissing, Pair::kOtherKey, Pair::kGood}) {
    SCOPED_TRACE(static_cast<int>(pair));
    WriteTextFile(Bin("TorviUpdater"), "old updater");
    PlantWith("TorviUpdater.new", "new updater", pair);
    torvi::FinishUpdaterUpgrade(ProgramFolder());
    const bool swapped = pair == Pair::kGood;
    EXPECT_EQ(ReadTextFile(Bin("TorviUpdater")), swapped ? "new updater" : "old updater");
    // A refused updater stays under its new name, while an accepted one has been moved into place.
    // The record is gone in both cases.
    EXPECT_EQ(Exists("TorviUpdater.new"), !swapped);
    EXPECT_FALSE(Exists("TorviUpdater.new.manifest"));
    EXPECT_FALSE(Exists("TorviUpdater.new.sig"));
    // Clears what a refusal left before the next round. After a swap there is nothing to remove,
    // which std::filesystem::remove reports as false rather than as an error.
    std::filesystem::remove(Bin("TorviUpdater.new"));
  }
}

TEST_F(ProgramSwapTest, TheRecordTheUpdatersOwnUpgradeLeavesSwapsItsNewUpdaterInAtTheNextStart) {
  // What the updater installs from the broker's file-mode upgrade: the file and, beside
  // it, the upgrade's manifest and signature as downloaded.
  const std::string key_file = folder_.Native("signing-key.pem");
  // The catalogue is given only this path, so the key must be on disk first. It is the key whose
  // public half the fixture planted as trusted, so the catalogue's signature can be verified.
  WriteTextFile(key_file, testsupport::Pem(key_.get()));
  testbroker::BrokerOptions options;
  options.upgrade_signing_key = key_file;
  options.upgrade_new_updater = true;
  const testbroker::UpgradeCatalogue catalogue(options);
  const testbroker::UpgradeItem* updater = catalogue.FindFile("Bin\\TorviUpdater.new");
  ASSERT_NE(updater, nullptr);
  WriteTextFile(Bin("TorviUpdater"), "old updater");
  WriteTextFile(Bin("TorviUpdater.new"), updater->content);
  // Manifest and signature are copied unchanged, since the signature holds only for these exact
  // bytes.
  WriteTextFile(Bin("TorviUpdater.new.manifest"), catalogue.FindFile(testbroker::kManifestName)->content);
  WriteTextFile(Bin("TorviUpdater.new.sig"), catalogue.FindFile(testbroker::kSignatureName)->content);
  torvi::FinishUpdaterUpgrade(ProgramFolder());
  EXPECT_TRUE(ReadTextFile(Bin("TorviUpdater")) == updater->content);
  EXPECT_FALSE(Exists("TorviUpdater.new"));
  EXPECT_FALSE(Exists("TorviUpdater.new.manifest"));
  EXPECT_FALSE(Exists("TorviUpdater.new.sig"));
}

}  // namespace
