// What every reply record shares: the _ReferenceNoType base, error_rsp, the no-value mark
// of real fields, and the limit on the rows a list reply may announce.
//
// Shapes (the per-message records follow one of them):
//   single / acknowledgement   _ReferenceNoType, then the message's fields; TotalItem 1.
//   list                       _ReferenceNoType, the answer element's own fields, then
//                              `_ItemDataStream* Items`, an array of TotalItem rows (or of a
//                              count field of the record's own) that the record's
//                              destructor frees with delete[].
// Narrow fields hold the server's GBK bytes; wide fields UTF-16 converted from them. Both
// are cut to their width less one unit and always end inside the field.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLY_RECORDS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLY_RECORDS_H_

#include <cfloat>

#include "torviapi/error_rsp.h"
#include "torviapi/reference_no_type.h"

// A real field whose attribute was empty: panes show it as blank.
constexpr double kReplyNoValue = DBL_MAX;

// A list reply announcing more rows than this is refused (delivered as error_rsp) rather
// than trusted to size an allocation.
constexpr int kMaxReplyItems = 1000000;
// Nor may the rows take more than this: a million rows of a wide record would still let one
// short message ask for gigabytes.
constexpr long long kMaxReplyItemBytes = 256ll * 1024 * 1024;

// True when `count` items of `item_size` bytes are more than a reply or push may announce.
constexpr bool TooManyReplyItems(long long count, long long item_size) {
  return count > kMaxReplyItems || (count > 0 && count * item_size > kMaxReplyItemBytes);
}

// The error_rsp numbers of replies refused here, not by the server. Negative, so that they
// never collide with a server error number.
constexpr int kReplyErrTooManyItems = -201;
constexpr int kReplyErrOutOfMemory = -202;
// A text the record must hold whole (a challenge) came longer than its field.
constexpr int kReplyErrTextTooLong = -203;
// No answer will come: the request was not sent, since the trade session was not logged on
// (the server never saw it); or it was sent and its connection was lost before the answer
// came (whether the server took it is not known).
constexpr int kReplyErrNotSent = -204;
constexpr int kReplyErrConnectionLost = -205;

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLY_RECORDS_H_
