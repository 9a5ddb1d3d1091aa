// The shares the broker moves between a client's collateral accounts: each account of the
// seed is its own type-7 (collateral) account, whose shares are its stock holdings, and has a
// type-1 (cash) account numbered with "C" after it, whose shares live here. Every transfer
// asked for is kept with its outcome for the transfer history. Single-threaded: the
// broker's thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_INSTRUMENT_TRANSFER_BOOK_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_INSTRUMENT_TRANSFER_BOOK_H_

#include <map>
#include <string>
#include <vector>

namespace testbroker {

struct InstrumentTransferRecord {
  std::string from_account;
  std::string from_type;
  std::string to_account;
  std::string to_type;
  // "YYYY-MM-DD hh:mm:ss".
  std::string input_time;
  std::string symbol;
  int quantity = 0;
  // 4 done, 15 refused.
  int status = 0;
};

struct InstrumentTransferBook {
  // Cash account number to symbol to shares.
  std::map<std::string, std::map<std::string, int>> cash_shares;
  std::vector<InstrumentTransferRecord> history;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_INSTRUMENT_TRANSFER_BOOK_H_
