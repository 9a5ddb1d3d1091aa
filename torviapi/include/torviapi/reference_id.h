// CSingleReferenceID: the process's one source of request reference numbers.
//
// Every message the terminal sends (the trading API's requests, the data-feed, K-line and
// report requests, the network library's session messages) draws its number here, so no
// two messages of one process carry the same number and a reply finds its request by it.
// Any thread may draw at any time.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REFERENCE_ID_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REFERENCE_ID_H_

class CSingleReferenceID {
 public:
  CSingleReferenceID() = delete;

  // Adds 1 to the process-wide counter atomically and returns the new value: 1 for the
  // first draw of the process, then rising by 1 in the order of the draws, each draw
  // distinct and none skipped. After 2147483647 the counter wraps to -2147483648 (no
  // check), which the request handles refuse as a negative number.
  static int GetReferenceID();

  // Makes the next draw return `last` + 1 (with the same wrap).
  static void SetLastReferenceIDForTesting(int last);
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REFERENCE_ID_H_
