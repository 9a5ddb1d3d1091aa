// What the margin preview tests share: the seed's symbols in the local database (with a CNY
// stock option beside them), the recording delegate, and answering a sent handle as the
// API thread does.

#ifndef TORVI_MARGIN_PROBE_TESTS_MARGIN_TEST_SUPPORT_H_
#define TORVI_MARGIN_PROBE_TESTS_MARGIN_TEST_SUPPORT_H_

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/afxcontrolbars.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "testsupport/symbol_database_for_testing.h"
#include "torviapi/api_trait.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/position_value_replies.h"
#include "torviapi/trade_push_records.h"

namespace margin_test {

template <size_t N>
void Put(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

// The frame the tests dock the pane in.
class HostFrame : public CFrameWndEx {
 protected:
  int OnCreate(LPCREATESTRUCT create);
  DECLARE_MESSAGE_MAP()
};

// A CNY stock option of "HKF", as the seed has none.
inline constexpr const char* kCnyOption = "CNO300C4";

// The symbols of the seed plus the CNY option; made before the delegate's threads start.
std::unique_ptr<testsupport::SymbolDatabaseForTesting> MakeSymbols();

// Runs the handle's callback as the API thread does, then the closure it left as the UI
// thread does; the error number it threw, or 0.
int Answer(const boost::shared_ptr<CAPITrait>& handle, _ReferenceNoType* reply);
int AnswerError(const boost::shared_ptr<CAPITrait>& handle, int error_number);

// A position reply of (symbol, office type, buy/sell, quantity, price) items.
struct Lot {
  const char* symbol;
  int office_type = 1;
  int buy_sell = 1;
  int qty = 1;
  double price = 0;
  const char* trade_date = "20240315";
};
client_position_queryvalue_rsp* PositionReply(const std::vector<Lot>& lots);

boost::shared_ptr<tagFOREX_RATE_PUSH_RSP> Rate(const char* currency, double rate);

}  // namespace margin_test

#endif  // TORVI_MARGIN_PROBE_TESTS_MARGIN_TEST_SUPPORT_H_
