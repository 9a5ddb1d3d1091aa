#include "requests/request_table.h"

#include <cinttypes>
#include <cstdio>

#include "torviapi/api_helpers.h"
#include "torviapi/packed_fields.h"

namespace torviapi::requests {

namespace {

// The update flag of a record, or 0 when its message has none.
std::int64_t UpdateFlagOf(const AttributeDef* attributes, std::size_t count, const void* record) {
  for (std::size_t i = 0; i < count; ++i) {
    const AttributeDef& a = attributes[i];
    if (!a.is_update_flag) continue;
    return a.kind == FieldKind::kInt64 ? LoadPacked<std::int64_t>(a.address(record))
                                       : LoadPacked<int>(a.address(record));
  }
  return 0;
}

std::string FieldValue(const AttributeDef& a, const void* record) {
  const void* field = a.address(record);
  switch (a.kind) {
    case FieldKind::kText:
      return TextOf(static_cast<const char*>(field), a.width);
    case FieldKind::kWideText:
      return WideTextOf(field, a.width);
    case FieldKind::kInt:
      return Decimal(LoadPacked<int>(field));
    case FieldKind::kInt64:
      return Decimal(LoadPacked<std::int64_t>(field));
    case FieldKind::kBool:
      return LoadPacked<bool>(field) ? "1" : "0";
    case FieldKind::kDouble: {
      std::string text;
      FormatString(text, a.format ? a.format : "%f", LoadPacked<double>(field));
      return text;
    }
    case FieldKind::kList:
    case FieldKind::kNone:
      break;
  }
  return std::string();
}

void WriteAttributes(CMarkup& doc, const AttributeDef* attributes, std::size_t count, const void* record,
                     const RequestContext& context);

void WriteRows(CMarkup& doc, const AttributeDef& list, const void* record, const RequestContext& context) {
  const int count = LoadPacked<int>(list.count(record));
  const auto* items = LoadPacked<const unsigned char*>(list.address(record));
  if (count <= 0 || items == nullptr) return;
  doc.IntoElem();
  for (int i = 0; i < count; ++i) {
    doc.AddElem("ROW");
    WriteAttributes(doc, list.rows->attributes, list.rows->attribute_count,
                    items + static_cast<std::size_t>(i) * list.item_size, context);
  }
  doc.OutOfElem();
}

void WriteAttributes(CMarkup& doc, const AttributeDef* attributes, std::size_t count, const void* record,
                     const RequestContext& context) {
  const std::int64_t flag = UpdateFlagOf(attributes, count, record);
  for (std::size_t i = 0; i < count; ++i) {
    const AttributeDef& a = attributes[i];
    if (a.update_bit >= 0 && ((flag >> a.update_bit) & 1) == 0) continue;
    if (a.when && !a.when(record)) continue;
    if (a.kind == FieldKind::kList) {
      WriteRows(doc, a, record, context);
      continue;
    }
    std::string value = a.value ? a.value(record, context) : FieldValue(a, record);
    if (a.if_not_empty && value.empty()) continue;
    doc.AddAttrib(a.name, value);
  }
}

}  // namespace

std::string TextOf(const char* field, std::size_t width) { return std::string(field, strnlen(field, width)); }

std::string WideTextOf(const void* field, std::size_t width) {
  return WStringToMultiByte(LoadPackedWideText(field, width * sizeof(char16_t)));
}

std::string Decimal(long long value) {
  char text[24];
  std::snprintf(text, sizeof(text), "%lld", value);
  return text;
}

void WriteRequest(CMarkup& doc, const MessageDef& message, const void* record) {
  // The product text is the envelope's own Product attribute, as the server will see it.
  RequestContext context;
  std::string product;
  if (doc.OutOfElem()) {
    product = doc.GetAttrib("Product");
    doc.IntoElem();
  }
  context.product = product;
  WriteMessageElement(doc, message, record, context);
}

void WriteMessageElement(CMarkup& doc, const MessageDef& message, const void* record, const RequestContext& context) {
  const char* element = message.element_of ? message.element_of(record) : message.element;
  if (element == nullptr) return;
  doc.AddElem(element);
  WriteAttributes(doc, message.attributes, message.attribute_count, record, context);
}

}  // namespace torviapi::requests

#include "requests/request_table_end.h"
