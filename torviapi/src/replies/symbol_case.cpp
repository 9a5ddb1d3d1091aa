#include "replies/symbol_case.h"

#include "torviapi/api_helpers.h"
#include "torviapi/reply_fields.h"

void CopySymbolByExchange(char* field, size_t width, const std::string& symbol, const std::string& exchange) {
  SafeStrCopy(field, width, (exchange == "NHK" ? symbol : UpperCaseReplyText(symbol)).c_str());
}
