/*
 * Turns a BROKER XML document into a SeedData, checks the references inside it and answers lookups
 * over the result. LoadSeedFile reads the file and passes its text to ParseSeedText, which reads
 * the sections first and runs the reference checks only if no element had a fault. The section
 * readers share one CMarkup cursor, so each must leave it on the level where it found it. They
 * also share one error string, where an empty string means success and the first fault stays. The
 * reference checks use the same Find methods that later callers use.
 */
#include "testbroker/seed_data.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

#include "markup/markup.h"
#include "testbroker/logon_keys.h"

namespace testbroker {

namespace {

// Reads the attributes of one element, remembering the first one that is missing or bad.
class ElementReader {
 public:
  // Both arguments are kept by reference or pointer and must outlive the reader. Values come from
  // whichever element the cursor is on at the time of the call, not from the one it was on here.
  ElementReader(const CMarkup& xml, std::string* error) : xml_(xml), error_(error) {}

  // CMarkup gives an empty string for an absent attribute, so absent and empty look alike here: a
  // required attribute written as "" counts as missing too.
  std::string Text(const char* name, bool required = false) {
    const std::string value = xml_.GetAttrib(name);
    if (required && value.empty()) Fail(name, "is missing");
    return value;
  }

  // The fallback covers only an absent or empty attribute. Text that does not parse is a fault,
  // and the number returned with it does not matter because the whole parse then fails.
  int Int(const char* name, int fallback) {
    const std::string text = xml_.GetAttrib(name);
    if (text.empty()) return fallback;
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer check refuses trailing characters: "12x" parses as 12 but stops before the
    // x, so it fails. A number too large for int sets ec and fails as well, as do leading spaces
    // or a plus sign.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) Fail(name, "is not a number");
    return value;
  }

  // Same rules as Int. from_chars ignores the locale, so the decimal separator is a point on every
  // machine.
  double Real(const char* name, double fallback) {
    const std::string text = xml_.GetAttrib(name);
    if (text.empty()) return fallback;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) Fail(name, "is not a number");
    return value;
  }

  // None of the three names is required; a missing one stays empty without a fault.
  SeedNames Names(const char* english, const char* simplified, const char* traditional) {
    return SeedNames{Text(english), Text(simplified), Text(traditional)};
  }

 private:
  // Later faults are dropped, so the message names the first one, for example "USER/@LogonID is
  // missing". The tag is taken from the cursor, which must still be on the faulty element.
  void Fail(const char* name, const char* what) {
    if (!error_->empty()) return;
    *error_ = xml_.GetTagName() + "/@" + name + " " + what;
  }

  const CMarkup& xml_;
  std::string* error_;
};

// Calls `read` for every child named `tag` of the section `section` under the root.
template <class Read>
void ForEach(CMarkup& xml, const char* section, const char* tag, Read read) {
  // FindElem searches forward from the current position. Going back to the start lets the sections
  // stand in any order in the file, and lets one section be visited twice.
  xml.ResetMainPos();
  // A missing section is not a fault; its list just stays empty. If a section appears twice, only
  // the first one is read.
  if (!xml.FindElem(section)) return;
  // The cursor goes down to the children here and comes back up after the loop. A `read` that goes
  // deeper must come back out itself, or the search for the next `tag` would run on the wrong
  // level.
  xml.IntoElem();
  while (xml.FindElem(tag)) read(xml);
  xml.OutOfElem();
}

// Every child `tag` of `section` as a row of its attributes, in the file's order.
void ReadAttributeRows(CMarkup& xml, const char* section, const char* tag, std::vector<SeedAttributeRow>* rows) {
  // These rows are kept as plain text with no required names and no number checks, so this
  // function cannot report a fault.
  ForEach(xml, section, tag, [&](CMarkup& element) {
    SeedAttributeRow row;
    // The number of attributes is not known beforehand; an empty name marks the index past the
    // last one.
    for (int n = 0;; ++n) {
      const std::string name = element.GetAttribName(n);
      if (name.empty()) break;
      row.attributes.emplace_back(name, element.GetAttrib(name));
    }
    rows->push_back(std::move(row));
  });
}

// Expects the cursor on a USER element and leaves it there. The accounts and title named here are
// checked later by CheckReferences, once all sections are read.
SeedUser ReadUser(CMarkup& xml, std::string* error) {
  ElementReader read(xml, error);
  SeedUser user;
  user.logon_id = read.Text("LogonID", true);
  user.salt = read.Text("Salt");
  user.password_hash = read.Text("PasswordHash", true);
  user.client_code = read.Text("ClientCode", true);
  user.id_number = read.Text("IDNo");
  user.mobile_country_code = read.Text("MobileCountryCode");
  user.mobile_number = read.Text("MobileNo");
  user.sms_code = read.Text("SmsCode");
  user.max_fail_count = read.Int("MaxFailCount", 3);
  // Just the exact text "1" sets a flag. Anything else, such as "true" or an absent attribute,
  // reads as false without a fault.
  user.locked = read.Text("Locked") == "1";
  user.first_logon = read.Text("FirstLogon") == "1";
  user.force_pin_change = read.Text("ForcePinChange") == "1";
  user.ae_id = read.Text("AEID");
  user.leader_ae = read.Text("LeaderAE");
  user.broker_id = read.Text("BrokerID");
  user.user_name = read.Text("UserName");
  user.title = read.Text("Title");
  user.credit_limit = read.Real("CreditLimit", 0);
  user.cash_limit = read.Real("CashLimit", 0);
  user.lot_limit = read.Int("LotLimit", 0);
  // The user's own attributes must be read before this step, since `read` follows the cursor and
  // would look at the children afterwards.
  xml.IntoElem();
  // FindElem without a name stops at every child, so ACCOUNT and DEVICE elements may be mixed in
  // any order. Other tags are passed over.
  while (xml.FindElem()) {
    ElementReader child(xml, error);
    if (xml.GetTagName() == "ACCOUNT") {
      user.accounts.push_back(child.Text("AccountID", true));
    } else if (xml.GetTagName() == "DEVICE") {
      user.devices.push_back(SeedDevice{child.Text("RegistrationID", true), child.Text("UUID", true),
                                        child.Text("PublicKey", true), child.Text("Login")});
    }
  }
  xml.OutOfElem();
  return user;
}

// Symbol is the one required attribute. Absent numbers become 0 and absent times stay empty.
SeedPriceAlert ReadPriceAlert(CMarkup& xml, std::string* error) {
  ElementReader read(xml, error);
  SeedPriceAlert alert;
  alert.id = read.Int("ID", 0);
  alert.alert_type = read.Int("AlertType", 0);
  alert.exchange = read.Text("Exchange");
  alert.symbol = read.Text("Symbol", true);
  alert.above = read.Real("AboveOrEqual", 0);
  alert.below = read.Real("BelowOrEqual", 0);
  alert.side = read.Int("Side", 0);
  alert.status = read.Int("Status", 0);
  alert.trigger_price = read.Real("TriggerPrice", 0);
  alert.created_time = read.Text("CreatedTime");
  alert.alerted_time = read.Text("AlertedTime");
  alert.update_time = read.Text("UpdateDateTime");
  return alert;
}

// Reads the account's attributes, then makes two passes over its children, one for currencies and
// one for price alerts.
SeedAccount ReadAccount(CMarkup& xml, std::string* error) {
  ElementReader read(xml, error);
  SeedAccount account;
  account.id = read.Text("AccountID", true);
  account.name = read.Text("Name");
  account.chinese_name = read.Text("CName");
  account.currency = read.Text("Currency", true);
  account.handling_ae = read.Text("HandlingAE");
  account.type_list = read.Text("AccountTypeList");
  account.phone_in_pin_md5 = read.Text("PhoneInPinMD5");
  account.cash = read.Real("Cash", 0);
  account.credit_limit = read.Real("CreditLimit", 0);
  account.exe_not_receive = read.Int("ExeNotReceive", 0);
  account.logon_not_receive = read.Int("LogonNotReceive", 0);
  account.entitlements = read.Int("Entitlements", 1);
  account.bank_accounts = read.Int("BankAccounts", 3);
  // The fallback -1 tells an absent attribute from a written 0. Just 0 gives the account an empty
  // login_channels value; an absent attribute or another number leaves the field as it was
  // constructed.
  if (read.Int("LoginChannels", -1) == 0) account.login_channels.emplace();
  // Cuts one type off the front per round: "FIO,EO" adds "FIO" and leaves "EO", which has no
  // comma, so it is added whole and the loop ends. A trailing comma adds nothing, but a doubled
  // one adds an empty type.
  for (std::string types = read.Text("AccountTypes"); !types.empty();) {
    const std::size_t comma = types.find(',');
    account.account_types.push_back(types.substr(0, comma));
    types = comma == std::string::npos ? std::string() : types.substr(comma + 1);
  }
  // An explicit AccountTypes list wins; the types are derived from the entitlement bits only when
  // that list is empty.
  if (account.account_types.empty()) {
    // Each set bit adds its type in this order. Entitlements 5 is 1 + 4 and gives FIO and GFIO;
    // the default 1 gives FIO alone; 0 leaves the account without types.
    for (const auto& [bit, type] : {std::pair{1, "FIO"}, std::pair{2, "EO"}, std::pair{4, "GFIO"}}) {
      if ((account.entitlements & bit) != 0) account.account_types.push_back(type);
    }
  }
  xml.IntoElem();
  while (xml.FindElem("CURRENCY")) account.currencies.push_back(ElementReader(xml, error).Text("Code", true));
  // The currency loop leaves the cursor at the last CURRENCY. Without the reset, a PRICEALERT
  // standing before it would be missed.
  xml.ResetMainPos();
  while (xml.FindElem("PRICEALERT")) account.price_alerts.push_back(ReadPriceAlert(xml, error));
  xml.OutOfElem();
  return account;
}

// Reading goes on after a fault, so the fault reported is the first in the order of the calls
// below, not in the order of the file. A row with a fault is still added, but ParseSeedText then
// returns false.
void ReadSections(CMarkup& xml, SeedData* seed, std::string* error) {
  ForEach(xml, "EXCHANGES", "EXCHANGE", [&](CMarkup& element) {
    ElementReader read(element, error);
    // The values fill the struct by position, and braces evaluate them from left to right.
    // Swapping two text values, or two text fields of the struct, would still compile but mix up
    // the data.
    seed->exchanges.push_back(
        {read.Text("Code", true), read.Text("Market", true), read.Names("EDesc", "CDesc", "TDesc")});
  });
  ForEach(xml, "CURRENCIES", "CURRENCY", [&](CMarkup& element) {
    ElementReader read(element, error);
    seed->currencies.push_back({read.Text("Code", true), read.Names("EDesc", "CDesc", "TDesc")});
  });
  ForEach(xml, "CLASSES", "CLASS", [&](CMarkup& element) {
    ElementReader read(element, error);
    seed->classes.push_back({read.Text("Code", true), read.Text("Exchange", true), read.Int("Type", 1),
                             read.Int("ContractSize", 1), read.Int("DecInPremium", 0), read.Text("Currency", true),
                             read.Names("EName", "CName", "TName"), read.Text("Stock") == "1"});
    // These two are set by name on the row just added, outside the positional list above.
    seed->classes.back().ats_code = read.Text("ATSCode");
    seed->classes.back().settles_into = read.Text("SettlesInto");
  });
  ForEach(xml, "UNDERLYINGS", "UNDERLYING", [&](CMarkup& element) {
    ElementReader read(element, error);
    seed->underlyings.push_back({read.Text("Code", true), read.Text("Exchange", true), read.Real("Price", 0)});
  });
  // Version sits on the SYMBOLS element itself, while ForEach hands over only the children. The
  // section is therefore found once here for its own attribute and again by ForEach for the
  // symbols.
  xml.ResetMainPos();
  if (xml.FindElem("SYMBOLS")) {
    ElementReader read(xml, error);
    seed->symbol_version = read.Int("Version", 0);
  }
  ForEach(xml, "SYMBOLS", "SYMBOL", [&](CMarkup& element) {
    ElementReader read(element, error);
    SeedSymbol symbol;
    symbol.code = read.Text("Code", true);
    symbol.symbol_class = read.Text("Class", true);
    symbol.exchange = read.Text("Exchange", true);
    symbol.expiry = read.Text("Expiry");
    symbol.strike = read.Real("Strike", 0);
    symbol.call_put = read.Text("CallPut");
    symbol.underlying = read.Text("Underlying");
    symbol.close = read.Real("Close", 0);
    // An absent tick size becomes 1, not 0, unlike the other numbers of a symbol.
    symbol.tick_size = read.Real("TickSize", 1);
    symbol.names = read.Names("EName", "CName", "TName");
    symbol.spread = read.Text("Spread") == "1";
    symbol.weekly = read.Text("Weekly") == "1";
    symbol.inactive = read.Text("Inactive") == "1";
    symbol.ats_code = read.Text("ATSCode");
    symbol.ticks_per_point = read.Int("TicksPerPoint", 0);
    symbol.no_auction = read.Text("NoAuction") == "1";
    seed->symbols.push_back(std::move(symbol));
  });
  ForEach(xml, "EXCHANGESTATES", "STATE", [&](CMarkup& element) {
    ElementReader read(element, error);
    seed->exchange_states.push_back({read.Text("ATSCode", true), read.Int("State", 0)});
  });
  ForEach(xml, "ACCOUNTS", "ACCOUNT", [&](CMarkup& element) { seed->accounts.push_back(ReadAccount(element, error)); });
  ForEach(xml, "USERS", "USER", [&](CMarkup& element) { seed->users.push_back(ReadUser(element, error)); });
  ForEach(xml, "TITLES", "TITLE", [&](CMarkup& element) {
    ElementReader read(element, error);
    SeedTitle title{read.Text("TitleID", true), read.Text("Name"), {}};
    // Splits on commas and skips empty pieces, so "A,,B" gives A and B. Spaces are kept: "A, B"
    // gives "A" and " B".
    std::istringstream rights(read.Text("Rights"));
    for (std::string right; std::getline(rights, right, ',');) {
      if (!right.empty()) title.rights.push_back(right);
    }
    seed->titles.push_back(std::move(title));
  });
  ForEach(xml, "RIGHTS", "RIGHT", [&](CMarkup& element) {
    ElementReader read(element, error);
    seed->rights.push_back({read.Text("RightsID", true), read.Text("Name"), read.Text("Desc")});
  });
  ForEach(xml, "TEAMS", "TEAM", [&](CMarkup& element) {
    ElementReader read(element, error);
    // The closing empty braces start the member list empty; the loop below fills it by the same
    // comma rule as a title's rights.
    SeedTeam team{read.Text("TeamID", true), read.Text("Name"), read.Text("Desc"), read.Text("Leader"), {}};
    std::istringstream members(read.Text("Members"));
    for (std::string member; std::getline(members, member, ',');) {
      if (!member.empty()) team.members.push_back(member);
    }
    seed->teams.push_back(std::move(team));
  });
  ForEach(xml, "ERRORS", "ERROR", [&](CMarkup& element) {
    ElementReader read(element, error);
    // No attribute is required here: an ERROR without a Code is stored under code 0.
    seed->errors.push_back({read.Int("Code", 0), read.Text("Category"), read.Names("EDesc", "CDesc", "TDesc")});
  });
  xml.ResetMainPos();
  if (xml.FindElem("SETTINGS")) {
    ElementReader read(xml, error);
    // The values stay as text and are not checked as numbers. If the element exists, all five are
    // replaced, absent ones by an empty string; without the element the defaults of SeedData stay.
    seed->settings = {read.Text("MaintainMarginPercent"), read.Text("MaintainMarginPercent_EO"),
                      read.Text("MaintainMarginPercent_GFIO"), read.Text("ForceUpgrade"), read.Text("ForceVersion")};
  }
  ForEach(xml, "ORDERCOLORS", "COLOR", [&](CMarkup& element) {
    ElementReader read(element, error);
    // An absent colour part counts as 0, and the range of the parts is not checked here.
    seed->order_colors.push_back({read.Text("BrokerID", true), read.Int("R", 0), read.Int("G", 0), read.Int("B", 0)});
  });
  ForEach(xml, "CREDITRULES", "RULE", [&](CMarkup& element) {
    ElementReader read(element, error);
    seed->credit_rules.push_back(
        {read.Text("AccountID", true), read.Int("MinQty", 0), read.Int("Error", 0), read.Text("Reason")});
  });
  // As with SYMBOLS, the section carries attributes of its own, read here before ForEach returns
  // to it for the RATE children.
  xml.ResetMainPos();
  if (xml.FindElem("MARGINRATES")) {
    ElementReader read(xml, error);
    seed->margin_error_symbol = read.Text("ErrorSymbol");
    seed->margin_error = read.Int("Error", 0);
  }
  ForEach(xml, "MARGINRATES", "RATE", [&](CMarkup& element) {
    ElementReader read(element, error);
    seed->margin_rates.push_back(
        {read.Text("Class", true), read.Real("ClientMargin", 0), read.Real("MarginPercent", 0)});
  });
  ForEach(xml, "STOCKHOLDINGS", "HOLDING", [&](CMarkup& element) {
    ElementReader read(element, error);
    // The five quantities are all integers in a positional list, so their order must match the
    // struct's fields exactly.
    seed->stock_holdings.push_back({read.Text("AccountID", true), read.Text("SymbolClass", true), read.Int("Hold", 0),
                                    read.Int("Cover", 0), read.Int("Ledger", 0), read.Int("OnHand", 0),
                                    read.Int("Borrow", 0)});
  });
  ForEach(xml, "COVERCALLS", "COVERCALL", [&](CMarkup& element) {
    ElementReader read(element, error);
    seed->cover_calls.push_back({read.Text("AccountID", true), read.Text("OrderNo", true), read.Text("TradeNo", true),
                                 read.Text("Symbol", true), read.Int("FillQty", 0), read.Int("Qty", 0),
                                 read.Int("CoverQty", 0)});
  });
  ForEach(xml, "STRATEGYPOSITIONS", "POSITION", [&](CMarkup& element) {
    ElementReader read(element, error);
    SeedStrategyPosition position;
    position.account = read.Text("AccountID", true);
    position.order_no = read.Text("OrderNo", true);
    position.trade_no = read.Text("TradeNo", true);
    position.skey = read.Text("SKey", true);
    position.symbol = read.Text("Symbol", true);
    position.buy_sell = read.Int("BuySell", 1);
    position.qty = read.Int("Qty", 0);
    position.price = read.Real("Price", 0);
    position.trade_date = read.Text("TradeDate");
    position.strategy = read.Int("Strategy", 0);
    // The strike price is kept as text, so an absent one stays empty and cannot be confused with a
    // strike of 0. The position's own price is a number and falls back to 0.
    position.strike_price = read.Text("StrikePrice");
    position.expiry_date = read.Text("ExpiryDate");
    position.call_put = read.Text("CallPut");
    position.delta = read.Real("Delta", 0);
    position.theta = read.Real("Theta", 0);
    position.gamma = read.Real("Gamma", 0);
    position.vega = read.Real("Vega", 0);
    position.volatility = read.Real("Volatility", 0);
    position.pl = read.Real("PL", 0);
    position.ppl = read.Real("PPL", 0);
    position.npl = read.Real("NPL", 0);
    seed->strategy_positions.push_back(position);
  });
  ForEach(xml, "PREVIOUSLOTS", "LOT", [&](CMarkup& element) {
    ElementReader read(element, error);
    // The account and symbol belong to the outer record; the trade details go into its nested lot.
    SeedPreviousLot lot;
    lot.account = read.Text("AccountID", true);
    lot.symbol = read.Text("Symbol", true);
    lot.lot.order_no = read.Text("OrderNo", true);
    lot.lot.trade_no = read.Text("TradeNo", true);
    lot.lot.trade_date = read.Text("TradeDate", true);
    lot.lot.buy_sell = read.Int("BuySell", 1);
    lot.lot.qty = read.Int("Qty", 0);
    lot.lot.price = read.Real("Price", 0);
    seed->previous_lots.push_back(lot);
  });
  ForEach(xml, "PASTORDERS", "ORDER", [&](CMarkup& element) {
    ElementReader read(element, error);
    SeedPastOrder order;
    order.order_no = read.Text("OrderNo", true);
    order.account = read.Text("AccountID", true);
    order.account_type = read.Text("AccountType", true);
    order.exchange = read.Text("Exchange", true);
    order.symbol = read.Text("Symbol", true);
    order.handling_ae = read.Text("HandlingAE");
    order.request_by = read.Text("RequestBy");
    // The date is given relative to the present, so a seed need not be rewritten as time passes.
    // An absent DaysAgo means 1.
    order.days_ago = read.Int("DaysAgo", 1);
    order.time = read.Text("Time");
    order.side = read.Int("Side", 1);
    order.qty = read.Int("Qty", 0);
    order.leaves_qty = read.Int("LeavesQty", 0);
    order.price = read.Real("Price", 0);
    order.status = read.Int("Status", 8);
    order.validity = read.Int("OV", 0);
    order.fill_price = read.Real("FillPrice", 0);
    // The attribute must be spelt exactly like this in the seed. Any other spelling counts as
    // absent and gives 0 without a fault.
    order.multi_fill_prices = read.Int("MutlFillDifPri", 0);
    order.mm_order = read.Int("MMOrder", 0);
    order.bid_qty = read.Int("BidQty", 0);
    order.bid_leaves_qty = read.Int("BidLeavesQty", 0);
    order.ask_qty = read.Int("AskQty", 0);
    order.ask_leaves_qty = read.Int("AskLeavesQty", 0);
    // The average fill prices are kept as text: absent stays empty, where the numeric fill_price
    // above would become 0.
    order.bid_fill_price = read.Text("BidAveFillPrice");
    order.ask_fill_price = read.Text("AskAveFillPrice");
    seed->past_orders.push_back(order);
  });
  // These four sections skip the typed structs: each row keeps whatever attributes the file gives,
  // to be read by name through SeedAttributeRow::Get.
  ReadAttributeRows(xml, "CLEARINGTRADES", "TRADE", &seed->clearing_trades);
  ReadAttributeRows(xml, "AUTOREVERSES", "SETTING", &seed->auto_reverse_settings);
  ReadAttributeRows(xml, "MMEXCHANGEREQUESTS", "REQUEST", &seed->mm_exchange_requests);
  ReadAttributeRows(xml, "MMHISTORY", "ENTRY", &seed->mm_history);
  ForEach(xml, "COMPANYPOSITIONS", "POSITION", [&](CMarkup& element) {
    ElementReader read(element, error);
    seed->company_positions.push_back({read.Text("Symbol", true), read.Int("PrevLong", 0), read.Int("PrevShort", 0),
                                       read.Int("LongQty", 0), read.Int("ShortQty", 0)});
  });
  ForEach(xml, "CASHVOUCHERS", "VOUCHER", [&](CMarkup& element) {
    ElementReader read(element, error);
    // Only the number, account and account type are required. Type, status and source fall back to
    // 1, the other numbers to 0.
    SeedCashVoucher voucher;
    voucher.voucher_no = read.Text("VoucherNo", true);
    voucher.account = read.Text("AccountID", true);
    voucher.account_type = read.Text("AccountType", true);
    voucher.to_account_type = read.Text("ToAccountType");
    voucher.currency = read.Text("Currency");
    voucher.voucher_type = read.Int("VoucherType", 1);
    voucher.amount = read.Real("Amount", 0);
    voucher.status = read.Int("Status", 1);
    voucher.input_user = read.Text("InputUserID");
    voucher.input_time = read.Text("InputDateTime");
    voucher.voucher_date = read.Text("VoucherDate");
    voucher.approval_user = read.Text("ApprovalUserID");
    voucher.approval_time = read.Text("ApprovalDateTime");
    voucher.remark = read.Text("Remark");
    voucher.request_by_flag = read.Int("RequestByFlag", 0);
    voucher.source = read.Int("VoucherSrc", 1);
    voucher.export_count = read.Int("ExportCount", 0);
    voucher.mark_export = read.Int("MarkExport", 0);
    voucher.external_no = read.Text("ExternalVoucherNo");
    seed->cash_vouchers.push_back(voucher);
  });
}

// Fails a reference check with the seed's fault.
bool Unresolved(std::string* error, std::string fault) {
  *error = std::move(fault);
  return false;
}

// Stops at the first name that cannot be resolved. It needs the complete seed, because an element
// may name something from a section that is read later, as accounts do for users' titles and
// rights.
bool CheckReferences(const SeedData& seed, std::string* error) {
  for (const SeedClass& symbol_class : seed.classes) {
    // An empty settles_into is allowed and means there is no class to look up.
    if (!symbol_class.settles_into.empty() && !seed.FindClass(symbol_class.settles_into)) {
      return Unresolved(error,
                        "class " + symbol_class.code + " settles into the unknown class " + symbol_class.settles_into);
    }
  }
  for (const SeedSymbol& symbol : seed.symbols) {
    if (!seed.FindClass(symbol.symbol_class)) {
      return Unresolved(error, "symbol " + symbol.code + " names the unknown class " + symbol.symbol_class);
    }
  }
  for (const SeedAccount& account : seed.accounts) {
    for (const std::string& currency : account.currencies) {
      if (!seed.FindCurrency(currency)) {
        return Unresolved(error, "account " + account.id + " names the unknown currency " + currency);
      }
    }
  }
  // Each user is compared with those before it, so every pair is checked once: 4 users take 6
  // comparisons. FindUser returns the first match, so a second login differing only in case, such
  // as "Ann" and "ANN", could never be found.
  for (auto user = seed.users.begin(); user != seed.users.end(); ++user) {
    for (auto other = seed.users.begin(); other != user; ++other) {
      if (SameLogin(other->logon_id, user->logon_id)) {
        return Unresolved(error, "the logins " + other->logon_id + " and " + user->logon_id + " name one user");
      }
    }
  }
  for (const SeedUser& user : seed.users) {
    for (const std::string& account : user.accounts) {
      if (!seed.FindAccount(account)) {
        return Unresolved(error, "user " + user.logon_id + " names the unknown account " + account);
      }
    }
    // A user may have no title, but a title that is given must exist.
    if (!user.title.empty() && !seed.FindTitle(user.title)) {
      return Unresolved(error, "user " + user.logon_id + " names the unknown title " + user.title);
    }
  }
  for (const SeedCreditRule& rule : seed.credit_rules) {
    if (!seed.FindAccount(rule.account)) {
      return Unresolved(error, "a credit rule names the unknown account " + rule.account);
    }
  }
  for (const SeedMarginRate& rate : seed.margin_rates) {
    if (!seed.FindClass(rate.symbol_class)) {
      return Unresolved(error, "a margin rate names the unknown class " + rate.symbol_class);
    }
  }
  return true;
}

// Scans in order and returns the first item whose member equals `wanted`, with case counting, or
// null. The return type follows the container: a const one gives a pointer to const, a mutable one
// a pointer to edit through. The pointer refers to the item itself and lasts only while the
// container keeps that item in place.
template <class Item, class Key>
auto FindByKey(Item& items, const std::string& wanted, Key key) -> decltype(&items[0]) {
  for (auto& item : items) {
    if (item.*key == wanted) return &item;
  }
  return nullptr;
}

}  // namespace

// A missing name and an empty value both give an empty string, so callers cannot tell them apart.
std::string SeedAttributeRow::Get(const std::string& name) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return value;
  }
  return {};
}

// Replaces the value in place, which keeps the attribute order; an unknown name is added at the
// end.
void SeedAttributeRow::Set(const std::string& name, const std::string& value) {
  for (auto& [key, held] : attributes) {
    if (key == name) {
      held = value;
      return;
    }
  }
  attributes.emplace_back(name, value);
}

const SeedSymbol* SeedData::FindSymbol(const std::string& code) const {
  return FindByKey(symbols, code, &SeedSymbol::code);
}

const SeedClass* SeedData::FindClass(const std::string& code) const {
  return FindByKey(classes, code, &SeedClass::code);
}

const SeedTitle* SeedData::FindTitle(const std::string& id) const { return FindByKey(titles, id, &SeedTitle::id); }

const SeedAccount* SeedData::FindAccount(const std::string& id) const {
  return FindByKey(accounts, id, &SeedAccount::id);
}

const SeedCurrency* SeedData::FindCurrency(const std::string& code) const {
  return FindByKey(currencies, code, &SeedCurrency::code);
}

// Returns a mutable pointer, so a change made through it alters the seed. With several rules for
// one account, only the first is reached.
SeedCreditRule* SeedData::FindCreditRule(const std::string& account) {
  return FindByKey(credit_rules, account, &SeedCreditRule::account);
}

const SeedMarginRate* SeedData::FindMarginRate(const std::string& symbol_class) const {
  return FindByKey(margin_rates, symbol_class, &SeedMarginRate::symbol_class);
}

bool SameLogin(const std::string& a, const std::string& b) {
  // Bytes of UTF-8's multi-byte characters are never ASCII letters, so folding byte by byte
  // cannot make two other characters alike.
  const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  // The sizes must be compared first: std::equal takes its length from `a` and would read past the
  // end of a shorter `b`. "ann1" and "ANN1" match, while "é" and "É" do not.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

// Logins are matched by SameLogin, not by the exact comparison of FindByKey. The caller may edit
// the user through the pointer.
SeedUser* SeedData::FindUser(const std::string& logon_id) {
  for (SeedUser& user : users) {
    if (SameLogin(user.logon_id, logon_id)) return &user;
  }
  return nullptr;
}

const SeedUser* SeedData::FindUser(const std::string& logon_id) const {
  for (const SeedUser& user : users) {
    if (SameLogin(user.logon_id, logon_id)) return &user;
  }
  return nullptr;
}

const SeedUser* SeedData::FindAe(const std::string& ae_id) const {
  // Users without an AEID hold an empty one, so an empty search would otherwise return the first
  // of them.
  if (ae_id.empty()) return nullptr;
  for (const SeedUser& user : users) {
    if (SameLogin(user.ae_id, ae_id)) return &user;
  }
  return nullptr;
}

// True for the AE's own id and for an AE whose LeaderAE is this one. It goes one level down only:
// if A leads B and B leads C, A covers B but not C.
bool SeedData::Covers(const SeedUser& ae, const std::string& ae_id) const {
  if (ae.ae_id.empty() || ae_id.empty()) return false;
  if (SameLogin(ae.ae_id, ae_id)) return true;
  const SeedUser* led = FindAe(ae_id);
  return led != nullptr && SameLogin(led->leader_ae, ae.ae_id);
}

// Asks for the account's own handling AE and ignores leaders, unlike Covers. The empty check keeps
// a user without an AEID from matching an account without a HandlingAE.
bool SeedData::Handles(const SeedUser& user, const std::string& account) const {
  const SeedAccount* found = FindAccount(account);
  return found != nullptr && !user.ae_id.empty() && SameLogin(found->handling_ae, user.ae_id);
}

// An unknown login and a user without a broker both give an empty string.
std::string SeedData::BrokerIdOf(const std::string& logon_id) const {
  const SeedUser* user = FindUser(logon_id);
  return user != nullptr ? user->broker_id : std::string();
}

bool ParseSeedText(const std::string& text, SeedData* seed, std::string* error) {
  *seed = SeedData();
  // The error string must start empty, because Fail keeps any text already there and a non-empty
  // string is taken as failure below.
  error->clear();
  CMarkup xml;
  if (!xml.SetDoc(text) || !xml.FindElem("BROKER")) {
    *error = "the seed is not a BROKER document";
    return false;
  }
  // Moves from the root to its children, the level on which ReadSections looks for the sections.
  xml.IntoElem();
  ReadSections(xml, seed, error);
  // CheckReferences overwrites the error, so running it now would replace the first fault with one
  // that may only follow from it. After a failure, `seed` still holds whatever was read.
  if (!error->empty()) return false;
  return CheckReferences(*seed, error);
}

bool LoadSeedFile(const std::string& path, SeedData* seed, std::string* error) {
  // Binary mode hands the bytes to the parser without newline translation.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    *error = "cannot read the seed file " + path;
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  // The parser does not know the file, so the path is put in front of its message here.
  if (!ParseSeedText(text.str(), seed, error)) {
    *error = path + ": " + *error;
    return false;
  }
  return true;
}

std::string Sha256Hex(const std::string& text) {
  // The buffer fits the largest digest OpenSSL supports; `length` receives the real size, 32 bytes
  // for SHA-256, and limits what is turned into hex.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  return LowerHex(digest, length);
}

// The salt goes before the digest, and the order matters: salt "ab" with digest "cd" hashes
// "abcd". An empty salt hashes the digest alone.
std::string StoredPasswordHash(const std::string& salt, const std::string& digest) { return Sha256Hex(salt + digest); }

}  // namespace testbroker
