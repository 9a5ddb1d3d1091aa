// What the quote board's tests share: symbol details and price records built field by
// field, the reference data planted in the data cache, and a recorder of the cells a
// model hands on.

#ifndef TORVI_QUOTEBOARD_TESTS_QUOTE_TEST_SUPPORT_H_
#define TORVI_QUOTEBOARD_TESTS_QUOTE_TEST_SUPPORT_H_

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "quoteboard/quote_board_item.h"
#include "quoteboard/quote_board_model.h"
#include "testsupport/position_records_for_testing.h"
#include "torviapi/df_push_records.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"

namespace quote_test {

using testsupport::PutText;

inline std::string Narrow(const CString& text) {
  std::string narrow;
  for (int i = 0; i < text.GetLength(); ++i) narrow += static_cast<char>(text[i]);
  return narrow;
}

// A future of `exchange` with `decimals` decimals (flag text of 20 characters, AO allowed).
tagEXCHANGE_SYMBOLDETAILS_LIST_RSP Detail(const std::string& symbol, const std::string& exchange = "HKF",
                                          int decimals = 0, int ticks_per_point = 1);
// Flag character `index` of the detail set to `value`.
void SetFlag(tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& detail, int index, char value);

struct PriceFields {
  double last = 100;
  int last_qty = 1;
  double high = 101;
  double low = 99;
  double open = 99.5;
  int volume = 10;
  double equilibrium = 100;
  double previous_close = 98;
  int flags = 0;
  bool has_open_balance = false;
  double open_balance = 0;
};
tagSYMBOL_PRICEINFO_PRICE_RSP Price(const std::string& symbol, long long stamp, const PriceFields& fields = {});
tagSYMBOL_PRICEINFO_BIDASK_RSP BidAsk(const std::string& symbol, long long stamp, double bid, int bid_qty, double ask,
                                      int ask_qty, int flags = 0);

// Plants the detail in the data cache's symbol-detail cache, as the database would answer it.
void PlantDetail(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& detail);
// Plants an underlying of `exchange` with `decimals`.
void PlantUnderlying(const std::string& code, const std::string& exchange, int decimals);

// The cells a model hands on, by row symbol and column, last text kept; and every cell in
// order.
class CellRecorder {
 public:
  void Attach(CQuoteBoardModel& model);
  void Record(const CQuoteBoardModel::Row& row, int column, const CString& text);
  // The last text of the cell; "<none>" when it was never sent.
  std::string Cell(const std::string& symbol, int column) const;
  int Count() const { return static_cast<int>(sent_.size()); }
  int CountOf(int column) const;
  void Clear() {
    cells_.clear();
    sent_.clear();
  }
  const std::vector<CQuoteBoardModel::Row>& added() const { return added_; }

 private:
  std::map<std::pair<std::string, int>, std::string> cells_;
  std::vector<std::pair<std::string, int>> sent_;
  std::vector<CQuoteBoardModel::Row> added_;
};

}  // namespace quote_test

#endif  // TORVI_QUOTEBOARD_TESTS_QUOTE_TEST_SUPPORT_H_
