#include "sessions/request_failures.h"

#include <cstdlib>

#include "markup/markup.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/reply_records.h"

namespace common_api {

void FailUnanswered(korvane::net::Error code, const std::vector<int>& references) {
  if (code == korvane::net::ERR_SOCKET_NOT_CONNECTED) {
    CAPITraitManage::GetInstance()->FailAPIReq(references, kReplyErrNotSent,
                                               "Not sent: the connection to the server is down");
  } else {
    CAPITraitManage::GetInstance()->FailAPIReq(references, kReplyErrConnectionLost,
                                               "The connection was lost before the answer came");
  }
}

void FailUnsentDocument(const std::string& xml) {
  CMarkup document;
  if (!document.SetDoc(xml) || !document.FindElem("TASK") || !document.FindChildElem("MESSAGE")) return;
  const int reference = std::atoi(document.GetChildAttrib("Reference").c_str());
  if (reference > 0) FailUnanswered(korvane::net::ERR_SOCKET_NOT_CONNECTED, {reference});
}

}  // namespace common_api
