#include "torvi_api_impl.h"

#include <strings.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "base/logging.h"
#include "torviapi/api_helpers.h"
#include "torviapi/error_rsp.h"
#include "torviapi/logon_records.h"
#include "torviapi/message_catalogue.h"
#include "torviapi/reply_fields.h"
#include "torviapi/torvi_spi.h"

namespace {

// korvane::net::ERR_CONNECTION_FAILED: a refused heartbeat means the connection is gone.
constexpr std::int32_t kErrConnectionFailed = -104;

void ReadText(const CMarkup& xml, const char* name, char* field, size_t size) {
  SafeStrCopy(field, size, xml.GetAttrib(name).c_str());
}

template <size_t N>
void ReadText(const CMarkup& xml, const char* name, char (&field)[N]) {
  ReadText(xml, name, field, N);
}

// As atoi reads it (0 when missing or not a number), but a number beyond int's range gives
// the nearest end of the range instead of undefined behaviour.
int ReadInt(const CMarkup& xml, const char* name) { return ReadReplyInt(xml.GetAttribView(name)); }

error_rsp* NewErrorRecord(const CMarkup& xml, int reference) {
  auto* error = new error_rsp;
  error->Reference = reference;
  error->TotalItem = 1;
  error->ErrNo = ReadInt(xml, "ErrNo");
  ReadText(xml, "ErrDesc", error->ErrDesc);
  return error;
}

bool IsAnswerName(std::string_view name, bool error_allowed) {
  return name == "ANSWER" || name == "ANSWERS" || (error_allowed && name == "ERROR");
}

// Steps from the current element into its first child element; false when it has none.
bool IntoFirstChild(CMarkup& xml) { return xml.IntoElem() && xml.FindElem(); }

}  // namespace

CTorviApi::Impl::Impl(const CParserRegistry& registry) {
  FillHandlerMaps(registry);
  stream_handler_ = registry.GetStreamHandler();
}

CTorviApi::Impl::~Impl() {
  if (receiving_file_) std::fclose(receiving_file_);
}

void CTorviApi::Impl::FillHandlerMaps(const CParserRegistry& registry) {
  // A catalogue name whose parser has not been registered stays out of the map, so that
  // its answers are dropped and logged like those of an unknown name.
  for (const char* name : ReplyMessageNames()) {
    if (const ReplyParser parser = registry.FindReplyParser(name)) reply_handlers_.Insert(name, parser);
  }
  for (const char* name : PushMessageNames()) {
    if (const PushParser parser = registry.FindPushParser(name)) push_handlers_.Insert(name, parser);
  }
}

void CTorviApi::Impl::HandleLogon(bool succeeded, const std::string& session_code, const std::string& xml) {
  CTorviSpi* spi = GetTorviSpi();
  if (!spi) return;
  // Names are not checked, and a missing level leaves the cursor where every attribute
  // reads as empty: an empty or malformed text still gives a record.
  CMarkup document;
  if (document.SetDoc(xml) && document.FindElem() && IntoFirstChild(document)) IntoFirstChild(document);
  if (succeeded) {
    auto* rsp = new logon_rsp;
    rsp->Reference = 0;
    rsp->TotalItem = 1;
    ReadText(document, "LogonID", rsp->LogonID);
    ReadText(document, "AccountID", rsp->AccountID);
    ReadText(document, "LogonTime", rsp->LogonTime);
    rsp->Type = ReadInt(document, "Type");
    rsp->LogonState = 1;
    rsp->FirstLogon = ReadInt(document, "FirstLogon");
    ReadText(document, "UpgradeServer", rsp->UpgradeServer);
    rsp->UpgradePort = ReadInt(document, "UpgradePort");
    rsp->PinExpiry = ReadInt(document, "PinExpiry");
    rsp->PasswordRemind = ReadInt(document, "PasswordRemind");
    spi->OnRsp_Logon(session_code, rsp, nullptr);
    return;
  }
  error_rsp* error = NewErrorRecord(document, 0);
  error->MaxFailCount = ReadInt(document, "MaxFailCount");
  spi->OnRsp_Logon(session_code, nullptr, error);
}

void CTorviApi::Impl::HandleReadStream(unsigned int option, const char* data, unsigned int length) {
  if (!stream_handler_) {
    LOG(WARNING) << "Stream packet with option " << option << " (" << length
                 << " bytes) dropped: no file-transfer handler";
    return;
  }
  stream_handler_(this, option, data, length);
}

void CTorviApi::Impl::HandleReadXml(const std::string& xml) {
  CReceivedDocument::Lease lease(received_);
  CMarkup& document = lease.document();
  if (!document.SetDoc(xml)) {
    // The text itself stays out of the log: it may be cut anywhere, secrets included.
    LOG(WARNING) << "Received text of " << xml.size() << " bytes is not well-formed XML; dropped";
    return;
  }
  HandleReadDocument(document);
}

void CTorviApi::Impl::HandleReadDocument(CMarkup& document) {
  document.ResetPos();
  if (!document.FindElem() || document.GetTagNameView() != "TASKREPLY") {
    std::cout << "xml format is error" << std::endl;
    LOG(WARNING) << "Received document with root <" << document.GetTagName() << "> dropped";
    return;
  }
  if (!IntoFirstChild(document)) return;
  const int reference = ReadInt(document, "Reference");
  const std::string_view type = document.GetAttribView("Type");
  const bool known_type =
      type == "APIReqReply" || type == "DFReqReply" || type == "LogoffReqReply" || type == "HeartBeatReply";
  if (!known_type) {
    LOG(WARNING) << "Received message of Type \"" << type << "\" dropped";
    return;
  }
  if (!IntoFirstChild(document)) return;
  if (type == "APIReqReply") {
    DispatchReply(reference, document);
  } else if (type == "DFReqReply") {
    DispatchPush(document);
  } else if (type == "LogoffReqReply") {
    OnLogoffReply(reference, document);
  } else {
    HandleHeartbeat(document);
  }
}

int CTorviApi::Impl::DispatchReply(int reference, CMarkup& xml) {
  if (!IsAnswerName(xml.GetTagNameView(), /*error_allowed=*/true)) return 0;
  const std::string_view name = xml.GetAttribView("API");
  const ReplyParser parser = reply_handlers_.Find(name);
  if (!parser) {
    LOG(WARNING) << "Reply \"" << name << "\" (reference " << reference << ") has no parser; dropped";
    return -1;
  }
  parser(this, reference, xml);
  return 0;
}

int CTorviApi::Impl::DispatchPush(CMarkup& xml) {
  // A refused push registration (ERROR) produces nothing.
  if (!IsAnswerName(xml.GetTagNameView(), /*error_allowed=*/false)) return 0;
  const std::string_view name = xml.GetAttribView("API");
  const PushParser parser = push_handlers_.Find(name);
  if (!parser) {
    LOG(WARNING) << "Push \"" << name << "\" has no parser; dropped";
    return -1;
  }
  parser(this, xml);
  return 0;
}

bool CTorviApi::Impl::OnLogoffReply(int reference, CMarkup& xml) {
  CTorviSpi* spi = GetTorviSpi();
  if (!spi) return false;
  const std::string name = xml.GetTagName();
  if (name == "ANSWER") {
    if (xml.GetAttrib("Result") != "1") return true;
    auto* rsp = new logoff_rsp;
    rsp->Reference = reference;
    rsp->TotalItem = 1;
    rsp->Result = 1;
    spi->OnRsp_Logoff(rsp, nullptr);
  } else if (name == "ERROR") {
    spi->OnRsp_Logoff(nullptr, NewErrorRecord(xml, reference));
  }
  return true;
}

void CTorviApi::Impl::HandleHeartbeat(const CMarkup& xml) {
  const std::string name = xml.GetTagName();
  if (strcasecmp(name.c_str(), "ANSWER") == 0) {
    if (xml.GetAttrib("Result") == "1") heartbeat_ok_ = true;
    return;
  }
  if (strcasecmp(name.c_str(), "ERROR") != 0 || !heartbeat_ok_) return;
  // Reported once per run of refused heartbeats.
  heartbeat_ok_ = false;
  if (CTorviSpi* spi = GetTorviSpi()) spi->OnRsp_HandleError(static_cast<korvane::net::Error>(kErrConnectionFailed));
}
