#include "module/report_request_sender.h"

#include <mutex>
#include <utility>

#include "torviapi/api_trait.h"

namespace report_desk {

namespace {

std::mutex& SenderLock() {
  static std::mutex lock;
  return lock;
}

ReportRequestSender& Sender() {
  static ReportRequestSender sender;
  return sender;
}

}  // namespace

void SendReportRequest(const boost::shared_ptr<CAPITrait>& handle) {
  {
    std::lock_guard<std::mutex> hold(SenderLock());
    if (Sender()) {
      Sender()(handle);
      return;
    }
  }
  handle->Request();
}

void SetReportRequestSender(ReportRequestSender sender) {
  std::lock_guard<std::mutex> hold(SenderLock());
  Sender() = std::move(sender);
}

}  // namespace report_desk
