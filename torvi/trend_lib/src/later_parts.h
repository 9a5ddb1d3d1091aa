// The calls that reach parts of the library still to come: the stock container's look-up, the
// spell codes of names, the stock-list columns, the main index stocks, the preparation of a
// stock and the settings profile. Each is one line in later_parts.cpp that
// gives the empty answer until its part arrives; tests put a recorder in their place.
#pragma once

#include "trend_lib/base/trv_string.h"

class CStDatabase;
class CStock;
class CStockContainer;
class CStockInfo;

namespace trv {

// AfxGetStockContainer().GetStockInfo(code, out, nullptr): 1 and the stock's information
// when the container knows the code.
BOOL ContainerGetStockInfo(LPCWSTR code, CStockInfo* out);
// AfxMakeSpellCode(text, flags): the pinyin initials of a name.
CTrvString MakeSpellCode(CTrvString& text, int flags);
// AfxGetVariantName(id, withParameter): a stock-list column's name.
CTrvString GetVariantName(UINT id, BOOL withParameter);
// AfxGetVariantDispString(id, info, container): a column's display text for a stock.
CTrvString GetVariantDispString(UINT id, CStockInfo& info, CStockContainer* container);

// &AfxGetStockMain(market): the market's main index stock; null until it arrives.
CStock* GetStockMain(DWORD market);
// AfxPrepareStockData(db, stock, kType, kFormat, mainDataType, fill, reload).
BOOL PrepareStockData(CStDatabase* db, CStock& stock, int kType, int kFormat, int mainDataType, int fill,
                      int reload);
// AfxGetProfile()->StoreProfile().
BOOL StoreProfile();

class LaterPartsForTesting {
 public:
  virtual ~LaterPartsForTesting() = default;
  virtual BOOL ContainerGetStockInfo(LPCWSTR code, CStockInfo* out) = 0;
  virtual CTrvString MakeSpellCode(CTrvString& text, int flags) = 0;
  virtual CTrvString GetVariantName(UINT id, BOOL withParameter) = 0;
  virtual CTrvString GetVariantDispString(UINT id, CStockInfo& info, CStockContainer* container) = 0;
  virtual CStock* GetStockMain(DWORD market) = 0;
  virtual BOOL PrepareStockData(CStDatabase* db, CStock& stock, int kType, int kFormat, int mainDataType,
                                int fill, int reload) = 0;
  virtual BOOL StoreProfile() = 0;
};
// Null puts the real calls back.
void SetLaterPartsForTesting(LaterPartsForTesting* parts);

}  // namespace trv
