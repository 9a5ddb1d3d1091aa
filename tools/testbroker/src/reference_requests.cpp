// The trade port's lists of the titles, an AE's associated accounts, the account searches
// (paged), an exchange's long depth symbols and one symbol's details (found in any letter
// case, answered in the symbol's own). A user sees only their own accounts.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "testbroker/broker_context.h"
#include "testbroker/broker_model.h"
#include "testbroker/symbol_terms.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

void AddAccountRow(AnswerElement& answer, const SeedAccount& account) {
  answer.AddChild()
      .Set("AccountID", account.id)
      .Set("AccountName", Gbk(account.name))
      .Set("AccountNature", 1)
      .Set("AccountShortName", Gbk(account.name))
      .Set("AccountChineseName", Gbk(account.chinese_name))
      .Set("HandlingAE", account.handling_ae)
      .Set("FIFO", 0)
      .Set("ShortKey", account.id)
      .Set("AccountTypeFlag", account.entitlements)
      .Set("InternetTradeFlag", 1);
}

void AddAeRow(AnswerElement& answer, const SeedData& seed, const SeedUser& ae) {
  int markets = 0;
  for (const SeedAccount& account : seed.accounts) {
    if (seed.Handles(ae, account.id)) markets |= account.entitlements;
  }
  answer.AddChild()
      .Set("AccountID", ae.ae_id)
      .Set("AccountName", Gbk(ae.user_name))
      .Set("AccountNature", 1)
      .Set("AccountShortName", Gbk(ae.user_name))
      .Set("HandlingAE", ae.ae_id)
      .Set("FIFO", 0)
      .Set("ShortKey", ae.ae_id)
      .Set("AccountTypeFlag", markets)
      .Set("InternetTradeFlag", 1);
}

namespace {

// The account of the request when its AE handles it; the request is refused otherwise, as
// it is for an account of another user.
void AssociatedAccountList(TradeRequest& request) {
  // An account nobody holds is no error: the list is empty.
  const std::string id = request.message.Get("AccountID");
  if (!id.empty() && request.context.seed().FindAccount(id) == nullptr) {
    Answer(request, List(request, 0));
    return;
  }
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  if (account->handling_ae != request.message.Get("HandlingAE")) {
    request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
    return;
  }
  AnswerElement answer = List(request, 1);
  AddAccountRow(answer, *account);
  Answer(request, answer);
}

bool ContainsAnyCase(const std::string& text, const std::string& part) {
  const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  });
  return found != text.end();
}

// One page of the signed-on user's accounts that `matches` takes: StartItem on, at most
// TotalItem rows, with TableTotalItem counting every match.
template <class Matches>
void AnswerAccountPage(TradeRequest& request, Matches matches) {
  std::vector<const SeedAccount*> found;
  for (const SeedAccount& account : request.context.seed().accounts) {
    if (request.session.OwnsAccount(account.id) && matches(account)) found.push_back(&account);
  }
  auto [answer, first, last] = ListPage(request, found.size());
  for (std::size_t i = first; i < last; ++i) {
    answer.AddChild()
        .Set("AccountID", found[i]->id)
        .Set("AccountName", found[i]->name)
        .Set("HandlingAE", found[i]->handling_ae);
  }
  Answer(request, answer);
}

// The user's accounts of the AE whose ID or name holds the text, in any letter case; an
// empty text matches none.
void AccountSearchList(TradeRequest& request) {
  const std::string ae = request.message.Get("HandlingAE");
  const std::string text = Utf8FromGbk(request.message.Get("SearchName"));
  AnswerAccountPage(request, [&](const SeedAccount& account) {
    return !text.empty() && account.handling_ae == ae &&
           (ContainsAnyCase(account.id, text) || ContainsAnyCase(account.name, text));
  });
}

// The user's accounts whose short key (the account ID here) begins with the key.
void ShortKeySearchAccountList(TradeRequest& request) {
  const std::string key = request.message.Get("ShortKey");
  AnswerAccountPage(request, [&](const SeedAccount& account) {
    return !key.empty() && account.id.size() >= key.size() && ContainsAnyCase(account.id.substr(0, key.size()), key);
  });
}

// The symbol of that code in any letter case, as the exchange finds it.
const SeedSymbol* FindSymbolAnyCase(const SeedData& seed, const std::string& code) {
  for (const SeedSymbol& symbol : seed.symbols) {
    if (symbol.code.size() == code.size() &&
        std::equal(code.begin(), code.end(), symbol.code.begin(), [](char a, char b) {
          return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
        })) {
      return &symbol;
    }
  }
  return nullptr;
}

void ExchangeSymbolDetailsList(TradeRequest& request) {
  const SeedData& seed = request.context.seed();
  const SeedSymbol* symbol = FindSymbolAnyCase(seed, request.message.Get("Symbol"));
  if (!symbol) {
    request.session.ReplyError(request.message, ORDER_ERR_UNKNOWN_SYMBOL);
    return;
  }
  const SeedClass& symbol_class = *seed.FindClass(symbol->symbol_class);
  const SymbolTerms terms = TermsOf(seed, *symbol);
  AnswerElement answer = Single(request);
  answer.Set("TotalItem", 1)
      .Set("Symbol", symbol->code)
      .Set("Class", symbol->symbol_class)
      .Set("Exchange", symbol->exchange)
      .Set("ATSCode", terms.ats_code)
      .Set("StrikePrice", symbol->strike)
      .Set("ClosePrice", symbol->close)
      .Set("ExpiryDate", terms.expiry_date)
      .Set("CCY", symbol_class.currency)
      .Set("StatusFlag", terms.status_flag)
      .Set("ContractSize", symbol_class.contract_size)
      .Set("DecInPremium", symbol_class.dec_in_premium)
      .Set("Underlying", symbol->underlying)
      .Set("CName", Gbk(symbol->names.simplified))
      .Set("Tname", Gbk(symbol->names.traditional))
      .Set("EName", symbol->names.english)
      .Set("TicksPerPoint", terms.ticks_per_point)
      .Set("TickSize", symbol->tick_size)
      .Set("Market", terms.market)
      .Set("ContractTradeDate", terms.contract_trade_date);
  Answer(request, answer);
}

// The exchange's futures, which it serves long depth for: neither options nor spreads, and
// still traded.
void ExchangeSymbolsLongPriceDepthList(TradeRequest& request) {
  const std::string exchange = request.message.Get("Exchange");
  std::vector<const SeedSymbol*> found;
  for (const SeedSymbol& symbol : request.context.seed().symbols) {
    if (symbol.exchange == exchange && symbol.call_put.empty() && !symbol.spread && !symbol.inactive &&
        !symbol.expiry.empty()) {
      found.push_back(&symbol);
    }
  }
  AnswerElement answer = List(request, found.size());
  for (const SeedSymbol* symbol : found) answer.AddChild().Set("Symbol", symbol->code);
  Answer(request, answer);
}

void TitleMasterList(TradeRequest& request) {
  const SeedData& seed = request.context.seed();
  AnswerElement answer = List(request, seed.titles.size());
  for (const SeedTitle& title : seed.titles) {
    std::string rights;
    for (const std::string& right : title.rights) rights += (rights.empty() ? "" : ",") + right;
    answer.AddChild().Set("TitleID", title.id).Set("Name", Gbk(title.name)).Set("Rights", rights);
  }
  Answer(request, answer);
}

constexpr RequestHandlerEntry kReferenceRequests[] = {
    {"ASSOCIATED_ACCOUNT_LIST", &AssociatedAccountList},
    {"ACCOUNT_SEARCH_LIST", &AccountSearchList},
    {"SHORTKEY_SEARCH_ACCOUNT_LIST", &ShortKeySearchAccountList},
    {"EXCHANGE_SYMBOLDETAILS_LIST", &ExchangeSymbolDetailsList},
    {"EXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST", &ExchangeSymbolsLongPriceDepthList},
    {"TITLE_MASTER_LIST", &TitleMasterList},
};

}  // namespace

RequestHandler FindReferenceRequestHandler(const std::string& name) {
  return FindRequestHandlerIn(kReferenceRequests, name);
}

}  // namespace testbroker
