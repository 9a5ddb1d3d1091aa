// Stores written for the facade tests: a ready store that serves a fixed set of day bars,
// ex-rights records and a base text, and counts what it was asked.

#ifndef TORVI_TREND_LIB_TESTS_FACADE_FIXTURES_H_
#define TORVI_TREND_LIB_TESTS_FACADE_FIXTURES_H_

#include <string>
#include <vector>

#include "trend_lib/data/stock.h"
#include "trend_lib/store/null_data.h"
#include "trend_lib/store/st_database.h"

namespace trend_test {

class FixtureStore : public CNullData {
 public:
  explicit FixtureStore(const char16_t* root = u"") {
    m_bIsOK = TRUE;
    std::u16string text(root);
    std::copy(text.begin(), text.end(), m_szRootPath);
  }

  int GetDBType() override { return dbtypeSelfDB; }
  LPCWSTR GetDBTypeName() override { return u"fixture"; }
  DWORD GetMaxStockNumber() override { return maxStocks; }
  int LoadKData(CStock* stock, int kType) override {
    asked.push_back("kdata");
    CKData& k = stock->GetKData(kType);
    for (int i = 0; i < days.GetSize(); ++i) k.InsertKDataSort(days[i]);
    return days.GetSize();
  }
  int LoadDRData(CStock* stock) override {
    asked.push_back("drdata");
    stock->GetDRData() = drdata;
    return drdata.GetSize();
  }
  int LoadBaseText(CStock* stock) override {
    asked.push_back("basetext");
    if (baseText.empty()) return 0;
    stock->AllocBaseTextMem(static_cast<int>(baseText.size()));
    std::copy(baseText.begin(), baseText.end(), const_cast<LPWSTR>(stock->GetBaseTextPtr()));
    return static_cast<int>(baseText.size());
  }
  int LoadReport(CStock*) override {
    asked.push_back("report");
    return reports;
  }
  int StoreKData(CStock*) override { return 7; }

  CKData days;
  CDRData drdata;
  std::u16string baseText;
  DWORD maxStocks = 0;
  int reports = 0;
  std::vector<std::string> asked;
};

// A facade whose stores the test puts in place itself.
class FacadeForTesting : public CStDatabase {
 public:
  FixtureStore* SetMain(FixtureStore* store) {
    m_pStore.reset(store);
    return store;
  }
  FixtureStore* AddAssistant(FixtureStore* store) {
    m_aptrAssistant.Add(store);
    return store;
  }
  int AssistantCount() const { return m_aptrAssistant.GetSize(); }
};

}  // namespace trend_test

#endif  // TORVI_TREND_LIB_TESTS_FACADE_FIXTURES_H_
