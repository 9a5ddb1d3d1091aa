// The envelope of the XML sessions that carry no session code and no product: the data-feed
// session, and the report session that works the same way.
//
// Sent documents:
//
//   <TASK>
//   <MESSAGE Type="APIReq" Reference="42">     (a request: MakeReferencedEnvelope)
//   <MESSAGE Type="DFReq">                     (a registration: MakeUnreferencedEnvelope)
//   ...one message element...
//   </MESSAGE>
//   </TASK>
//
// Received documents: a TASKREPLY root holding one MESSAGE (any name) whose "Type" and
// "Reference" say what it carries, and whose first child is the answer element (ANSWER,
// ANSWERS or ERROR) that names its message in "API". OpenTaskReply takes a text that far.
//
// No state apart from the process-wide reference counter: any thread, one document each.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_DF_SHARED_ENVELOPE_H_
#define TORVIAPI_INCLUDE_TORVIAPI_DF_SHARED_ENVELOPE_H_

#include <string>
#include <string_view>

#include "markup/markup.h"

// Draws a reference number first (CSingleReferenceID::GetReferenceID), then empties `xml`,
// writes TASK and MESSAGE with "Type" and "Reference" in this order and steps into MESSAGE
// so that the caller's next AddElem becomes its child. Returns the reference number.
int MakeReferencedEnvelope(CMarkup& xml, const char* type);

// The same with "Type" alone and no reference number drawn.
void MakeUnreferencedEnvelope(CMarkup& xml, const char* type);

// What the MESSAGE element of a received document says.
struct TaskReplyMessage {
  // "Reference" as atoi reads it; 0 when absent.
  int reference = 0;
  // The document's own text, valid until the document is next changed or parsed: read once
  // for every received text, so it is not copied.
  std::string_view type;
};

// Loads `text` into `document` and walks TASKREPLY > MESSAGE > first child, filling
// `message` from MESSAGE on the way. True with `document` positioned on the answer element;
// false when the text is not XML, its root is not TASKREPLY, or an element is missing
// (`message` then holds what was read before the missing step).
bool OpenTaskReply(CMarkup& document, const std::string& text, TaskReplyMessage& message);
// The same walk in a document parsed already, from its top.
bool OpenTaskReply(CMarkup& document, TaskReplyMessage& message);

#endif  // TORVIAPI_INCLUDE_TORVIAPI_DF_SHARED_ENVELOPE_H_
