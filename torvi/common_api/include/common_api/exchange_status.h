// CExchangeStatus: the latest trading state (open, closed, pre-open, ...) of every market and
// market segment that the exchange status push named, by ATS code, answered for any code
// with the state of that code or of its nearest ancestor.
//
// An ATS code is a dotted list of up to seven numbers ("1.2.5"); a segment inherits its
// market's state unless a state of its own arrived later. Setting a code's state removes
// the states stored for the codes below it. The seventh part is kept but takes no part in
// the look-up's identity: codes that differ only in it share one state.
//
// The member of the client data cache (CCommData::GetExchangeStatusData). Any thread: one
// CCS guards the map; the push handler runs on the DATA_FEED thread.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_EXCHANGE_STATUS_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_EXCHANGE_STATUS_H_

#include <map>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "korvane/packet_option.h"
#include "mfc/c_string.h"
#include "torviapi/ccs.h"
#include "torviapi/df_push_records.h"

struct BasePushRespond;

// The parts of an ATS code in order; parts not given are 0. All zero: the empty code.
struct tagATSCODE {
  static constexpr int kParts = 7;
  int Part[kParts] = {};
};

class CExchangeStatus {
 public:
  CExchangeStatus();
  CExchangeStatus(const CExchangeStatus&) = delete;
  CExchangeStatus& operator=(const CExchangeStatus&) = delete;

  // The state name of the code or its nearest ancestor with a state; empty when none has
  // one, for an empty text and for a state without a name.
  CString GetExchangeStatus(const char* ats_code);
  // 1 and the state in `state` when the code or an ancestor has one; 0 (state untouched)
  // otherwise, always for the empty code.
  int GetExchangeStatus(const char* ats_code, korvane_common::StateNumberType& state);
  int GetExchangeStatus(tagATSCODE code, korvane_common::StateNumberType& state);

  // "Open", "Close", ...; empty for 0, negative numbers and numbers above 18.
  static CString GetStateNumberStr(korvane_common::StateNumberType state);

  // Stores every item of the push; 0 for a null record, else 1.
  int SaveExchangeStatus(tagSYMBOL_EXCHANGESTATUS_RSP* record);
  // Stores one item; always 0.
  int SaveExchangeStatus(tagSYMBOL_EXCHANGESTATUS_RSP::_ItemDataStream* item);
  // 1 when the code was stored already (its state replaced); 0 when it was added, after the
  // codes below it were removed.
  int UpdateUpState(tagATSCODE code, korvane_common::StateNumberType state);

  // Subscribes OnRtnSymbol_exchange_status to the exchange status push.
  void RegExchangeStatus();
  void OnRtnSymbol_exchange_status(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* done);

  // Parses "1.2.5": empty parts are skipped, a part that is not a number reads 0, parts
  // beyond the seventh are ignored.
  static tagATSCODE ParseATSCode(const char* text);

 private:
  // Orders by the first six parts, as signed numbers.
  struct CodeOrder {
    bool operator()(const tagATSCODE& a, const tagATSCODE& b) const;
  };

  int LookUpLocked(tagATSCODE code, korvane_common::StateNumberType& state);

  CCS m_cs;
  std::map<tagATSCODE, korvane_common::StateNumberType, CodeOrder> m_mapState;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_EXCHANGE_STATUS_H_
