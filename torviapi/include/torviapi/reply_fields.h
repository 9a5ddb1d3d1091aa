// The one mechanism that turns an answer element of the trade session into a reply record:
// each reply record has a table of its fields (attribute, offset, kind, width), and one
// function fills a single record, or a list record with its rows, from a CMarkup document
// positioned on the answer element.
//
//   const ReplyField kBankFields[] = {
//       REPLY_FIELD(tagBANK_RSP::_ItemDataStream, BankCode, kText),
//       REPLY_FIELD(tagBANK_RSP::_ItemDataStream, BankName, kWideText),
//   };
//   ParsedReply parsed = ParseListReply<tagBANK_RSP>(xml, reference, {{}, kBankFields});
//
// The answer's tag decides: the expected tag ("ANSWER" for single records, "ANSWERS" for
// most lists) builds the record; "ERROR" builds an error_rsp (ErrNo, ErrDesc, TotalItem 1);
// any other tag builds nothing. A list announcing more rows than TooManyReplyItems allows
// (torviapi/reply_records.h), or one whose rows cannot be allocated, is answered with an
// error_rsp instead of a record, so that the waiting request is told and the session goes on.
//
// Conversions by kind:
//   kText        char[n]: the attribute's bytes unconverted, at most n-1, terminated
//   kUpperText   the same after ASCII letters are upper-cased
//   kWideText    WCHAR[n]: the GBK text converted to UTF-16, at most n-1 units, terminated
//   kInt         int as atoi reads it (leading number, 0 when none; clamped to int's range)
//   kInt64       64-bit, the same way
//   kDouble      double; an empty text gives kReplyNoValue
//   kDoubleOrZero double; an empty text gives 0.0
//   kByte        unsigned char: the low 8 bits of the kInt reading (256 gives 0)
//   kIntFromDouble int: the kDoubleOrZero reading truncated toward zero, clamped to int's
//                range (not-a-number gives 0)
//   kDoubleFromInt double: the kInt reading (a whole number: "2.5" gives 2.0)
//   kIntZeroIsOne int: the kInt reading, except that 0 (also from an empty text) gives 1
//   kYesFlag     int: 1 when the text is exactly "Y", else 0
//   kIntUnlessEmpty int: the kInt reading of a text that is not empty; an empty text leaves
//                the field as it was
//   kAOFlag      int: the row's bit (REPLY_AO_FLAG) set when the text is exactly "AO", the
//                feed's mark for a price shown as text; other bits and texts leave it alone
//   kPresentFlag unsigned char: 1 when the text is not empty, else 0
// A missing attribute reads as empty. Nothing here touches the process's C locale.
//
// The attributes of an element are matched to its fields in one walk, through an index of
// the tables by attribute name that a fill builds once (for a list, once for all its rows).
//
// Stateless; any thread may parse, one document per thread.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLY_FIELDS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLY_FIELDS_H_

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <type_traits>

#include "markup/markup.h"
#include "torviapi/reply_records.h"
#include "win32/types.h"

enum class ReplyFieldKind {
  kText,
  kUpperText,
  kWideText,
  kInt,
  kInt64,
  kDouble,
  kDoubleOrZero,
  kByte,
  kIntFromDouble,
  kDoubleFromInt,
  kIntZeroIsOne,
  kYesFlag,
  kIntUnlessEmpty,
  kAOFlag,
  kPresentFlag,
};

struct ReplyField {
  const char* attribute;
  // From the start of the record (or row) object.
  size_t offset;
  ReplyFieldKind kind;
  // The field's size in bytes.
  size_t width;
  size_t attribute_length;
  // The bit a kAOFlag field sets; 0 for the other kinds.
  int bit = 0;
};

using ReplyFieldTable = std::span<const ReplyField>;

// A step after a record's (or row's) table is filled, for a field that no kind describes
// (a value computed from other fields, a text spread over several fields); it reads the
// same element.
using ReplyFieldFixup = void (*)(void* object, const CMarkup& xml);

// How a list record is laid out beyond its rows.
struct ReplyListLayout {
  static constexpr size_t kCountInTotalItem = static_cast<size_t>(-1);

  // Fields read from the answer element itself, after the count.
  ReplyFieldTable own_fields = {};
  ReplyFieldTable item_fields = {};
  // Where the row count goes: the base's TotalItem, or an int field of the record's own
  // (the base's TotalItem then stays 0).
  size_t count_offset = kCountInTotalItem;
  // Run on each filled row after its fields; none when null.
  ReplyFieldFixup item_fixup = nullptr;
};

// The outcome of one answer: a record, an error, or neither (an unexpected tag).
struct ParsedReply {
  std::unique_ptr<_ReferenceNoType> record;
  std::unique_ptr<error_rsp> error;
};

namespace reply_fields_internal {

template <ReplyFieldKind Kind, class Member>
constexpr bool KindFitsMember() {
  if constexpr (Kind == ReplyFieldKind::kText || Kind == ReplyFieldKind::kUpperText)
    return std::is_array_v<Member> && std::is_same_v<std::remove_extent_t<Member>, char>;
  else if constexpr (Kind == ReplyFieldKind::kWideText)
    return std::is_array_v<Member> && std::is_same_v<std::remove_extent_t<Member>, WCHAR>;
  else if constexpr (Kind == ReplyFieldKind::kInt)
    return std::is_same_v<Member, int>;
  else if constexpr (Kind == ReplyFieldKind::kInt64)
    return std::is_same_v<Member, int64_t> || std::is_same_v<Member, long long>;
  else if constexpr (Kind == ReplyFieldKind::kByte || Kind == ReplyFieldKind::kPresentFlag)
    return std::is_same_v<Member, unsigned char>;
  else if constexpr (Kind == ReplyFieldKind::kIntFromDouble || Kind == ReplyFieldKind::kIntZeroIsOne ||
                     Kind == ReplyFieldKind::kYesFlag || Kind == ReplyFieldKind::kIntUnlessEmpty ||
                     Kind == ReplyFieldKind::kAOFlag)
    return std::is_same_v<Member, int>;
  else
    return std::is_same_v<Member, double>;
}

// One default-made object per record type, to measure member offsets on: offsetof is not
// defined for records with a virtual base destructor.
template <class Record>
const Record& OffsetProbe() {
  static const Record probe{};
  return probe;
}

}  // namespace reply_fields_internal

// A table row for `member` of `Record`; the kind must fit the member's type. `bit` is a
// kAOFlag row's own.
template <ReplyFieldKind Kind, class Record, class Member>
ReplyField MakeReplyField(const char* attribute, Member Record::*member, int bit = 0) {
  static_assert(reply_fields_internal::KindFitsMember<Kind, Member>(), "the field kind does not fit the member's type");
  const Record& probe = reply_fields_internal::OffsetProbe<Record>();
  // The records are packed, so a member may sit off its type's alignment: its address is
  // taken with the built-in &, never by binding a reference to it.
  const size_t offset =
      reinterpret_cast<const char*>(&(probe.*member)) - reinterpret_cast<const char*>(std::addressof(probe));
  return ReplyField{attribute, offset, Kind, sizeof(Member), std::char_traits<char>::length(attribute), bit};
}

// A field filled from the attribute of its own name.
#define REPLY_FIELD(Record, Field, Kind) MakeReplyField<ReplyFieldKind::Kind>(#Field, &Record::Field)

// A field filled from an attribute of another name (one attribute may fill two fields).
#define REPLY_FIELD_FROM(Record, Field, Attribute, Kind) MakeReplyField<ReplyFieldKind::Kind>(Attribute, &Record::Field)

// A bit of the flags field `Field`, set when the attribute reads "AO".
#define REPLY_AO_FLAG(Record, Field, Attribute, Bit) \
  MakeReplyField<ReplyFieldKind::kAOFlag>(Attribute, &Record::Field, Bit)

// Fills the fields of `object` (a record or a row) from the attributes of the current
// element of `xml`. The list form fills the fields of several tables in one walk over the
// attributes.
void FillReplyFields(void* object, ReplyFieldTable fields, const CMarkup& xml);
void FillReplyFields(void* object, std::initializer_list<ReplyFieldTable> tables, const CMarkup& xml);

// The fields of one or more tables of static storage with their index by attribute name,
// built once, for the fills that run most often (the price pushes): such a fill builds no
// index, and while the elements bring their attributes in the order of the one before it
// searches none. Any thread; the tables must outlive the set, and hold 256 fields at most.
class ReplyFieldSet {
 public:
  ReplyFieldSet(std::initializer_list<ReplyFieldTable> tables);
  ReplyFieldSet(const ReplyFieldSet&) = delete;
  ReplyFieldSet& operator=(const ReplyFieldSet&) = delete;
  ~ReplyFieldSet();

 private:
  friend void FillReplyFields(void* object, const ReplyFieldSet& fields, const CMarkup& xml);
  struct Index;
  std::unique_ptr<Index> index_;
};

// FillReplyFields with the set's tables.
void FillReplyFields(void* object, const ReplyFieldSet& fields, const CMarkup& xml);

// One attribute of the current element read as kInt reads it (0 when empty or absent).
int ReadIntAttrib(const CMarkup& xml, const char* name);

// The number of child elements of the current element named `tag` (any name when empty).
// The position is kept, and the child search starts again from the first child.
int CountChildElements(CMarkup& xml, const char* tag = "");

// A number as the kInt kind reads it, for the steps that compute a field.
int ReadReplyInt(std::string_view text);
// The text as the kUpperText kind stores it: ASCII letters upper-cased, other bytes kept.
std::string UpperCaseReplyText(std::string text);

// An error_rsp from the ERROR element at the current position.
std::unique_ptr<error_rsp> ParseErrorReply(const CMarkup& xml, int reference);
// An error_rsp for an answer refused here (kReplyErrTooManyItems, kReplyErrOutOfMemory).
std::unique_ptr<error_rsp> MakeLocalErrorReply(int reference, int err_no, const char* text);

// The ERROR tag check shared by both shapes: true, with `parsed` filled, when the answer at
// the current position is not `expected_tag` and so needs no record built.
bool TakeReplyWithoutRecord(const CMarkup& xml, int reference, const char* expected_tag, ParsedReply& parsed);

// List steps on the answer element: stores the count (TotalItem) where the layout says and
// reads the own fields; answers the count.
int ReadReplyListHead(const CMarkup& xml, void* record, _ReferenceNoType* base, const ReplyListLayout& layout);
// What the rows hold when FillReplyRows begins.
enum class ReplyRowStart {
  // Anything: every field is written, a missing one with its empty reading.
  kAny,
  // Every row just as value-initialisation made it (new Item[count]()): a missing field
  // whose empty reading is what such a row holds already is not written again.
  kAsConstructed,
};

// Fills up to `count` rows of `row_size` bytes from the answer element's children, of any
// tag, in order, running `fixup` (when given) on each; leaves the position on the answer
// element. Answers the number of rows filled.
int FillReplyRows(CMarkup& xml, void* rows, size_t row_size, int count, ReplyFieldTable fields,
                  ReplyFieldFixup fixup = nullptr, ReplyRowStart start = ReplyRowStart::kAny);

// A single record or acknowledgement: Reference and TotalItem 1, then the fields.
template <class Record>
ParsedReply ParseSingleReply(CMarkup& xml, int reference, ReplyFieldTable fields, const char* expected_tag = "ANSWER") {
  static_assert(std::is_base_of_v<_ReferenceNoType, Record>);
  ParsedReply parsed;
  if (TakeReplyWithoutRecord(xml, reference, expected_tag, parsed)) return parsed;
  auto record = std::make_unique<Record>();
  record->Reference = reference;
  record->TotalItem = 1;
  FillReplyFields(record.get(), fields, xml);
  parsed.record = std::move(record);
  return parsed;
}

// A list record: the count from TotalItem, the own fields, then one row per child element
// up to the count (rows without a child stay as constructed).
template <class Record>
ParsedReply ParseListReply(CMarkup& xml, int reference, const ReplyListLayout& layout,
                           const char* expected_tag = "ANSWERS") {
  static_assert(std::is_base_of_v<_ReferenceNoType, Record>);
  using Item = typename Record::_ItemDataStream;
  ParsedReply parsed;
  if (TakeReplyWithoutRecord(xml, reference, expected_tag, parsed)) return parsed;
  try {
    auto record = std::make_unique<Record>();
    record->Reference = reference;
    record->Items = nullptr;
    const int count = ReadReplyListHead(xml, record.get(), record.get(), layout);
    if (TooManyReplyItems(count, sizeof(Item))) {
      parsed.error = MakeLocalErrorReply(reference, kReplyErrTooManyItems, "Too many items");
      return parsed;
    }
    if (count > 0) {
      record->Items = new Item[count]();
      FillReplyRows(xml, record->Items, sizeof(Item), count, layout.item_fields, layout.item_fixup,
                    ReplyRowStart::kAsConstructed);
    }
    parsed.record = std::move(record);
  } catch (const std::bad_alloc&) {
    parsed.error = MakeLocalErrorReply(reference, kReplyErrOutOfMemory, "Out of memory");
  }
  return parsed;
}

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLY_FIELDS_H_
