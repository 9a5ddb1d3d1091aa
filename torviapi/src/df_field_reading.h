// Reading a data-feed element beyond its field tables (torviapi/reply_fields.h, which also
// reads single int attributes and counts children): flags and the walk into the children.

#ifndef TORVIAPI_SRC_DF_FIELD_READING_H_
#define TORVIAPI_SRC_DF_FIELD_READING_H_

#include <string>

#include "markup/markup.h"
#include "torviapi/reply_fields.h"

// A price attribute whose text is exactly "AO": the feed's mark for a price shown as text.
inline bool IsAOAttrib(const CMarkup& xml, const char* name) { return xml.GetAttribView(name) == "AO"; }

// Steps into the current element so that the next FindElem finds its first child. IntoElem
// alone would resume after the child that an earlier walk of the same element stopped at.
inline bool IntoChildren(CMarkup& xml) {
  xml.ResetChildPos();
  return xml.IntoElem();
}

// The fields of an option statistics row, all read plainly (df_reply_parsers.cpp).
ReplyFieldTable OptionStatRowFields();

#endif  // TORVIAPI_SRC_DF_FIELD_READING_H_
