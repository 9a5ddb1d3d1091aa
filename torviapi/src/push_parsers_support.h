// What the trade push parsers share: the record allocation, the tag test, the reading of
// item lists and SUMMARY/POSITION sections over the table-driven field reader
// (torviapi/reply_fields.h), and the two parser templates that most pushes are rows of:
//
//   const FlatPushShape kUpgrade{BT_NEW_VERSION_UPGRADE_PUSH, kUpgradeFields};
//   const PushParserRegistration kUpgradePush(
//       "NEW_VERSION_UPGRADE_PUSH", &FlatPushParser<new_version_upgrade_push_rsp_t, kUpgrade>);
//
// A push announcing more items than TooManyReplyItems allows, or whose items cannot be
// allocated, is dropped and logged: there is no request to answer, and the session goes on.
//
// Decode thread only, like every parser.

#ifndef TORVIAPI_SRC_PUSH_PARSERS_SUPPORT_H_
#define TORVIAPI_SRC_PUSH_PARSERS_SUPPORT_H_

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "base/logging.h"
#include "markup/markup.h"
#include "torvi_api_impl.h"
#include "torviapi/base_push_respond.h"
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

inline bool HasAttrib(const CMarkup& xml, const char* name) { return !xml.GetAttrib(name).empty(); }

template <size_t N>
void CopyText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Which answer elements a push is built from; any other is answered true without a record.
enum class PushElement {
  kAny,
  kAnswers,
  kAnswerOrAnswers,
};

inline bool Accepts(const CMarkup& xml, PushElement element) {
  switch (element) {
    case PushElement::kAny:
      return true;
    case PushElement::kAnswers:
      return TagIs(xml, "ANSWERS");
    case PushElement::kAnswerOrAnswers:
      return TagIs(xml, "ANSWER") || TagIs(xml, "ANSWERS");
  }
  return false;
}

// Where a finished record goes: null for the API's push hand-over (OnPush with the record's
// type), else the callback interface's operation that takes it.
using PushHandOver = void (*)(CTorviApi::Impl* api, BasePushRespond* record);

inline void HandOver(CTorviApi::Impl* api, PushHandOver hand_over, BasePushRespond* record) {
  if (hand_over)
    hand_over(api, record);
  else
    api->OnPush(record->BroadcastType, record);
}

// `count` items read from the current element's children in order (none for a count of 0
// or less); `filled`, when given, receives the number of children read. False, with
// nothing allocated, for a count above the cap or a failed allocation.
template <class Item>
bool ReadItems(CMarkup& xml, int count, ReplyFieldTable fields, std::unique_ptr<Item[]>& items,
               ReplyFieldFixup fixup = nullptr, int* filled = nullptr) {
  items.reset();
  if (filled) *filled = 0;
  if (count <= 0) return true;
  if (TooManyReplyItems(count, sizeof(Item))) {
    LOG(WARNING) << "Push " << xml.GetAttrib("API") << " with " << count << " items dropped";
    return false;
  }
  items.reset(new (std::nothrow) Item[count]());
  if (!items) {
    LOG(WARNING) << "Push " << xml.GetAttrib("API") << " of " << count << " items dropped: out of memory";
    return false;
  }
  xml.ResetChildPos();
  const int read = FillReplyRows(xml, items.get(), sizeof(Item), count, fields, fixup);
  xml.ResetChildPos();
  if (filled) *filled = read;
  return true;
}

// A push of one record: the element's attributes by the table, then the fixup.
struct FlatPushShape {
  unsigned char type;
  ReplyFieldTable fields;
  PushElement element = PushElement::kAny;
  ReplyFieldFixup fixup = nullptr;
};

template <class Record, const FlatPushShape& Shape>
bool FlatPushParser(CTorviApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi()) return false;
  if (!Accepts(xml, Shape.element)) return true;
  auto record = NewPush<Record>(Shape.type, 1);
  FillReplyFields(record.get(), Shape.fields, xml);
  if (Shape.fixup) Shape.fixup(record.get(), xml);
  api->OnPush(Shape.type, record.release());
  return true;
}

// Where a list push's Count comes from.
enum class PushCount {
  // The TotalItem attribute: Count keeps it whatever the children.
  kTotalItem,
  // The number of child elements.
  kChildren,
  // The TotalItem attribute sizes the array; Count becomes the number of children read.
  kTotalItemRead,
};

// A push whose record holds Count items in `Items`, one per child element.
struct ListPushShape {
  unsigned char type;
  ReplyFieldTable fields;
  ReplyFieldTable item_fields;
  PushCount count = PushCount::kTotalItem;
  PushElement element = PushElement::kAny;
  ReplyFieldFixup fixup = nullptr;
  ReplyFieldFixup item_fixup = nullptr;
  PushHandOver hand_over = nullptr;
};

// The list push of `Shape` from the element at the position; false when nothing could be
// built (an item count too large to take in).
template <class Record>
bool ReadListPush(CTorviApi::Impl* api, CMarkup& xml, const ListPushShape& shape) {
  const int count = shape.count == PushCount::kChildren ? CountChildElements(xml) : ReadIntAttrib(xml, "TotalItem");
  auto record = NewPush<Record>(shape.type, count);
  FillReplyFields(record.get(), shape.fields, xml);
  if (shape.fixup) shape.fixup(record.get(), xml);
  int read = 0;
  std::unique_ptr<typename Record::_ItemDataStream[]> items;
  if (!ReadItems(xml, count, shape.item_fields, items, shape.item_fixup, &read)) return false;
  record->Items = items.release();
  if (shape.count == PushCount::kTotalItemRead) record->Count = read;
  HandOver(api, shape.hand_over, record.release());
  return true;
}

template <class Record, const ListPushShape& Shape>
bool ListPushParser(CTorviApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi()) return false;
  if (Accepts(xml, Shape.element)) ReadListPush<Record>(api, xml, Shape);
  return true;
}

// A SUMMARY or POSITION section of a push: the child element of that tag whose own
// children are the items of one array of the record. The parser moves count and items
// into the record once every section has been read.
template <class Item>
struct PushSection {
  PushSection(const char* tag, ReplyFieldTable fields) : tag(tag), fields(fields) {}

  const char* tag;
  ReplyFieldTable fields;
  int count = 0;
  std::unique_ptr<Item[]> items;
  // The server sends at most one section of each tag; a second one is ignored, so that a
  // count always describes the array it was read with.
  bool seen = false;
};

template <class Item>
bool ReadSection(CMarkup& xml, PushSection<Item>& section) {
  if (section.seen) {
    LOG(WARNING) << "Repeated " << section.tag << " section of a push ignored";
    return true;
  }
  section.seen = true;
  const int count = CountChildElements(xml);
  if (!ReadItems(xml, count, section.fields, section.items)) return false;
  section.count = count;
  return true;
}

// Reads the sections among the push element's children (only its first child when
// `first_child_only`); children of other tags are skipped. False when a section was too
// large to take in; the position stays on the push element.
template <class... Items>
bool ReadSections(CMarkup& xml, bool first_child_only, PushSection<Items>&... sections) {
  xml.ResetChildPos();
  if (!xml.IntoElem()) return true;
  bool ok = true;
  while (ok && xml.FindElem()) {
    const std::string tag = xml.GetTagName();
    ((ok = ok && (tag != sections.tag || ReadSection(xml, sections))), ...);
    if (first_child_only) break;
  }
  xml.OutOfElem();
  return ok;
}

// The margin type rule of the margin values and margin position pushes: non-Hong Kong
// accounts are type 2 whatever was sent, and keep the currency and exchange sent; the Hong
// Kong types take theirs from the type.
template <class Record>
void ApplyMarginTypeRule(Record& record, const CMarkup& xml) {
  record.MarginAccountType = xml.GetAttrib("Exchange") == "NHK" ? 2 : ReadIntAttrib(xml, "MarginAccountType");
  if (record.MarginAccountType == 2) {
    CopyText(record.Currency, xml.GetAttrib("Currency"));
    CopyText(record.Exchange, xml.GetAttrib("Exchange"));
  } else if (record.MarginAccountType == 3 || record.MarginAccountType == 4) {
    CopyText(record.Currency, "CNY");
    CopyText(record.Exchange, "HKF");
  } else {
    CopyText(record.Currency, "HKD");
    CopyText(record.Exchange, "HKF");
  }
}

}  // namespace push_parsers

#endif  // TORVIAPI_SRC_PUSH_PARSERS_SUPPORT_H_
