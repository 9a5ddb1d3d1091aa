// The seed file and its checks: the shipped seed holds what the terminal needs and the
// logins its header documents, and a broken seed is refused with the first problem.
#include <gtest/gtest.h>

#include <utility>

#include "testbroker/seed_data.h"

namespace testbroker_test {
namespace {

using testbroker::SeedData;

// Checks testbroker's seed loader from two sides: the shipped file, read through LoadSeedFile, and
// small documents written in the tests and read through ParseSeedText. Both calls fill a SeedData
// and an error string and return whether they succeeded, so a test asserts the call first and
// looks at the seed afterwards. The lookups then hand back pointers into that seed, null when
// nothing matches, and several tests rely on two lookups giving the same address. The tests share
// no state: each one loads or parses a seed of its own.
TEST(SeedDataTest, TheShippedSeedHoldsTheMarketAndTheDocumentedLogins) {
  SeedData seed;
  std::string error;
  ASSERT_TRUE(testbroker::LoadSeedFile(testbroker::DefaultSeedFile(), &seed, &error)) << error;
  EXPECT_GE(seed.symbols.size(), 50u);
  EXPECT_LE(seed.symbols.size(), 200u);
  // Counts the symbols by the type number of their class; index 0 is left for classes without one
  // of the three types checked below. The array has four places, so a class type must stay within
  // 0 to 3.
  int types[4] = {};
  for (const auto& symbol : seed.symbols) ++types[seed.FindClass(symbol.symbol_class)->type];
  EXPECT_GT(types[1], 0) << "futures";
  EXPECT_GT(types[2], 0) << "options";
  EXPECT_GT(types[3], 0) << "stocks";
  EXPECT_FALSE(seed.symbols.front().names.simplified.empty());
  EXPECT_GT(seed.symbol_version, 0);
  // The passwords the header gives for people trying the terminal are the stored ones.
  const struct {
    const char* login;
    const char* password;
    bool locked;
    bool first_logon;
    // The one member with a default, so that rows which say nothing of a forced change can stop
    // after four values.
    bool force_pin_change = false;
  } kLogins[] = {{"trader01", "Trader#2024", false, false},      {"trader02", "Second#2024", false, false},
                 {"locked01", "Locked#2024", true, false},       {"müller01", "Muller#2024", false, false},
                 {"王小明", "Wang#2024", false, false},          {"first01", "First#2024", false, true},
                 {"force01", "Second#2024", false, false, true}, {"ae01", "Dealer#2024", false, false},
                 {"partner02", "Second#2024", false, false},     {"ae02", "Dealer#2024", false, false},
                 {"trader03", "Third#2024", false, false},       {"L1", "Second#2024", false, false},
                 {"admin01", "Second#2024", false, false}};
  // Comparing the sizes makes the table complete: a user added to the seed without a row here
  // fails the test, as does a row whose user was removed.
  ASSERT_EQ(std::size(kLogins), seed.users.size());
  for (const auto& login : kLogins) {
    SCOPED_TRACE(login.login);
    const testbroker::SeedUser* user = seed.FindUser(login.login);
    ASSERT_TRUE(user);
    // The stored hash is made from the salt and the hex digest of the password, not from the
    // password itself, so the digest has to be taken first here too.
    EXPECT_EQ(user->password_hash, testbroker::StoredPasswordHash(user->salt, testbroker::Sha256Hex(login.password)));
    EXPECT_NE(user->password_hash, testbroker::Sha256Hex(login.password)) << "salted, not the bare digest";
    EXPECT_EQ(login.locked, user->locked);
    EXPECT_EQ(login.first_logon, user->first_logon);
    EXPECT_EQ(login.force_pin_change, user->force_pin_change);
  }
  EXPECT_EQ("1,3", seed.FindAccount("A1")->type_list);
  // The sign-on's account selection names each account's types.
  for (const auto& user : seed.users) {
    for (const std::string& id : user.accounts) {
      const std::string types = seed.FindAccount(id)->type_list;
      // Looks at the characters alone: "1,3" passes, while an empty list, "4" or "1;3" fails.
      EXPECT_TRUE(!types.empty() && types.find_first_not_of("123,") == std::string::npos) << id << ": " << types;
    }
  }
  // Only the account executives' logins carry an AE ID, the one their accounts name, and only
  // the second one has a leader: the first.
  for (const auto& user : seed.users) {
    // The last branch expects an empty string, so an AE ID given to an ordinary login fails here
    // as well as a wrong one on the two executives.
    EXPECT_EQ(user.logon_id == "ae01" ? "AE01" : user.logon_id == "ae02" ? "AE02" : "", user.ae_id) << user.logon_id;
    EXPECT_EQ(user.logon_id == "ae02" ? "AE01" : "", user.leader_ae) << user.logon_id;
  }
  for (const char* ae : {"ae01", "ae02"}) {
    const testbroker::SeedUser* user = seed.FindUser(ae);
    // Ties the two directions together: the user lists its accounts, and each of those accounts
    // must name that user's AE ID in return.
    for (const std::string& id : user->accounts) EXPECT_EQ(user->ae_id, seed.FindAccount(id)->handling_ae) << id;
  }
  // Compares addresses, so both lookups must reach the same entry of the seed. The AE is asked for
  // in lower case although its stored ID is AE02.
  EXPECT_EQ(seed.FindUser("ae02"), seed.FindAe("ae02"));
  // Covering runs from the leader down to the AE it leads and not back up, hence the opposite
  // answers for the same pair.
  EXPECT_TRUE(seed.Covers(*seed.FindUser("ae01"), "AE02"));
  EXPECT_FALSE(seed.Covers(*seed.FindUser("ae02"), "AE01"));
  // Handling is narrower than covering: ae01 covers AE02, yet K1, an account of AE02, is not one
  // that ae01 handles. Holding an account does not count as handling it either.
  EXPECT_TRUE(seed.Handles(*seed.FindUser("ae01"), "A2")) << "handled, not held";
  EXPECT_FALSE(seed.Handles(*seed.FindUser("ae01"), "K1")) << "the led AE's";
  EXPECT_FALSE(seed.Handles(*seed.FindUser("trader01"), "A1")) << "held, not handled";
  EXPECT_EQ("765", seed.FindUser("trader02")->IdDigits()) << "what a registration proves";
  // Only the second user of B1 is another broker's.
  for (const auto& user : seed.users)
    EXPECT_EQ(user.logon_id == "partner02" ? "1002" : "", user.broker_id) << user.logon_id;
  EXPECT_EQ("1002", seed.BrokerIdOf("partner02"));
  // An unknown login gives the same empty string that a user without a broker ID carries, so an
  // empty answer does not tell a caller that the user exists.
  EXPECT_EQ("", seed.BrokerIdOf("nobody"));
  // Every account but the new one trades in a currency of its own; their lists differ.
  for (const auto& account : seed.accounts) {
    SCOPED_TRACE(account.id);
    // Compares two truth values, so it fails both ways: when A3 has a currency list and when
    // another account has none.
    EXPECT_EQ(account.id != "A3", !account.currencies.empty());
  }
  EXPECT_NE(seed.FindAccount("A1")->currencies, seed.FindAccount("A2")->currencies);
}

// Every row holds one fault and the words its message must contain. Where a fault could be hidden
// by another, the row declares what else it needs: the margin that is not a number refers to a
// class C that does exist, so the refusal can come from the number alone.
TEST(SeedDataTest, ABrokenSeedIsRefusedWithItsFirstProblem) {
  // The user is complete in itself. It is refused because the document around it has no ACCOUNTS
  // section to define X.
  const std::string users =
      "<USERS><USER LogonID=\"u\" PasswordHash=\"h\" ClientCode=\"c\"><ACCOUNT AccountID=\"X\"/></USER></USERS>";
  const struct {
    const char* name;
    // A std::string where the other members are plain pointers, because one row joins the shared
    // users text into its document.
    std::string text;
    const char* problem;
  } kCases[] = {
      {"not XML", "<BROKER>", "not a BROKER document"},
      {"another root", "<SEED/>", "not a BROKER document"},
      {"unknown class", "<BROKER><SYMBOLS><SYMBOL Code=\"S\" Class=\"NONE\" Exchange=\"HKF\"/></SYMBOLS></BROKER>",
       "names the unknown class NONE"},
      {"settling into an unknown class",
       "<BROKER><CLASSES><CLASS Code=\"O\" Exchange=\"HKF\" Type=\"2\" Currency=\"HKD\" "
       "SettlesInto=\"NONE\"/></CLASSES></BROKER>",
       "class O settles into the unknown class NONE"},
      {"unknown account", "<BROKER>" + users + "</BROKER>", "names the unknown account X"},
      {"logins alike but for their case",
       "<BROKER><USERS><USER LogonID=\"ab1\" PasswordHash=\"h\" ClientCode=\"c\"/><USER LogonID=\"aB1\" "
       "PasswordHash=\"h\" ClientCode=\"d\"/></USERS></BROKER>",
       "the logins ab1 and aB1 name one user"},
      {"unknown currency",
       "<BROKER><CURRENCIES><CURRENCY Code=\"HKD\"/></CURRENCIES><ACCOUNTS><ACCOUNT AccountID=\"X\" "
       "Currency=\"HKD\"><CURRENCY Code=\"HKD\"/><CURRENCY Code=\"JPY\"/></ACCOUNT></ACCOUNTS></BROKER>",
       "account X names the unknown currency JPY"},
      {"missing attribute", "<BROKER><ACCOUNTS><ACCOUNT Currency=\"HKD\"/></ACCOUNTS></BROKER>",
       "ACCOUNT/@AccountID is missing"},
      {"not a number",
       "<BROKER><CLASSES><CLASS Code=\"C\" Exchange=\"HKF\" Currency=\"HKD\" ContractSize=\"ten\"/></CLASSES></BROKER>",
       "CLASS/@ContractSize is not a number"},
      {"credit rule of an unknown account",
       "<BROKER><CREDITRULES><RULE AccountID=\"X\" MinQty=\"1\" Error=\"46\"/></CREDITRULES></BROKER>",
       "a credit rule names the unknown account X"},
      {"margin rate of an unknown class",
       "<BROKER><MARGINRATES><RATE Class=\"NONE\" ClientMargin=\"1\"/></MARGINRATES></BROKER>",
       "a margin rate names the unknown class NONE"},
      {"margin not a number",
       "<BROKER><CLASSES><CLASS Code=\"C\" Exchange=\"HKF\" Currency=\"HKD\"/></CLASSES><MARGINRATES><RATE Class=\"C\" "
       "ClientMargin=\"much\"/></MARGINRATES></BROKER>",
       "RATE/@ClientMargin is not a number"},
  };
  for (const auto& input : kCases) {
    SCOPED_TRACE(input.name);
    // A new seed and error for each row, so that nothing an earlier refusal left behind can
    // satisfy or disturb the next one.
    SeedData seed;
    std::string error;
    EXPECT_FALSE(testbroker::ParseSeedText(input.text, &seed, &error));
    // Searches for a part of the message, which leaves the loader free to put more around it, such
    // as the name of the symbol at fault.
    EXPECT_NE(std::string::npos, error.find(input.problem)) << error;
  }
  SeedData seed;
  std::string error;
  // A file that cannot be opened is reported the same way as a broken document: false, with the
  // reason in the error string.
  EXPECT_FALSE(testbroker::LoadSeedFile("/no/such/seed.xml", &seed, &error));
  EXPECT_NE(std::string::npos, error.find("cannot read")) << error;
}

// The class C and the account X are declared because a rule or a rate that names an unknown one is
// refused, and the parse would then fail before there was anything to read.
TEST(SeedDataTest, ReadsTheCreditRulesAndTheMarginRates) {
  SeedData seed;
  std::string error;
  ASSERT_TRUE(testbroker::ParseSeedText(
      "<BROKER><CLASSES><CLASS Code=\"C\" Exchange=\"HKF\" Currency=\"HKD\"/></CLASSES><ACCOUNTS><ACCOUNT AccountID=\"X\" Currency=\"HKD\"/>"
      "</ACCOUNTS><CREDITRULES><RULE AccountID=\"X\" MinQty=\"5\" Error=\"51\" Reason=\"CID:5\"/></CREDITRULES>"
      "<MARGINRATES ErrorSymbol=\"S1\" Error=\"8106\"><RATE Class=\"C\" ClientMargin=\"1234.5\" "
      "MarginPercent=\"0.75\"/></MARGINRATES></BROKER>",
      &seed, &error))
      << error;
  const testbroker::SeedCreditRule* rule = seed.FindCreditRule("X");
  ASSERT_TRUE(rule);
  EXPECT_EQ(5, rule->min_qty);
  EXPECT_EQ(51, rule->error);
  EXPECT_EQ("CID:5", rule->reason);
  // An account without a rule is an ordinary case and gives null, so callers must test the pointer
  // before they use it.
  EXPECT_FALSE(seed.FindCreditRule("Y"));
  const testbroker::SeedMarginRate* rate = seed.FindMarginRate("C");
  ASSERT_TRUE(rate);
  // Exact comparison works for these two values because 1234.5 and 0.75 have exact binary forms; a
  // rate such as 0.1 would need more care.
  EXPECT_EQ(1234.5, rate->client_margin);
  EXPECT_EQ(0.75, rate->margin_percent);
  // The error symbol and its number are attributes of the MARGINRATES element, not of one RATE,
  // and so are kept on the seed itself.
  EXPECT_EQ("S1", seed.margin_error_symbol);
  EXPECT_EQ(8106, seed.margin_error);
}

TEST(SeedDataTest, ReadsTheDevicesAndFlagsOfAUserAndTheCurrenciesOfAnAccount) {
  SeedData seed;
  std::string error;
  ASSERT_TRUE(testbroker::ParseSeedText(
      "<BROKER><CURRENCIES><CURRENCY Code=\"USD\"/><CURRENCY Code=\"HKD\"/></CURRENCIES>"
      "<ACCOUNTS><ACCOUNT AccountID=\"X\" Currency=\"HKD\" ExeNotReceive=\"1\"><CURRENCY Code=\"USD\"/>"
      "<CURRENCY Code=\"HKD\"/></ACCOUNT></ACCOUNTS><USERS>"
      "<USER LogonID=\"u\" PasswordHash=\"h\" ClientCode=\"c\" Locked=\"1\" MaxFailCount=\"5\" FirstLogon=\"1\">"
      "<ACCOUNT AccountID=\"X\"/><DEVICE RegistrationID=\"R1\" UUID=\"U1\" PublicKey=\"K1\"/>"
      "<DEVICE RegistrationID=\"R2\" UUID=\"U2\" PublicKey=\"K2\" Login=\"U\"/></USER></USERS></BROKER>",
      &seed, &error))
      << error;
  testbroker::SeedUser* user = seed.FindUser("u");
  ASSERT_TRUE(user);
  EXPECT_TRUE(user->locked);
  EXPECT_TRUE(user->first_logon);
  // The list keeps the document's order: USD stays first although the account's own currency is
  // HKD.
  EXPECT_EQ((std::vector<std::string>{"USD", "HKD"}), seed.FindAccount("X")->currencies);
  EXPECT_EQ(1, seed.FindAccount("X")->exe_not_receive);
  // The document leaves this attribute out, and a flag left out reads as 0.
  EXPECT_EQ(0, seed.FindAccount("X")->logon_not_receive);
  EXPECT_EQ(5, user->max_fail_count);
  // Asserted rather than expected, since the lines below index both devices.
  ASSERT_EQ(2u, user->devices.size());
  EXPECT_EQ("R2", user->devices[1].registration_id);
  EXPECT_EQ("U2", user->devices[1].uuid);
  EXPECT_EQ("K2", user->devices[1].public_key);
  EXPECT_EQ("", user->devices[0].login) << "registered as the seed spells the login";
  EXPECT_EQ("U", user->devices[1].login);
  EXPECT_EQ(std::vector<std::string>{"X"}, user->accounts);
  // Parses into the same seed, so `user`, which points into it, is not read again after this call.
  EXPECT_FALSE(testbroker::ParseSeedText(
      "<BROKER><USERS><USER LogonID=\"u\" PasswordHash=\"h\" ClientCode=\"c\"><DEVICE UUID=\"U\" "
      "PublicKey=\"K\"/></USER></USERS></BROKER>",
      &seed, &error));
  EXPECT_NE(std::string::npos, error.find("DEVICE/@RegistrationID is missing")) << error;
}

// The terminal upper-cases a login as it is typed: a user is found by the letters A to Z in
// either case, and by every other character only as it is.
TEST(SeedDataTest, AUserIsFoundByItsLoginInEitherLetterCase) {
  SeedData seed;
  std::string error;
  ASSERT_TRUE(testbroker::LoadSeedFile(testbroker::DefaultSeedFile(), &seed, &error)) << error;
  // A null `found` means no user may match. "MüLLER01" finds müller01 because its ü is unchanged,
  // but the capital Ü of "MÜLLER01" is another character and is not folded. "TRADER0" shows that a
  // prefix is not enough, and "TRADER02 " that a trailing space is not trimmed.
  const struct {
    const char* asked;
    const char* found;
  } kCases[] = {
      {"trader02", "trader02"}, {"TRADER02", "trader02"},
      {"Trader02", "trader02"}, {"AE01", "ae01"},
      {"MüLLER01", "müller01"}, {"王小明", "王小明"},
      {"MÜLLER01", nullptr},    {"TRADER0", nullptr},
      {"TRADER02 ", nullptr},   {"", nullptr},
  };
  for (const auto& probe : kCases) {
    SCOPED_TRACE(probe.asked);
    // std::as_const selects the const form of FindUser; the plain call further down selects the
    // other one. Both must give the same answer for every spelling.
    const testbroker::SeedUser* user = std::as_const(seed).FindUser(probe.asked);
    if (probe.found == nullptr) {
      EXPECT_EQ(nullptr, user);
      EXPECT_EQ(nullptr, seed.FindUser(probe.asked));
      // Leaves the row here, because the checks after it read through the pointer.
      continue;
    }
    ASSERT_NE(nullptr, user);
    EXPECT_EQ(probe.found, user->logon_id);
    EXPECT_EQ(user, seed.FindUser(probe.asked));
  }
  // The broker lookup must fold letters as FindUser does; otherwise a partner's order sent in
  // capitals would be taken for one without a broker ID.
  EXPECT_EQ("1002", seed.BrokerIdOf("PARTNER02")) << "an order's RequestBy as the terminal sends it";
}

}  // namespace
}  // namespace testbroker_test
