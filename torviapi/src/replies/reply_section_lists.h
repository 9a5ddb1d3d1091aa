// List replies whose rows are not simply the answer's children counted by TotalItem: rows
// counted from the document itself, rows standing in section elements of the answer (one
// level down, or two, under each section's first child), fields that a row takes from its
// section, and records that keep two lists. Each list of a record is described once; one
// parser template, instantiated on record type and shape, reads them all:
//
//   const ReplySectionList kValueRows[] = {{.place = ReplyRowPlace::kSections,
//       .section_tag = "SUMMARY", .count_offset = CountOffsetOf<&Value::ItemCount>(),
//       .rows = RowArrayOf<&Value::Items>(), .item_fields = kValueItemFields}};
//   const SectionListShape kValue{.own_fields = kValueOwnFields, .lists = kValueRows};
//   ... &SectionListParser<Value, kValue> ...
//
// The count is what the document holds, so every row up to it is filled; the answer's
// TotalItem attribute is not read. Sections of the same tag all add their rows to the one
// list, in document order. A count above kMaxReplyItems, or rows that cannot be allocated,
// is answered with an error_rsp. Decode thread only, like every parser.

#ifndef TORVIAPI_SRC_REPLIES_REPLY_SECTION_LISTS_H_
#define TORVIAPI_SRC_REPLIES_REPLY_SECTION_LISTS_H_

#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

#include "replies/reply_parser_kit.h"
#include "torviapi/packed_fields.h"

enum class ReplyRowPlace {
  // The answer's own children.
  kAnswer,
  // The children of each section: a child element of the answer.
  kSections,
  // The children of the first child element of each section; a section without children
  // is skipped.
  kSectionFirstChild,
};

// How a record's row array is made: allocates `count` zero-filled rows, stores them in the
// record's pointer and answers them.
struct ReplyRowArray {
  void* (*make)(void* record, int count) = nullptr;
  size_t row_size = 0;
};

struct ReplySectionList {
  ReplyRowPlace place = ReplyRowPlace::kAnswer;
  // Only sections of exactly this tag; every child of the answer when null.
  const char* section_tag = nullptr;
  // Only the first section is read.
  bool first_section_only = false;
  // The record's int field that receives the count; the base's TotalItem by default.
  size_t count_offset = ReplyListLayout::kCountInTotalItem;
  ReplyRowArray rows = {};
  // Fields each row takes from the attributes of its section element.
  ReplyFieldTable section_fields = {};
  ReplyFieldTable item_fields = {};
  ReplyFieldFixup item_fixup = nullptr;
};

struct SectionListShape {
  // Fields read from the answer element itself.
  ReplyFieldTable own_fields = {};
  std::span<const ReplySectionList> lists = {};
  const char* tag = "ANSWERS";
  const char* other_tag = nullptr;
};

namespace reply_section_internal {

template <class T>
struct MemberOf;
template <class Record, class Member>
struct MemberOf<Member Record::*> {
  using RecordType = Record;
  using MemberType = Member;
};

template <auto Rows>
void* MakeRows(void* record, int count) {
  using Traits = MemberOf<decltype(Rows)>;
  using Row = std::remove_pointer_t<typename Traits::MemberType>;
  Row* rows = new Row[count]();
  // The record is packed and the member pointer does not say so.
  StorePacked(*static_cast<typename Traits::RecordType*>(record), Rows, rows);
  return rows;
}

}  // namespace reply_section_internal

// The row array behind the record's pointer member `Rows` (such as &Record::Items).
template <auto Rows>
ReplyRowArray RowArrayOf() {
  using Row = std::remove_pointer_t<typename reply_section_internal::MemberOf<decltype(Rows)>::MemberType>;
  return {&reply_section_internal::MakeRows<Rows>, sizeof(Row)};
}

// The offset of the record's own int count field `Count`.
template <auto Count>
size_t CountOffsetOf() {
  return MakeReplyField<ReplyFieldKind::kInt>("", Count).offset;
}

// Fills the record's own fields and lists from the answer at the current position: the
// record, or an error_rsp for too many rows or no memory.
ParsedReply FillSectionListRecord(CMarkup& xml, std::unique_ptr<_ReferenceNoType> record, void* object,
                                  const SectionListShape& shape);

template <class Record, const SectionListShape& Shape>
bool SectionListParser(CTorviApi::Impl* api, int reference, CMarkup& xml) {
  if (!api->GetTorviSpi()) return false;
  ParsedReply parsed;
  if (!TakeReplyWithoutRecord(xml, reference, ExpectedAnswerTag(xml, Shape.tag, Shape.other_tag), parsed)) {
    auto record = std::make_unique<Record>();
    record->Reference = reference;
    Record* object = record.get();
    parsed = FillSectionListRecord(xml, std::move(record), object, Shape);
  }
  DeliverParsedReply(api, std::move(parsed));
  return true;
}

#endif  // TORVIAPI_SRC_REPLIES_REPLY_SECTION_LISTS_H_
