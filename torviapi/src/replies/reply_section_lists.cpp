#include "replies/reply_section_lists.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace {

bool IsSection(const CMarkup& xml, const ReplySectionList& list) {
  return !list.section_tag || xml.GetTagName() == list.section_tag;
}

// Runs `visit` on each section of the answer at the current position, positioned on the
// element whose children are the section's rows; stops when `visit` answers false. Leaves
// the position on the answer.
template <class Visit>
void ForEachRowParent(CMarkup& xml, const ReplySectionList& list, Visit visit) {
  if (list.place == ReplyRowPlace::kAnswer) {
    visit();
    return;
  }
  xml.ResetChildPos();
  if (!xml.IntoElem()) return;
  while (xml.FindElem()) {
    if (!IsSection(xml, list)) continue;
    bool go_on = true;
    if (list.place == ReplyRowPlace::kSections) {
      go_on = visit();
    } else if (xml.IntoElem()) {
      if (xml.FindElem()) go_on = visit();
      xml.OutOfElem();
    }
    if (!go_on || list.first_section_only) break;
  }
  xml.OutOfElem();
}

long long CountRows(CMarkup& xml, const ReplySectionList& list) {
  long long total = 0;
  ForEachRowParent(xml, list, [&] {
    total += CountChildElements(xml);
    return true;
  });
  return total;
}

// The attributes of a section reach its rows; the row parent is the section itself, or its
// first child, whose parent is the section.
void FillSectionFields(CMarkup& xml, const ReplySectionList& list, char* rows, int count) {
  if (list.section_fields.empty() || count <= 0) return;
  const bool nested = list.place == ReplyRowPlace::kSectionFirstChild;
  if (nested) xml.OutOfElem();
  for (int index = 0; index < count; ++index)
    FillReplyFields(rows + index * list.rows.row_size, list.section_fields, xml);
  if (nested) {
    xml.ResetChildPos();
    xml.IntoElem();
    xml.FindElem();
  }
}

void FillRows(CMarkup& xml, const ReplySectionList& list, void* rows, int count) {
  char* next = static_cast<char*>(rows);
  int left = count;
  ForEachRowParent(xml, list, [&] {
    const int here = std::min(CountChildElements(xml), left);
    FillSectionFields(xml, list, next, here);
    xml.ResetChildPos();
    const int filled = FillReplyRows(xml, next, list.rows.row_size, here, list.item_fields, list.item_fixup);
    next += filled * list.rows.row_size;
    left -= filled;
    return left > 0;
  });
}

void StoreCount(void* object, _ReferenceNoType* base, size_t offset, int count) {
  if (offset == ReplyListLayout::kCountInTotalItem)
    base->TotalItem = count;
  else
    std::memcpy(static_cast<char*>(object) + offset, &count, sizeof(count));
}

}  // namespace

ParsedReply FillSectionListRecord(CMarkup& xml, std::unique_ptr<_ReferenceNoType> record, void* object,
                                  const SectionListShape& shape) {
  ParsedReply parsed;
  const int reference = record->Reference;
  try {
    FillReplyFields(object, shape.own_fields, xml);
    for (const ReplySectionList& list : shape.lists) {
      const long long count = CountRows(xml, list);
      if (count > kMaxReplyItems) {
        parsed.error = MakeLocalErrorReply(reference, kReplyErrTooManyItems, "Too many items");
        return parsed;
      }
      StoreCount(object, record.get(), list.count_offset, static_cast<int>(count));
      if (count > 0) FillRows(xml, list, list.rows.make(object, static_cast<int>(count)), static_cast<int>(count));
    }
    parsed.record = std::move(record);
  } catch (const std::bad_alloc&) {
    parsed.error = MakeLocalErrorReply(reference, kReplyErrOutOfMemory, "Out of memory");
  }
  return parsed;
}
