#include "df_api_impl.h"

#include "torviapi/df_shared_envelope.h"

namespace {

bool IsAnswerTag(std::string_view tag) { return tag == "ANSWER" || tag == "ANSWERS"; }

}  // namespace

CTorviDFApi::Impl::Impl() {
  for (const auto& entry : DFReplyParsers()) reply_handlers_.Insert(entry.name, entry.parser);
  for (const auto& entry : DFPushParsers()) push_handlers_.Insert(entry.name, entry.parser);
}

void CTorviDFApi::Impl::HandleReadXml(const std::string& xml) {
  CReceivedDocument::Lease lease(received_);
  CMarkup& document = lease.document();
  if (document.SetDoc(xml)) HandleReadDocument(document);
}

void CTorviDFApi::Impl::HandleReadDocument(CMarkup& document) {
  // A text that is not a TASKREPLY, or carries a type of another session, is dropped
  // without a trace: the feed sends several per second and the log would drown in them.
  TaskReplyMessage message;
  if (!OpenTaskReply(document, message)) return;
  if (message.type == "DFReqReply")
    DispatchPush(document);
  else if (message.type == "APIReqReply")
    DispatchReply(message.reference, document);
}

void CTorviDFApi::Impl::DispatchReply(int reference, CMarkup& xml) {
  const std::string_view tag = xml.GetTagNameView();
  if (!IsAnswerTag(tag) && tag != "ERROR") return;
  if (const DFReplyParser parser = reply_handlers_.Find(xml.GetAttribView("API"))) parser(this, reference, xml);
}

void CTorviDFApi::Impl::DispatchPush(CMarkup& xml) {
  // A refused registration answers with ERROR, which carries no record.
  if (!IsAnswerTag(xml.GetTagNameView())) return;
  if (const DFPushParser parser = push_handlers_.Find(xml.GetAttribView("API"))) parser(this, xml);
}
