// The upgrade server through a client on the updater's own kits: the version query, the
// file and package lists with their signed manifest, every item byte-equal and chunked as
// the protocol says, resuming from the bytes held, each fault switch, and the data-feed port
// it shares.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

#include "crypt/digest.h"
#include "crypt/upgrade_manifest.h"
#include "market_data_fixture_for_testing.h"
#include "raw_connection_for_testing.h"
#include "testbroker/packed_bytes.h"
#include "testbroker/upgrade_catalogue.h"
#include "testbroker/upgrade_session.h"
#include "testsupport/test_certificates_for_testing.h"
#include "torviapi/df_requests.h"
#include "upgrade_client_for_testing.h"
#include "win32/code_page.h"
#include "zip/unzip.h"

namespace testbroker_test {
namespace {

using testbroker::UpgradeFault;

// Older than the 2.1.0 that the broker serves, so a query with it is offered the upgrade.
constexpr char kOldVersion[] = "2.0.0";

using testsupport::Key;
using testsupport::MakeSigningKey;
using testsupport::PublicPem;

std::string Sha256Text(const std::string& bytes) {
  // 64 hex digits and the closing NUL.
  char hex[65];
  Sha256(bytes.data(), bytes.size(), hex);
  return hex;
}

// Gives each test a fresh signing key, written to a file for the broker, with the matching public
// key kept in trust_ to check what is served. The helpers below send requests and gather replies
// by a cursor into the client's event log.
class UpgradeTest : public MarketDataTest {
 protected:
  UpgradeTest() {
    key_file_ = environment_.folder().Native("upgrade-signing-key.pem");
    testsupport::WriteTextFile(key_file_, testsupport::Pem(key_.get()));
    chmod(key_file_.c_str(), 0600);
  }

  testbroker::BrokerOptions Options(UpgradeFault fault = UpgradeFault::kNone) {
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    options.upgrade_signing_key = key_file_;
    options.upgrade_fault = fault;
    return options;
  }

  // Returns after the connect event is logged, so a cursor taken from the log's size afterwards
  // starts beyond it.
  std::unique_ptr<UpgradeClient> Open(int variant = CMiniCompressor::VARIANT_LZO1X_1) {
    auto client = std::make_unique<UpgradeClient>(data_feed_port(), variant);
    EXPECT_TRUE(client->WaitFor(UpgradeEvent::kConnect));
    return client;
  }

  // The reply to one request.
  UpgradeEvent Ask(UpgradeClient& client, int type, const std::string& body) {
    // The cursor is taken before the request goes out. Taken later, it could already be past a
    // quick reply; started at 0, it would find the reply to an earlier request.
    std::size_t from = client.events().size();
    UpgradeEvent reply;
    EXPECT_TRUE(client.Request(type, body));
    EXPECT_TRUE(client.NextPacket(&reply, &from));
    EXPECT_EQ(type, reply.type);
    return reply;
  }

  // The records of a list whose count matches its body, the manifest and its signature
  // first; none when it is not so.
  std::vector<UpgradeRecord> SignedList(UpgradeClient& client, int type, const std::string& text) {
    const UpgradeEvent list = Ask(client, type, UpgradeClient::VersionBody(text));
    const std::vector<UpgradeRecord> records = UpgradeClient::Records(list);
    const bool signed_first = records.size() >= 2 && records[0].name == testbroker::kManifestName &&
                              records[1].name == testbroker::kSignatureName;
    EXPECT_TRUE(signed_first);
    EXPECT_EQ(list.count * testbroker::kUpgradeRecordSize, list.body.size());
    // The expectations above report the mismatch but don't stop the test. The empty result does,
    // through the caller's assertion on the number of records.
    if (!signed_first || list.count * testbroker::kUpgradeRecordSize != list.body.size()) return {};
    return records;
  }

  // The chunks of `name`, of packets of `type` from `*from` on, until its last byte.
  std::vector<UpgradeChunk> Chunks(UpgradeClient& client, int type, const std::string& name, std::size_t* from) {
    std::vector<UpgradeChunk> chunks;
    UpgradeEvent packet;
    // Packets of another type or name are passed over, and the cursor moves beyond them. An empty
    // file still ends the loop with its one chunk, as its end of 0 reaches its size of 0. If no
    // further packet comes, the chunks so far are returned.
    while (client.NextPacket(&packet, from)) {
      const UpgradeChunk chunk = UpgradeClient::Chunk(packet);
      if (packet.type != type || chunk.name != name) continue;
      chunks.push_back(chunk);
      if (chunk.end >= chunk.size) break;
    }
    return chunks;
  }

  static std::string Joined(const std::vector<UpgradeChunk>& chunks) {
    std::string bytes;
    for (const UpgradeChunk& chunk : chunks) bytes += chunk.data;
    return bytes;
  }

  // The items of a list, by name, fetched all at once as the updater asks for them.
  std::map<std::string, std::vector<UpgradeChunk>> FetchAll(UpgradeClient& client,
                                                            const std::vector<UpgradeRecord>& records) {
    // One starting point for all the items, taken before the first request. As the requests are
    // sent together, the replies for one item may be logged before or after those for another.
    std::size_t from = client.events().size();
    for (const UpgradeRecord& record : records) {
      EXPECT_TRUE(client.Request(testbroker::UPGRADE_FILE_DATA, UpgradeClient::FileBody(record.name, record.version)));
    }
    std::map<std::string, std::vector<UpgradeChunk>> fetched;
    for (const UpgradeRecord& record : records) {
      // Each item scans the log again from the common start with its own copy of the cursor.
      // Sharing one cursor would lose the chunks skipped while an earlier item was being
      // collected.
      std::size_t cursor = from;
      fetched[record.name] = Chunks(client, testbroker::UPGRADE_FILE_DATA, record.name, &cursor);
    }
    return fetched;
  }

  // Must stay declared above trust_, which is derived from it: members are initialised in the
  // order of declaration. Both are ready before the constructor's body writes the key file.
  Key key_ = MakeSigningKey();
  const std::string trust_ = PublicPem(key_.get());
  std::string key_file_;
};

TEST_F(UpgradeTest, TheQueriesOfferTheNewVersionOnlyToAnOlderClient) {
  StartBroker(Options());
  std::unique_ptr<UpgradeClient> client = Open();
  // Versions are compared part by part as numbers: 10.0 is newer than 2.1.0 though it sorts before
  // it as text. A missing part makes a version older, so 2.1 is still offered 2.1.0.
  const struct {
    const char* client;
    int result;
  } kVersions[] = {{"1.0.0", 1}, {"2.0.9", 1}, {"2.1", 1}, {"2.1.0", 0}, {"2.1.1", 0}, {"10.0", 0}};
  for (const auto& version : kVersions) {
    SCOPED_TRACE(version.client);
    for (int type : {testbroker::UPGRADE_QUERY, testbroker::UPGRADE_PACKAGE_QUERY}) {
      const UpgradeEvent reply = Ask(*client, type, UpgradeClient::VersionBody(version.client));
      // A result of 4 bytes and a version text of 24. The text is empty when there is nothing to
      // offer.
      ASSERT_EQ(28u, reply.body.size());
      EXPECT_EQ(version.result, testbroker::GetInt(reply.body, 0));
      EXPECT_EQ(version.result ? testbroker::kUpgradeVersion : "", testbroker::GetText(reply.body, 4, 24));
    }
  }
}

TEST_F(UpgradeTest, EveryFileArrivesByteEqualChunkedAndAsItsSignedManifestSays) {
  StartBroker(Options());
  std::unique_ptr<UpgradeClient> client = Open();
  const std::vector<UpgradeRecord> records = SignedList(*client, testbroker::UPGRADE_FILE_LIST, kOldVersion);
  ASSERT_GE(records.size(), 3u);

  auto fetched = FetchAll(*client, records);
  // A catalogue made here from the same options supplies the expected bytes. The signature is
  // compared too, so two catalogues with one key must sign alike.
  const testbroker::UpgradeCatalogue catalogue(Options());
  bool chunked = false;
  bool empty = false;
  for (const UpgradeRecord& record : records) {
    SCOPED_TRACE(record.name);
    const std::vector<UpgradeChunk>& chunks = fetched[record.name];
    ASSERT_FALSE(chunks.empty());
    EXPECT_TRUE(Joined(chunks) == catalogue.FindFile(record.name)->content);
    // A file of up to 102400 bytes comes whole in one chunk, even when it is over 64 KiB; a larger
    // one is cut into chunks of at most 65536 bytes. Each chunk's end is the offset after its last
    // byte, so the first two full ones end at 65536 and 131072.
    if (record.size > 102400) {
      chunked = true;
      int end = 0;
      for (const UpgradeChunk& chunk : chunks) {
        EXPECT_LE(chunk.data.size(), 64u * 1024u);
        end += static_cast<int>(chunk.data.size());
        EXPECT_EQ(end, chunk.end);
      }
      EXPECT_GT(chunks.size(), 1u);
    } else {
      ASSERT_EQ(1u, chunks.size()) << "whole";
      EXPECT_EQ(record.size, chunks[0].end);
      empty = empty || record.size == 0;
    }
  }
  // Without this, a catalogue with no large file or no empty one would pass while leaving a branch
  // above untried.
  EXPECT_TRUE(chunked && empty) << "the list holds a chunked file and an empty one";

  const std::string manifest = Joined(fetched[testbroker::kManifestName]);
  const std::string signature = Joined(fetched[testbroker::kSignatureName]);
  UpgradeManifest read;
  ASSERT_TRUE(VerifyUpgradeManifest(manifest, signature, trust_, &read));
  EXPECT_EQ(testbroker::kUpgradeVersion, read.version);
  // The manifest covers every listed item but itself and its signature. Those two head the list,
  // so manifest entry n stands for record n + 2.
  ASSERT_EQ(records.size() - 2, read.files.size());
  for (std::size_t n = 0; n < read.files.size(); ++n) {
    SCOPED_TRACE(read.files[n].name);
    EXPECT_EQ(records[n + 2].name, read.files[n].name);
    const std::string bytes = Joined(fetched[read.files[n].name]);
    EXPECT_EQ(bytes.size(), read.files[n].size);
    EXPECT_EQ(Sha256Text(bytes), read.files[n].sha256);
  }

  // Another key, an edited line and a cut signature are refused.
  EXPECT_FALSE(VerifyUpgradeManifest(manifest, signature, PublicPem(MakeSigningKey().get()), nullptr));
  std::string edited = manifest;
  // One letter changes and the length stays the same, so the refusal can't come from the size. The
  // name must occur in the manifest, as replace throws when find fails.
  edited.replace(edited.find("Torvi.exe"), 9, "Torvo.exe");
  EXPECT_FALSE(VerifyUpgradeManifest(edited, signature, trust_, nullptr));
  // 40 bytes of the signature's 64.
  EXPECT_FALSE(VerifyUpgradeManifest(manifest, signature.substr(0, 40), trust_, nullptr));
}

TEST_F(UpgradeTest, WithoutASigningKeyNoManifestIsListed) {
  testbroker::BrokerOptions options = Options();
  options.upgrade_signing_key.clear();
  StartBroker(options);
  std::unique_ptr<UpgradeClient> client = Open();
  // Asked for directly, because SignedList fails any list that doesn't begin with the manifest and
  // its signature.
  const UpgradeEvent list = Ask(*client, testbroker::UPGRADE_FILE_LIST, UpgradeClient::VersionBody(kOldVersion));
  for (const UpgradeRecord& record : UpgradeClient::Records(list)) {
    EXPECT_NE(testbroker::kManifestName, record.name);
    EXPECT_NE(testbroker::kSignatureName, record.name);
  }
}

TEST_F(UpgradeTest, PackageModeListsTheMainPackageLastAndResumesFromTheBytesHeld) {
  StartBroker(Options());
  // The zlib variant is used here while the other tests keep the default LZO one, so requests
  // framed either way get read.
  std::unique_ptr<UpgradeClient> client = Open(CMiniCompressor::VARIANT_ZLIB);
  const UpgradeEvent query = Ask(*client, testbroker::UPGRADE_PACKAGE_QUERY, UpgradeClient::VersionBody(kOldVersion));
  ASSERT_EQ(1, testbroker::GetInt(query.body, 0));
  // The version offered by the query, not the client's own, is what the package list is asked for.
  const std::string text = testbroker::GetText(query.body, 4, 24);
  const std::vector<UpgradeRecord> records = SignedList(*client, testbroker::UPGRADE_PACKAGE_LIST, text);
  ASSERT_GE(records.size(), 4u);
  // A reference into records, not a copy: the loop below tells the main package from the rest by
  // its address.
  const UpgradeRecord& main = records.back();
  EXPECT_TRUE(main.name.ends_with(".zip")) << main.name;
  // Leaves out the two signed records at the front and the main package at the back.
  for (std::size_t n = 2; n + 1 < records.size(); ++n) EXPECT_TRUE(records[n].name.ends_with(".bat"));

  std::map<std::string, std::string> fetched;
  for (const UpgradeRecord& record : records) {
    // The main package and the smaller files beside it are fetched by different request types, and
    // the replies carry the type asked for.
    const int type = &record == &main ? testbroker::UPGRADE_PACKAGE_DATA : testbroker::UPGRADE_PACKAGE_FILE_DATA;
    std::size_t from = client->events().size();
    ASSERT_TRUE(client->Request(type, UpgradeClient::PackageBody(record, 0)));
    fetched[record.name] = Joined(Chunks(*client, type, record.name, &from));
    EXPECT_EQ(static_cast<std::size_t>(record.size), fetched[record.name].size()) << record.name;
  }
  UpgradeManifest read;
  ASSERT_TRUE(
      VerifyUpgradeManifest(fetched[testbroker::kManifestName], fetched[testbroker::kSignatureName], trust_, &read));
  ASSERT_EQ(records.size() - 2, read.files.size());
  EXPECT_EQ(main.name, read.files.back().name);
  EXPECT_EQ(Sha256Text(fetched[main.name]), read.files.back().sha256);

  // Resumed: the server continues from the bytes held.
  const int held = 100000;
  // The package must reach beyond 100000 + 65536 = 165536, so that the first resumed chunk is a
  // full one and not the last.
  ASSERT_GT(main.size, held + 65536);
  std::size_t from = client->events().size();
  ASSERT_TRUE(client->Request(testbroker::UPGRADE_PACKAGE_DATA, UpgradeClient::PackageBody(main, held)));
  const std::vector<UpgradeChunk> rest = Chunks(*client, testbroker::UPGRADE_PACKAGE_DATA, main.name, &from);
  ASSERT_FALSE(rest.empty());
  // The end is counted from the start of the file, not from the point of resuming: 165536, not
  // 65536.
  EXPECT_EQ(held + 65536, rest[0].end);
  EXPECT_TRUE(Joined(rest) == fetched[main.name].substr(held));

  const std::string archive = environment_.folder().Native("package.zip");
  testsupport::WriteTextFile(archive, fetched[main.name]);
  HZIP zip = OpenZip(win32::Utf8ToUtf16(archive).c_str(), nullptr);
  ASSERT_TRUE(zip);
  ZIPENTRY entry{};
  // Index -1 asks for the archive as a whole; the entry's index then holds the number of items, so
  // there must be at least three.
  ASSERT_EQ(ZR_OK, GetZipItem(zip, -1, &entry));
  EXPECT_GT(entry.index, 2);
  ASSERT_EQ(ZR_OK, GetZipItem(zip, 1, &entry));
  // Names inside the archive use forward slashes, while the file list writes the same path with a
  // backslash.
  EXPECT_EQ(u"Bin/Torvi.exe", std::u16string(entry.name));
  CloseZip(zip);
}

TEST_F(UpgradeTest, EveryFaultSwitchActs) {
  const auto list_of = [this](UpgradeClient& client) {
    return Ask(client, testbroker::UPGRADE_FILE_LIST, UpgradeClient::VersionBody(kOldVersion));
  };
  // Keeps every chunk that arrives, whatever its name, where Chunks would drop strangers: several
  // faults show themselves in just those. It stops at the last chunk of the file asked for.
  const auto fetch_one = [](UpgradeClient& client, const std::string& name) {
    std::size_t from = client.events().size();
    EXPECT_TRUE(
        client.Request(testbroker::UPGRADE_FILE_DATA, UpgradeClient::FileBody(name, testbroker::kUpgradeVersion)));
    std::vector<UpgradeChunk> chunks;
    UpgradeEvent packet;
    while (client.NextPacket(&packet, &from)) {
      chunks.push_back(UpgradeClient::Chunk(packet));
      if (chunks.back().name == name && chunks.back().end >= chunks.back().size) break;
    }
    return chunks;
  };
  const auto names = [](const UpgradeEvent& list) {
    std::vector<std::string> listed;
    for (const UpgradeRecord& record : UpgradeClient::Records(list)) listed.push_back(record.name);
    return listed;
  };

  // Each row pairs a fault with a check that sees its effect from the client's side. The checks
  // capture the helpers and the fixture by reference, so they run within this test.
  const struct {
    const char* name;
    UpgradeFault fault;
    std::function<void(UpgradeClient&)> check;
  } kFaults[] = {
      {"no upgrade", UpgradeFault::kNoUpgrade,
       [&](UpgradeClient& client) {
         // Version 1.0 is older than the one served and would be offered it without the fault.
         EXPECT_EQ(
             0, testbroker::GetInt(Ask(client, testbroker::UPGRADE_QUERY, UpgradeClient::VersionBody("1.0")).body, 0));
       }},
      {"a downgrade", UpgradeFault::kDowngrade,
       [&](UpgradeClient& client) {
         for (int type : {testbroker::UPGRADE_QUERY, testbroker::UPGRADE_PACKAGE_QUERY}) {
           const UpgradeEvent reply = Ask(client, type, UpgradeClient::VersionBody("9.9.9"));
           EXPECT_EQ(1, testbroker::GetInt(reply.body, 0)) << "offered to a newer client";
           EXPECT_EQ("2.1.0", testbroker::GetText(reply.body, 4, testbroker::kUpgradeVersionWidth));
         }
       }},
      {"long chunk", UpgradeFault::kLongChunk,
       [&](UpgradeClient& client) {
         // The file is 5000 bytes, but its one chunk carries more and its end passes the size.
         // That is why the fetching loops test for an end at or beyond the size, not equal to it.
         const std::vector<UpgradeChunk> chunks = fetch_one(client, "Media\\alert.wav");
         ASSERT_EQ(1u, chunks.size());
         EXPECT_EQ(5000, chunks[0].size);
         EXPECT_GT(chunks[0].data.size(), 5000u);
         EXPECT_GT(chunks[0].end, chunks[0].size);
       }},
      {"unlisted chunk", UpgradeFault::kUnlistedChunk,
       [&](UpgradeClient& client) {
         const std::vector<std::string> listed = names(list_of(client));
         const std::vector<UpgradeChunk> chunks = fetch_one(client, "Media\\alert.wav");
         // The stray chunk comes first and the requested file second, which ends the fetch.
         ASSERT_EQ(2u, chunks.size());
         EXPECT_EQ(listed.end(), std::find(listed.begin(), listed.end(), chunks[0].name)) << chunks[0].name;
       }},
      {"interleaved chunks", UpgradeFault::kInterleavedChunks,
       [&](UpgradeClient& client) {
         const std::vector<UpgradeChunk> chunks = fetch_one(client, "Bin\\Torvi.exe");
         // Takes a file of more than one chunk: a chunk of the other file has to fall between two
         // of its own.
         ASSERT_GE(chunks.size(), 3u);
         EXPECT_EQ("Bin\\Torvi.exe", chunks[0].name);
         EXPECT_EQ("Bin\\torviapi.dll", chunks[1].name);
         EXPECT_EQ("Bin\\Torvi.exe", chunks[2].name);
       }},
      {"count beyond the body", UpgradeFault::kCountBeyondBody,
       [&](UpgradeClient& client) {
         const UpgradeEvent list = list_of(client);
         // The count is the one stated in the header. Reading the records alone would not show the
         // fault, as that goes by the body's length.
         EXPECT_GT(static_cast<std::size_t>(list.count) * testbroker::kUpgradeRecordSize, list.body.size());
       }},
      {"empty list", UpgradeFault::kEmptyList,
       [&](UpgradeClient& client) {
         const UpgradeEvent list = list_of(client);
         EXPECT_EQ(0, list.count);
         EXPECT_TRUE(list.body.empty());
       }},
      {"bad names", UpgradeFault::kBadNames,
       [&](UpgradeClient& client) {
         const std::vector<std::string> listed = names(list_of(client));
         // A step up to the parent, a path with a drive, a rooted path, and then three other
         // spellings of one file: Windows takes either slash, ignores letter case and drops a
         // trailing dot.
         for (const char* bad : {"..\\Escaped.dll", "C:\\Windows\\Escaped.dll", "\\Escaped.dll", "Bin/TorviUpdater.exe",
                                 "bin\\TORVIUPDATER.EXE", "Bin\\TorviUpdater.exe."}) {
           EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), bad)) << bad;
         }
         const std::string manifest = Joined(fetch_one(client, testbroker::kManifestName));
         const std::string signature = Joined(fetch_one(client, testbroker::kSignatureName));
         UpgradeManifest read;
         ASSERT_TRUE(VerifyUpgradeManifest(manifest, signature, trust_, &read)) << "signed all the same";
         // Counted from the end of the manifest, with seven entries after it, so files added at
         // the front don't move it but one added behind it does.
         EXPECT_EQ("..\\Escaped.dll", read.files[read.files.size() - 8].name);
       }},
      {"a file differing from the manifest", UpgradeFault::kFileDiffers,
       [&](UpgradeClient& client) {
         UpgradeManifest read;
         ASSERT_TRUE(VerifyUpgradeManifest(Joined(fetch_one(client, testbroker::kManifestName)),
                                           Joined(fetch_one(client, testbroker::kSignatureName)), trust_, &read));
         // The manifest itself verifies; the bytes served for this one file are what fail to match
         // it. Another file is hashed as well, to show that the fault stays with the one.
         const std::string served = Joined(fetch_one(client, "Media\\alert.wav"));
         for (const UpgradeManifestFile& file : read.files) {
           if (file.name == "Media\\alert.wav") {
             EXPECT_NE(file.sha256, Sha256Text(served));
           } else if (file.name == "Bin\\Torvi.exe") {
             EXPECT_EQ(file.sha256, Sha256Text(Joined(fetch_one(client, "Bin\\Torvi.exe"))));
           }
         }
       }},
      {"a bad signature", UpgradeFault::kBadSignature,
       [&](UpgradeClient& client) {
         const std::string manifest = Joined(fetch_one(client, testbroker::kManifestName));
         const std::string signature = Joined(fetch_one(client, testbroker::kSignatureName));
         // The signature keeps its full length, so the refusal rests on its contents.
         EXPECT_EQ(64u, signature.size());
         EXPECT_FALSE(VerifyUpgradeManifest(manifest, signature, trust_, nullptr));
       }},
  };
  for (const auto& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    // A broker and a client for each fault. The client is local to the loop's body, so it is gone
    // before the next broker starts.
    StartBroker(Options(fault.fault));
    std::unique_ptr<UpgradeClient> client = Open();
    fault.check(*client);
  }
}

TEST_F(UpgradeTest, ADropAfterSoManyDataBytesEndsTheConnection) {
  testbroker::BrokerOptions options = Options();
  // Falls between the first chunk's end, 65536, and the second's, 131072: the first is under the
  // limit, and the second passes it and is still delivered before the close.
  options.upgrade_drop_after_bytes = 70000;
  StartBroker(options);
  std::unique_ptr<UpgradeClient> client = Open();
  std::size_t from = client->events().size();
  ASSERT_TRUE(client->Request(testbroker::UPGRADE_FILE_DATA, UpgradeClient::FileBody("Bin\\Torvi.exe", "2.1.0")));
  UpgradeEvent closed;
  std::size_t close_at = from;
  ASSERT_TRUE(client->WaitFor(UpgradeEvent::kClose, &closed, &close_at));
  std::size_t chunks = 0;
  // Counts the packets of the whole log; they are all chunks, since this client made a single
  // request.
  for (const UpgradeEvent& event : client->events().Snapshot()) chunks += event.kind == UpgradeEvent::kPacket;
  EXPECT_EQ(2u, chunks) << "65536 bytes and then 131072: past 70000";
}

TEST_F(UpgradeTest, UpgradesAndTheDataFeedShareThePortAndABadFrameClosesOnlyItsConnection) {
  SignOn(Options());
  DataFeedClientForTesting feed(data_feed_port(), session_code_);
  ASSERT_TRUE(feed.WaitFor(FeedEvent::kConnect));
  std::unique_ptr<UpgradeClient> upgrade = Open();
  std::unique_ptr<UpgradeClient> spoiled = Open();
  std::string bad(reinterpret_cast<const char*>(CMiniCompressor::kFrameMagic), 4);
  // The length is given because the text holds NUL bytes, at the first of which a plain C string
  // would end.
  bad += std::string("\x63\x01\x00\x00\x00\x01\x00\x00\x00x", 10);
  ASSERT_TRUE(spoiled->SendRaw(bad));
  // Waiting for this close first makes the exchanges below a proof that the other two connections
  // outlived it.
  ASSERT_TRUE(spoiled->WaitFor(UpgradeEvent::kClose));

  EXPECT_EQ(1, testbroker::GetInt(Ask(*upgrade, testbroker::UPGRADE_QUERY, UpgradeClient::VersionBody("1.0")).body, 0));
  tagCLIENT_SYMBOL_QUERYPRICE query{};
  // The structure starts zeroed and the copy leaves its last byte alone, so the symbol is always
  // terminated.
  std::strncpy(query.Symbol, "HSIF4", sizeof(query.Symbol) - 1);
  FeedEvent reply;
  ASSERT_TRUE(feed.WaitForReply(feed.api()->Req_client_symbol_queryprice(&query), &reply));
  EXPECT_TRUE(reply.reply);
}

TEST_F(UpgradeTest, TheDataFeedDropTimerEndsUpgradeConnectionsAndLeavesTheMarketDataPortUp) {
  testbroker::BrokerOptions options = Options();
  options.drop_data_feed_after_seconds = 0.05;
  SignOn(options);
  RawConnection market(market_data_port(), false);
  ReplyView reply;
  ASSERT_TRUE(market.Send(RequestDocument("APIReq", session_code_, "REPORT_LIST")));
  // This reply shows the market connection to be older than the upgrade one opened next. When the
  // timer of 0.05 seconds has closed the younger, the older has outlived it too.
  ASSERT_TRUE(market.Receive(&reply)) << "served before the upgrade connection is accepted";

  std::unique_ptr<UpgradeClient> client = Open();
  ASSERT_TRUE(client->Request(testbroker::UPGRADE_QUERY, UpgradeClient::VersionBody("1.0")));
  EXPECT_TRUE(client->WaitFor(UpgradeEvent::kClose));

  ASSERT_TRUE(market.Send(RequestDocument("APIReq", session_code_, "REPORT_LIST")));
  ASSERT_TRUE(market.Receive(&reply)) << "older than the timer by now, and still served";
  EXPECT_EQ("APIReqReply", reply.type);
}

}  // namespace
}  // namespace testbroker_test
