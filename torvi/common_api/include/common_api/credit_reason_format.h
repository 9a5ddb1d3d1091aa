// CCreditReasonFormat: the reason string that the server's credit-check refusals carry,
// made readable. The string lists the failed checks, separated by "|"; a check is a list of
// ","-separated tokens, "CID:<number>" first, then its items "<type>:<value>". The text form
// gives the texts of all checks for the user; the array form gives one record per check, so
// that a caller can decide what to offer (the order module's credit check dialog); the
// margin values are those of the first margin check.
//
// Checks with texts: 2 (price and quantity), 3 (margin), 4 (position limit), 5 (staff
// order); every other number has an empty text. A check missing the items its text reads
// is not an error: a missing item has an empty type and value and a missing number reads
// as 0. The string is the server's text: any string gives a text, numbers that overflow
// read as the largest value and decimal counts are capped, so nothing grows without bound.
//
// One object without state (GetInstance); any thread.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_CREDIT_REASON_FORMAT_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_CREDIT_REASON_FORMAT_H_

#include "mfc/array.h"
#include "mfc/c_string.h"

class CCreditReasonFormat {
 public:
  // One failed check.
  struct tagValidReason {
    // The number after "CID:"; 0 when the check does not begin with one.
    int nReasonCode = 0;
    // The check's text, followed by "\r\n" unless the check is the last one.
    CString strReason;
    // The fourth item's value as a whole number; 0 for fewer than four items.
    int nValue = 0;
    // The first item's value ("QTY", "PRICE", "TRIGGERPRICE", ...); empty without items.
    CString strField;
  };
  using ReasonArray = CArray<tagValidReason>;

  static CCreditReasonFormat* GetInstance();

  CCreditReasonFormat(const CCreditReasonFormat&) = delete;
  CCreditReasonFormat& operator=(const CCreditReasonFormat&) = delete;

  // The texts of all checks joined by "\r\n-------------\r\n"; empty for an empty reason.
  CString GetCreditReasonStr(const CString& reason);
  // Empties `rows` and fills one record per check, in order; the number of records.
  int GetCreditReasonStr(CString reason, ReasonArray& rows);
  // The shortfall (-value 0) and the margin ratio ((D + value 0) / D, D = value 2 - value 1,
  // 0 when D is 0) of the first margin check; DBL_MAX for both when there is none.
  void GetMarginValue(const CString& reason, double* shortfall, double* ratio);

 private:
  CCreditReasonFormat() = default;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_CREDIT_REASON_FORMAT_H_
