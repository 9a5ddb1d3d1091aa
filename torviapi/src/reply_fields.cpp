#include "torviapi/reply_fields.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/logging.h"
#include "short_decimal.h"
#include "torviapi/api_helpers.h"
#include "torviapi/packed_fields.h"

namespace {

constexpr const char* kErrorTag = "ERROR";

bool IsCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// atoi's reading (leading blanks, a sign, digits up to the first other character), but
// saturating at the limits instead of overflowing.
long long ReadInteger(std::string_view text, long long low, long long high) {
  // Most numbers are a few plain digits, which cannot reach either limit.
  if (!text.empty() && text.size() <= 9) {
    long long plain = 0;
    size_t digits = 0;
    for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits)
      plain = plain * 10 + (text[digits] - '0');
    if (digits == text.size() && plain <= high) return plain;
  }
  size_t position = 0;
  while (position < text.size() && IsCSpace(text[position])) ++position;
  bool negative = false;
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) negative = text[position++] == '-';
  long long value = 0;
  for (; position < text.size() && text[position] >= '0' && text[position] <= '9'; ++position) {
    const int digit = text[position] - '0';
    if (!negative && value > (high - digit) / 10) return high;
    if (negative && value < (low + digit) / 10) return low;
    value = negative ? value * 10 - digit : value * 10 + digit;
  }
  return value;
}

// Toward zero, saturating: a double beyond int's range has no int value to truncate to.
int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

constexpr size_t kWord = sizeof(uint64_t);

uint64_t LoadWord(const char* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, sizeof(word));
  return word;
}

void StoreWord(char* bytes, uint64_t word) { std::memcpy(bytes, &word, sizeof(word)); }

// The length of a zero-terminated text from which `readable` bytes may be read: the words
// of those bytes are searched for the first zero byte where the byte order lets it be told.
[[gnu::always_inline]] inline size_t TextLength(const char* text, size_t readable) {
  if constexpr (std::endian::native == std::endian::little) {
    if (readable >= CMarkup::kAttribTextSlack) {
      static_assert(CMarkup::kAttribTextSlack == 4 * kWord);
      for (size_t at = 0; at < 4 * kWord; at += kWord) {
        const uint64_t word = LoadWord(text + at);
        // The lowest marked byte is the first zero one; marks above it may be false.
        if (const uint64_t zeros = (word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull)
          return at + static_cast<size_t>(std::countr_zero(zeros)) / 8;
      }
      return 4 * kWord + std::strlen(text + 4 * kWord);
    }
  }
  return std::strlen(text);
}

// An attribute's value as the markup holds it: zero-terminated, with the bytes that may be
// read from its start (see CMarkup::AttribText); measured only by the kinds that need its
// length.
struct FieldText {
  const char* text;
  size_t readable;

  bool empty() const { return text[0] == '\0'; }
  std::string_view view() const { return {text, TextLength(text, readable)}; }
};

constexpr FieldText kEmptyFieldText{"", 0};

// Copies the bytes as they are.
struct SameBytes {
  template <class Unit>
  Unit operator()(Unit unit) const {
    return unit;
  }
};

// Upper-cases the ASCII letters of a unit of bytes, a byte at a time in parallel: other
// bytes, those of the server's GBK text included, are kept.
struct UpperCaseBytes {
  template <class Unit>
  Unit operator()(Unit unit) const {
    constexpr Unit kOnes = static_cast<Unit>(static_cast<Unit>(~Unit{0}) / 0xFF);
    // Each byte's low seven bits plus a constant below 0x80 carries into the byte's own high
    // bit only: whether it reached 'a', and whether it passed 'z'.
    const auto low_bits = static_cast<Unit>(unit & static_cast<Unit>(0x7F * kOnes));
    const auto from_a = static_cast<Unit>(low_bits + static_cast<Unit>((0x80 - 'a') * kOnes));
    const auto beyond_z = static_cast<Unit>(low_bits + static_cast<Unit>((0x80 - 'z' - 1) * kOnes));
    const auto letters =
        static_cast<Unit>((from_a ^ beyond_z) & static_cast<Unit>(~unit) & static_cast<Unit>(0x80 * kOnes));
    return static_cast<Unit>(unit ^ static_cast<Unit>(letters >> 2));
  }
};

// Short values are copied without a call: moves of overlapping words reach every byte, and
// none beyond. `change` is applied to every unit moved.
template <class Change = SameBytes>
[[gnu::always_inline]] inline void CopyBytes(char* to, const char* from, size_t count, Change change = {}) {
  if (count > 4 * kWord) {
    std::memcpy(to, from, count);
    if constexpr (!std::is_same_v<Change, SameBytes>) {
      for (size_t at = 0; at < count; ++at) to[at] = static_cast<char>(change(static_cast<uint8_t>(to[at])));
    }
  } else if (count > 2 * kWord) {
    // Each store is of a unit read before any store: the changes of overlapping units agree.
    const uint64_t units[] = {change(LoadWord(from)), change(LoadWord(from + kWord)),
                              change(LoadWord(from + count - 2 * kWord)), change(LoadWord(from + count - kWord))};
    StoreWord(to, units[0]);
    StoreWord(to + kWord, units[1]);
    StoreWord(to + count - 2 * kWord, units[2]);
    StoreWord(to + count - kWord, units[3]);
  } else if (count >= kWord) {
    const uint64_t head = change(LoadWord(from));
    const uint64_t tail = change(LoadWord(from + count - kWord));
    StoreWord(to, head);
    StoreWord(to + count - kWord, tail);
  } else if (count >= sizeof(uint32_t)) {
    uint32_t head;
    uint32_t tail;
    std::memcpy(&head, from, sizeof(head));
    std::memcpy(&tail, from + count - sizeof(tail), sizeof(tail));
    head = change(head);
    tail = change(tail);
    std::memcpy(to, &head, sizeof(head));
    std::memcpy(to + count - sizeof(tail), &tail, sizeof(tail));
  } else if (count != 0) {
    // One, two or three bytes: the first, the middle and the last.
    const uint8_t first = change(static_cast<uint8_t>(from[0]));
    const uint8_t middle = change(static_cast<uint8_t>(from[count / 2]));
    const uint8_t last = change(static_cast<uint8_t>(from[count - 1]));
    to[0] = static_cast<char>(first);
    to[count / 2] = static_cast<char>(middle);
    to[count - 1] = static_cast<char>(last);
  }
}

// At most width-1 bytes, and terminated. The texts are the markup's values, which hold no
// NUL.
template <class Change = SameBytes>
[[gnu::always_inline]] inline void CopyText(char* field, size_t width, FieldText text, Change change = {}) {
  if (width == 0) return;
  const size_t length = std::min(text.view().size(), width - 1);
  CopyBytes(field, text.text, length, change);
  field[length] = '\0';
}

// As CopyText, in UTF-16 units. Packed records put a wide field at any byte offset, so the
// units are copied as bytes, never stored as char16_t.
void CopyWideText(char* field, size_t width, const std::u16string& text) {
  const size_t units = width / sizeof(char16_t);
  if (units == 0) return;
  const size_t length = std::min({text.find(u'\0'), text.size(), units - 1});
  if (length != 0) std::memcpy(field, text.data(), length * sizeof(char16_t));
  const char16_t terminator = u'\0';
  std::memcpy(field + length * sizeof(char16_t), &terminator, sizeof(terminator));
}

// The kInt reading. Most numbers are a few plain digits, which cannot reach either limit and
// are read without measuring the text first.
[[gnu::always_inline]] inline int ReadFieldInt(FieldText text) {
  constexpr size_t kPlainDigits = 9;
  unsigned plain = 0;
  size_t digits = 0;
  for (; digits < kPlainDigits; ++digits) {
    const unsigned digit = static_cast<unsigned char>(text.text[digits]) - unsigned{'0'};
    if (digit > 9) break;
    plain = plain * 10 + digit;
  }
  if (digits != 0 && text.text[digits] == '\0') return static_cast<int>(plain);
  return ReadReplyInt(text.view());
}

// The kDouble reading; short decimals without measuring the text first.
[[gnu::always_inline]] inline double ReadFieldDouble(FieldText text) {
  if (text.empty()) return kReplyNoValue;
  if (const std::optional<double> decimal = ReadShortDecimal(text.text, text.readable)) return *decimal;
  return ParseDoubleOrMax(text.view());
}

// Inlined into the walk over the attributes, which calls it for each of them. `Field` is a
// ReplyField or a field as an index holds it: what it fills is its offset, kind, width and
// bit.
template <class Field>
[[gnu::always_inline]] inline void FillField(char* object, const Field& field, FieldText text) {
  char* target = object + field.offset;
  const bool empty = text.empty();
  switch (field.kind) {
    case ReplyFieldKind::kText:
      CopyText(target, field.width, text);
      break;
    case ReplyFieldKind::kUpperText:
      CopyText(target, field.width, text, UpperCaseBytes());
      break;
    case ReplyFieldKind::kWideText:
      CopyWideText(target, field.width, MultiByteToWString(std::string(text.view())));
      break;
    case ReplyFieldKind::kInt:
      StorePacked(target, ReadFieldInt(text));
      break;
    case ReplyFieldKind::kInt64:
      StorePacked(target, static_cast<int64_t>(ReadInteger(text.view(), std::numeric_limits<int64_t>::min(),
                                                           std::numeric_limits<int64_t>::max())));
      break;
    case ReplyFieldKind::kDouble:
      StorePacked(target, ReadFieldDouble(text));
      break;
    case ReplyFieldKind::kDoubleOrZero:
      StorePacked(target, empty ? 0.0 : ReadFieldDouble(text));
      break;
    case ReplyFieldKind::kByte:
      StorePacked(target, static_cast<unsigned char>(ReadFieldInt(text) & 0xFF));
      break;
    case ReplyFieldKind::kIntFromDouble:
      StorePacked(target, TruncateToInt(empty ? 0.0 : ReadFieldDouble(text)));
      break;
    case ReplyFieldKind::kDoubleFromInt:
      StorePacked(target, static_cast<double>(ReadFieldInt(text)));
      break;
    case ReplyFieldKind::kIntZeroIsOne: {
      const int value = ReadFieldInt(text);
      StorePacked(target, value == 0 ? 1 : value);
      break;
    }
    case ReplyFieldKind::kYesFlag:
      StorePacked(target, text.text[0] == 'Y' && text.text[1] == '\0' ? 1 : 0);
      break;
    case ReplyFieldKind::kIntUnlessEmpty:
      if (!empty) StorePacked(target, ReadFieldInt(text));
      break;
    case ReplyFieldKind::kAOFlag:
      if (text.text[0] == 'A' && text.text[1] == 'O' && text.text[2] == '\0')
        StorePacked(target, LoadPacked<int>(target) | field.bit);
      break;
    case ReplyFieldKind::kPresentFlag:
      StorePacked(target, static_cast<unsigned char>(empty ? 0 : 1));
      break;
  }
}

// The most fields one index serves; a wider set is filled field by field.
constexpr size_t kIndexedFields = 256;
constexpr uint16_t kNoField = 0xFFFF;

// Names are short: a few overlapping loads beat a call of memcmp.
bool SameBytes(const char* a, const char* b, size_t size) {
  const auto differ = [a, b](size_t at, auto word) {
    decltype(word) left;
    decltype(word) right;
    std::memcpy(&left, a + at, sizeof(left));
    std::memcpy(&right, b + at, sizeof(right));
    return left != right;
  };
  if (size >= sizeof(uint64_t)) {
    for (size_t at = 0; at + sizeof(uint64_t) < size; at += sizeof(uint64_t)) {
      if (differ(at, uint64_t())) return false;
    }
    return !differ(size - sizeof(uint64_t), uint64_t());
  }
  if (size >= sizeof(uint32_t)) return !differ(0, uint32_t()) && !differ(size - sizeof(uint32_t), uint32_t());
  for (size_t at = 0; at < size; ++at) {
    if (a[at] != b[at]) return false;
  }
  return true;
}

// Spreads names that share their length and their first or last bytes ("BidQty" and
// "AskQty", "InputDateTime" and "OrderDateTime") over the slots: the slot is taken from the
// top bits of the product, which every bit of the name's ends reaches.
uint64_t NameHash(std::string_view name) {
  uint32_t head = 0;
  uint32_t tail = 0;
  if (name.size() >= sizeof(head)) {
    std::memcpy(&head, name.data(), sizeof(head));
    std::memcpy(&tail, name.data() + name.size() - sizeof(tail), sizeof(tail));
  } else {
    for (const char c : name) head = head << 8 | static_cast<unsigned char>(c);
  }
  const uint64_t ends = static_cast<uint64_t>(head) << 32 | tail;
  return (ends ^ (name.size() * 0xC2B2AE3D27D4EB4Full)) * 0x9E3779B97F4A7C15ull;
}

// A field as an index holds it: what it fills, beside the image of its name, in one cache
// line, so that an attribute's check and fill read one entry. Left unset until built: an
// index makes room for the most fields and builds only those of its tables.
struct alignas(64) IndexedField {
  // The name and its terminator as the words that hold them, and the bytes of the words
  // that count: a name of up to fifteen bytes is told from another by two masked
  // comparisons.
  static constexpr size_t kImageBytes = 2 * sizeof(uint64_t);

  void Build(const ReplyField& described) {
    offset = static_cast<uint32_t>(described.offset);
    width = static_cast<uint32_t>(described.width);
    kind = described.kind;
    bit = described.bit;
    attribute = described.attribute;
    attribute_length = static_cast<uint32_t>(described.attribute_length);
    next = kNoField;
    fits = described.attribute_length < kImageBytes;
    char bytes[kImageBytes] = {};
    char counted[kImageBytes] = {};
    if (fits) {
      std::memcpy(bytes, attribute, attribute_length);
      std::memset(counted, 0xFF, attribute_length + 1);
    }
    std::memcpy(words, bytes, sizeof(words));
    std::memcpy(masks, counted, sizeof(masks));
  }

  uint64_t words[2];
  uint64_t masks[2];
  const char* attribute;
  uint32_t offset;
  uint32_t width;
  uint32_t attribute_length;
  int bit;
  ReplyFieldKind kind;
  // The next field of the same attribute name, in table order.
  uint16_t next;
  bool fits;
};
static_assert(sizeof(IndexedField) == 64);
static_assert(std::is_trivially_default_constructible_v<IndexedField>);

// The fields of the tables of one fill, found by attribute name in about one probe. Fields
// of one attribute name are chained in table order, so that one attribute fills them all.
// Built on the stack for each fill; a list builds one for all its rows.
class FieldIndex {
 public:
  // False, building nothing, when the tables hold more than kIndexedFields fields.
  bool Build(std::initializer_list<ReplyFieldTable> tables) {
    size_t count = 0;
    for (const ReplyFieldTable& table : tables) count += table.size();
    if (count > kIndexedFields) return false;
    slot_count_ = 16;
    slot_shift_ = 60;
    while (slot_count_ < 2 * count) {
      slot_count_ *= 2;
      --slot_shift_;
    }
    std::fill_n(slots_, slot_count_, kNoField);
    count_ = 0;
    for (const ReplyFieldTable& table : tables) {
      for (const ReplyField& field : table) Add(field);
    }
    return true;
  }

  size_t size() const { return count_; }
  const IndexedField& field(size_t index) const { return fields_[index]; }

  // True when field `index` is filled from the attribute `name`, compared without measuring
  // the name first; a word at a time when `readable` bytes may be read from it.
  [[gnu::always_inline]] bool IsNamed(const IndexedField& field, const char* name, size_t readable) const {
    if (readable >= IndexedField::kImageBytes && field.fits) {
      uint64_t words[2];
      std::memcpy(words, name, sizeof(words));
      return (((words[0] ^ field.words[0]) & field.masks[0]) | ((words[1] ^ field.words[1]) & field.masks[1])) == 0;
    }
    for (size_t at = 0; at < field.attribute_length; ++at) {
      if (name[at] != field.attribute[at]) return false;
    }
    return name[field.attribute_length] == '\0';
  }

  // The first field of attribute `name` in table order, or kNoField.
  uint16_t Find(std::string_view name) const {
    for (size_t slot = NameHash(name) >> slot_shift_;; slot = (slot + 1) & (slot_count_ - 1)) {
      const uint16_t index = slots_[slot];
      if (index == kNoField || IsNamed(fields_[index], name)) return index;
    }
  }

 private:
  static bool IsNamed(const IndexedField& field, std::string_view name) {
    return field.attribute_length == name.size() && SameBytes(field.attribute, name.data(), name.size());
  }

  void Add(const ReplyField& described) {
    const auto index = static_cast<uint16_t>(count_++);
    fields_[index].Build(described);
    const std::string_view name(described.attribute, described.attribute_length);
    size_t slot = NameHash(name) >> slot_shift_;
    while (slots_[slot] != kNoField && !IsNamed(fields_[slots_[slot]], name)) slot = (slot + 1) & (slot_count_ - 1);
    if (slots_[slot] == kNoField) {
      slots_[slot] = index;
      return;
    }
    uint16_t last = slots_[slot];
    while (fields_[last].next != kNoField) last = fields_[last].next;
    fields_[last].next = index;
  }

  IndexedField fields_[kIndexedFields];
  // Twice the fields at least, so that a probe ends at an empty slot soon.
  uint16_t slots_[2 * kIndexedFields];
  size_t slot_count_ = 0;
  // 64 less the bits of a slot number.
  int slot_shift_ = 64;
  size_t count_ = 0;
};

// The fields a fill writes with their empty reading when the element lacks them, in
// table order: every field, or for rows as constructed only those whose empty reading is
// not what the row holds already.
class MissingFields {
 public:
  // Every field of `index`.
  explicit MissingFields(const FieldIndex& index) {
    for (size_t field = 0; field < index.size(); ++field) fields_[count_++] = static_cast<uint16_t>(field);
  }

  // The fields of `index` whose empty reading changes `row`. None can be left out when two
  // fields share bytes, since the order of their writes then matters.
  MissingFields(const FieldIndex& index, const char* row, size_t row_size) {
    std::vector<std::pair<size_t, size_t>> ranges;
    for (size_t field = 0; field < index.size(); ++field)
      ranges.emplace_back(index.field(field).offset, index.field(field).width);
    std::sort(ranges.begin(), ranges.end());
    bool shared = false;
    for (size_t next = 1; next < ranges.size(); ++next)
      shared = shared || ranges[next].first < ranges[next - 1].first + ranges[next - 1].second;
    std::vector<char> empty(row, row + row_size);
    for (size_t field = 0; field < index.size(); ++field) {
      const IndexedField& described = index.field(field);
      FillField(empty.data(), described, kEmptyFieldText);
      if (shared || std::memcmp(empty.data() + described.offset, row + described.offset, described.width) != 0)
        fields_[count_++] = static_cast<uint16_t>(field);
    }
  }

  const uint16_t* begin() const { return fields_; }
  const uint16_t* end() const { return fields_ + count_; }

 private:
  uint16_t fields_[kIndexedFields];
  size_t count_ = 0;
};

// Which field the attribute at each position of the element filled before: elements of
// one kind (the rows of a list, the pushes of a message) bring their attributes in one
// order, so that field is tried first and the index is asked only when the name differs.
// Only a hint, checked against the name: fills on several threads may share one, each
// reading and writing its positions whole.
struct Prediction {
  std::atomic<uint16_t> fields[kIndexedFields];
  std::atomic<size_t> count{0};
};

// The fill of objects through an index: which fields an attribute has filled, so that the
// first of two attributes of one name wins, as a look-up by name would, and the others then
// read as empty.
class IndexedFill {
 public:
  // `prediction` may be null: a single object has no element before it.
  IndexedFill(const FieldIndex& index, const MissingFields& missing, Prediction* prediction)
      : index_(index), missing_(missing), prediction_(prediction) {
    std::fill_n(filled_, index_.size(), 0);
  }

  // Fills `object` from the element's attributes, then writes the missing fields.
  void Fill(char* object, const CMarkup& xml) {
    object_ = object;
    position_ = 0;
    predicted_count_ = prediction_ ? prediction_->count.load(std::memory_order_relaxed) : 0;
    // A field is filled for this object when it bears this object's mark.
    if (++mark_ == 0) {
      std::fill_n(filled_, index_.size(), 0);
      mark_ = 1;
    }
    xml.VisitAttribTexts(&FillFromRun, this);
    if (prediction_) prediction_->count.store(std::min(position_, kIndexedFields), std::memory_order_relaxed);
    for (const uint16_t field : missing_) {
      if (filled_[field] != mark_) FillField(object, index_.field(field), kEmptyFieldText);
    }
  }

 private:
  static void FillFromRun(void* context, const CMarkup::AttribText* run, size_t count, bool in_parse_buffer) {
    static_cast<IndexedFill*>(context)->FillFrom(run, count, in_parse_buffer ? CMarkup::kAttribTextSlack : 0);
  }

  // Works on copies of the members: every store into the object may alias them.
  void FillFrom(const CMarkup::AttribText* run, size_t count, size_t readable) {
    const FieldIndex& index = index_;
    Prediction* const prediction = prediction_;
    char* const object = object_;
    const uint32_t mark = mark_;
    const size_t predicted_count = predicted_count_;
    size_t position = position_;
    for (const CMarkup::AttribText* attribute = run; attribute != run + count; ++attribute, ++position) {
      uint16_t field = kNoField;
      if (position < predicted_count) field = prediction->fields[position].load(std::memory_order_relaxed);
      if (field >= index.size() || !index.IsNamed(index.field(field), attribute->name, readable)) {
        field = index.Find(std::string_view(attribute->name, TextLength(attribute->name, readable)));
        if (prediction && position < kIndexedFields)
          prediction->fields[position].store(field, std::memory_order_relaxed);
      }
      if (field == kNoField || filled_[field] == mark) continue;
      const FieldText value{attribute->value, readable};
      for (; field != kNoField; field = index.field(field).next) {
        FillField(object, index.field(field), value);
        filled_[field] = mark;
      }
    }
    position_ = position;
  }

  const FieldIndex& index_;
  const MissingFields& missing_;
  Prediction* const prediction_;
  char* object_ = nullptr;
  uint32_t filled_[kIndexedFields];
  uint32_t mark_ = 0;
  size_t predicted_count_ = 0;
  size_t position_ = 0;
};

}  // namespace

std::string UpperCaseReplyText(std::string text) {
  for (char& byte : text) byte = static_cast<char>(UpperCaseBytes()(static_cast<uint8_t>(byte)));
  return text;
}

int ReadReplyInt(std::string_view text) {
  return static_cast<int>(ReadInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void FillReplyFields(void* object, ReplyFieldTable fields, const CMarkup& xml) {
  FillReplyFields(object, std::initializer_list<ReplyFieldTable>{fields}, xml);
}

void FillReplyFields(void* object, std::initializer_list<ReplyFieldTable> tables, const CMarkup& xml) {
  char* target = static_cast<char*>(object);
  FieldIndex index;
  if (!index.Build(tables)) {
    for (const ReplyFieldTable& table : tables) {
      for (const ReplyField& field : table) {
        const std::string value(xml.GetAttribView(field.attribute));
        FillField(target, field, FieldText{value.c_str(), 0});
      }
    }
    return;
  }
  IndexedFill(index, MissingFields(index), nullptr).Fill(target, xml);
}

struct ReplyFieldSet::Index {
  FieldIndex fields;
  std::optional<MissingFields> missing;
  Prediction prediction;
};

ReplyFieldSet::ReplyFieldSet(std::initializer_list<ReplyFieldTable> tables) : index_(std::make_unique<Index>()) {
  CHECK(index_->fields.Build(tables)) << "a field set serves " << kIndexedFields << " fields";
  index_->missing.emplace(index_->fields);
}

ReplyFieldSet::~ReplyFieldSet() = default;

void FillReplyFields(void* object, const ReplyFieldSet& fields, const CMarkup& xml) {
  ReplyFieldSet::Index& index = *fields.index_;
  IndexedFill(index.fields, *index.missing, &index.prediction).Fill(static_cast<char*>(object), xml);
}

int ReadIntAttrib(const CMarkup& xml, const char* name) { return ReadReplyInt(xml.GetAttribView(name)); }

int CountChildElements(CMarkup& xml, const char* tag) {
  xml.ResetChildPos();
  int count = 0;
  while (xml.FindChildElem(tag)) ++count;
  xml.ResetChildPos();
  return count;
}

std::unique_ptr<error_rsp> ParseErrorReply(const CMarkup& xml, int reference) {
  auto error = std::make_unique<error_rsp>();
  error->ErrNo = ReadReplyInt(xml.GetAttribView("ErrNo"));
  error->Reference = reference;
  error->TotalItem = 1;
  SafeStrCopy(error->ErrDesc, sizeof(error->ErrDesc), xml.GetAttrib("ErrDesc").c_str());
  return error;
}

std::unique_ptr<error_rsp> MakeLocalErrorReply(int reference, int err_no, const char* text) {
  auto error = std::make_unique<error_rsp>();
  error->ErrNo = err_no;
  error->Reference = reference;
  error->TotalItem = 1;
  SafeStrCopy(error->ErrDesc, sizeof(error->ErrDesc), text);
  return error;
}

bool TakeReplyWithoutRecord(const CMarkup& xml, int reference, const char* expected_tag, ParsedReply& parsed) {
  const std::string_view tag = xml.GetTagNameView();
  if (tag == expected_tag) return false;
  if (tag == kErrorTag) parsed.error = ParseErrorReply(xml, reference);
  return true;
}

int ReadReplyListHead(const CMarkup& xml, void* record, _ReferenceNoType* base, const ReplyListLayout& layout) {
  const int count = ReadReplyInt(xml.GetAttribView("TotalItem"));
  if (layout.count_offset == ReplyListLayout::kCountInTotalItem)
    base->TotalItem = count;
  else
    StorePacked(static_cast<char*>(record) + layout.count_offset, count);
  FillReplyFields(record, layout.own_fields, xml);
  return count;
}

int FillReplyRows(CMarkup& xml, void* rows, size_t row_size, int count, ReplyFieldTable fields, ReplyFieldFixup fixup,
                  ReplyRowStart start) {
  if (count <= 0 || !xml.IntoElem()) return 0;
  char* row = static_cast<char*>(rows);
  FieldIndex index;
  const bool indexed = index.Build({fields});
  // Every row starts as the first does.
  const MissingFields missing =
      start == ReplyRowStart::kAsConstructed ? MissingFields(index, row, row_size) : MissingFields(index);
  Prediction prediction;
  IndexedFill fill(index, missing, &prediction);
  int filled = 0;
  for (; filled < count && xml.FindElem(); ++filled, row += row_size) {
    if (!indexed)
      FillReplyFields(row, fields, xml);
    else
      fill.Fill(row, xml);
    if (fixup) fixup(row, xml);
  }
  xml.OutOfElem();
  return filled;
}
