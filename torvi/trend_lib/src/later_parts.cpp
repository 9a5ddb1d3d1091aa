/*
 * Passes each call to the object set by SetLaterPartsForTesting, or gives an empty answer while
 * none is set: FALSE, an empty string or a null pointer.
 */
#include "later_parts.h"

namespace trv {

namespace {
// Not owned: nothing here deletes the object, so it must stay alive for as long as this pointer
// names it.
LaterPartsForTesting* g_forTesting = nullptr;
}  // namespace

void SetLaterPartsForTesting(LaterPartsForTesting* parts) { g_forTesting = parts; }

BOOL ContainerGetStockInfo(LPCWSTR code, CStockInfo* out) {
  return g_forTesting ? g_forTesting->ContainerGetStockInfo(code, out) : FALSE;
}

CTrvString MakeSpellCode(CTrvString& text, int flags) {
  return g_forTesting ? g_forTesting->MakeSpellCode(text, flags) : CTrvString();
}

CTrvString GetVariantName(UINT id, BOOL withParameter) {
  return g_forTesting ? g_forTesting->GetVariantName(id, withParameter) : CTrvString();
}

CTrvString GetVariantDispString(UINT id, CStockInfo& info, CStockContainer* container) {
  return g_forTesting ? g_forTesting->GetVariantDispString(id, info, container) : CTrvString();
}

// The set object may return null as well, so the result has to be tested before use.
CStock* GetStockMain(DWORD market) { return g_forTesting ? g_forTesting->GetStockMain(market) : nullptr; }

BOOL PrepareStockData(CStDatabase* db, CStock& stock, int kType, int kFormat, int mainDataType, int fill,
                      int reload) {
  return g_forTesting ? g_forTesting->PrepareStockData(db, stock, kType, kFormat, mainDataType, fill, reload)
                      : FALSE;
}

BOOL StoreProfile() { return g_forTesting ? g_forTesting->StoreProfile() : FALSE; }

}  // namespace trv
