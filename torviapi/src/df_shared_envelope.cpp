#include "torviapi/df_shared_envelope.h"

#include "df_field_reading.h"
#include "torviapi/reference_id.h"

int MakeReferencedEnvelope(CMarkup& xml, const char* type) {
  // Drawn before anything is built, so that the number is spent even if building fails.
  const int reference = CSingleReferenceID::GetReferenceID();
  xml.SetDoc("");
  xml.AddElem("TASK");
  xml.IntoElem();
  xml.AddElem("MESSAGE");
  xml.AddAttrib("Type", type);
  xml.AddAttrib("Reference", reference);
  xml.IntoElem();
  return reference;
}

void MakeUnreferencedEnvelope(CMarkup& xml, const char* type) {
  xml.SetDoc("");
  xml.AddElem("TASK");
  xml.IntoElem();
  xml.AddElem("MESSAGE");
  xml.AddAttrib("Type", type);
  xml.IntoElem();
}

bool OpenTaskReply(CMarkup& document, const std::string& text, TaskReplyMessage& message) {
  return document.SetDoc(text) && OpenTaskReply(document, message);
}

bool OpenTaskReply(CMarkup& document, TaskReplyMessage& message) {
  document.ResetPos();
  if (!document.FindElem() || document.GetTagNameView() != "TASKREPLY") return false;
  if (!document.IntoElem() || !document.FindElem()) return false;
  message.reference = ReadIntAttrib(document, "Reference");
  message.type = document.GetAttribView("Type");
  return document.IntoElem() && document.FindElem();
}
