// A recorder in place of the parts of the library still to come, for as long as it lives: it
// notes each call and answers what the test set.
#pragma once

#include <string>
#include <vector>

#include "later_parts.h"
#include "trend_lib/data/stock_info.h"
#include "trend_test_support.h"

namespace trend_test {

class LaterPartsRecorder : public trv::LaterPartsForTesting {
 public:
  LaterPartsRecorder() { trv::SetLaterPartsForTesting(this); }
  LaterPartsRecorder(const LaterPartsRecorder&) = delete;
  LaterPartsRecorder& operator=(const LaterPartsRecorder&) = delete;
  ~LaterPartsRecorder() override { trv::SetLaterPartsForTesting(nullptr); }

  BOOL ContainerGetStockInfo(LPCWSTR code, CStockInfo* out) override {
    calls.push_back("container " + Utf8(CTrvString(code)));
    if (!knows || out == nullptr) return FALSE;
    *out = known;
    return TRUE;
  }
  CTrvString MakeSpellCode(CTrvString& text, int flags) override {
    calls.push_back("spell " + Utf8(text) + " " + std::to_string(flags));
    return spellCode;
  }
  CTrvString GetVariantName(UINT id, BOOL withParameter) override {
    if (id == 1) calls.push_back("name " + std::to_string(withParameter));
    CTrvString name;
    name.Format(u"c%u", id);
    return name;
  }
  CTrvString GetVariantDispString(UINT id, CStockInfo& info, CStockContainer* container) override {
    if (id == 1) calls.push_back("display " + Utf8(CTrvString(info.GetStockCode())) + (container ? " with" : " without"));
    return CTrvString(u"v");
  }

  std::vector<std::string> calls;
  bool knows = false;
  CStockInfo known;
  CTrvString spellCode;
};

}  // namespace trend_test
