/*
 * Runs CCfgManager against real files in a temporary folder and checks both the bytes it writes
 * and the records it reads back. The fixture points the config folder there and sets a fixed
 * cipher key. Many tests save with one manager and load with another, so that a value must have
 * come through the file; others write the XML by hand to show how damaged, older or foreign
 * content is read. Files that cannot be used are also followed to the list of set-aside files and
 * the watches on it.
 */
#include "config_store/cfg_manager.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cfg_temp_folder.h"
#include "config_store/config_folder_for_testing.h"
#include "config_store/set_aside_files.h"
#include "config_store/set_aside_watch.h"
#include "crypt/text_cipher.h"
#include "win32/code_page.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// These must match the names CCfgManager uses, since the tests read and write the files directly.
constexpr char kLoginFile[] = "LoginConfigurationC.xml";
constexpr char kNetworkFile[] = "NetWorkInfo.xml";
constexpr char kProxyFile[] = "ProxySettingInfo.xml";

const std::u16string kChineseServer = u"香港主站服務器";

std::string Gbk(std::u16string_view text) { return win32::WideToMultiByte(text, 936); }
std::string Utf8(std::u16string_view text) { return win32::Utf16ToUtf8(text); }

// Clears the whole array first, so that the elements after the text are zero too; the memcmp
// checks would otherwise trip over leftovers. The text must be shorter than N, or no terminating
// null remains.
template <size_t N>
void Put(WCHAR (&field)[N], std::u16string_view text) {
  std::fill(field, field + N, u'\0');
  std::copy(text.begin(), text.end(), field);
}

template <size_t N>
std::u16string Text(const WCHAR (&field)[N]) {
  return std::u16string(field);
}

// The fixed 32-character key lets one manager read what another enciphered in the same test. Tests
// that switch to another user's key do so through the same global setting, which the destructor
// resets.
class CfgManagerTest : public ::testing::Test {
 protected:
  CfgManagerTest() {
    SetTextCipherKeyForTesting(std::string(32, 'k'));
    config_store::SetConfigFolderForTesting(folder_.Folder());
  }
  // This body runs before folder_ is destroyed, so the config folder setting is withdrawn while
  // the temporary folder still exists.
  ~CfgManagerTest() override {
    config_store::SetConfigFolderForTesting(CString());
    SetTextCipherKeyForTesting(std::nullopt);
  }

  // Gives the fields values that differ from their defaults, so that one lost on the way through
  // the file shows. LastuserE is taken from UserE and NetworkOptionCurrent from NetworkOption.
  // Saveuser has to be 1 here, or LastuserE would not be written.
  static sLoginInfo FullLoginInfo() {
    sLoginInfo info;
    info.UserE = {CString(u"alice"), CString(u"bob")};
    info.NetworkOption = {CString(u"Demo"), CString(kChineseServer)};
    info.Saveuser = 1;
    info.IsUseProxy = 1;
    info.CurrentLanguage = 1;
    Put(info.LastuserE, u"bob");
    Put(info.ProxySettingCurrent, u"Socks5");
    Put(info.NetworkOptionCurrent, kChineseServer);
    info.Selectserver = 1;
    info.Saveserver = 1;
    return info;
  }

  // Switches on MainServerSSL and MDServerSSL and leaves DFServerSSL and ReportServerSSL at their
  // defaults, so that a saved entry shows both TRUE and FALSE.
  static sNetworkInfo Server(std::u16string_view name, std::u16string_view host) {
    sNetworkInfo info;
    Put(info.ServerName, name);
    Put(info.MainIP, host);
    Put(info.MainPort, u"9001");
    info.MainServerSSL = 1;
    Put(info.DFIP, u"df.example");
    Put(info.DFPort, u"9002");
    Put(info.MDIP, u"md.example");
    Put(info.MDPort, u"9003");
    info.MDServerSSL = 1;
    Put(info.ReportIP, u"rp.example");
    Put(info.ReportPort, u"9004");
    return info;
  }

  // Uses a new manager for each save, so servers saved before are kept by what is in the file and
  // not by this manager's record.
  void SaveServer(const sNetworkInfo& info) {
    CCfgManager cfg;
    cfg.SetNetworkInfo(info);
    cfg.SaveNetWorkInfo();
  }

  CfgTempFolder folder_;
};

// Compares the raw memory, including what follows each text's terminating null, so loading has to
// clear the rest of a field just as Put does.
void ExpectSameServer(const sNetworkInfo& a, const sNetworkInfo& b) { EXPECT_EQ(0, std::memcmp(&a, &b, sizeof a)); }

TEST_F(CfgManagerTest, SignOnRecordRoundTripsEveryFieldInGb2312WithNamesEnciphered) {
  CCfgManager writer;
  writer.SetLoginInfo(FullLoginInfo());
  // Two empty names mean that no user is renamed.
  writer.SaveLoginInfo("", "");

  const std::string bytes = folder_.Read(kLoginFile);
  EXPECT_THAT(bytes, StartsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
  EXPECT_THAT(bytes, HasSubstr(Gbk(kChineseServer)));
  // Language 1 is stored by its name. The character 體 is in GBK but not in GB2312 itself, so the
  // file holds code page 936 bytes under its GB2312 declaration.
  EXPECT_THAT(bytes, HasSubstr(Gbk(u"繁體中文")));
  EXPECT_THAT(bytes, HasSubstr("<Version>1.0</Version>"));
  EXPECT_THAT(bytes, Not(HasSubstr("alice")));
  // With the brackets the check is for an element whose whole text is the name.
  EXPECT_THAT(bytes, Not(HasSubstr(">bob<")));

  CCfgManager reader;
  reader.LoadLoginInfo();
  const sLoginInfo info = reader.GetLoginInfo();
  EXPECT_THAT(info.UserE, ElementsAre(CString(u"alice"), CString(u"bob")));
  EXPECT_THAT(info.NetworkOption, ElementsAre(CString(u"Demo"), CString(kChineseServer)));
  EXPECT_EQ(info.Saveuser, 1);
  EXPECT_EQ(info.IsUseProxy, 1);
  EXPECT_EQ(info.CurrentLanguage, 1);
  EXPECT_EQ(Text(info.LastuserE), u"bob");
  EXPECT_EQ(Text(info.ProxySettingCurrent), u"Socks5");
  EXPECT_EQ(Text(info.NetworkOptionCurrent), kChineseServer);
  EXPECT_EQ(info.Selectserver, 1);
  EXPECT_EQ(info.Saveserver, 1);
}

// The names are kept in GBK, the code page of the protocol's text, whatever the thread's
// code page is (1252 unless set); SaveLoginInfo's narrow names are GBK too.
TEST_F(CfgManagerTest, ChineseUserNamesRoundTripAndAreRenamedUnderAnyThreadLocale) {
  for (const char* lcid : {"", "2052"}) {
    SCOPED_TRACE(lcid);
    std::optional<ScopedEnvironmentVariable> locale;
    // Only the second round sets the variable, to 2052, the locale of simplified Chinese; the old
    // value returns when the round ends.
    if (*lcid) locale.emplace("TORVI_USER_LCID", lcid);
    sLoginInfo info;
    info.UserE = {CString(u"张三"), CString(u"李四")};
    info.Saveuser = 1;
    Put(info.LastuserE, u"李四");
    CCfgManager writer;
    writer.SetLoginInfo(info);
    // The rename must reach both places that hold the old name, the list and LastuserE.
    writer.SaveLoginInfo(Gbk(u"李四"), Gbk(u"王五"));

    CCfgManager reader;
    reader.LoadLoginInfo();
    EXPECT_THAT(reader.GetLoginInfo().UserE, ElementsAre(CString(u"张三"), CString(u"王五")));
    EXPECT_EQ(Text(reader.GetLoginInfo().LastuserE), u"王五");
  }
}

// Names enciphered by an earlier version from the thread's code page (1252 unless set), or
// from GBK, still read.
TEST_F(CfgManagerTest, NamesWrittenBeforeInTheThreadCodePageOrInGbkStillRead) {
  // Enciphers the bytes as given, so the three names below differ in code page and not in key.
  auto stored = [](const std::string& narrow) {
    std::string enciphered;
    EXPECT_TRUE(encryptDecrypt(narrow, enciphered, 1));
    return "<username>" + enciphered + "</username>\r\n";
  };
  // In code page 1252 the byte E9 is é; in GBK it would open a two-byte character that has no
  // second byte here, so that name cannot be GBK. The four GBK bytes of 张三 are valid in 1252 as
  // well, so there the GBK reading has to win.
  folder_.Write(kLoginFile, "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<Login>\r\n<UserE>\r\n" + stored("alice") +
                                stored("Jos\xE9") + stored(Gbk(u"张三")) + "</UserE>\r\n</Login>\r\n");
  CCfgManager reader;
  reader.LoadLoginInfo();
  EXPECT_THAT(reader.GetLoginInfo().UserE, ElementsAre(CString(u"alice"), CString(u"José"), CString(u"张三")));
}

// Texts enciphered under another user's key (a Config folder two users share) cannot be
// read here; they stay in the files as they were, for their owner.
TEST_F(CfgManagerTest, NamesAndPasswordsOfAnotherUsersKeyAreKeptAsStored) {
  const std::string their_key(32, 'o');
  const std::string my_key(32, 'k');
  // Everything saved in the next block is enciphered under the other user's key, in the same
  // folder.
  SetTextCipherKeyForTesting(their_key);
  {
    sLoginInfo theirs;
    theirs.UserE = {CString(u"other")};
    theirs.Saveuser = 1;
    Put(theirs.LastuserE, u"other");
    CCfgManager cfg;
    cfg.SetLoginInfo(theirs);
    cfg.SaveLoginInfo("", "");
    sProxySetiingInfoP proxy;
    Put(proxy.ProxyType, u"Socks5");
    Put(proxy.IP, u"proxy.example");
    Put(proxy.UserPassword, u"their-secret");
    cfg.SetProxySettingInfo(proxy);
    cfg.SaveProxySettingInfo();
  }

  SetTextCipherKeyForTesting(my_key);
  {
    CCfgManager mine;
    mine.LoadLoginInfo();
    sLoginInfo info = mine.GetLoginInfo();
    // A name that does not decipher is left out of the list instead of appearing empty or garbled.
    EXPECT_TRUE(info.UserE.empty());
    EXPECT_EQ(Text(info.LastuserE), u"");
    info.UserE.push_back(CString(u"alice"));
    mine.SetLoginInfo(info);
    // The record holds only alice now. The save has to write her and carry the other user's
    // enciphered name along from what was loaded.
    mine.SaveLoginInfo("", "");
    ASSERT_EQ(mine.LoadProxySettingInfo(u"Socks5"), 1);
    EXPECT_EQ(Text(mine.GetProxySettingInfo().UserPassword), u"");
    // The record shows an empty password here, yet saving it must not wipe the stored one; the
    // last part of the test checks that.
    mine.SaveProxySettingInfo();
  }

  SetTextCipherKeyForTesting(their_key);
  CCfgManager theirs;
  theirs.LoadLoginInfo();
  // It works the same in the other direction: alice, enciphered under my_key, is not listed for
  // this user.
  EXPECT_THAT(theirs.GetLoginInfo().UserE, ElementsAre(CString(u"other")));
  // The save in between had an empty LastuserE, which did not replace the stored one.
  EXPECT_EQ(Text(theirs.GetLoginInfo().LastuserE), u"other");
  ASSERT_EQ(theirs.LoadProxySettingInfo(u"Socks5"), 1);
  EXPECT_EQ(Text(theirs.GetProxySettingInfo().UserPassword), u"their-secret");
  SetTextCipherKeyForTesting(my_key);
  CCfgManager mine_again;
  mine_again.LoadLoginInfo();
  EXPECT_THAT(mine_again.GetLoginInfo().UserE, ElementsAre(CString(u"alice")));
}

TEST_F(CfgManagerTest, MissingSignOnFileEmptiesTheListsKeepsTheRestAndIsCreated) {
  CCfgManager cfg;
  // Starts from a filled record to show what a missing file touches: the two lists are emptied,
  // while LastuserE, CurrentLanguage and Saveserver keep their values.
  cfg.SetLoginInfo(FullLoginInfo());
  cfg.LoadLoginInfo();

  const sLoginInfo info = cfg.GetLoginInfo();
  EXPECT_TRUE(info.UserE.empty());
  EXPECT_TRUE(info.NetworkOption.empty());
  EXPECT_EQ(Text(info.LastuserE), u"bob");
  EXPECT_EQ(info.CurrentLanguage, 1);
  EXPECT_EQ(info.Saveserver, 1);

  const std::string created = folder_.Read(kLoginFile);
  EXPECT_THAT(created, StartsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
  // The new file holds defaults and not the record in memory, where Saveuser is 1 and the language
  // is 1.
  EXPECT_THAT(created, HasSubstr("<Saveuser>FALSE</Saveuser>"));
  EXPECT_THAT(created, HasSubstr("<CurrentLanguage>English</CurrentLanguage>"));
}

TEST_F(CfgManagerTest, WithoutSaveuserNoLastUserIsWrittenAndLoadingKeepsTheOldOne) {
  sLoginInfo info = FullLoginInfo();
  info.Saveuser = 0;
  CCfgManager writer;
  writer.SetLoginInfo(info);
  writer.SaveLoginInfo("", "");
  // LastuserE is still bob in the writer's record; with Saveuser off the whole element is left
  // out.
  EXPECT_THAT(folder_.Read(kLoginFile), Not(HasSubstr("LastuserE")));

  CCfgManager reader;
  sLoginInfo before;
  // Marks the record, so that the check below can tell an untouched field from one that loading
  // has emptied.
  Put(before.LastuserE, u"kept");
  reader.SetLoginInfo(before);
  reader.LoadLoginInfo();
  EXPECT_EQ(Text(reader.GetLoginInfo().LastuserE), u"kept");
  EXPECT_EQ(reader.GetLoginInfo().Saveuser, 0);
}

// The sign-on file as an earlier version or another tool wrote it.
std::string SignOnFile(const std::string& language, const std::string& version_element) {
  // The version comes in as a whole element, so that a caller can leave it out by passing an empty
  // text.
  return "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<Login>\r\n<UserE/>\r\n"
         "<Saveuser>TRUE</Saveuser>\r\n<IsUseProxy>true</IsUseProxy>\r\n"
         "<CurrentLanguage>" +
         language + "</CurrentLanguage>\r\n" + version_element +
         "<Saveserver>TRUE</Saveserver>\r\n<Selectserver>TRUE</Selectserver>\r\n</Login>\r\n";
}

TEST_F(CfgManagerTest, LanguageSwitchesAndVersionAreReadAsWritten) {
  struct Case {
    std::u16string language;
    std::string version_element;
    int expected_language;
    int expected_server_switches;
  };
  // A language that is neither of the first two names reads as 2, so Deutsch gives the same as
  // simplified Chinese. Saveserver and Selectserver are TRUE in all six files but count only
  // beside version 1.0; with 2.0 or no Version element they stay 0.
  const Case cases[] = {
      {u"English", "<Version>1.0</Version>\r\n", 0, 1},  {u"繁體中文", "<Version>1.0</Version>\r\n", 1, 1},
      {u"簡體中文", "<Version>1.0</Version>\r\n", 2, 1}, {u"Deutsch", "<Version>1.0</Version>\r\n", 2, 1},
      {u"English", "<Version>2.0</Version>\r\n", 0, 0},  {u"English", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.language) + " " + c.version_element);
    folder_.Write(kLoginFile, SignOnFile(Gbk(c.language), c.version_element));
    CCfgManager cfg;
    cfg.LoadLoginInfo();
    const sLoginInfo info = cfg.GetLoginInfo();
    EXPECT_EQ(info.CurrentLanguage, c.expected_language);
    EXPECT_EQ(info.Saveserver, c.expected_server_switches);
    EXPECT_EQ(info.Selectserver, c.expected_server_switches);
    EXPECT_EQ(info.Saveuser, 1);
    EXPECT_EQ(info.IsUseProxy, 0) << "only the exact text TRUE is on";
  }
}

TEST_F(CfgManagerTest, SavingRenamesTheOldUserTrimsTheListAndDropsEmptyNames) {
  sLoginInfo info;
  info.UserE = {CString(u"  alice "), CString(u"   "), CString(u"bob")};
  info.Saveuser = 1;
  Put(info.LastuserE, u"alice");
  CCfgManager cfg;
  cfg.SetLoginInfo(info);
  cfg.SaveLoginInfo("alice", "alice2");
  // Saving also changes the manager's own record: the names are trimmed there, and the one made of
  // spaces stays as an empty entry. The rename and the dropping of empty names show only in the
  // file.
  EXPECT_THAT(cfg.GetLoginInfo().UserE, ElementsAre(CString(u"alice"), CString(), CString(u"bob")));

  CCfgManager reader;
  reader.LoadLoginInfo();
  EXPECT_THAT(reader.GetLoginInfo().UserE, ElementsAre(CString(u"alice2"), CString(u"bob")));
  EXPECT_EQ(Text(reader.GetLoginInfo().LastuserE), u"alice2");

  // An old name that is not in the list renames nobody, and the new name is not added.
  reader.SaveLoginInfo("nobody", "x");
  CCfgManager again;
  again.LoadLoginInfo();
  EXPECT_THAT(again.GetLoginInfo().UserE, ElementsAre(CString(u"alice2"), CString(u"bob")));
}

TEST_F(CfgManagerTest, MalformedSignOnFileFallsBackToDefaultsAndIsKeptAside) {
  const std::string torn = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<Login>\r\n<UserE>";
  folder_.Write(kLoginFile, torn);
  CCfgManager cfg;
  sLoginInfo before;
  before.UserE = {CString(u"stale")};
  before.Saveserver = 1;
  cfg.SetLoginInfo(before);
  cfg.LoadLoginInfo();

  EXPECT_TRUE(cfg.GetLoginInfo().UserE.empty());
  // A malformed file acts on the record as a missing one does: the list is emptied and Saveserver
  // keeps its value.
  EXPECT_EQ(cfg.GetLoginInfo().Saveserver, 1);
  EXPECT_EQ(folder_.Read(std::string(kLoginFile) + ".bad"), torn);

  cfg.SetLoginInfo(FullLoginInfo());
  cfg.SaveLoginInfo("", "");
  CCfgManager reader;
  reader.LoadLoginInfo();
  EXPECT_EQ(reader.GetLoginInfo().UserE.size(), 2u);

  // A second bad file does not replace the first one kept aside.
  folder_.Write(kLoginFile, "<NET/>");
  // This file is well-formed XML, but its root is not Login, so it is set aside too. The name
  // ending in .bad is taken, which makes this one .bad2.
  reader.LoadLoginInfo();
  EXPECT_EQ(folder_.Read(std::string(kLoginFile) + ".bad"), torn);
  EXPECT_EQ(folder_.Read(std::string(kLoginFile) + ".bad2"), "<NET/>");
}

TEST_F(CfgManagerTest, AFileKeptAsideIsNotedOnceForTheNotice) {
  // The list belongs to the whole process, so it is emptied first of what earlier loads may have
  // left.
  config_store::TakeSetAsideFiles();
  folder_.Write(kLoginFile, "<Login><UserE>");
  folder_.Write(kNetworkFile, "<NET><NetWork><Server");
  CCfgManager cfg;
  cfg.LoadLoginInfo();
  EXPECT_EQ(cfg.LoadNetWorkInfo(u"Demo"), 0);
  const std::vector<config_store::SetAsideFile> noted = config_store::TakeSetAsideFiles();
  ASSERT_EQ(noted.size(), 2u);
  EXPECT_NE(Utf8(noted[0].path.str()).find(kLoginFile), std::string::npos) << Utf8(noted[0].path.str());
  // The notes come in the order of the two loads and pair the original path with the name the file
  // was kept under.
  EXPECT_EQ(noted[0].kept_as, noted[0].path + u".bad");
  EXPECT_EQ(noted[1].kept_as, noted[1].path + u".bad");
  EXPECT_EQ(folder_.Read(std::string(kNetworkFile) + ".bad"), "<NET><NetWork><Server");
  EXPECT_TRUE(config_store::TakeSetAsideFiles().empty()) << "each is told once";
  cfg.LoadLoginInfo();
  EXPECT_TRUE(config_store::TakeSetAsideFiles().empty()) << "the defaults' file is missing, not bad";
}

TEST_F(CfgManagerTest, TheNewestWatchIsPokedForEachFileSetAsideWhenEverItIsRead) {
  config_store::TakeSetAsideFiles();
  // Declared before the watches, because their pokes write to it by reference and it has to
  // outlive them.
  std::vector<std::string> pokes;
  config_store::SetAsideWatch dialog([&] { pokes.push_back("dialog"); });
  EXPECT_TRUE(pokes.empty()) << "nothing waits";
  CCfgManager cfg;
  // The server list is read long after the dialog opened: its bad file is told as it is read.
  folder_.Write(kNetworkFile, "<NET><NetWork><Server");
  EXPECT_EQ(cfg.LoadNetWorkInfo(u"Demo"), 0);
  EXPECT_EQ(pokes, std::vector<std::string>{"dialog"});
  {
    // A watch that starts while files wait is poked at once; while it lives, only it is.
    config_store::SetAsideWatch frame([&] { pokes.push_back("frame"); });
    folder_.Write(kLoginFile, "<Login><UserE>");
    cfg.LoadLoginInfo();
    // The first "frame" comes from starting the watch while the server list's file still waits,
    // the second from the bad sign-on file.
    EXPECT_EQ(pokes, (std::vector<std::string>{"dialog", "frame", "frame"}));
    // A poke takes nothing by itself, so both files are still in the list; taking them here lets
    // the next bad file be the only one waiting.
    EXPECT_EQ(config_store::TakeSetAsideFiles().size(), 2u);
  }
  // The sign-on file's root is wrong for the server list, so this well-formed file is set aside as
  // well.
  folder_.Write(kNetworkFile, "<Login/>");
  EXPECT_EQ(cfg.LoadNetWorkInfo(u"Demo"), 0);
  EXPECT_EQ(pokes.back(), "dialog") << "the watch before the newest is poked again once the newest ends";
  EXPECT_EQ(pokes.size(), 4u);
  config_store::TakeSetAsideFiles();
}

TEST_F(CfgManagerTest, PortsThatAreNoPortsAreRefusedAsTheyAreRead) {
  // The ports stand for letters, a minus sign, one more than the largest port 65535, and a good
  // value. The upgrade server's "+7001" would fit as a number but carries a sign.
  folder_.Write(kNetworkFile,
                "<NET><NetWork><Server ServerName=\"S\" MainPort=\"abc\" DFPort=\"-5\" MDPort=\"65536\" "
                "ReportPort=\"17004\"/></NetWork>"
                "<UpgradeServer><Server ServerName=\"Up\" MainIP=\"up.example\" MainPort=\"+7001\"/></UpgradeServer>"
                "</NET>");
  CCfgManager cfg;
  // Bad ports do not spoil the entry: the server is found, and only the refused fields are empty.
  ASSERT_EQ(cfg.LoadNetWorkInfo(u"S"), 1);
  EXPECT_EQ(Text(cfg.GetNetWorkInfo().MainPort), u"");
  EXPECT_EQ(Text(cfg.GetNetWorkInfo().DFPort), u"");
  EXPECT_EQ(Text(cfg.GetNetWorkInfo().MDPort), u"");
  EXPECT_EQ(Text(cfg.GetNetWorkInfo().ReportPort), u"17004");
  CString host = u"untouched";
  unsigned int port = 9;
  // Here the refused port fails the whole call, and both outputs keep what the caller had in them.
  EXPECT_EQ(cfg.LoadUpgradeServer(host, &port), 0);
  EXPECT_EQ(host, CString(u"untouched"));
  EXPECT_EQ(port, 9u);

  folder_.Write(kProxyFile, "<NET><NetWork><Server ProxyType=\"Socks5\" IP=\"p\" Port=\"1 080\"/></NetWork></NET>");
  ASSERT_EQ(cfg.LoadProxySettingInfo(u"Socks5"), 1);
  // The space inside "1 080" makes the whole text no port; it is not read as 1 or 1080.
  EXPECT_EQ(Text(cfg.GetProxySettingInfo().Port), u"");
  folder_.Write(kProxyFile, "<NET><NetWork><Server ProxyType=\"Socks5\" IP=\"p\" Port=\"0\"/></NetWork></NET>");
  ASSERT_EQ(cfg.LoadProxySettingInfo(u"Socks5"), 1);
  // Zero passes the check and is kept as text.
  EXPECT_EQ(Text(cfg.GetProxySettingInfo().Port), u"0");
}

TEST_F(CfgManagerTest, ServerRecordRoundTripsAndNewServersAreAppendedInUtf8) {
  const sNetworkInfo demo = Server(u"Demo", u"trade.example");
  const sNetworkInfo chinese = Server(kChineseServer, u"交易.example");
  SaveServer(demo);
  SaveServer(chinese);

  const std::string bytes = folder_.Read(kNetworkFile);
  EXPECT_THAT(bytes, StartsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
  EXPECT_THAT(bytes, HasSubstr(Utf8(kChineseServer)));
  // Demo was saved first and stays in front, so the second server was added behind it.
  EXPECT_LT(bytes.find("Demo"), bytes.find(Utf8(kChineseServer)));
  EXPECT_THAT(bytes, HasSubstr("MainServerSSL=\"TRUE\""));
  EXPECT_THAT(bytes, HasSubstr("DFServerSSL=\"FALSE\""));

  CCfgManager reader;
  ASSERT_EQ(reader.LoadNetWorkInfo(kChineseServer), 1);
  ExpectSameServer(reader.GetNetWorkInfo(), chinese);
  ASSERT_EQ(reader.LoadNetWorkInfo(u"Demo"), 1);
  ExpectSameServer(reader.GetNetWorkInfo(), demo);

  // Saving a known server replaces its entry instead of adding one.
  SaveServer(Server(u"Demo", u"moved.example"));
  ASSERT_EQ(reader.LoadNetWorkInfo(u"Demo"), 1);
  EXPECT_EQ(Text(reader.GetNetWorkInfo().MainIP), u"moved.example");
  const std::string saved = folder_.Read(kNetworkFile);
  // The first and the last match are at the same place, so the entry occurs once.
  EXPECT_EQ(saved.find("ServerName=\"Demo\""), saved.rfind("ServerName=\"Demo\""));
}

TEST_F(CfgManagerTest, RecordsWithTheirDefaultsRoundTrip) {
  CCfgManager writer;
  // The sign-on record has to be saved first. Its list of servers is empty, and saving it later
  // would drop the server "Empty" from the network file again.
  writer.SaveLoginInfo("", "");
  sNetworkInfo server;
  Put(server.ServerName, u"Empty");
  writer.SetNetworkInfo(server);
  writer.SaveNetWorkInfo();
  sProxySetiingInfoP proxy;
  Put(proxy.ProxyType, u"Http");
  writer.SetProxySettingInfo(proxy);
  writer.SaveProxySettingInfo();

  CCfgManager reader;
  // The reader starts with a filled record, so the defaults have to come from the file and
  // overwrite it; the server check below does the same with "Dirty".
  sLoginInfo dirty = FullLoginInfo();
  Put(dirty.LastuserE, u"");
  dirty.Saveuser = 0;
  reader.SetLoginInfo(dirty);
  reader.LoadLoginInfo();
  const sLoginInfo info = reader.GetLoginInfo();
  EXPECT_TRUE(info.UserE.empty());
  EXPECT_TRUE(info.NetworkOption.empty());
  EXPECT_EQ(info.IsUseProxy, 0);
  EXPECT_EQ(info.CurrentLanguage, 0);
  EXPECT_EQ(Text(info.ProxySettingCurrent), u"");
  EXPECT_EQ(Text(info.NetworkOptionCurrent), u"");
  EXPECT_EQ(info.Selectserver, 0);
  EXPECT_EQ(info.Saveserver, 0);

  reader.SetNetworkInfo(Server(u"Dirty", u"dirty.example"));
  ASSERT_EQ(reader.LoadNetWorkInfo(u"Empty"), 1);
  ExpectSameServer(reader.GetNetWorkInfo(), server);
  ASSERT_EQ(reader.LoadProxySettingInfo(u"Http"), 1);
  EXPECT_EQ(0, std::memcmp(&reader.GetProxySettingInfo(), &proxy, sizeof proxy));
}

TEST_F(CfgManagerTest, UnknownServersAndCaseDifferencesLeaveTheRecordUnchanged) {
  SaveServer(Server(u"Demo", u"trade.example"));
  CCfgManager reader;
  const sNetworkInfo before = Server(u"Before", u"before.example");
  reader.SetNetworkInfo(before);
  // Names are compared with case, so "demo" does not find "Demo", and a failed search leaves the
  // loaded record as it was.
  EXPECT_EQ(reader.LoadNetWorkInfo(u"demo"), 0);
  EXPECT_EQ(reader.LoadNetWorkInfo(u"Other"), 0);
  ExpectSameServer(reader.GetNetWorkInfo(), before);
}

TEST_F(CfgManagerTest, TlsSwitchesOnlyReadExactTrue) {
  folder_.Write(kNetworkFile,
                "<NET><NetWork><Server ServerName=\"S\" MainServerSSL=\"true\" "
                "DFServerSSL=\"TRUE\" MDServerSSL=\"1\" ReportServerSSL=\"TRUE \"/>"
                "</NetWork></NET>");
  CCfgManager cfg;
  ASSERT_EQ(cfg.LoadNetWorkInfo(u"S"), 1);
  EXPECT_EQ(cfg.GetNetWorkInfo().MainServerSSL, 0);
  EXPECT_EQ(cfg.GetNetWorkInfo().DFServerSSL, 1);
  EXPECT_EQ(cfg.GetNetWorkInfo().MDServerSSL, 0);
  // The stored text is not trimmed: "TRUE " with its trailing space reads as off.
  EXPECT_EQ(cfg.GetNetWorkInfo().ReportServerSSL, 0);
}

TEST_F(CfgManagerTest, AnExistingGb2312ServerListKeepsItsDeclaration) {
  folder_.Write(kNetworkFile,
                "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<NET><NetWork>"
                "<Server ServerName=\"" +
                    Gbk(kChineseServer) + "\" MainIP=\"a\"/></NetWork></NET>\r\n");
  // A new list is written in utf-8, but one that already declares another encoding is saved back
  // in it, here with the old name still in GBK bytes.
  SaveServer(Server(u"Demo", u"trade.example"));

  const std::string bytes = folder_.Read(kNetworkFile);
  EXPECT_THAT(bytes, StartsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
  EXPECT_THAT(bytes, HasSubstr(Gbk(kChineseServer)));
  CCfgManager reader;
  EXPECT_EQ(reader.LoadNetWorkInfo(kChineseServer), 1);
}

TEST_F(CfgManagerTest, SavingTheSignOnRecordDropsServersNoLongerOffered) {
  SaveServer(Server(u"Demo", u"a"));
  SaveServer(Server(u"Live", u"b"));
  SaveServer(Server(u"Old", u"c"));

  CCfgManager cfg;
  sLoginInfo info;
  info.NetworkOption = {CString(u"Live"), CString(u"Demo")};
  cfg.SetLoginInfo(info);
  // Old is not in NetworkOption, so this save also rewrites the server list without it. The order
  // of the names does not matter.
  cfg.SaveLoginInfo("", "");
  EXPECT_EQ(cfg.LoadNetWorkInfo(u"Demo"), 1);
  EXPECT_EQ(cfg.LoadNetWorkInfo(u"Live"), 1);
  EXPECT_EQ(cfg.LoadNetWorkInfo(u"Old"), 0);

  // An empty list offers no server, so saving a default record clears the ordinary servers from
  // the file.
  cfg.SetLoginInfo(sLoginInfo());
  cfg.SaveLoginInfo("", "");
  EXPECT_EQ(cfg.LoadNetWorkInfo(u"Demo"), 0);
  EXPECT_EQ(cfg.LoadNetWorkInfo(u"Live"), 0);
}

// Characters GBK lacks go into the GB2312 sign-on file as character references: the name
// still names its server in NetWorkInfo.xml, which the next save therefore keeps.
TEST_F(CfgManagerTest, ServerNamesOutsideGbkSurviveTheSignOnFile) {
  // The last character takes two UTF-16 units. It has to become the single reference &#x1F642; and
  // not one reference for each unit.
  const std::u16string name = u"Demo \u0E01 \U0001F642";
  SaveServer(Server(name, u"trade.example"));
  sLoginInfo info;
  info.NetworkOption = {CString(name)};
  Put(info.NetworkOptionCurrent, name);
  CCfgManager writer;
  writer.SetLoginInfo(info);
  writer.SaveLoginInfo("", "");
  const std::string bytes = folder_.Read(kLoginFile);
  EXPECT_THAT(bytes, HasSubstr("Demo &#xE01; &#x1F642;"));

  CCfgManager reader;
  reader.LoadLoginInfo();
  EXPECT_THAT(reader.GetLoginInfo().NetworkOption, ElementsAre(CString(name)));
  EXPECT_EQ(Text(reader.GetLoginInfo().NetworkOptionCurrent), name);
  // This save uses the names as they were read back; had a reference not been decoded, the server
  // would no longer match and would be dropped.
  reader.SaveLoginInfo("", "");
  EXPECT_EQ(reader.LoadNetWorkInfo(CString(name)), 1);
}

TEST_F(CfgManagerTest, UpgradeServerGivesHostPortAndUpdatesTheServerRecord) {
  folder_.Write(kNetworkFile,
                "<NET><NetWork/><UpgradeServer><Server ServerName=\"Up\" MainIP=\"up.example\" "
                "MainPort=\"7001\" MainServerSSL=\"TRUE\"/></UpgradeServer></NET>");
  CCfgManager cfg;
  // A filled record shows which fields the upgrade server replaces.
  cfg.SetNetworkInfo(Server(u"Demo", u"trade.example"));
  CString host;
  unsigned int port = 0;
  ASSERT_EQ(cfg.LoadUpgradeServer(host, &port), 1);
  EXPECT_EQ(host, CString(u"up.example"));
  EXPECT_EQ(port, 7001u);
  EXPECT_EQ(Text(cfg.GetNetWorkInfo().ServerName), u"Up");
  EXPECT_EQ(cfg.GetNetWorkInfo().MainServerSSL, 1);
  // The record takes over the name and the TLS switch, but its MainIP stays; the upgrade host goes
  // out through the argument alone.
  EXPECT_EQ(Text(cfg.GetNetWorkInfo().MainIP), u"trade.example");

  folder_.Write(kNetworkFile, "<NET><NetWork/><UpgradeServer/></NET>");
  host = u"untouched";
  // An UpgradeServer element with no server in it still returns 1 and leaves the host alone, so a
  // caller cannot take 1 as proof of a host. Without the element the result is 0.
  EXPECT_EQ(cfg.LoadUpgradeServer(host, &port), 1);
  EXPECT_EQ(host, CString(u"untouched"));

  folder_.Write(kNetworkFile, "<NET><NetWork/></NET>");
  EXPECT_EQ(cfg.LoadUpgradeServer(host, &port), 0);
}

TEST_F(CfgManagerTest, ProxyRecordRoundTripsWithThePasswordEnciphered) {
  sProxySetiingInfoP proxy;
  Put(proxy.ProxyType, u"Socks5");
  Put(proxy.IP, u"proxy.example");
  Put(proxy.Port, u"1080");
  Put(proxy.UserName, u"代理用户");
  Put(proxy.UserPassword, u"s3cret!");
  CCfgManager writer;
  writer.SetProxySettingInfo(proxy);
  writer.SaveProxySettingInfo();

  const std::string bytes = folder_.Read(kProxyFile);
  EXPECT_THAT(bytes, StartsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
  EXPECT_THAT(bytes, Not(HasSubstr("s3cret")));
  // The prefix tells enciphered text from clear text when the password is read.
  EXPECT_THAT(bytes, HasSubstr("UserPassword=\"{enc1}"));

  CCfgManager reader;
  ASSERT_EQ(reader.LoadProxySettingInfo(u"Socks5"), 1);
  EXPECT_EQ(0, std::memcmp(&reader.GetProxySettingInfo(), &proxy, sizeof proxy));
  EXPECT_EQ(reader.LoadProxySettingInfo(u"socks5"), 0);
}

TEST_F(CfgManagerTest, APasswordStoredInTheClearStillLoadsAndADamagedOneIsDropped) {
  folder_.Write(kProxyFile,
                "<NET><NetWork>"
                "<Server ProxyType=\"Http\" IP=\"h\" Port=\"8080\" UserName=\"u\" "
                "UserPassword=\"plain-old\"/>"
                "<Server ProxyType=\"Socks4\" IP=\"s\" Port=\"1080\" UserName=\"u\" "
                "UserPassword=\"{enc1}00ff\"/>"
                "</NetWork></NET>");
  CCfgManager cfg;
  // This password has no {enc1} prefix and is therefore taken as it stands.
  ASSERT_EQ(cfg.LoadProxySettingInfo(u"Http"), 1);
  EXPECT_EQ(Text(cfg.GetProxySettingInfo().UserPassword), u"plain-old");
  ASSERT_EQ(cfg.LoadProxySettingInfo(u"Socks4"), 1);
  // The prefix promises enciphered text, but 00ff does not decipher, so the password becomes empty
  // while the rest of the entry still loads.
  EXPECT_EQ(Text(cfg.GetProxySettingInfo().UserPassword), u"");

  // The next save of the clear one enciphers it.
  ASSERT_EQ(cfg.LoadProxySettingInfo(u"Http"), 1);
  // The reload just above matters: the save writes the record in the manager, which was the Socks4
  // one until then.
  cfg.SaveProxySettingInfo();
  EXPECT_THAT(folder_.Read(kProxyFile), Not(HasSubstr("plain-old")));
}

TEST_F(CfgManagerTest, MalformedListsFallBackToEmptyAndTheNextSaveWritesAGoodOne) {
  for (const char* file : {kNetworkFile, kProxyFile}) {
    SCOPED_TRACE(file);
    // The text breaks off inside an attribute value, so Demo must not be found even though its
    // name is readable.
    const std::string torn = "<NET><NetWork><Server ServerName=\"Demo\" MainIP=\"a";
    folder_.Write(file, torn);
    CCfgManager cfg;
    const bool found =
        file == std::string(kNetworkFile) ? cfg.LoadNetWorkInfo(u"Demo") : cfg.LoadProxySettingInfo(u"Demo");
    EXPECT_FALSE(found);
    EXPECT_EQ(folder_.Read(std::string(file) + ".bad"), torn);
    // Loading alone already puts a new list in place of the bad one, before anything is saved.
    EXPECT_THAT(folder_.Read(file), StartsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
  }
  SaveServer(Server(u"Demo", u"trade.example"));
  CCfgManager reader;
  EXPECT_EQ(reader.LoadNetWorkInfo(u"Demo"), 1);
}

}  // namespace
