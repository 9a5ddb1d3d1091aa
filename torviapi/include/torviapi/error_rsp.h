// error_rsp: what a request receives in place of its reply record when the server answered
// with an ERROR element (or the reply could not be taken in at all).
//
// Packed like every reply record; freed through _ReferenceNoType's virtual destructor.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_ERROR_RSP_H_
#define TORVIAPI_INCLUDE_TORVIAPI_ERROR_RSP_H_

#include "torviapi/reference_no_type.h"

#pragma pack(push, 1)

struct error_rsp : _ReferenceNoType {
  int ErrNo = 0;
  char ErrDesc[255] = {};
  // Only the logon reply fills it; reply parsers leave it 0.
  int MaxFailCount = 0;
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_ERROR_RSP_H_
