#include "df_api_impl.h"

#include "torviapi/df_shared_envelope.h"

namespace {

bool IsAnswerTag(const std::string& tag) {
  return tag == "ANSWER" || tag == "ANSWERS";
}

}  // namespace

CTorviDFApi::Impl::Impl() {
  for (const auto& entry : DFReplyParsers())
    reply_handlers_.Insert(entry.name, entry.parser);
  for (const auto& entry : DFPushParsers())
    push_handlers_.Insert(entry.name, entry.parser);
}

void CTorviDFApi::Impl::HandleReadXml(const std::string& xml) {
  // A text that is not a TASKREPLY, or carries a type of another session, is dropped
  // without a trace: the feed sends several per second and the log would drown in them.
  CMarkup document;
  TaskReplyMessage message;
  if (!OpenTaskReply(document, xml, message))
    return;
  if (message.type == "DFReqReply")
    DispatchPush(document);
  else if (message.type == "APIReqReply")
    DispatchReply(message.reference, document);
}

void CTorviDFApi::Impl::DispatchReply(int reference, CMarkup& xml) {
  const std::string tag = xml.GetTagName();
  if (!IsAnswerTag(tag) && tag != "ERROR")
    return;
  if (const DFReplyParser parser = reply_handlers_.Find(xml.GetAttrib("API")))
    parser(this, reference, xml);
}

void CTorviDFApi::Impl::DispatchPush(CMarkup& xml) {
  // A refused registration answers with ERROR, which carries no record.
  if (!IsAnswerTag(xml.GetTagName()))
    return;
  if (const DFPushParser parser = push_handlers_.Find(xml.GetAttrib("API")))
    parser(this, xml);
}
