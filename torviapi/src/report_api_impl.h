// CTorviReportApi::Impl: the report API's implementation: its transport, the two handler
// tables of the received messages, and the download folder with the PDF download under way.
//
// The handler tables are filled once at construction and only read afterwards. The
// download folder and the download are used under download_lock_, since the folder is set
// from the REQUEST thread while the receiving thread writes.

#ifndef TORVIAPI_SRC_REPORT_API_IMPL_H_
#define TORVIAPI_SRC_REPORT_API_IMPL_H_

#include <atomic>
#include <mutex>
#include <span>
#include <string>

#include "markup/markup.h"
#include "report_pdf_writer.h"
#include "torviapi/locked_handler_map.h"
#include "torviapi/report_api.h"

class CTorviReportSpi;

class CTorviReportApi::Impl {
 public:
  // `xml` is positioned on the answer element; `reference` is the message's Reference.
  using ReplyHandler = void (*)(Impl* api, int reference, CMarkup& xml);
  // `xml` is positioned on the push element.
  using PushHandler = void (*)(Impl* api, CMarkup& xml);

  Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl();

  void RegisterTorviSpi(CTorviReportSpi* spi) { spi_.store(spi, std::memory_order_release); }
  // Null until RegisterTorviSpi; handlers return at once without one.
  CTorviReportSpi* GetTorviSpi() const { return spi_.load(std::memory_order_acquire); }

  void HandleReadXml(const std::string& xml);
  void HandleReadStream(const char* data, unsigned int length);
  void SetDownloadFolder(const char16_t* folder);

  // Sends the finished document and returns `reference`; without a transport the text is
  // dropped (and logged redacted).
  int SendRequest(const CMarkup& xml, int reference) const;

 private:
  void FillHandlerTables();

  std::atomic<CTorviReportSpi*> spi_{nullptr};
  CLockedHandlerMap<ReplyHandler> reply_handlers_;
  CLockedHandlerMap<PushHandler> push_handlers_;
  mutable std::mutex download_lock_;
  std::u16string download_folder_;
  CReportPdfWriter pdf_writer_;
};

// The handlers of the report replies and pushes (report_replies.cpp), by message name.
struct ReportReplyHandlerEntry {
  const char* name;
  CTorviReportApi::Impl::ReplyHandler handler;
};
struct ReportPushHandlerEntry {
  const char* name;
  CTorviReportApi::Impl::PushHandler handler;
};
std::span<const ReportReplyHandlerEntry> ReportReplyHandlers();
std::span<const ReportPushHandlerEntry> ReportPushHandlers();

#endif  // TORVIAPI_SRC_REPORT_API_IMPL_H_
