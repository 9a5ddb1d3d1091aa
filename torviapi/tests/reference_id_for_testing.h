// Puts the process's reference counter back where a test found it. A test that sets the
// counter would otherwise hand the tests after it numbers below the ones live requests hold,
// or negative ones the request handles refuse.

#ifndef TORVIAPI_TESTS_REFERENCE_ID_FOR_TESTING_H_
#define TORVIAPI_TESTS_REFERENCE_ID_FOR_TESTING_H_

#include "torviapi/reference_id.h"

class ScopedReferenceIDForTesting {
 public:
  ScopedReferenceIDForTesting() : last_(CSingleReferenceID::GetReferenceID()) {}
  ~ScopedReferenceIDForTesting() { CSingleReferenceID::SetLastReferenceIDForTesting(last_); }
  ScopedReferenceIDForTesting(const ScopedReferenceIDForTesting&) = delete;
  ScopedReferenceIDForTesting& operator=(const ScopedReferenceIDForTesting&) = delete;

 private:
  int last_;
};

#endif  // TORVIAPI_TESTS_REFERENCE_ID_FOR_TESTING_H_
