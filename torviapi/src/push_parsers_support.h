// What the trade push parsers share: the record allocation, the tag test, child counting and
// the reading of item lists over the table-driven field reader (torviapi/reply_fields.h).
//
// A push announcing more items than kMaxReplyItems, or whose items cannot be allocated, is
// dropped and logged: there is no request to answer, and the session goes on.
#ifndef TORVIAPI_SRC_PUSH_PARSERS_SUPPORT_H_
#define TORVIAPI_SRC_PUSH_PARSERS_SUPPORT_H_

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "base/logging.h"
#include "markup/markup.h"
#include "torviapi/reply_fields.h"
#include "torviapi/reply_records.h"

namespace push_parsers {

template <class Record>
std::unique_ptr<Record> NewPush(unsigned char type, int count) {
  auto record = std::make_unique<Record>();
  record->BroadcastType = type;
  record->Count = count;
  return record;
}

inline bool TagIs(const CMarkup& xml, const char* tag) { return xml.GetTagName() == tag; }

inline int IntAttrib(const CMarkup& xml, const char* name) {
  return std::atoi(xml.GetAttrib(name).c_str());
}

inline bool HasAttrib(const CMarkup& xml, const char* name) { return !xml.GetAttrib(name).empty(); }

template <size_t N>
void CopyText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// The number of child elements of the current element; the position does not move.
inline int CountChildren(CMarkup& xml) {
  xml.ResetChildPos();
  int count = 0;
  while (xml.FindChildElem())
    ++count;
  xml.ResetChildPos();
  return count;
}

// `count` items read from the current element's children in order (null for a count of 0
// or less). False, with nothing allocated, for a count above the cap or a failed allocation.
template <class Item>
bool ReadItems(CMarkup& xml,
               int count,
               ReplyFieldTable fields,
               Item*& items,
               ReplyFieldFixup fixup = nullptr) {
  items = nullptr;
  if (count <= 0)
    return true;
  if (count > kMaxReplyItems) {
    LOG(WARNING) << "Push of " << xml.GetTagName() << " with " << count << " items dropped";
    return false;
  }
  items = new (std::nothrow) Item[count]();
  if (!items) {
    LOG(WARNING) << "Push of " << count << " items dropped: out of memory";
    return false;
  }
  xml.ResetChildPos();
  FillReplyRows(xml, items, sizeof(Item), count, fields, fixup);
  xml.ResetChildPos();
  return true;
}

}  // namespace push_parsers

#endif  // TORVIAPI_SRC_PUSH_PARSERS_SUPPORT_H_
