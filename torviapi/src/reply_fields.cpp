#include "torviapi/reply_fields.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/logging.h"
#include "torviapi/api_helpers.h"
#include "torviapi/packed_fields.h"

namespace {

constexpr const char* kErrorTag = "ERROR";

bool IsCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// atoi's reading (leading blanks, a sign, digits up to the first other character), but
// saturating at the limits instead of overflowing.
long long ReadInteger(std::string_view text, long long low, long long high) {
  // Most numbers are a few plain digits, which cannot reach either limit.
  if (!text.empty() && text.size() <= 9) {
    long long plain = 0;
    size_t digits = 0;
    for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits)
      plain = plain * 10 + (text[digits] - '0');
    if (digits == text.size() && plain <= high)
      return plain;
  }
  size_t position = 0;
  while (position < text.size() && IsCSpace(text[position]))
    ++position;
  bool negative = false;
  if (position < text.size() && (text[position] == '+' || text[position] == '-'))
    negative = text[position++] == '-';
  long long value = 0;
  for (; position < text.size() && text[position] >= '0' && text[position] <= '9'; ++position) {
    const int digit = text[position] - '0';
    if (!negative && value > (high - digit) / 10)
      return high;
    if (negative && value < (low + digit) / 10)
      return low;
    value = negative ? value * 10 - digit : value * 10 + digit;
  }
  return value;
}

// Toward zero, saturating: a double beyond int's range has no int value to truncate to.
int TruncateToInt(double value) {
  if (std::isnan(value))
    return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// At most width-1 bytes, and terminated. The texts are the markup's values, which hold no
// NUL.
size_t CopyText(char* field, size_t width, std::string_view text) {
  if (width == 0)
    return 0;
  const size_t length = std::min(text.size(), width - 1);
  // A missing attribute arrives as an empty view without any bytes behind it.
  if (length != 0)
    std::memcpy(field, text.data(), length);
  field[length] = '\0';
  return length;
}

// As CopyText, in UTF-16 units. Packed records put a wide field at any byte offset, so the
// units are copied as bytes, never stored as char16_t.
void CopyWideText(char* field, size_t width, const std::u16string& text) {
  const size_t units = width / sizeof(char16_t);
  if (units == 0)
    return;
  const size_t length = std::min({text.find(u'\0'), text.size(), units - 1});
  if (length != 0)
    std::memcpy(field, text.data(), length * sizeof(char16_t));
  const char16_t terminator = u'\0';
  std::memcpy(field + length * sizeof(char16_t), &terminator, sizeof(terminator));
}

void UpperCaseInPlace(char* text, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (text[i] >= 'a' && text[i] <= 'z')
      text[i] = static_cast<char>(text[i] - 'a' + 'A');
  }
}

void CopyUpperText(char* field, size_t width, std::string_view text) {
  UpperCaseInPlace(field, CopyText(field, width, text));
}

// Inlined into the walk over the attributes, which calls it for each of them.
[[gnu::always_inline]] inline void FillField(char* object, const ReplyField& field,
                                             std::string_view text) {
  char* target = object + field.offset;
  const bool empty = text.empty();
  switch (field.kind) {
    case ReplyFieldKind::kText:
      CopyText(target, field.width, text);
      break;
    case ReplyFieldKind::kUpperText:
      CopyUpperText(target, field.width, text);
      break;
    case ReplyFieldKind::kWideText:
      CopyWideText(target, field.width, MultiByteToWString(std::string(text)));
      break;
    case ReplyFieldKind::kInt:
      StorePacked(target, ReadReplyInt(text));
      break;
    case ReplyFieldKind::kInt64:
      StorePacked(target,
                  static_cast<int64_t>(ReadInteger(text, std::numeric_limits<int64_t>::min(),
                                                   std::numeric_limits<int64_t>::max())));
      break;
    case ReplyFieldKind::kDouble:
      StorePacked(target, ParseDoubleOrMax(text));
      break;
    case ReplyFieldKind::kDoubleOrZero:
      StorePacked(target, empty ? 0.0 : ParseDoubleOrMax(text));
      break;
    case ReplyFieldKind::kByte:
      StorePacked(target, static_cast<unsigned char>(ReadReplyInt(text) & 0xFF));
      break;
    case ReplyFieldKind::kIntFromDouble:
      StorePacked(target, TruncateToInt(empty ? 0.0 : ParseDoubleOrMax(text)));
      break;
    case ReplyFieldKind::kDoubleFromInt:
      StorePacked(target, static_cast<double>(ReadReplyInt(text)));
      break;
    case ReplyFieldKind::kIntZeroIsOne: {
      const int value = ReadReplyInt(text);
      StorePacked(target, value == 0 ? 1 : value);
      break;
    }
    case ReplyFieldKind::kYesFlag:
      StorePacked(target, text == "Y" ? 1 : 0);
      break;
    case ReplyFieldKind::kIntUnlessEmpty:
      if (!empty)
        StorePacked(target, ReadReplyInt(text));
      break;
    case ReplyFieldKind::kAOFlag:
      if (text == "AO")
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
      if (differ(at, uint64_t()))
        return false;
    }
    return !differ(size - sizeof(uint64_t), uint64_t());
  }
  if (size >= sizeof(uint32_t))
    return !differ(0, uint32_t()) && !differ(size - sizeof(uint32_t), uint32_t());
  for (size_t at = 0; at < size; ++at) {
    if (a[at] != b[at])
      return false;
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
    for (const char c : name)
      head = head << 8 | static_cast<unsigned char>(c);
  }
  const uint64_t ends = static_cast<uint64_t>(head) << 32 | tail;
  return (ends ^ (name.size() * 0xC2B2AE3D27D4EB4Full)) * 0x9E3779B97F4A7C15ull;
}

// The fields of the tables of one fill, found by attribute name in about one probe. Fields
// of one attribute name are chained in table order, so that one attribute fills them all.
// Built on the stack for each fill; a list builds one for all its rows.
class FieldIndex {
 public:
  // False, building nothing, when the tables hold more than kIndexedFields fields.
  bool Build(std::initializer_list<ReplyFieldTable> tables) {
    size_t count = 0;
    for (const ReplyFieldTable& table : tables)
      count += table.size();
    if (count > kIndexedFields)
      return false;
    slot_count_ = 16;
    slot_shift_ = 60;
    while (slot_count_ < 2 * count) {
      slot_count_ *= 2;
      --slot_shift_;
    }
    std::fill_n(slots_, slot_count_, kNoField);
    count_ = 0;
    for (const ReplyFieldTable& table : tables) {
      for (const ReplyField& field : table)
        Add(field);
    }
    return true;
  }

  size_t size() const { return count_; }
  const ReplyField& field(size_t index) const { return *fields_[index]; }
  uint16_t next(uint16_t index) const { return next_[index]; }

  // True when field `index` is filled from the attribute `name`, compared without measuring
  // the name first.
  bool IsNamed(uint16_t index, const char* name) const {
    const ReplyField& field = *fields_[index];
    return std::strncmp(name, field.attribute, field.attribute_length + 1) == 0;
  }

  // The first field of attribute `name` in table order, or kNoField.
  uint16_t Find(std::string_view name) const {
    for (size_t slot = NameHash(name) >> slot_shift_;; slot = (slot + 1) & (slot_count_ - 1)) {
      const uint16_t index = slots_[slot];
      if (index == kNoField || IsNamed(*fields_[index], name))
        return index;
    }
  }

 private:
  static bool IsNamed(const ReplyField& field, std::string_view name) {
    return field.attribute_length == name.size() &&
           SameBytes(field.attribute, name.data(), name.size());
  }

  void Add(const ReplyField& field) {
    const auto index = static_cast<uint16_t>(count_++);
    fields_[index] = &field;
    next_[index] = kNoField;
    const std::string_view name(field.attribute, field.attribute_length);
    size_t slot = NameHash(name) >> slot_shift_;
    while (slots_[slot] != kNoField && !IsNamed(*fields_[slots_[slot]], name))
      slot = (slot + 1) & (slot_count_ - 1);
    if (slots_[slot] == kNoField) {
      slots_[slot] = index;
      return;
    }
    uint16_t last = slots_[slot];
    while (next_[last] != kNoField)
      last = next_[last];
    next_[last] = index;
  }

  const ReplyField* fields_[kIndexedFields];
  uint16_t next_[kIndexedFields];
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
    for (size_t field = 0; field < index.size(); ++field)
      fields_[count_++] = static_cast<uint16_t>(field);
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
      const ReplyField& described = index.field(field);
      FillField(empty.data(), described, {});
      if (shared || std::memcmp(empty.data() + described.offset, row + described.offset,
                                described.width) != 0)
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
      : index_(index), missing_(missing), prediction_(prediction) {}

  // Fills `object` from the element's attributes, then writes the missing fields.
  void Fill(char* object, const CMarkup& xml) {
    object_ = object;
    position_ = 0;
    predicted_count_ =
        prediction_ ? prediction_->count.load(std::memory_order_relaxed) : 0;
    std::fill_n(filled_, index_.size(), false);
    xml.VisitAttribTexts(&FillFromAttribute, this);
    if (prediction_)
      prediction_->count.store(std::min(position_, kIndexedFields), std::memory_order_relaxed);
    for (const uint16_t field : missing_) {
      if (!filled_[field])
        FillField(object, index_.field(field), {});
    }
  }

 private:
  static void FillFromAttribute(void* context, const char* name, const char* value) {
    static_cast<IndexedFill*>(context)->FillFrom(name, value);
  }

  void FillFrom(const char* name, std::string_view value) {
    const size_t position = position_++;
    uint16_t index = kNoField;
    if (position < predicted_count_)
      index = prediction_->fields[position].load(std::memory_order_relaxed);
    if (index >= index_.size() || !index_.IsNamed(index, name)) {
      index = index_.Find(name);
      if (prediction_ && position < kIndexedFields)
        prediction_->fields[position].store(index, std::memory_order_relaxed);
    }
    if (index == kNoField || filled_[index])
      return;
    for (; index != kNoField; index = index_.next(index)) {
      FillField(object_, index_.field(index), value);
      filled_[index] = true;
    }
  }

  const FieldIndex& index_;
  const MissingFields& missing_;
  Prediction* const prediction_;
  char* object_ = nullptr;
  bool filled_[kIndexedFields];
  size_t predicted_count_ = 0;
  size_t position_ = 0;
};

}  // namespace

std::string UpperCaseReplyText(std::string text) {
  UpperCaseInPlace(text.data(), text.size());
  return text;
}

int ReadReplyInt(std::string_view text) {
  return static_cast<int>(
      ReadInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void FillReplyFields(void* object, ReplyFieldTable fields, const CMarkup& xml) {
  FillReplyFields(object, std::initializer_list<ReplyFieldTable>{fields}, xml);
}

void FillReplyFields(void* object,
                     std::initializer_list<ReplyFieldTable> tables,
                     const CMarkup& xml) {
  char* target = static_cast<char*>(object);
  FieldIndex index;
  if (!index.Build(tables)) {
    for (const ReplyFieldTable& table : tables) {
      for (const ReplyField& field : table)
        FillField(target, field, xml.GetAttribView(field.attribute));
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

ReplyFieldSet::ReplyFieldSet(std::initializer_list<ReplyFieldTable> tables)
    : index_(std::make_unique<Index>()) {
  CHECK(index_->fields.Build(tables)) << "a field set serves " << kIndexedFields << " fields";
  index_->missing.emplace(index_->fields);
}

ReplyFieldSet::~ReplyFieldSet() = default;

void FillReplyFields(void* object, const ReplyFieldSet& fields, const CMarkup& xml) {
  ReplyFieldSet::Index& index = *fields.index_;
  IndexedFill(index.fields, *index.missing, &index.prediction)
      .Fill(static_cast<char*>(object), xml);
}

int ReadIntAttrib(const CMarkup& xml, const char* name) {
  return ReadReplyInt(xml.GetAttribView(name));
}

int CountChildElements(CMarkup& xml, const char* tag) {
  xml.ResetChildPos();
  int count = 0;
  while (xml.FindChildElem(tag))
    ++count;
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

bool TakeReplyWithoutRecord(const CMarkup& xml,
                            int reference,
                            const char* expected_tag,
                            ParsedReply& parsed) {
  const std::string_view tag = xml.GetTagNameView();
  if (tag == expected_tag)
    return false;
  if (tag == kErrorTag)
    parsed.error = ParseErrorReply(xml, reference);
  return true;
}

int ReadReplyListHead(const CMarkup& xml,
                      void* record,
                      _ReferenceNoType* base,
                      const ReplyListLayout& layout) {
  const int count = ReadReplyInt(xml.GetAttribView("TotalItem"));
  if (layout.count_offset == ReplyListLayout::kCountInTotalItem)
    base->TotalItem = count;
  else
    StorePacked(static_cast<char*>(record) + layout.count_offset, count);
  FillReplyFields(record, layout.own_fields, xml);
  return count;
}

int FillReplyRows(CMarkup& xml,
                  void* rows,
                  size_t row_size,
                  int count,
                  ReplyFieldTable fields,
                  ReplyFieldFixup fixup,
                  ReplyRowStart start) {
  if (count <= 0 || !xml.IntoElem())
    return 0;
  char* row = static_cast<char*>(rows);
  FieldIndex index;
  const bool indexed = index.Build({fields});
  // Every row starts as the first does.
  const MissingFields missing = start == ReplyRowStart::kAsConstructed
                                    ? MissingFields(index, row, row_size)
                                    : MissingFields(index);
  Prediction prediction;
  IndexedFill fill(index, missing, &prediction);
  int filled = 0;
  for (; filled < count && xml.FindElem(); ++filled, row += row_size) {
    if (!indexed)
      FillReplyFields(row, fields, xml);
    else
      fill.Fill(row, xml);
    if (fixup)
      fixup(row, xml);
  }
  xml.OutOfElem();
  return filled;
}
