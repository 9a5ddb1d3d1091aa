#include "torviapi/report_api.h"

#include "base/logging.h"
#include "report_api_impl.h"
#include "torviapi/df_shared_envelope.h"
#include "torviapi/log_redaction.h"
#include "torviapi/report_spi.h"

CTorviReportApi::Impl::Impl() { FillHandlerTables(); }

CTorviReportApi::Impl::~Impl() = default;

void CTorviReportApi::Impl::FillHandlerTables() {
  for (const ReportReplyHandlerEntry& entry : ReportReplyHandlers()) reply_handlers_.Insert(entry.name, entry.handler);
  for (const ReportPushHandlerEntry& entry : ReportPushHandlers()) push_handlers_.Insert(entry.name, entry.handler);
}

void CTorviReportApi::Impl::HandleReadXml(const std::string& text) {
  CMarkup xml;
  TaskReplyMessage message;
  if (!OpenTaskReply(xml, text, message)) return;
  const std::string name = xml.GetAttrib("API");
  if (message.type == "APIReqReply") {
    if (const ReplyHandler handler = reply_handlers_.Find(name)) handler(this, message.reference, xml);
  } else if (message.type == "DFReqReply") {
    if (const PushHandler handler = push_handlers_.Find(name)) handler(this, xml);
  }
}

void CTorviReportApi::Impl::HandleReadStream(const char* data, unsigned int length) {
  std::lock_guard<std::mutex> hold(download_lock_);
  pdf_writer_.OnPacket(download_folder_, data, length);
}

void CTorviReportApi::Impl::SetDownloadFolder(const char16_t* folder) {
  std::u16string text = folder ? std::u16string(folder) : std::u16string();
  // An empty folder stays empty rather than becoming the root: downloads are dropped.
  if (!text.empty() && text.back() != u'\\') text += u'\\';
  std::lock_guard<std::mutex> hold(download_lock_);
  download_folder_.swap(text);
}

int CTorviReportApi::Impl::SendRequest(const CMarkup& xml, int reference) const {
  CTorviReportSpi* spi = GetTorviSpi();
  if (!spi) {
    LOG(WARNING) << "No report transport; request dropped: " << RedactXmlForLog(xml.GetDoc());
    return reference;
  }
  spi->SendXml(xml.GetDoc());
  return reference;
}

CTorviReportApi::CTorviReportApi() : impl_(new Impl) {}

CTorviReportApi::~CTorviReportApi() { delete impl_; }

// static
CTorviReportApi* CTorviReportApi::CreateTorviApi() { return new CTorviReportApi; }

void CTorviReportApi::Release() { delete this; }

void CTorviReportApi::RegisterTorviSpi(CTorviReportSpi* spi) { impl_->RegisterTorviSpi(spi); }

bool CTorviReportApi::Disconnect() { return true; }

void CTorviReportApi::HandleReadXml(const std::string& xml) { impl_->HandleReadXml(xml); }

void CTorviReportApi::HandleReadStream(const char* data, unsigned int length, korvane_common::PacketOption /*option*/) {
  impl_->HandleReadStream(data, length);
}

void CTorviReportApi::set_download_report_file_directory(const char16_t* folder) { impl_->SetDownloadFolder(folder); }
