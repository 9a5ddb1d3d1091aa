// The report requests as tables, written into the report envelope: the trading envelope
// with an empty Session (the report server knows no session code) and Product 1.
#include "torviapi/report_api.h"

#include <span>

#include "report_api_impl.h"
#include "requests/request_table.h"
#include "torviapi/request_envelope.h"

namespace {

using ::torviapi::requests::ActionArgument;
using ::torviapi::requests::MessageDef;
using ::torviapi::requests::RequestContext;

constexpr const char* kPush = kPushRequestType;
// Used twice per request: for the envelope's Product attribute and in the RequestContext given to
// the message writer. Both must name the same product.
constexpr char kReportProduct[] = "1";

// A bare message has no record type and no fields; its sender passes a null record.
TORVI_REQUEST_BARE_MESSAGE(ReportClassList, kApi, "REPORT_CLASS_LIST");
TORVI_REQUEST_BARE_MESSAGE(ReportList, kApi, "REPORT_LIST");
TORVI_REQUEST_BARE_MESSAGE(ReportSettingsList, kApi, "REPORT_SETTINGS_LIST");
// The type named here is the one through which the fields are read. SendReportRequest takes the
// record as const void*, so the compiler does not notice when a method passes a different struct
// than its table names.
TORVI_REQUEST_MESSAGE(ReportOrdersList, report_orders_list_field_t, kApi, "REPORT_ORDERS_LIST", F(ReportID), F(Status));
TORVI_REQUEST_MESSAGE(ReportListUpdate, _report_list_update_field_t, kApi, "REPORT_LIST_UPDATE", F(ReportID),
                      F(ReportName));
TORVI_REQUEST_MESSAGE(ReportArchiveRequestCreate, _report_archive_request_create_field_t, kApi,
                      "REPORT_ARCHIVE_REQUEST_CREATE", F(ArchiveDate), F(ReportID));
// TotalItem is not among the fields: the number of parameters shows only in the "PARAM" children
// that report_pdf_request_create adds.
TORVI_REQUEST_MESSAGE(ReportPdfRequestCreate, _report_pdf_request_create_field_t, kApi, "REPORT_PDF_REQUEST_CREATE",
                      F(CreatedBy), F(ReportID));
// Spelled so on the wire.
TORVI_REQUEST_MESSAGE(DownloadReportPdf, _download_report_pdf_field_t, kApi, "REQUEST_DWONLOAD_REPORT_PDF",
                      F(ReportNo));
TORVI_REQUEST_MESSAGE(ReportTaskList, report_task_list_field, kApi, "REPORT_TASK_LIST", F(TaskID));
TORVI_REQUEST_MESSAGE(ReportTaskInsert, report_task_insert_field, kApi, "REPORT_TASK_INSERT", F(TaskName),
                      F(TaskDateTime), F(CreatedBy));
// Each changeable field has a bit in UpdateFlag: 1 marks TaskName, 2 marks TaskDateTime and 3
// marks both. TaskID has no bit, as it says which task is meant.
TORVI_REQUEST_MESSAGE(ReportTaskUpdate, report_task_update_field, kApi, "REPORT_TASK_UPDATE", F(TaskID),
                      F(TaskName).Bit(0), F(TaskDateTime).Bit(1), F(UpdateFlag).Flag());
TORVI_REQUEST_MESSAGE(ReportTaskDelete, report_task_delete_field, kApi, "REPORT_TASK_DELETE", F(TaskID));
TORVI_REQUEST_MESSAGE(GenerateReportTaskList, generate_report_task_list_field, kApi, "GENERATE_REPORT_TASK_LIST",
                      F(TaskID));
// TotalItem is written as a field and also sets the number of "PARAM" children, so the announced
// count and the children come from the same value.
TORVI_REQUEST_MESSAGE(GenerateReportTaskInsert, generate_report_task_insert_field, kApi, "GENERATE_REPORT_TASK_INSERT",
                      F(TaskID), F(CreatedBy), F(ReportID), F(TotalItem));
// Takes the same parameters as the insert, but has no CreatedBy.
TORVI_REQUEST_MESSAGE(GenerateReportTaskUpdate, generate_report_task_update_field, kApi, "GENERATE_REPORT_TASK_UPDATE",
                      F(TaskID), F(ReportID), F(TotalItem));
// A task and a report together name the entry to delete; no parameters are sent.
TORVI_REQUEST_MESSAGE(GenerateReportTaskDelete, generate_report_task_delete_field, kApi, "GENERATE_REPORT_TASK_DELETE",
                      F(TaskID), F(ReportID));
// Any action other than 0 is sent as "1", so 5 and -1 both go out as "1".
TORVI_REQUEST_MESSAGE(ReportPushRegistration, ActionArgument, kPush, "REPORT_PUSH",
                      F(Action).Value(VALUE(std::string(r.Action != 0 ? "1" : "0"))));
TORVI_REQUEST_MESSAGE(ReportTaskPushRegistration, ActionArgument, kPush, "REPORT_TASK_PUSH",
                      F(Action).Value(VALUE(std::string(r.Action != 0 ? "1" : "0"))));

// The parameters of a report, one "PARAM" child each, in array order.
struct ReportParams {
  // Borrowed from the caller's record for the length of the call. The defaults, a null pointer and
  // a count of 0, mean a request without parameters.
  const report_param_t* items = nullptr;
  int count = 0;
};

// Builds the report envelope, the message element and its parameters, and sends the text.
int SendReportRequest(CTorviReportApi::Impl* api, const MessageDef& message, const void* record,
                      ReportParams params = {}) {
  CMarkup xml;
  // Leaves the position inside "MESSAGE", ready for a child element.
  const int reference = MakeRequestEnvelope(xml, message.type, kReportProduct);
  // SetAttrib works on the current element, so the position steps back out to "MESSAGE" before the
  // session is changed.
  xml.OutOfElem();
  // SetAttrib replaces the value that MakeRequestEnvelope wrote, where adding could leave a second
  // Session attribute.
  xml.SetAttrib("Session", "");
  // Goes back inside; otherwise the message element would become a sibling of "MESSAGE" instead of
  // its child.
  xml.IntoElem();
  ::torviapi::requests::WriteMessageElement(xml, message, record, RequestContext{kReportProduct});
  // The count is checked before the cast below, since a negative one would become a huge size_t. A
  // count of 0 or a null array adds no children.
  if (params.items && params.count > 0) {
    // Relies on the message element still being the current one after WriteMessageElement, so that
    // each "PARAM" lands inside it.
    xml.IntoElem();
    for (const report_param_t& param : std::span(params.items, static_cast<size_t>(params.count))) {
      xml.AddElem("PARAM");
      AddIntAttrib(xml, "ParamID", param.ParamID);
      AddTextAttrib(xml, "Value", param.Value);
    }
    xml.OutOfElem();
  }
  // What SendRequest returns is passed on unchanged by all the public methods below.
  return api->SendRequest(xml, reference);
}

}  // namespace

int CTorviReportApi::api_request_report_class_list() {
  return SendReportRequest(impl_, ReportClassList::kMessage, nullptr);
}

int CTorviReportApi::api_request_report_list() { return SendReportRequest(impl_, ReportList::kMessage, nullptr); }

int CTorviReportApi::api_request_report_settings_list() {
  return SendReportRequest(impl_, ReportSettingsList::kMessage, nullptr);
}

// Only the pointer is passed on; the table of ReportOrdersList decides which members are read.
int CTorviReportApi::api_request_report_orders_list(report_orders_list_field_t* field) {
  return SendReportRequest(impl_, ReportOrdersList::kMessage, field);
}

int CTorviReportApi::api_request_report_list_update(_report_list_update_field_t* field) {
  return SendReportRequest(impl_, ReportListUpdate::kMessage, field);
}

int CTorviReportApi::api_report_archive_request_create(_report_archive_request_create_field_t* field) {
  return SendReportRequest(impl_, ReportArchiveRequestCreate::kMessage, field);
}

int CTorviReportApi::report_pdf_request_create(_report_pdf_request_create_field_t* field) {
  // The record must not be null, as it is read here before the request is built. The braces fill
  // ReportParams in member order: array first, then count.
  return SendReportRequest(impl_, ReportPdfRequestCreate::kMessage, field, {field->Params, field->TotalItem});
}

int CTorviReportApi::api_request_download_report_pdf(_download_report_pdf_field_t* field) {
  return SendReportRequest(impl_, DownloadReportPdf::kMessage, field);
}

int CTorviReportApi::api_request_report_task_list(report_task_list_field* field) {
  return SendReportRequest(impl_, ReportTaskList::kMessage, field);
}

int CTorviReportApi::api_request_report_task_insert(report_task_insert_field* field) {
  return SendReportRequest(impl_, ReportTaskInsert::kMessage, field);
}

int CTorviReportApi::api_request_report_task_update(report_task_update_field* field) {
  return SendReportRequest(impl_, ReportTaskUpdate::kMessage, field);
}

int CTorviReportApi::api_request_report_task_delete(report_task_delete_field* field) {
  return SendReportRequest(impl_, ReportTaskDelete::kMessage, field);
}

int CTorviReportApi::api_request_generate_report_task_list(generate_report_task_list_field* field) {
  return SendReportRequest(impl_, GenerateReportTaskList::kMessage, field);
}

int CTorviReportApi::api_request_generate_report_task_insert(generate_report_task_insert_field* field) {
  // Params must hold at least TotalItem entries, since the loop in SendReportRequest trusts that
  // count.
  return SendReportRequest(impl_, GenerateReportTaskInsert::kMessage, field, {field->Params, field->TotalItem});
}

int CTorviReportApi::api_request_generate_report_task_update(generate_report_task_update_field* field) {
  // Sends the parameters given in this call; none are added from the earlier insert.
  return SendReportRequest(impl_, GenerateReportTaskUpdate::kMessage, field, {field->Params, field->TotalItem});
}

int CTorviReportApi::api_request_generate_report_task_delete(generate_report_task_delete_field* field) {
  return SendReportRequest(impl_, GenerateReportTaskDelete::kMessage, field);
}

int CTorviReportApi::register_report_push(int action) {
  // Wraps the bare number in a record, so that registrations go through the same table code. A
  // local is enough, because the XML is built before SendReportRequest returns.
  const ActionArgument argument{action};
  return SendReportRequest(impl_, ReportPushRegistration::kMessage, &argument);
}

int CTorviReportApi::register_report_task_push(int action) {
  const ActionArgument argument{action};
  return SendReportRequest(impl_, ReportTaskPushRegistration::kMessage, &argument);
}

#include "requests/request_table_end.h"
