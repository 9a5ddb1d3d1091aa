#include "torviapi/reply_fields.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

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

// At most width-1 bytes, up to a NUL in the text, and terminated.
size_t CopyText(char* field, size_t width, std::string_view text) {
  if (width == 0)
    return 0;
  const size_t length = text.empty() ? 0 : strnlen(text.data(), std::min(text.size(), width - 1));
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

void FillField(char* object, const ReplyField& field, std::string_view text) {
  char* target = object + field.offset;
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
      StorePacked(target, text.empty() ? 0.0 : ParseDoubleOrMax(text));
      break;
    case ReplyFieldKind::kByte:
      StorePacked(target, static_cast<unsigned char>(ReadReplyInt(text) & 0xFF));
      break;
    case ReplyFieldKind::kIntFromDouble:
      StorePacked(target, TruncateToInt(text.empty() ? 0.0 : ParseDoubleOrMax(text)));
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
  }
}

// The most fields filled in one walk over the element's attributes; a wider set is filled
// field by field.
constexpr size_t kOnePassFields = 256;

// A field still to be filled, laid out for the scan of every attribute: the length and
// first byte of its name tell most names apart without a comparison.
struct PendingField {
  size_t length;
  char first;
  const ReplyField* field;
};

// The length that no attribute name has: the field is filled.
constexpr size_t kFilled = static_cast<size_t>(-1);

struct OnePassFill {
  char* object;
  PendingField* begin;
  PendingField* end;
};

void FillFromAttribute(void* context, std::string_view name, std::string_view value) {
  if (name.empty())
    return;
  auto& fill = *static_cast<OnePassFill*>(context);
  for (PendingField* pending = fill.begin; pending != fill.end; ++pending) {
    if (pending->length != name.size() || pending->first != name[0] ||
        std::memcmp(pending->field->attribute, name.data(), name.size()) != 0)
      continue;
    FillField(fill.object, *pending->field, value);
    // The first of two attributes of one name fills the field, as a look-up by name would.
    pending->length = kFilled;
  }
}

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
  size_t count = 0;
  for (const ReplyFieldTable& table : tables)
    count += table.size();
  char* target = static_cast<char*>(object);
  if (count > kOnePassFields) {
    for (const ReplyFieldTable& table : tables) {
      for (const ReplyField& field : table)
        FillField(target, field, xml.GetAttrib(field.attribute));
    }
    return;
  }
  // One walk over the attributes instead of one search per field; the fields without an
  // attribute then read as empty.
  PendingField pending[kOnePassFields];
  PendingField* end = pending;
  for (const ReplyFieldTable& table : tables) {
    for (const ReplyField& field : table)
      *end++ = {field.attribute_length, field.attribute[0], &field};
  }
  OnePassFill fill{target, pending, end};
  xml.VisitAttribs(&FillFromAttribute, &fill);
  for (const PendingField* field = pending; field != end; ++field) {
    if (field->length != kFilled)
      FillField(target, *field->field, {});
  }
}

int ReadIntAttrib(const CMarkup& xml, const char* name) {
  return ReadReplyInt(xml.GetAttrib(name));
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
  error->ErrNo = static_cast<int>(ReadInteger(xml.GetAttrib("ErrNo"),
                                              std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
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
  const std::string tag = xml.GetTagName();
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
  const int count = static_cast<int>(ReadInteger(xml.GetAttrib("TotalItem"),
                                                 std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max()));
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
                  ReplyFieldFixup fixup) {
  if (count <= 0 || !xml.IntoElem())
    return 0;
  char* row = static_cast<char*>(rows);
  int filled = 0;
  for (; filled < count && xml.FindElem(); ++filled, row += row_size) {
    FillReplyFields(row, fields, xml);
    if (fixup)
      fixup(row, xml);
  }
  xml.OutOfElem();
  return filled;
}
