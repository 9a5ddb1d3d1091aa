// The flag tests, the expiry test and the quantity check.
#include <ctime>
#include <string>

#include "common_api/comm_data.h"
#include "common_api/symbol_cache.h"
#include "common_api/symbol_detail_from_db_provider.h"
#include "config_store/config_data.h"
#include "mfc/exception.h"
#include "symbols/status_flag.h"
#include "win32/code_page.h"
#include "win32/crt_time.h"

namespace {

using common_api::FlagAt;
using common_api::FlagIsOne;
using common_api::FlagText;

// The calendar day of the exchange's current time, as "YYYYMMDD".
std::string ExchangeToday() {
  const __time64_t now = CCommData::GetInstance()->GetExchangeTime().GetTime();
  struct tm local = {};
  if (_localtime64_s(&local, &now) != 0) AfxThrowInvalidArgException();
  char text[16] = {};
  std::strftime(text, sizeof(text), "%Y%m%d", &local);
  return text;
}

}  // namespace

bool SymbolCache::IsOption(const char* flags) { return FlagIsOne(FlagText(flags), 1); }

bool SymbolCache::IsSpread(const char (&flags)[50]) { return FlagIsOne(FlagText(flags, sizeof(flags)), 2); }

bool SymbolCache::IsStock(const char* flags) { return FlagIsOne(FlagText(flags), 4); }

bool SymbolCache::IsStockOption(const char* flags) { return IsStock(flags) && IsOption(flags); }

int SymbolCache::IsStockAndCallSymbol(const char* flags) {
  return IsStockOption(flags) && FlagIsOne(FlagText(flags), 3) ? 1 : 0;
}

int SymbolCache::IsTPlus1Allowed(const char* flags) { return FlagAt(FlagText(flags), 16) == '0' ? 1 : 0; }

bool SymbolCache::IsHKFWeeklyOptions(const char* flags) { return FlagIsOne(FlagText(flags), 18); }

korvane_common::CallPutType SymbolCache::GetCallPut(const char* flags) {
  if (!IsOption(flags)) return korvane_common::CALL_PUT_NEITHER;
  return FlagIsOne(FlagText(flags), 3) ? korvane_common::CALL_PUT_CALL : korvane_common::CALL_PUT_PUT;
}

korvane_common::FuturesOptionsType SymbolCache::GetFutureOptionType(const char* flags) {
  return IsOption(flags) ? korvane_common::FUTURES_OPTIONS_OPTIONS : korvane_common::FUTURES_OPTIONS_FUTURES;
}

korvane_common::FuturesOptionsType SymbolCache::judgeFutureOrOption(const char* flags) {
  return IsStockOption(flags) ? korvane_common::FUTURES_OPTIONS_OPTIONS : korvane_common::FUTURES_OPTIONS_FUTURES;
}

int SymbolCache::IsExpiredSymbol(const WCHAR* expiry_date) {
  const std::string today = ExchangeToday();
  const std::string expiry = win32::WideToMultiByte(expiry_date ? expiry_date : u"", CP_ACP).substr(0, 8);
  return expiry < today ? 1 : 0;
}

int SymbolCache::CheckSymbolQty(CString symbol, int* quantity) {
  if (symbol.IsEmpty() || !quantity) return 0;
  const auto detail =
      SymbolDetailFromDBProvider::CreateInstance()->GetSymbolDetail(win32::WideToMultiByte(symbol.str(), CP_ACP));
  CConfigData* preferences = CConfigData::GetInstance();
  if (detail->IsStockOption()) return preferences->CheckQty(quantity);
  if (detail->exchange() == "HKF") return preferences->CheckQtyHKF(quantity);
  if (detail->exchange() == "NHK") return preferences->CheckQtyNHK(quantity);
  return 0;
}
