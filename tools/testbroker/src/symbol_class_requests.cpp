// A symbol class's contract size (SYMBOL_CLASS_QUERY), which the order panes compute an
// option's value with. The class is the one the request names or, without one, the symbol's;
// a class the seed does not know is refused as an unknown symbol. The index classes that
// carry an equilibrium price (SYMBOLCLASS_EAS_LISTALLINDEX): the seed's futures classes of
// an index, not of stocks, in the seed's order.
#include <vector>

#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

void SymbolClassQuery(TradeRequest& request) {
  const SeedData& seed = request.context.seed();
  const std::string code = request.message.Get("Symbol");
  std::string class_code = request.message.Get("SymbolClass");
  if (class_code.empty()) {
    if (const SeedSymbol* symbol = seed.FindSymbol(code)) class_code = symbol->symbol_class;
  }
  const SeedClass* symbol_class = seed.FindClass(class_code);
  if (!symbol_class) {
    request.session.ReplyError(request.message, ORDER_ERR_UNKNOWN_SYMBOL);
    return;
  }
  AnswerElement answer = Single(request);
  answer.Set("Symbol", code).Set("ContractSize", symbol_class->contract_size);
  Answer(request, answer);
}

void EasIndexList(TradeRequest& request) {
  std::vector<const SeedClass*> indexes;
  for (const SeedClass& symbol_class : request.context.seed().classes) {
    if (symbol_class.type == 1 && !symbol_class.stock) indexes.push_back(&symbol_class);
  }
  AnswerElement answer = List(request, indexes.size());
  for (const SeedClass* index : indexes) answer.AddChild().Set("SymbolClass", index->code);
  Answer(request, answer);
}

}  // namespace

RequestHandler FindSymbolClassRequestHandler(const std::string& name) {
  if (name == "SYMBOLCLASS_EAS_LISTALLINDEX") return &EasIndexList;
  return name == "SYMBOL_CLASS_QUERY" ? &SymbolClassQuery : nullptr;
}

}  // namespace testbroker
