// Where the report panes' requests go: to the report server, or, in tests, to a catcher.

#ifndef TORVI_REPORT_DESK_SRC_MODULE_REPORT_REQUEST_SENDER_H_
#define TORVI_REPORT_DESK_SRC_MODULE_REPORT_REQUEST_SENDER_H_

#include <functional>

#include <boost/shared_ptr.hpp>

class CAPITrait;

namespace report_desk {

using ReportRequestSender = std::function<void(const boost::shared_ptr<CAPITrait>&)>;
void SendReportRequest(const boost::shared_ptr<CAPITrait>& handle);
void SetReportRequestSender(ReportRequestSender sender);

}  // namespace report_desk

#endif  // TORVI_REPORT_DESK_SRC_MODULE_REPORT_REQUEST_SENDER_H_
