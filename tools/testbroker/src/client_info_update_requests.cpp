// The client information tab's changes of an account: ACCOUNT_INFORMATION_UPDATE, whose
// every field bit is taken (the names and the AE change the account itself, the other texts
// and the numbers its information rows) and answered with the bits taken in UpdateFlag, and
// ACCOUNT_CONTACT_UPDATE, which changes one contact's fields, and EMAIL_CONFIG_UPDATE, the
// signed-on user's SMTP settings. Texts come in GBK and are kept as UTF-8. All changes live
// in memory only.
#include <map>
#include <string>
#include <vector>

#include "testbroker/broker_context.h"
#include "testbroker/seed_data.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

SeedAccount* UpdatedAccount(TradeRequest& request) { return const_cast<SeedAccount*>(RequestedAccount(request)); }

long long UpdateFlagOf(TradeRequest& request) {
  const std::string text = request.message.Get("UpdateFlag");
  try {
    return text.empty() ? 0 : std::stoll(text);
  } catch (const std::exception&) {
    return 0;
  }
}

struct UpdateField {
  int bit;
  const char* name;
  // The name the information list answers it by; null: the request's.
  const char* listed = nullptr;
};

// The texts besides the names and the AE, and the numbers, each with its bit.
constexpr UpdateField kInfoTextFields[] = {
    {4, "Comment"},
    {8, "MarginClassID"},
    {9, "CommissionClassID"},
    {14, "ShortKey"},
    {15, "PositionClassID"},
    {19, "SymbolClassAllowID"},
    {21, "TradeRoutingClass", "RoutingClassID"},
};
constexpr UpdateField kInfoNumberFields[] = {
    {2, "AccountNature"},
    {5, "AccountControl"},
    {6, "Status"},
    {7, "FIFO"},
    {16, "BullBear", "BullBearType"},
    {17, "PriceDepthType"},
    {18, "MonthLimitType"},
    {22, "AllInOneMarginRights"},
    {23, "AllInOneMargin"},
    {24, "PingPong", "PingPongType"},
    {25, "MMOrder", "MMOrderType"},
    {26, "PingPong_2Type"},
    {27, "AutoReverse", "AutoReverseType"},
    {28, "AutoRearrange", "AutoRearrangeCoverCallType"},
    {29, "TOPasCoverCall", "KVNasCoverCallType"},
    {30, "Enable"},
};
// The fields that are every market's: the account's own, not one market's row.
constexpr int kAccountWideInfoBits[] = {2, 6, 7};

bool AccountWideInfo(int bit) {
  for (int each : kAccountWideInfoBits) {
    if (each == bit) return true;
  }
  return false;
}

void AccountInformationUpdate(TradeRequest& request) {
  SeedAccount* account = UpdatedAccount(request);
  if (!account) return;
  const long long asked = UpdateFlagOf(request);
  const auto wants = [asked](int bit) { return (asked & (1LL << bit)) != 0; };
  const std::string type = request.message.Get("AccountType");
  long long taken = 0;
  if (wants(0)) account->name = Utf8FromGbk(request.message.Get("AccountName")), taken |= 1LL << 0;
  if (wants(1)) account->chinese_name = Utf8FromGbk(request.message.Get("AccountChineseName")), taken |= 1LL << 1;
  if (wants(3)) account->handling_ae = request.message.Get("HandlingAE"), taken |= 1LL << 3;
  for (const UpdateField& field : kInfoTextFields) {
    if (!wants(field.bit)) continue;
    account->information_texts[field.listed != nullptr ? field.listed : field.name] =
        Utf8FromGbk(request.message.Get(field.name));
    taken |= 1LL << field.bit;
  }
  std::vector<std::map<std::string, int>>& rows = account->information[type];
  if (rows.empty()) rows.resize(1);
  for (const UpdateField& field : kInfoNumberFields) {
    if (!wants(field.bit)) continue;
    const char* listed = field.listed != nullptr ? field.listed : field.name;
    const int value = request.message.GetInt(field.name);
    if (AccountWideInfo(field.bit)) {
      // A market without rows answers one row; it gets the value too.
      for (const char* market : {"FIO", "EO", "GFIO"}) {
        if (account->information[market].empty()) account->information[market].resize(1);
      }
      for (auto& [each, each_rows] : account->information) {
        for (auto& row : each_rows) row[listed] = value;
      }
    }
    for (auto& row : rows) row[listed] = value;
    taken |= 1LL << field.bit;
  }
  AnswerElement answer = Single(request);
  answer.Set("UpdateFlag", std::to_string(taken));
  Answer(request, answer);
}

constexpr UpdateField kContactUpdateFields[] = {
    {0, "Attendee"}, {1, "Address"}, {2, "Email"}, {3, "HomeNo"}, {4, "MobileNo"}, {5, "BusinessNo"}, {6, "FaxNo"},
};

void AccountContactUpdate(TradeRequest& request) {
  SeedAccount* account = UpdatedAccount(request);
  if (!account) return;
  const int seq_no = request.message.GetInt("SeqNo");
  const long long asked = UpdateFlagOf(request);
  long long taken = 0;
  // The account's two contacts are numbered 1 and 2.
  if (seq_no == 1 || seq_no == 2) {
    for (const UpdateField& field : kContactUpdateFields) {
      if ((asked & (1LL << field.bit)) == 0) continue;
      account->contact_changes[seq_no][field.name] = Utf8FromGbk(request.message.Get(field.name));
      taken |= 1LL << field.bit;
    }
  }
  AnswerElement answer = Single(request);
  answer.Set("UpdateFlag", std::to_string(taken));
  Answer(request, answer);
}

// Taken only for the signed-on user itself.
void EmailConfigUpdate(TradeRequest& request) {
  SeedUser* user = request.context.seed().FindUser(request.session.logon_id());
  const std::string by = request.message.Get("RequestBy");
  const std::string ae = SessionAe(request);
  if (user == nullptr || by.empty() || (by != ae && !request.session.OwnsAccount(by))) {
    AnswerElement answer = Single(request);
    answer.Set("Result", 0);
    return Answer(request, answer);
  }
  user->email_config = SeedUser::EmailConfig{request.message.Get("SMTP"), request.message.GetInt("Authorization"),
                                             request.message.Get("UserName"), request.message.Get("Password")};
  AnswerResult(request, 1);
}

}  // namespace

RequestHandler FindClientInfoUpdateRequestHandler(const std::string& name) {
  if (name == "ACCOUNT_INFORMATION_UPDATE") return &AccountInformationUpdate;
  if (name == "ACCOUNT_CONTACT_UPDATE") return &AccountContactUpdate;
  if (name == "EMAIL_CONFIG_UPDATE") return &EmailConfigUpdate;
  return nullptr;
}

}  // namespace testbroker
