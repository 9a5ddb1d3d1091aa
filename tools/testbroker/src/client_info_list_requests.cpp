// The client information tab's lists of an account that the seed does not spell out: two
// contacts, two associated clients, the bank accounts (three unless the seed's
// BankAccounts says otherwise), two login channels (the first enabled with two failed
// logons, the second disabled), the commission class of each channel and the extra
// settings; and the broker's directories: banks, commission classes, service types and a page
// of the clients of the user's accounts. RESET_USERLOGON_FAILCOUNT clears a channel's
// failed logons; that change lives in memory only.
#include <algorithm>
#include <string>
#include <vector>

#include "testbroker/broker_context.h"
#include "testbroker/seed_data.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

struct Bank {
  const char* id;
  const char* name;
};
// Order matters: BankAccountsOf pairs each bank with the currency at the same index in
// kBankCurrencies, and this array's size caps how many accounts it generates. A bank added here
// needs a currency added there, or that index runs past the end.
constexpr Bank kBanks[] = {{"004", "Harbour Bank"}, {"012", "Peak Bank"}, {"024", "Victoria Bank"}};
constexpr const char* kBankCurrencies[] = {"HKD", "USD", "CNY"};

struct ServiceType {
  int number;
  const char* english;
  const char* traditional;
  const char* simplified;
};
// Numbered from 1, as the terminal's own channel names are.
constexpr ServiceType kServiceTypes[] = {
    {1, "Windows Download App", "Windows 下載程式", "Windows 下载程序"},
    {2, "Iphone", "Iphone", "Iphone"},
    {3, "Web", "網頁", "网页"},
    {4, "IVR", "電話語音", "电话语音"},
};

// The two login channels of every account: Windows (enabled) and the web (disabled).
struct Channel {
  int service_type;
  int status;
};
// Each pair is service type, then status. The first entry is also the one FailCount gives the
// seeded failures, so reordering these moves the failed logons to another channel.
constexpr Channel kChannels[] = {{1, 1}, {3, 0}};
constexpr int kSeedFailCount = 2;

// A client is a template shared by all accounts: its ID is the account's ID plus the suffix, and a
// null name or Chinese name is filled from the account.
struct Client {
  const char* suffix;
  const char* name;
  const char* chinese_name;
  const char* nationality;
  const char* birthday;
  const char* gender;
};
constexpr Client kClients[] = {
    {"-C1", nullptr, nullptr, "Hong Kong", "19800315", "M"},
    {"-C2", "Chan Siu Ling", "陈小玲", "China", "19851120", "F"},
};

std::string Lower(std::string text) {
  // The lambda takes an unsigned char because tolower is undefined for negative values, which a
  // plain char holding a non-ASCII byte can be.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Writes one client row, shared by AssociatedClientList and ClientsList so that both show the same
// values for a client.
void AddClient(AnswerElement& answer, const SeedAccount& account, const Client& client) {
  AnswerElement& row = answer.AddChild();
  row.Set("ClientID", account.id + client.suffix)
      .Set("ClientName", Gbk(client.name != nullptr ? client.name : account.name))
      .Set("ClientChineseName", client.chinese_name != nullptr ? client.chinese_name : account.chinese_name)
      .Set("Nationality", client.nationality)
      .Set("Birthday", client.birthday)
      .Set("Gender", client.gender)
      .Set("ResidentID", std::string("R") + client.birthday)
      .Set("PassportID", "")
      .Set("BRNumber", "")
      .Set("CreateDate", "20200102")
      .Set("Initial", "");
  // Changes are keyed by the full client ID, so for account "A1" the second client's are under
  // "A1-C2". They are applied after the seeded values, and a client with no entry keeps the seeded
  // row.
  const auto changed = account.client_changes.find(account.id + client.suffix);
  if (changed == account.client_changes.end()) return;
  for (const auto& [field, value] : changed->second) row.Set(field, value);
}

void ContactList(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  AnswerElement answer = List(request, 2);
  const std::string mail = Lower(account->id) + "@example.com";
  struct Contact {
    int seq_no;
    std::vector<std::pair<const char*, std::string>> fields;
  };
  // The sequence number is the key into contact_changes, and the field names are the keys inside
  // each entry, so renaming either here detaches changes already stored under it.
  const Contact contacts[] = {
      {1,
       {{"Attendee", account->name},
        {"Address", "1 Harbour Road, Wan Chai"},
        {"HomeNo", "25250001"},
        {"MobileNo", "91230001"},
        {"BusinessNo", "21110001"},
        {"Email", mail},
        {"FaxNo", "21110002"}}},
      {2,
       {{"Attendee", account->chinese_name},
        {"Address", "2 Peak Road"},
        {"HomeNo", "25250002"},
        {"MobileNo", "91230002"},
        {"BusinessNo", ""},
        {"Email", "office." + mail},
        {"FaxNo", ""}}},
  };
  for (const Contact& contact : contacts) {
    AnswerElement& row = answer.AddChild();
    row.Set("AccountID", account->id).Set("SeqNo", contact.seq_no);
    // A field the client information changed is answered as changed.
    const auto changed = account->contact_changes.find(contact.seq_no);
    for (const auto& [name, seeded] : contact.fields) {
      std::string text = seeded;
      if (changed != account->contact_changes.end()) {
        // Presence decides, not content: a field changed to an empty text is answered empty
        // instead of falling back to the seeded one.
        if (const auto field = changed->second.find(name); field != changed->second.end()) text = field->second;
      }
      // Conversion comes after the override, so seeded and changed texts take the same path and
      // contact_changes must hold text that is not yet GBK.
      row.Set(name, Gbk(text));
    }
  }
  Answer(request, answer);
}

void AssociatedClientList(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  // The clients left are gathered before the answer is built because List takes the row count up
  // front. The pointers stay valid since kClients is static.
  std::vector<const Client*> kept;
  for (const Client& client : kClients) {
    if (account->removed_clients.count(account->id + client.suffix) == 0) kept.push_back(&client);
  }
  AnswerElement answer = List(request, kept.size());
  for (const Client* client : kept) AddClient(answer, *account, *client);
  Answer(request, answer);
}

// An ID outside kBanks gives an empty name. This can happen, as ACCOUNT_BANK_INSERT accepts any
// non-empty bank ID.
std::string BankName(const std::string& id) {
  for (const Bank& bank : kBanks) {
    if (id == bank.id) return bank.name;
  }
  return std::string();
}

void AccountBankList(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  // These are the changed rows once a bank account request has touched the account, and the
  // generated ones until then.
  const std::vector<SeedAccount::BankAccount> banks = BankAccountsOf(*account);
  AnswerElement answer = List(request, banks.size());
  for (const SeedAccount::BankAccount& bank : banks) {
    answer.AddChild()
        .Set("AccountID", account->id)
        .Set("BankID", bank.bank_id)
        .Set("BankName", BankName(bank.bank_id))
        .Set("BankAccountID", bank.bank_account_id)
        .Set("Currency", bank.currency)
        .Set("IsDefault", bank.is_default);
  }
  Answer(request, answer);
}

// The directory is the same for everyone, so no account is looked up.
void BankList(TradeRequest& request) {
  AnswerElement answer = List(request, std::size(kBanks));
  for (const Bank& bank : kBanks) answer.AddChild().Set("BankID", bank.id).Set("BankName", bank.name);
  Answer(request, answer);
}

// A stored count wins even when it is 0; the seeded value is used only while the channel has no
// entry. Untouched, type 1 gives 2 and type 3 gives 0.
int FailCount(const SeedAccount& account, int service_type) {
  const auto found = account.login_fail_counts.find(service_type);
  return found != account.login_fail_counts.end() ? found->second
                                                  : (service_type == kChannels[0].service_type ? kSeedFailCount : 0);
}

void LoginChannelList(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  const std::vector<SeedAccount::LoginChannel> channels = LoginChannelsOf(*account);
  AnswerElement answer = List(request, channels.size());
  for (const SeedAccount::LoginChannel& channel : channels) {
    // The count also decides the failed logon time below: once it is 0, that time is answered
    // empty, so the two never disagree.
    const int fails = FailCount(*account, channel.service_type);
    answer.AddChild()
        .Set("AccountID", account->id)
        .Set("ClientID", account->id + kClients[0].suffix)
        .Set("ServiceType", channel.service_type)
        .Set("CreateDateTime", "20200102093000")
        .Set("LastPasswordChangeDateTime", "20240105101500")
        .Set("LastLogonDateTime", "20240610083000")
        .Set("FailCount", fails)
        .Set("FailLogonDateTime", fails > 0 ? "20240611091500" : "")
        .Set("LogonID", account->id)
        .Set("Status", channel.status);
  }
  Answer(request, answer);
}

// The logon code names the account; the type its channel.
void ResetUserLogonFailCount(TradeRequest& request) {
  const std::string id = request.message.Get("LogonCode");
  // The lookup yields a pointer to const, but the reset has to be written into the shared seed
  // itself, where later LOGIN_CHANNEL_LIST answers read it.
  SeedAccount* account = const_cast<SeedAccount*>(request.context.seed().FindAccount(id));
  // The null test covers an ID the seed lacks. An account that exists but is not the session's
  // gets the same error, so the reply does not tell the two apart.
  if (account == nullptr || !request.session.OwnsAccount(id)) {
    request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
    return;
  }
  // A missing type becomes -1, which matches none of the default channels, so the request is
  // answered with Result 0.
  const int type = request.message.GetInt("Type", -1);
  const std::vector<SeedAccount::LoginChannel> channels = LoginChannelsOf(*account);
  // The type is checked against the account's current channels, not the service type directory:
  // type 2 is in the directory, yet it is refused for an account with the default channels.
  const bool known = std::any_of(channels.begin(), channels.end(), [type](const SeedAccount::LoginChannel& channel) {
    return channel.service_type == type;
  });
  // Zero is stored rather than the entry erased, because without an entry FailCount would return
  // the seeded 2 for type 1 again.
  if (known) account->login_fail_counts[type] = 0;
  AnswerElement answer = Single(request);
  // Result tells whether the channel exists, so resetting a count that is already 0 still answers
  // 1.
  answer.Set("Result", known ? 1 : 0);
  Answer(request, answer);
}

// Answered as ANSWER, not ANSWERS: the terminal takes this list in no other form.
void ServiceTypeList(TradeRequest& request) {
  AnswerElement answer = List(request, std::size(kServiceTypes), "ANSWER");
  for (const ServiceType& type : kServiceTypes) {
    answer.AddChild()
        .Set("ServiceType", std::to_string(type.number))
        .Set("EDesc", type.english)
        .Set("CDesc", type.traditional)
        .Set("GBDesc", type.simplified);
  }
  Answer(request, answer);
}

void CommissionClassList(TradeRequest& request) {
  // The count is written by hand and must match the number of pairs in the loop below.
  AnswerElement answer = List(request, 3);
  for (const auto& [id, description] :
       {std::pair{"1", "Standard"}, std::pair{"2", "Preferred"}, std::pair{"1000", "Staff"}}) {
    answer.AddChild().Set("CommissionClassID", id).Set("Description", description);
  }
  Answer(request, answer);
}

// Each channel (0 AE, 1 internet, 2 mobile) in the standard class.
void AccountCommissionList(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  AnswerElement answer = List(request, 3);
  // The three rows differ only in their channel; the exchange is echoed from the request without
  // being checked.
  for (int channel = 0; channel < 3; ++channel) {
    answer.AddChild()
        .Set("AccountID", account->id)
        .Set("Exchange", request.message.Get("Exchange"))
        .Set("Channel", channel)
        .Set("CommissionClassID", "1");
  }
  Answer(request, answer);
}

void AccountExtList(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  AnswerElement answer = Single(request);
  answer.Set("AccountID", account->id)
      .Set("TradeLotLimit", 200)
      .Set("PerBankFundTxLimit", 100000.0)
      .Set("DailyBankFundTxLimit", 500000.0)
      .Set("MailOption", "E")
      .Set("CIFNo", "CIF" + account->id)
      .Set("StatusFlag", "00001")
      .Set("EnablePDF", "Y");
  Answer(request, answer);
}

// A page of the clients of the signed-on user's accounts: StartItem on, at most TotalItem.
void ClientsList(TradeRequest& request) {
  // Every candidate is collected first because ListPage needs the total to work out the page. Two
  // owned accounts make four entries, in seed order with each account's clients together.
  std::vector<std::pair<const SeedAccount*, const Client*>> found;
  for (const SeedAccount& account : request.context.seed().accounts) {
    if (!request.session.OwnsAccount(account.id)) continue;
    for (const Client& client : kClients) found.emplace_back(&account, &client);
  }
  auto [answer, first, last] = ListPage(request, found.size());
  // The range is half open and indexes found directly, so last must not exceed found.size().
  for (std::size_t i = first; i < last; ++i) AddClient(answer, *found[i].first, *found[i].second);
  Answer(request, answer);
}

}  // namespace

// Returns a copy, so editing the result changes nothing in the account. Once login_channels is set
// it replaces the defaults entirely, even when it is empty.
std::vector<SeedAccount::LoginChannel> LoginChannelsOf(const SeedAccount& account) {
  if (account.login_channels) return *account.login_channels;
  std::vector<SeedAccount::LoginChannel> channels;
  for (const Channel& channel : kChannels) channels.push_back({channel.service_type, channel.status});
  return channels;
}

// Accepts the directory's numbers, 1 to 4, whether or not an account has such a channel.
bool IsServiceType(int number) {
  return std::any_of(std::begin(kServiceTypes), std::end(kServiceTypes),
                     [number](const ServiceType& type) { return type.number == number; });
}

std::vector<SeedAccount::BankAccount> BankAccountsOf(const SeedAccount& account) {
  // An empty but set bank_rows is returned as it is, so an account whose last bank account was
  // deleted does not get the generated ones back.
  if (account.bank_rows) return *account.bank_rows;
  // The negative case is clamped before the conversion to size_t, where -1 would turn into a huge
  // number and end up as 3 accounts. So -1 gives 0, 2 gives 2 and 5 gives 3.
  const std::size_t count = std::min<std::size_t>(std::max(account.bank_accounts, 0), std::size(kBanks));
  std::vector<SeedAccount::BankAccount> banks;
  for (std::size_t i = 0; i < count; ++i) {
    // For account "A1" the first row is bank 004, number "004-A1-001", HKD and default; the second
    // is "012-A1-002" in USD and not default.
    banks.push_back({kBanks[i].id, std::string(kBanks[i].id) + "-" + account.id + "-00" + std::to_string(i + 1),
                     kBankCurrencies[i], i == 0 ? 1 : 0});
  }
  return banks;
}

RequestHandler FindClientInfoListRequestHandler(const std::string& name) {
  static constexpr RequestHandlerEntry kEntries[] = {
      {"ACCOUNT_CONTACT_LIST", &ContactList},
      {"ACCOUNT_ASSOCIATED_CLIENT_LIST", &AssociatedClientList},
      {"ACCOUNT_BANK_LIST", &AccountBankList},
      {"BANK_LIST", &BankList},
      {"ACCOUNT_LOGIN_CHANNEL_LIST", &LoginChannelList},
      {"RESET_USERLOGON_FAILCOUNT", &ResetUserLogonFailCount},
      {"SERVICE_TYPE_LIST", &ServiceTypeList},
      {"COMMISSIONCLASS_LIST", &CommissionClassList},
      {"ACCOUNT_COMMISSION_LIST", &AccountCommissionList},
      {"ACCOUNT_EXT_LIST", &AccountExtList},
      {"CLIENTS_LIST", &ClientsList},
  };
  // FindClientInfoRequestHandler asks this table last and returns its result unchanged, so a name
  // found in an earlier table never gets here.
  return FindRequestHandlerIn(kEntries, name);
}

}  // namespace testbroker
