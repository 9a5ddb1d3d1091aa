// The client information tab's row changes of an account: ACCOUNT_BANK_INSERT, _UPDATE and
// _DELETE change its bank accounts (a bank account is its bank ID, number and currency), and
// ACCOUNT_ASSOCIATED_CLIENT_DELETE takes one of its associated clients away, which
// ACCOUNT_ASSOCIATED_CLINET_UPDATE (so spelt) changes field by field. Inserts and
// deletes answer Result 1 when done and 0 when there was nothing to do (a bank account the
// account has already, or not at all); an update answers the UpdateFlag bits it took. All
// changes live in memory only; the `client-change-result` switch answers the next one with
// its result and changes nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "control_command_kit.h"
#include "testbroker/broker_context.h"
#include "testbroker/seed_data.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

using BankAccount = SeedAccount::BankAccount;

// The switched result for this request, once: true when it was answered.
bool AnsweredBySwitch(TradeRequest& request, const char* field) {
  std::optional<int>& result = request.context.faults().next_client_change_result;
  if (!result) return false;
  AnswerElement answer = Single(request);
  answer.Set(field, *result);
  result.reset();
  Answer(request, answer);
  return true;
}

void AnswerResult(TradeRequest& request, const char* field, long long result) {
  AnswerElement answer = Single(request);
  answer.Set(field, std::to_string(result));
  Answer(request, answer);
}

BankAccount Requested(TradeRequest& request, const char* prefix = "") {
  const std::string p(prefix);
  return {request.message.Get((p + "BankID").c_str()), request.message.Get((p + "BankAccountID").c_str()),
          request.message.Get((p + "Currency").c_str()), 0};
}

bool Same(const BankAccount& a, const BankAccount& b) {
  return a.bank_id == b.bank_id && a.bank_account_id == b.bank_account_id && a.currency == b.currency;
}

std::vector<BankAccount>& BankRows(SeedAccount& account) {
  if (!account.bank_rows) account.bank_rows = BankAccountsOf(account);
  return *account.bank_rows;
}

void AccountBankInsert(TradeRequest& request) {
  SeedAccount* account = ChangedAccount(request);
  if (!account || AnsweredBySwitch(request, "Result")) return;
  const BankAccount bank = Requested(request);
  std::vector<BankAccount>& rows = BankRows(*account);
  const bool known = std::any_of(rows.begin(), rows.end(), [&](const BankAccount& row) { return Same(row, bank); });
  const bool complete = !bank.bank_id.empty() && !bank.bank_account_id.empty() && !bank.currency.empty();
  if (!known && complete) rows.push_back(bank);
  AnswerResult(request, "Result", !known && complete ? 1 : 0);
}

void AccountBankDelete(TradeRequest& request) {
  SeedAccount* account = ChangedAccount(request);
  if (!account || AnsweredBySwitch(request, "Result")) return;
  const BankAccount bank = Requested(request);
  std::vector<BankAccount>& rows = BankRows(*account);
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const BankAccount& row) { return Same(row, bank); });
  if (found != rows.end()) rows.erase(found);
  AnswerResult(request, "Result", found != rows.end() ? 1 : 0);
}

void AccountBankUpdate(TradeRequest& request) {
  SeedAccount* account = ChangedAccount(request);
  if (!account || AnsweredBySwitch(request, "UpdateFlag")) return;
  const BankAccount old = Requested(request, "Old");
  const BankAccount asked = Requested(request);
  const int flag = request.message.GetInt("UpdateFlag");
  std::vector<BankAccount>& rows = BankRows(*account);
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const BankAccount& row) { return Same(row, old); });
  int taken = 0;
  if (found != rows.end()) {
    if ((flag & 1) != 0 && !asked.bank_id.empty()) found->bank_id = asked.bank_id, taken |= 1;
    if ((flag & 2) != 0 && !asked.bank_account_id.empty()) found->bank_account_id = asked.bank_account_id, taken |= 2;
    if ((flag & 4) != 0 && !asked.currency.empty()) found->currency = asked.currency, taken |= 4;
    if ((flag & 8) != 0) found->is_default = request.message.GetInt("IsDefault"), taken |= 8;
  }
  AnswerResult(request, "UpdateFlag", taken);
}

void AccountAssociatedClientDelete(TradeRequest& request) {
  SeedAccount* account = ChangedAccount(request);
  if (!account || AnsweredBySwitch(request, "Result")) return;
  const std::string client = request.message.Get("ClientID");
  // The account's clients are its ID and a suffix.
  const bool own = client.size() > account->id.size() && client.compare(0, account->id.size(), account->id) == 0;
  const bool removed = own && account->removed_clients.insert(client).second;
  AnswerResult(request, "Result", removed ? 1 : 0);
}

// The fields of an associated client by their UpdateFlag bits; the names' texts come in GBK.
struct ClientField {
  int bit;
  const char* name;
  bool wide;
};
constexpr ClientField kClientFields[] = {
    {0, "ClientName", true}, {1, "ResidentID", false}, {2, "PassportID", false}, {3, "BRNumber", false},
    {4, "Gender", false},    {5, "Nationality", true}, {6, "Birthday", false},   {7, "ClientChineseName", true},
};

void AccountAssociatedClientUpdate(TradeRequest& request) {
  SeedAccount* account = ChangedAccount(request);
  if (!account || AnsweredBySwitch(request, "UpdateFlag")) return;
  const std::string client = request.message.Get("ClientID");
  const bool own = client.size() > account->id.size() && client.compare(0, account->id.size(), account->id) == 0 &&
                   account->removed_clients.count(client) == 0;
  const int asked = request.message.GetInt("UpdateFlag");
  int taken = 0;
  for (const ClientField& field : kClientFields) {
    if (!own || (asked & (1 << field.bit)) == 0) continue;
    const std::string value = request.message.Get(field.name);
    account->client_changes[client][field.name] = field.wide ? Utf8FromGbk(value) : value;
    taken |= 1 << field.bit;
  }
  AnswerResult(request, "UpdateFlag", taken);
}

}  // namespace

std::string ClientChangeResult(ControlRequest& request) {
  const std::string text = Trimmed(request.arguments);
  int result = 0;
  if (!ReadNumber(request, &result)) return Error(request, "expected a number");
  request.context.faults().next_client_change_result = result;
  return request.name + ": the next bank account or associated client change answers " + text;
}

RequestHandler FindClientInfoRowRequestHandler(const std::string& name) {
  if (name == "ACCOUNT_BANK_INSERT") return &AccountBankInsert;
  if (name == "ACCOUNT_BANK_DELETE") return &AccountBankDelete;
  if (name == "ACCOUNT_BANK_UPDATE") return &AccountBankUpdate;
  if (name == "ACCOUNT_ASSOCIATED_CLIENT_DELETE") return &AccountAssociatedClientDelete;
  // The server knows the update by its misspelt name.
  if (name == "ACCOUNT_ASSOCIATED_CLINET_UPDATE") return &AccountAssociatedClientUpdate;
  return nullptr;
}

}  // namespace testbroker
