// A recorder in place of the parts of the library still to come, for as long as it lives: it
// notes each call and answers what the test set.
#pragma once

#include <string>
#include <vector>

#include "later_parts.h"
#include "trend_lib/data/stock.h"
#include "trend_lib/data/stock_info.h"
#include "trend_test_support.h"

namespace trend_test {

// Every answer is fixed or comes from the fields below, so a test sets those fields first and
// afterwards compares calls, which keeps the order of the calls.
class LaterPartsRecorder : public trv::LaterPartsForTesting {
 public:
  LaterPartsRecorder() { trv::SetLaterPartsForTesting(this); }
  LaterPartsRecorder(const LaterPartsRecorder&) = delete;
  LaterPartsRecorder& operator=(const LaterPartsRecorder&) = delete;
  // Puts back nullptr and not an earlier recorder, so two recorders must not be alive together.
  ~LaterPartsRecorder() override { trv::SetLaterPartsForTesting(nullptr); }

  BOOL ContainerGetStockInfo(LPCWSTR code, CStockInfo* out) override {
    calls.push_back("container " + Utf8(CTrvString(code)));
    // The call is already noted by now, and a refusal leaves out untouched.
    if (!knows || out == nullptr) return FALSE;
    *out = known;
    return TRUE;
  }
  CTrvString MakeSpellCode(CTrvString& text, int flags) override {
    calls.push_back("spell " + Utf8(text) + " " + std::to_string(flags));
    return spellCode;
  }
  CTrvString GetVariantName(UINT id, BOOL withParameter) override {
    // Only id 1 is noted, so a walk over many variants leaves one line in calls and not one for
    // each.
    if (id == 1) calls.push_back("name " + std::to_string(withParameter));
    CTrvString name;
    // Names follow the id, such as c12 for 12, so they can be told apart.
    name.Format(u"c%u", id);
    return name;
  }
  CTrvString GetVariantDispString(UINT id, CStockInfo& info, CStockContainer* container) override {
    if (id == 1) calls.push_back("display " + Utf8(CTrvString(info.GetStockCode())) + (container ? " with" : " without"));
    return CTrvString(u"v");
  }

  CStock* GetStockMain(DWORD market) override {
    calls.push_back("stock main " + std::to_string(market));
    return stockMain;
  }
  BOOL PrepareStockData(CStDatabase* db, CStock& stock, int kType, int kFormat, int mainDataType, int fill,
                        int reload) override {
    calls.push_back("prepare " + Utf8(CTrvString(stock.GetStockCode())) + " " + std::to_string(kType) + " " +
                    std::to_string(kFormat) + " " + std::to_string(mainDataType) + " " + std::to_string(fill) +
                    " " + std::to_string(reload) + (db ? " with" : " without"));
    // Reports success without loading anything; bars the test needs must already be in the stock.
    return TRUE;
  }
  BOOL StoreProfile() override {
    calls.push_back("store profile");
    return TRUE;
  }

  std::vector<std::string> calls;
  bool knows = false;
  CStockInfo known;
  CTrvString spellCode;
  // Not owned: the test keeps the stock alive as long as it may be asked for.
  CStock* stockMain = nullptr;
};

}  // namespace trend_test
