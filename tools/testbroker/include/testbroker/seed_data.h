// The broker's seed data: exchanges, currencies, symbol classes and symbols, accounts, users
// with their password hashes and registered devices, error texts and system settings, read
// from the seed file (seed/testbroker-seed.xml describes the layout in its header comment).
//
// Texts are kept as the file has them, in UTF-8; the replies convert them to what the
// protocol carries. A plain value, copied into the broker when it starts.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SEED_DATA_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SEED_DATA_H_

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace testbroker {

// English, simplified and traditional Chinese texts of one thing.
struct SeedNames {
  std::string english;
  std::string simplified;
  std::string traditional;
};

struct SeedExchange {
  std::string code;
  std::string market;
  SeedNames names;
};

struct SeedCurrency {
  std::string code;
  SeedNames names;
};

struct SeedClass {
  std::string code;
  std::string exchange;
  // 1 futures, 2 options, 3 stocks.
  int type = 0;
  int contract_size = 1;
  int dec_in_premium = 0;
  std::string currency;
  SeedNames names;
  // A class of stock products (stock futures and stock options), not of an index.
  bool stock = false;
  // The dotted exchange code of the class ("1.1"); its symbols' codes continue it. Empty:
  // the class's symbols carry their own codes as their exchange codes.
  std::string ats_code{};
  // The class an option class's contracts settle into (its futures' class); empty for none.
  std::string settles_into{};
};

struct SeedUnderlying {
  std::string code;
  std::string exchange;
  double price = 0;
};

struct SeedSymbol {
  std::string code;
  std::string symbol_class;
  std::string exchange;
  std::string expiry;      // "YYYY-MM-DD", empty for stocks
  double strike = 0;       // options only
  std::string call_put;    // "C", "P" or empty
  std::string underlying;  // options only
  double close = 0;        // the walk starts here
  double tick_size = 1;
  SeedNames names;
  // A spread (combination) of two contracts; a weekly contract, which expires on its day;
  // a symbol no longer traded.
  bool spread = false;
  bool weekly = false;
  bool inactive = false;
  // The symbol's dotted exchange code; empty: its class's code followed by the symbol's place
  // among the class's symbols ("1.1.3"), or the symbol code in a class without one.
  std::string ats_code;
  // Ticks a point; 0: one over the tick size.
  int ticks_per_point = 0;
  // Not offered for auction orders (flag 14).
  bool no_auction = false;
};

// The trading state the exchange status push tells of a dotted exchange code; the control
// command exchange-status changes it while the broker runs.
struct SeedExchangeState {
  std::string ats_code;
  int state = 0;
};

// A price alert the trade server keeps for an account (ACCOUNT_PRICEALERT_LIST's item).
struct SeedPriceAlert {
  int id = 0;
  int alert_type = 0;
  std::string exchange;
  std::string symbol;
  double above = 0;
  double below = 0;
  int side = 0;
  int status = 0;
  double trigger_price = 0;
  std::string created_time;
  std::string alerted_time;
  std::string update_time;
};

struct SeedAccount {
  std::string id;
  std::string name;
  std::string chinese_name;
  // The base currency.
  std::string currency;
  std::string handling_ae;
  double cash = 0;
  double credit_limit = 0;
  // The currencies the account trades in, in the order ACCOUNT_CURRENCY_LIST answers them;
  // codes of the seed's currencies.
  std::vector<std::string> currencies;
  // The account's notice settings: 1 when it receives no execution, or no logon, notices.
  int exe_not_receive = 0;
  int logon_not_receive = 0;
  // The account's type codes as the account list answers them ("1,3"); empty for none.
  std::string type_list;
  // What the account may trade, as its associated-account record's AccountTypeFlag: bit 1
  // HKF futures, 2 HKF stock options, 4 NHK futures. 1 when the seed gives none.
  int entitlements = 1;
  // The lower-case hexadecimal MD5 digest of the account's phone-in password, as the
  // terminal sends it; empty when the account has none.
  std::string phone_in_pin_md5;
  // The rows ACCOUNT_INFORMATION_LIST answers for an account type ("FIO", "GFIO"), each its
  // order-type and margin fields by name ("MMOrderType" 1); a type without rows answers one
  // row with every such field 0. Tests set them; the seed file has none.
  std::map<std::string, std::vector<std::map<std::string, int>>> information;
  // The account kinds ACCOUNT_TYPE_LIST names ("FIO", "EO", "GFIO"), from the seed's
  // AccountTypes; without them, those of the entitlements' bits.
  std::vector<std::string> account_types;
  // The client values CLIENT_STATUS_UPDATE set, by margin account type and action ("0 12"
  // the HKD credit limit of futures); changes live in memory only.
  std::map<std::string, double> client_values;
  // The account's EKYC state (ACCOUNT_SETTING_LIST's StatusFlag "1") and whether its notices
  // include the AE's orders; the update requests change them.
  int ekyc = 0;
  int notices_include_ae_orders = 0;
  // How many bank accounts ACCOUNT_BANK_LIST answers (the seed's BankAccounts, 3 without
  // it), and the failed logons of the login channels RESET_USERLOGON_FAILCOUNT cleared, by
  // service type.
  int bank_accounts = 3;
  std::map<int, int> login_fail_counts;
  // The bank accounts once ACCOUNT_BANK_INSERT, _UPDATE or _DELETE changed them (the list
  // answers these from then on), and the associated clients ACCOUNT_ASSOCIATED_CLIENT_DELETE
  // took away, by client ID.
  struct BankAccount {
    std::string bank_id;
    std::string bank_account_id;
    std::string currency;
    int is_default = 0;
  };
  std::optional<std::vector<BankAccount>> bank_rows;
  std::set<std::string> removed_clients;
  // The client information's changes: the texts ACCOUNT_INFORMATION_UPDATE set besides the
  // names and the AE (by field name: "Comment", "ShortKey", the class IDs), and the contact
  // fields ACCOUNT_CONTACT_UPDATE set, by contact number and field name, as UTF-8.
  std::map<std::string, std::string> information_texts;
  std::map<int, std::map<std::string, std::string>> contact_changes;
  // The associated clients' fields ACCOUNT_ASSOCIATED_CLINET_UPDATE set, by client ID and
  // field name, as UTF-8.
  std::map<std::string, std::map<std::string, std::string>> client_changes;
  // The login channels (service type, status 1 enabled) once the seed or a channel add or
  // delete set them; unset, the account has Windows (enabled) and the web (disabled). The
  // seed's LoginChannels="0" starts it without any.
  struct LoginChannel {
    int service_type = 0;
    int status = 1;
  };
  std::optional<std::vector<LoginChannel>> login_channels;
  // The channels its client is signed on through: the `client-online` command signs on,
  // CLIENT_ONLINE_UPDATE's kick-off signs off.
  std::set<int> online_channels;
  // The new passwords REQUEST_RESET_PASSWORD_AND_SEND_EMAIL had mailed, in the order asked:
  // the channel and the SMTP server named (never a password).
  struct PasswordMail {
    int service_type = 0;
    std::string smtp;
  };
  std::vector<PasswordMail> password_mails;
  // The account's price alerts in the order the list answers them; the alert requests
  // change them while the broker runs.
  std::vector<SeedPriceAlert> price_alerts;
};

struct SeedDevice {
  std::string registration_id;
  std::string uuid;
  // The device's public key in the logon's text form.
  std::string public_key;
  // The login as the device registered it, in the letter case the terminal sent; empty: as
  // the seed spells it.
  std::string login{};
};

// A title of the broker's users and the rights it grants, as their numbers' texts.
struct SeedTitle {
  std::string id;
  std::string name;
  std::vector<std::string> rights;
};

// A right a title may grant, as the rights list names it.
struct SeedRight {
  std::string id;
  std::string name;
  std::string desc;
};

// A team of staff users: its leader and its members (logins, the leader among them).
struct SeedTeam {
  std::string id;
  std::string name;
  std::string desc;
  std::string leader;
  std::vector<std::string> members;
};

struct SeedUser {
  std::string logon_id;
  std::string salt;
  // Lower-case hexadecimal SHA-256 of the salt followed by the password digest.
  std::string password_hash;
  std::string client_code;
  std::string id_number;
  // What a registration proves of the ID number: its first three digits, all that the
  // terminal's registration asks for.
  std::string IdDigits() const {
    std::string digits;
    for (const char c : id_number) {
      if (c >= '0' && c <= '9' && digits.size() < 3) digits.push_back(c);
    }
    return digits;
  }
  std::string mobile_country_code;
  std::string mobile_number;
  std::string sms_code;
  int max_fail_count = 3;
  bool locked = false;
  // The user has not chosen a password of their own yet: every logon answers FirstLogon 1.
  bool first_logon = false;
  // The next verification demands a new password (SSO_FORCE_CHANGE_PIN) before the logon
  // goes on; cleared by the change.
  bool force_pin_change = false;
  // Wrong passwords since the last good one; the broker counts them while it runs.
  int fail_count = 0;
  // The SMTP settings EMAIL_CONFIG_UPDATE last set for the user, the password as received
  // (scrambled by the terminal); in memory only.
  struct EmailConfig {
    std::string smtp;
    int authorization = 0;
    std::string user_name;
    std::string password;
  };
  std::optional<EmailConfig> email_config;
  std::vector<std::string> accounts;
  std::vector<SeedDevice> devices;
  // An account executive's own ID, which the account logon answers as its AccountID in place
  // of the client account chosen; empty for a client login.
  std::string ae_id;
  // The AE ID of the account executive who leads this one; empty for a user nobody leads.
  std::string leader_ae;
  // A user of another broker: the orders this user enters carry OthersOrder 1 and this
  // BrokerID in order lists and pushes; empty for the broker's own users.
  std::string broker_id;
  // The user master record: name, title (a SeedTitle's id) and limits.
  std::string user_name;
  std::string title;
  double credit_limit = 0;
  double cash_limit = 0;
  int lot_limit = 0;
  // The activation status USER_MASTER_UPDATE sets: 1 active, 0 inactive.
  int status = 1;
};

struct SeedError {
  int code = 0;
  std::string category;
  SeedNames names;
};

struct SeedSettings {
  std::string maintain_margin_percent;
  std::string maintain_margin_percent_eo;
  std::string maintain_margin_percent_gfio;
  std::string force_upgrade;
  std::string force_version;
};

struct SeedOrderColor {
  std::string broker_id;
  int red = 0;
  int green = 0;
  int blue = 0;
};

// The broker's credit check: an order of the account for at least `min_qty` is refused with
// `error` (46, which the user may override, or 51) and `reason` as the error's text, unless
// it comes warned (a resubmission after the user saw the reason).
struct SeedCreditRule {
  std::string account;
  int min_qty = 0;
  int error = 0;
  std::string reason;
  // Holds the order for the handling AE's credit decision instead of refusing it.
  bool hold = false;
};

// The margin a preview answers for an order of the class: `client_margin` a lot, of which
// the fraction `margin_percent` (1 for all of it) is required. The preview of a class
// without a rate answers no margin.
struct SeedMarginRate {
  std::string symbol_class;
  double client_margin = 0;
  double margin_percent = 0;
};

// A stock an account holds, by its class code, as the holding query answers it; the covered
// shares grow with each cover created.
struct SeedStockHolding {
  std::string account;
  std::string symbol_class;
  int hold = 0;
  int cover = 0;
  int ledger = 0;
  int on_hand = 0;
  int borrow = 0;
};

// A sold stock option call of an account and the contracts of it that shares cover, as
// CLIENT_COVERCALL_QUERYVALUE lists it; the key is its order number and trade number.
struct SeedCoverCall {
  std::string account;
  std::string order_no;
  std::string trade_no;
  std::string symbol;
  int fill_qty = 0;
  int qty = 0;
  int cover_qty = 0;
};

// A strategy position of an account, as CLIENT_STRATEGYPOSITION_QUERYVALUE lists it; the
// key is its order number, trade number and SKey.
struct SeedStrategyPosition {
  std::string account;
  std::string order_no;
  std::string trade_no;
  std::string skey;
  std::string symbol;
  int buy_sell = 1;
  int qty = 0;
  double price = 0;
  std::string trade_date;
  int strategy = 0;
  std::string strike_price;
  std::string expiry_date;
  std::string call_put;
  double delta = 0;
  double theta = 0;
  double gamma = 0;
  double vega = 0;
  double volatility = 0;
  double pl = 0;
  double ppl = 0;
  double npl = 0;
};

// An open lot of a position, as the position push lists it.
struct SeedLot {
  std::string order_no;
  std::string trade_no;
  std::string trade_date;  // YYYYMMDD
  int buy_sell = 1;
  int qty = 0;
  double price = 0;
};

// A lot an account carried over from a previous trading day.
struct SeedPreviousLot {
  std::string account;
  std::string symbol;
  SeedLot lot;
};

// A cash voucher of the seed, as the voucher lists carry it. Dates are the protocol's digit
// texts (YYYYMMDDhhmmss).
struct SeedCashVoucher {
  std::string voucher_no;
  std::string account;
  std::string account_type;
  std::string to_account_type;
  std::string currency;
  int voucher_type = 0;
  double amount = 0;
  int status = 0;
  std::string input_user;
  std::string input_time;
  std::string voucher_date;
  std::string approval_user;
  std::string approval_time;
  std::string remark;
  int request_by_flag = 0;
  int source = 0;
  int export_count = 0;
  int mark_export = 0;
  std::string external_no;
};

// An order of an earlier day, as the order history answers it: its day counts back from
// the broker clock's (1 is yesterday), its time is "hhmmss". The market-making fields are
// read for an MMOrder; an average fill price the seed leaves out is not sent.
struct SeedPastOrder {
  std::string order_no;
  std::string account;
  std::string account_type;
  std::string exchange;
  std::string symbol;
  std::string handling_ae;
  std::string request_by;
  int days_ago = 1;
  std::string time;
  int side = 1;
  int qty = 0;
  int leaves_qty = 0;
  double price = 0;
  int status = 0;
  int validity = 0;
  double fill_price = 0;
  int multi_fill_prices = 0;
  int mm_order = 0;
  int bid_qty = 0;
  int bid_leaves_qty = 0;
  int ask_qty = 0;
  int ask_leaves_qty = 0;
  std::string bid_fill_price;
  std::string ask_fill_price;
};

// A row of a seeded table, its attributes as a list answer sends them.
struct SeedAttributeRow {
  std::vector<std::pair<std::string, std::string>> attributes;
  // The attribute's value; empty when the row has none of that name.
  std::string Get(const std::string& name) const;
  // Sets the attribute, added at the end when the row has none of that name.
  void Set(const std::string& name, const std::string& value);
};
// A clearing trade of the seeded day, as the clearing-trade list sends it.
using SeedClearingTrade = SeedAttributeRow;

// A line of the broker's own position book of the day (COMPANY_POSITION_QUERYVALUE): a
// symbol's previous-day and today's long and short lots.
struct SeedCompanyPosition {
  std::string symbol;
  int prev_long = 0;
  int prev_short = 0;
  int long_qty = 0;
  int short_qty = 0;
};

struct SeedData {
  std::vector<SeedExchange> exchanges;
  std::vector<SeedCurrency> currencies;
  std::vector<SeedClass> classes;
  std::vector<SeedUnderlying> underlyings;
  std::vector<SeedSymbol> symbols;
  std::vector<SeedExchangeState> exchange_states;
  // The version stamp of the symbol file.
  int symbol_version = 0;
  std::vector<SeedAccount> accounts;
  std::vector<SeedUser> users;
  std::vector<SeedTitle> titles;
  std::vector<SeedRight> rights;
  std::vector<SeedTeam> teams;
  std::vector<SeedError> errors;
  SeedSettings settings;
  std::vector<SeedOrderColor> order_colors;
  std::vector<SeedCreditRule> credit_rules;
  std::vector<SeedMarginRate> margin_rates;
  // The symbol whose margin previews are refused, and with which error.
  std::string margin_error_symbol;
  int margin_error = 0;
  std::vector<SeedCashVoucher> cash_vouchers;
  std::vector<SeedStockHolding> stock_holdings;
  std::vector<SeedCoverCall> cover_calls;
  std::vector<SeedStrategyPosition> strategy_positions;
  std::vector<SeedPreviousLot> previous_lots;
  std::vector<SeedPastOrder> past_orders;
  std::vector<SeedClearingTrade> clearing_trades;
  std::vector<SeedCompanyPosition> company_positions;
  // The clients' auto-reverse settings (Exchange, AccountID, Symbol, BidSpread, AskSpread,
  // Enable), which CLIENT_AUTOREVERSE_UPDATE changes in memory.
  std::vector<SeedAttributeRow> auto_reverse_settings;
  // The account and symbol pairs of the market-making exchange requests.
  std::vector<SeedAttributeRow> mm_exchange_requests;
  // The market-making time recorded per account, symbol, day and session.
  std::vector<SeedAttributeRow> mm_history;

  // Null when there is none of that code.
  const SeedSymbol* FindSymbol(const std::string& code) const;
  const SeedClass* FindClass(const std::string& code) const;
  const SeedAccount* FindAccount(const std::string& id) const;
  const SeedCurrency* FindCurrency(const std::string& code) const;
  const SeedTitle* FindTitle(const std::string& id) const;
  SeedCreditRule* FindCreditRule(const std::string& account);
  const SeedMarginRate* FindMarginRate(const std::string& symbol_class) const;
  // By login (UTF-8) in any letter case (SameLogin).
  SeedUser* FindUser(const std::string& logon_id);
  const SeedUser* FindUser(const std::string& logon_id) const;
  // The account executive of an AE ID, in any letter case; null when no user has it.
  const SeedUser* FindAe(const std::string& ae_id) const;
  // Whether the AE ID is the account executive's own or that of an AE it leads
  // (SeedUser::leader_ae); false for a user who is no AE.
  bool Covers(const SeedUser& ae, const std::string& ae_id) const;
  // Whether the user is the account's handling AE.
  bool Handles(const SeedUser& user, const std::string& account) const;
  // The other broker of the user's orders (SeedUser::broker_id); empty for the broker's own
  // users and unknown logons.
  std::string BrokerIdOf(const std::string& logon_id) const;
};

// Whether two logins (UTF-8) name one user: the letters A to Z match in either case, since
// the terminal upper-cases a login as it is typed; every other character matches only itself.
bool SameLogin(const std::string& a, const std::string& b);

// Reads and checks a seed text. False with `error` naming the first problem: text that is
// not XML, a missing or malformed required attribute, a symbol of an unknown class, an
// account's currency that is not listed, two users whose logins differ only in letter case,
// a user's account that is not listed, a user's title that is not listed, or a credit rule's
// account or margin rate's class that is not listed.
bool ParseSeedText(const std::string& text, SeedData* seed, std::string* error);
bool LoadSeedFile(const std::string& path, SeedData* seed, std::string* error);
// The seed file of the source tree, which the program and the tests share.
std::string DefaultSeedFile();

// The lower-case hexadecimal SHA-256 of `text`.
std::string Sha256Hex(const std::string& text);
// What a user's PasswordHash holds for a password whose digest is `digest`.
std::string StoredPasswordHash(const std::string& salt, const std::string& digest);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_SEED_DATA_H_
