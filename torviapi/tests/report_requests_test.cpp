// Every report request, from a filled record to the exact document it sends: the report
// envelope (empty Session, Product 1), the element, its attributes in wire order, and the
// PARAM children of the three messages with parameters.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "request_test_support.h"
#include "torviapi/report_api.h"
#include "torviapi/report_spi.h"

namespace {

using request_test::Put;
using request_test::WithCrLf;

// Stands in for the transport: it keeps a copy of every document sent and fails the test if a
// reply or push arrives, since nothing is received here.
class SentTexts : public CTorviReportSpi {
 public:
  void SendXml(const std::string& xml) override { sent.push_back(xml); }
  void OnRspHandle(_ReferenceNoType*, error_rsp*) override { ADD_FAILURE() << "no reply expected"; }
  void OnPushHandle(unsigned char, BasePushRespond*) override { ADD_FAILURE() << "no push expected"; }
  std::vector<std::string> sent;
};

// The reference is a parameter because the number is known only after the request has been sent.
// WithCrLf is applied to the element, so the table can write its line breaks as "\n".
std::string ReportEnvelope(const std::string& type, int reference, const std::string& element) {
  return "<TASK>\r\n<MESSAGE Type=\"" + type + "\" Session=\"\" Reference=\"" + std::to_string(reference) +
         "\" Product=\"1\">\r\n" + WithCrLf(element) + "\r\n</MESSAGE>\r\n</TASK>\r\n";
}

// At namespace scope because the table's lambdas become plain function pointers and so cannot
// capture a local array. The request records hold just a pointer to it.
report_param_t g_params[3];

// Must run before the table is sent. The third entry has an empty value, to show that a PARAM
// keeps its Value attribute even then.
void FillParams() {
  g_params[0].ParamID = 1;
  Put(g_params[0].Value, "2026-12-01");
  g_params[1].ParamID = 2;
  Put(g_params[1].Value, "C001");
  g_params[2].ParamID = 30;
  Put(g_params[2].Value, "");
}

// The text of the three entries set by FillParams; the two must change together. It is a macro so
// that it joins the neighbouring string literals in the table, and its outer line breaks separate
// the children from the parent's tags.
#define PARAMS                                                                           \
  "\n<PARAM ParamID=\"1\" Value=\"2026-12-01\"/>\n<PARAM ParamID=\"2\" Value=\"C001\"/>" \
  "\n<PARAM ParamID=\"30\" Value=\"\"/>\n"

struct ReportRequestCase {
  const char* name;
  const char* type;
  int (*send)(CTorviReportApi& api);
  const char* element;
};

// The code to run comes last and is variadic because commas inside braces, as in r{12, -1}, split
// macro arguments; __VA_ARGS__ puts them together again.
#define CASE(name, type, element, ...)                            \
  {                                                               \
    name, type, [](CTorviReportApi& api) { __VA_ARGS__ }, element \
  }

// Some entries pin down a choice. TotalItem 1 with three parameters ready sends one PARAM, and -2
// sends none and closes the element at once. In a task update bit 0 lets the name through and bit
// 1 the time: flag 3 sends both, 2 the time, 0 neither. A push registration turns any number but 0
// into Action 1, shown with 5 and -1.
const ReportRequestCase kCases[] = {
    CASE("class list", "APIReq", "<REPORT_CLASS_LIST/>", return api.api_request_report_class_list();),
    CASE("list", "APIReq", "<REPORT_LIST/>", return api.api_request_report_list();),
    CASE("settings list", "APIReq", "<REPORT_SETTINGS_LIST/>", return api.api_request_report_settings_list();),
    CASE("orders list", "APIReq", R"(<REPORT_ORDERS_LIST ReportID="12" Status="-1"/>)",
         report_orders_list_field_t r{12, -1};
         return api.api_request_report_orders_list(&r);),
    CASE("list update", "APIReq", R"(<REPORT_LIST_UPDATE ReportID="3" ReportName="Daily"/>)",
         _report_list_update_field_t r{};
         r.ReportID = 3; Put(r.ReportName, "Daily"); return api.api_request_report_list_update(&r);),
    CASE("archive", "APIReq", R"(<REPORT_ARCHIVE_REQUEST_CREATE ArchiveDate="2026-12-16" ReportID="4"/>)",
         _report_archive_request_create_field_t r{};
         Put(r.ArchiveDate, "2026-12-16"); r.ReportID = 4; return api.api_report_archive_request_create(&r);),
    CASE("pdf create, no TotalItem attribute", "APIReq",
         R"(<REPORT_PDF_REQUEST_CREATE CreatedBy="U1" ReportID="5">)" PARAMS "</REPORT_PDF_REQUEST_CREATE>",
         _report_pdf_request_create_field_t r{};
         Put(r.CreatedBy, "U1"); r.ReportID = 5; r.TotalItem = 3; r.Params = g_params;
         return api.report_pdf_request_create(&r);),
    CASE("pdf create without parameters", "APIReq", R"(<REPORT_PDF_REQUEST_CREATE CreatedBy="" ReportID="5"/>)",
         _report_pdf_request_create_field_t r{};
         r.ReportID = 5; r.TotalItem = -2; r.Params = g_params; return api.report_pdf_request_create(&r);),
    CASE("download", "APIReq", R"(<REQUEST_DWONLOAD_REPORT_PDF ReportNo="R0001"/>)", _download_report_pdf_field_t r{};
         Put(r.ReportNo, "R0001"); return api.api_request_download_report_pdf(&r);),
    CASE("task list", "APIReq", R"(<REPORT_TASK_LIST TaskID="0"/>)", report_task_list_field r{0};
         return api.api_request_report_task_list(&r);),
    CASE("task insert", "APIReq", R"(<REPORT_TASK_INSERT TaskName="Night" TaskDateTime="2300" CreatedBy="U1"/>)",
         report_task_insert_field r{};
         Put(r.TaskName, "Night"); r.TaskDateTime = 2300; Put(r.CreatedBy, "U1");
         return api.api_request_report_task_insert(&r);),
    CASE("task update, both bits", "APIReq",
         R"(<REPORT_TASK_UPDATE TaskID="8" TaskName="N" TaskDateTime="9" UpdateFlag="3"/>)",
         report_task_update_field r{};
         r.TaskID = 8; Put(r.TaskName, "N"); r.TaskDateTime = 9; r.UpdateFlag = 3;
         return api.api_request_report_task_update(&r);),
    CASE("task update, time only", "APIReq", R"(<REPORT_TASK_UPDATE TaskID="8" TaskDateTime="9" UpdateFlag="2"/>)",
         report_task_update_field r{};
         r.TaskID = 8; Put(r.TaskName, "N"); r.TaskDateTime = 9; r.UpdateFlag = 2;
         return api.api_request_report_task_update(&r);),
    CASE("task update, no bit", "APIReq", R"(<REPORT_TASK_UPDATE TaskID="8" UpdateFlag="0"/>)",
         report_task_update_field r{};
         r.TaskID = 8; Put(r.TaskName, "N"); r.TaskDateTime = 9; return api.api_request_report_task_update(&r);),
    CASE("task delete", "APIReq", R"(<REPORT_TASK_DELETE TaskID="8"/>)", report_task_delete_field r{8};
         return api.api_request_report_task_delete(&r);),
    CASE("generate list", "APIReq", R"(<GENERATE_REPORT_TASK_LIST TaskID="6"/>)", generate_report_task_list_field r{6};
         return api.api_request_generate_report_task_list(&r);),
    CASE("generate insert", "APIReq",
         R"(<GENERATE_REPORT_TASK_INSERT TaskID="6" CreatedBy="U1" ReportID="5" TotalItem="3">)" PARAMS
         "</GENERATE_REPORT_TASK_INSERT>",
         generate_report_task_insert_field r{};
         r.TaskID = 6; Put(r.CreatedBy, "U1"); r.ReportID = 5; r.TotalItem = 3; r.Params = g_params;
         return api.api_request_generate_report_task_insert(&r);),
    CASE("generate update", "APIReq",
         R"(<GENERATE_REPORT_TASK_UPDATE TaskID="6" ReportID="5" TotalItem="1">)"
         "\n<PARAM ParamID=\"1\" Value=\"2026-12-01\"/>\n</GENERATE_REPORT_TASK_UPDATE>",
         generate_report_task_update_field r{};
         r.TaskID = 6; r.ReportID = 5; r.TotalItem = 1; r.Params = g_params;
         return api.api_request_generate_report_task_update(&r);),
    CASE("generate delete", "APIReq", R"(<GENERATE_REPORT_TASK_DELETE TaskID="6" ReportID="5"/>)",
         generate_report_task_delete_field r{6, 5};
         return api.api_request_generate_report_task_delete(&r);),
    CASE("report push on", "DFReq", R"(<REPORT_PUSH Action="1"/>)", return api.register_report_push(5);),
    CASE("report push off", "DFReq", R"(<REPORT_PUSH Action="0"/>)", return api.register_report_push(0);),
    CASE("task push on", "DFReq", R"(<REPORT_TASK_PUSH Action="1"/>)", return api.register_report_task_push(-1);),
    CASE("task push off", "DFReq", R"(<REPORT_TASK_PUSH Action="0"/>)", return api.register_report_task_push(0);),
};

// Both macros end with the table, so that no other source of the batch sees them.
#undef CASE
#undef PARAMS

TEST(ReportRequestsTest, EachRequestLeavesAsItsDocumentCarryingTheReferenceItReturns) {
  FillParams();
  SentTexts transport;
  CTorviReportApi* api = CTorviReportApi::CreateTorviApi();
  api->RegisterTorviSpi(&transport);
  // Starting from 0 means that the first request must not return 0 either. After that each number
  // is compared with the one just before it.
  int previous = 0;
  for (const ReportRequestCase& c : kCases) {
    SCOPED_TRACE(c.name);
    transport.sent.clear();
    const int reference = c.send(*api);
    EXPECT_NE(reference, previous);
    previous = reference;
    // Exactly one document per request; the assertion also guards the access to element 0.
    ASSERT_EQ(transport.sent.size(), 1u);
    // The expected text is built with the number the call returned, so the comparison also proves
    // that the document carries that number.
    EXPECT_EQ(transport.sent[0], ReportEnvelope(c.type, reference, c.element));
  }
  api->Release();
}

TEST(ReportRequestsTest, WithoutATransportARequestIsDroppedButStillNumbered) {
  CTorviReportApi* api = CTorviReportApi::CreateTorviApi();
  // No interface has been registered on this object, yet the call returns a number and the next
  // one a higher number.
  const int first = api->api_request_report_list();
  EXPECT_GT(api->api_request_report_list(), first);
  // Disconnect is expected to report success even though there was never a transport.
  EXPECT_TRUE(api->Disconnect());
  api->Release();
}

}  // namespace
