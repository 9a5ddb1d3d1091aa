// Reading single attributes of a data-feed element with the conversions of the reply field
// tables (torviapi/reply_fields.h), for the values that the tables cannot express: counts,
// flags and fields computed from other attributes.
#ifndef TORVIAPI_SRC_DF_FIELD_READING_H_
#define TORVIAPI_SRC_DF_FIELD_READING_H_

#include <string>

#include "markup/markup.h"
#include "torviapi/reply_fields.h"

// As atoi reads it (0 when empty or absent), clamped to int's range.
inline int ReadIntAttrib(const CMarkup& xml, const char* name) {
  int value = 0;
  const ReplyField field{name, 0, ReplyFieldKind::kInt, sizeof(value)};
  FillReplyFields(&value, ReplyFieldTable(&field, 1), xml);
  return value;
}

// A price attribute whose text is exactly "AO": the feed's mark for a price shown as text.
inline bool IsAOAttrib(const CMarkup& xml, const char* name) {
  return xml.GetAttrib(name) == "AO";
}

// Steps into the current element so that the next FindElem finds its first child. IntoElem
// alone would resume after the child that an earlier walk of the same element stopped at.
inline bool IntoChildren(CMarkup& xml) {
  xml.ResetChildPos();
  return xml.IntoElem();
}

// The number of child elements of the current element named `tag` (any name when empty);
// the position is kept.
inline int CountChildElements(CMarkup& xml, const char* tag = "") {
  int count = 0;
  if (!IntoChildren(xml))
    return 0;
  while (xml.FindElem(tag))
    ++count;
  xml.OutOfElem();
  return count;
}

// The fields of an option statistics row, all read plainly (df_reply_parsers.cpp).
ReplyFieldTable OptionStatRowFields();

#endif  // TORVIAPI_SRC_DF_FIELD_READING_H_
