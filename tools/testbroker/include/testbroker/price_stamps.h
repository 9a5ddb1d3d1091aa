// The "TimeStamp" of the price records (price, bid/ask, depth, long depth, EAS and the
// other symbol price pushes, and the order depth reply): a decimal number that reads as a
// 64-bit integer and grows with every record of its symbol, also across a restart of the
// broker: the wall clock in milliseconds followed by one sequence digit, moved on past the
// symbol's last stamp when the clock has not moved. The terminal passes a price record on
// only when its stamp has grown.
//
// Single-threaded: the broker's thread owns it.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_PRICE_STAMPS_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_PRICE_STAMPS_H_

#include <cstdint>
#include <map>
#include <string>

namespace testbroker {

class PriceStamps {
 public:
  // The stamp of the next record of `symbol`.
  std::string Next(const std::string& symbol);

 private:
  std::map<std::string, std::uint64_t> last_;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_PRICE_STAMPS_H_
