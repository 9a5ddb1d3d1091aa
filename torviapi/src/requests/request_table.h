// The request messages as tables, and the one writer that turns a table and a filled
// record into the message element of a request.
//
// Each message is written down once, as the list of its attributes in wire order. An
// entry names the record's field; the field's kind (text N, wide text N, int, int64,
// double, bool, a list) and its width come from the field's declared type, so a table
// cannot disagree with its record. What differs between messages is said by small
// modifiers on an entry:
//   .Bit(n)       sent only when bit n of the record's update flag is set
//   .Flag()       this field is the update flag (written where it stands in the list)
//   .IfNotEmpty() a text sent only when it holds something
//   .When(f)      sent only when f(record) is true
//   .Format(fmt)  the printf format of a double
//   .Value(f)     the value is f(record, context) instead of the field's own text
// and list fields (an int count and a pointer to the caller's items) name a row table
// whose entries are written on one "ROW" child per item.
//
// Texts are read up to their first zero byte and never past their width (strnlen), so a
// record whose caller left no terminator cannot make the writer read beyond the field; the
// callers' bounded copies (SafeStrCopy) keep a text N at N - 1 characters. Wide texts are
// converted to GBK.
#ifndef TORVIAPI_SRC_REQUESTS_REQUEST_TABLE_H_
#define TORVIAPI_SRC_REQUESTS_REQUEST_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "markup/markup.h"
#include "torviapi/request_envelope.h"

// The request type of the messages these tables describe.
inline constexpr const char* kApi = kApiRequestType;

namespace torviapi::requests {

// What a value hook may need besides the record: the API object's product text.
struct RequestContext {
  std::string_view product;
};

enum class FieldKind : std::uint8_t { kText, kWideText, kInt, kInt64, kDouble, kBool, kList, kNone };

using Condition = bool (*)(const void* record);
using ValueHook = std::string (*)(const void* record, const RequestContext& context);
using FieldAddress = const void* (*)(const void* record);

struct RowTable;

struct AttributeDef {
  const char* name = nullptr;
  FieldKind kind = FieldKind::kNone;
  std::size_t width = 0;           // characters (text N, wide text N); 0 for numbers
  FieldAddress address = nullptr;  // the field inside the record
  const char* format = nullptr;    // doubles
  int update_bit = -1;             // sent only when this bit of the flag is set
  bool is_update_flag = false;
  bool if_not_empty = false;
  Condition when = nullptr;
  ValueHook value = nullptr;
  // Lists: the item count, the item size and the table of one row.
  FieldAddress count = nullptr;
  std::size_t item_size = 0;
  const RowTable* rows = nullptr;

  constexpr AttributeDef Bit(int bit) const {
    AttributeDef d = *this;
    d.update_bit = bit;
    return d;
  }
  constexpr AttributeDef Flag() const {
    AttributeDef d = *this;
    d.is_update_flag = true;
    return d;
  }
  constexpr AttributeDef IfNotEmpty() const {
    AttributeDef d = *this;
    d.if_not_empty = true;
    return d;
  }
  constexpr AttributeDef When(Condition c) const {
    AttributeDef d = *this;
    d.when = c;
    return d;
  }
  constexpr AttributeDef Format(const char* f) const {
    AttributeDef d = *this;
    d.format = f;
    return d;
  }
  constexpr AttributeDef Value(ValueHook v) const {
    AttributeDef d = *this;
    d.value = v;
    return d;
  }
};

// The attributes of one "ROW" child.
struct RowTable {
  const AttributeDef* attributes;
  std::size_t attribute_count;
};

// One request message.
struct MessageDef {
  const char* type;     // the envelope's Type: "APIReq", "DFReq", ...
  const char* element;  // null: the envelope is sent bare
  const AttributeDef* attributes;
  std::size_t attribute_count;
  // When set, chooses the element name from the record instead of `element`.
  const char* (*element_of)(const void* record) = nullptr;
};

// --- Kinds from declared types -------------------------------------------------------

template <class T>
struct FieldTraits {
  static constexpr FieldKind kind = std::is_pointer_v<T> ? FieldKind::kList : FieldKind::kNone;
  static constexpr std::size_t width = 0;
};
template <std::size_t N>
struct FieldTraits<char[N]> {
  static constexpr FieldKind kind = FieldKind::kText;
  static constexpr std::size_t width = N;
};
template <std::size_t N>
struct FieldTraits<char16_t[N]> {
  static constexpr FieldKind kind = FieldKind::kWideText;
  static constexpr std::size_t width = N;
};
template <>
struct FieldTraits<int> {
  static constexpr FieldKind kind = FieldKind::kInt;
  static constexpr std::size_t width = 0;
};
template <>
struct FieldTraits<std::int64_t> {
  static constexpr FieldKind kind = FieldKind::kInt64;
  static constexpr std::size_t width = 0;
};
template <>
struct FieldTraits<double> {
  static constexpr FieldKind kind = FieldKind::kDouble;
  static constexpr std::size_t width = 0;
};
template <>
struct FieldTraits<bool> {
  static constexpr FieldKind kind = FieldKind::kBool;
  static constexpr std::size_t width = 0;
};

template <class Member>
struct MemberType;
template <class C, class T>
struct MemberType<T C::*> {
  using type = T;
};

template <class R, auto M>
const void* AddressOf(const void* record) {
  return &(static_cast<const R*>(record)->*M);
}

template <class R, auto M>
constexpr AttributeDef Attr(const char* name) {
  using T = typename MemberType<decltype(M)>::type;
  static_assert(FieldTraits<T>::kind != FieldKind::kNone && FieldTraits<T>::kind != FieldKind::kList,
                "a field of a kind the writer does not know");
  AttributeDef d;
  d.name = name;
  d.kind = FieldTraits<T>::kind;
  d.width = FieldTraits<T>::width;
  d.address = &AddressOf<R, M>;
  return d;
}

template <class R, auto Count, auto Items>
constexpr AttributeDef ListAttr(const RowTable* rows) {
  using C = typename MemberType<decltype(Count)>::type;
  using P = typename MemberType<decltype(Items)>::type;
  static_assert(std::is_same_v<C, int> && std::is_pointer_v<P>, "a list is an int count and a pointer");
  AttributeDef d;
  d.name = "ROW";
  d.kind = FieldKind::kList;
  d.address = &AddressOf<R, Items>;
  d.count = &AddressOf<R, Count>;
  d.item_size = sizeof(std::remove_pointer_t<P>);
  d.rows = rows;
  return d;
}

// A value that is not a field of the record (a fixed text, an int argument).
constexpr AttributeDef Computed(const char* name, ValueHook value) {
  AttributeDef d;
  d.name = name;
  d.value = value;
  return d;
}

// --- Reading fields, for the writer and the hooks ------------------------------------

// The text of a text N field: up to its first zero byte, never past the field.
template <std::size_t N>
std::string Text(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}
std::string TextOf(const char* field, std::size_t width);

// The GBK text of a wide text N field: up to its first zero unit, never past the field. The
// field may sit at an odd offset of its packed record, so it is read as bytes.
std::string WideTextOf(const void* field, std::size_t width);

std::string Decimal(long long value);

inline bool IsOneOf(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (v == value) return true;
  return false;
}

// --- The writer ----------------------------------------------------------------------

// The record of the pushes registered by an int argument alone.
struct ActionArgument {
  int Action = 0;
};

// WriteMessageElement at the position MakeRequestEnvelope leaves, with the envelope's own
// Product text as the context.
void WriteRequest(CMarkup& doc, const MessageDef& message, const void* record);

// Adds the message element of `message` for `record` at the document's current position
// (inside MESSAGE) and writes its attributes and rows; a bare message adds nothing.
void WriteMessageElement(CMarkup& doc, const MessageDef& message, const void* record, const RequestContext& context);

}  // namespace torviapi::requests

#endif  // TORVIAPI_SRC_REQUESTS_REQUEST_TABLE_H_

// --- Table notation ------------------------------------------------------------------
// The macros below are defined again at every inclusion, and a file that includes this
// header ends with "requests/request_table_end.h", which takes F, LIST, WHEN and VALUE
// away: sources compiled together in one unity batch then neither see them nor lose them.
// Inside TORVI_REQUEST_MESSAGE / TORVI_REQUEST_ROWS, `R` is the record (or item) type:
//   F(Field)                       the field, under its own name
//   LIST(CountField, ItemsField, RowsId)
//   WHEN(expression over r)        a condition for .When
//   VALUE(expression over r, ctx)  a value hook for .Value, giving a std::string

#define F(field) ::torviapi::requests::Attr<R, &R::field>(#field)
#define LIST(count, items, rows) ::torviapi::requests::ListAttr<R, &R::count, &R::items>(&rows::kTable)
#define WHEN(expression)                                           \
  +[](const void* record_) -> bool {                               \
    [[maybe_unused]] const R& r = *static_cast<const R*>(record_); \
    return (expression);                                           \
  }
#define VALUE(expression)                                                                    \
  +[](const void* record_, const ::torviapi::requests::RequestContext& ctx) -> std::string { \
    [[maybe_unused]] const R& r = *static_cast<const R*>(record_);                           \
    (void)ctx;                                                                               \
    return (expression);                                                                     \
  }

// The bodies of the CTorviApi request operations over a table (in member definitions,
// where BuildEnvelope and SendRequest are reachable).
#define TORVI_TABLE_REQUEST(operation, Record, Id)                \
  int CTorviApi::operation(Record* field) {                       \
    CMarkup xml;                                                  \
    const int reference = BuildEnvelope(Id::kMessage.type, xml);  \
    ::torviapi::requests::WriteRequest(xml, Id::kMessage, field); \
    return SendRequest(xml, reference);                           \
  }
#define TORVI_TABLE_REQUEST_NO_ARGUMENT(operation, Id)              \
  int CTorviApi::operation() {                                      \
    CMarkup xml;                                                    \
    const int reference = BuildEnvelope(Id::kMessage.type, xml);    \
    ::torviapi::requests::WriteRequest(xml, Id::kMessage, nullptr); \
    return SendRequest(xml, reference);                             \
  }
#define TORVI_TABLE_REQUEST_INT(operation, Id)                        \
  int CTorviApi::operation(int value) {                               \
    const ::torviapi::requests::ActionArgument argument{value};       \
    CMarkup xml;                                                      \
    const int reference = BuildEnvelope(Id::kMessage.type, xml);      \
    ::torviapi::requests::WriteRequest(xml, Id::kMessage, &argument); \
    return SendRequest(xml, reference);                               \
  }

// A message with attributes: defines `Id::kMessage`.
#define TORVI_REQUEST_MESSAGE(Id, Record, Type, Element, ...)                                                       \
  struct Id {                                                                                                       \
    using R = Record;                                                                                               \
    static constexpr ::torviapi::requests::AttributeDef kAttributes[] = {__VA_ARGS__};                              \
    static constexpr ::torviapi::requests::MessageDef kMessage{Type, Element, kAttributes, std::size(kAttributes)}; \
  }

// The same, with the element name chosen from the record by `chooser`.
#define TORVI_REQUEST_MESSAGE_NAMED_BY(Id, Record, Type, chooser, ...)                                             \
  struct Id {                                                                                                      \
    using R = Record;                                                                                              \
    static constexpr ::torviapi::requests::AttributeDef kAttributes[] = {__VA_ARGS__};                             \
    static constexpr ::torviapi::requests::MessageDef kMessage{Type, nullptr, kAttributes, std::size(kAttributes), \
                                                               chooser};                                           \
  }

// A message whose element carries no attribute (or, with a null element, a bare envelope).
#define TORVI_REQUEST_BARE_MESSAGE(Id, Type, Element)                                      \
  struct Id {                                                                              \
    static constexpr ::torviapi::requests::MessageDef kMessage{Type, Element, nullptr, 0}; \
  }

// The attributes of one row of a list: defines `Id::kTable`.
#define TORVI_REQUEST_ROWS(Id, Item, ...)                                                        \
  struct Id {                                                                                    \
    using R = Item;                                                                              \
    static constexpr ::torviapi::requests::AttributeDef kAttributes[] = {__VA_ARGS__};           \
    static constexpr ::torviapi::requests::RowTable kTable{kAttributes, std::size(kAttributes)}; \
  }
