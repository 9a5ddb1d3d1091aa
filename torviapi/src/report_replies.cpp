// The report server's replies and pushes, each message a table of its fields over the
// shared reply parser (torviapi/reply_fields.h).
//
// Answers: the single replies build their record from an "ANSWER" element only. The list
// replies, and the archive and PDF creation replies, read whatever answer element came as
// their answer. An "ERROR" element always gives an error_rsp carrying ErrNo (the report
// server's description is not used), never an empty record that would pass for success.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "report_api_impl.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/reply_fields.h"
#include "torviapi/report_records.h"
#include "torviapi/report_spi.h"

namespace {

using Impl = CTorviReportApi::Impl;

constexpr char kAnswerTag[] = "ANSWER";
constexpr char kErrorTag[] = "ERROR";

// Makes at most one callback, and none when the parser gave neither a record nor an error.
// release() hands the object over: from then on the receiver owns it, and nothing here may touch
// or free it.
void Deliver(CTorviReportSpi* spi, ParsedReply parsed) {
  if (parsed.record)
    spi->OnRspHandle(parsed.record.release(), nullptr);
  else if (parsed.error)
    spi->OnRspHandle(nullptr, parsed.error.release());
}

// Used by both the single and the list replies, so an "ERROR" element reaches the receiver in the
// same form for each request. The reference ties the error to the request that caused it.
void DeliverServerError(CTorviReportSpi* spi, int reference, const CMarkup& xml) {
  std::unique_ptr<error_rsp> error = ParseErrorReply(xml, reference);
  // Clears the whole field, not only its first byte, so that nothing of the parsed text stays
  // behind the terminator.
  std::memset(error->ErrDesc, 0, sizeof(error->ErrDesc));
  spi->OnRspHandle(nullptr, error.release());
}

// --- Single replies ----------------------------------------------------------------------
// A reply description: the record, its field table, and optionally Finish (fields that are
// no plain attribute) and kAnyAnswerTag (read any answer element as the answer).

template <class Reply>
void OnSingleReply(Impl* api, int reference, CMarkup& xml) {
  // Without a receiver the reply is dropped before any parsing, as nobody could take ownership of
  // the record.
  CTorviReportSpi* spi = api->GetTorviSpi();
  if (!spi) return;
  // Kept in a local for the whole call, because expected may point into it while the reply is
  // parsed.
  const std::string tag = xml.GetTagName();
  // Must come before the choice of the expected tag. A reply with kAnyAnswerTag takes the
  // element's own name as expected, so an "ERROR" element would otherwise be read as its answer.
  if (tag == kErrorTag) {
    DeliverServerError(spi, reference, xml);
    return;
  }
  const char* expected = kAnswerTag;
  // Only the presence of the member is tested, not its value: a description that sets
  // kAnyAnswerTag to false still accepts any element. To require "ANSWER", leave the member out.
  if constexpr (requires { Reply::kAnyAnswerTag; }) expected = tag.c_str();
  ParsedReply parsed = ParseSingleReply<typename Reply::Record>(xml, reference, Reply::Fields(), expected);
  // Finish is optional and runs only when a record was built, so it need not handle a failed
  // parse. The cast relies on the record having been created as Reply::Record by the call above.
  if constexpr (requires { Reply::Finish; }) {
    if (parsed.record) Reply::Finish(static_cast<typename Reply::Record&>(*parsed.record), xml);
  }
  // Comes last because Deliver gives the record away; Finish could no longer change it afterwards.
  Deliver(spi, std::move(parsed));
}

// Defines the Fields() function that the reply and push templates call. The array is static
// because the returned table must stay valid after the function returns; it is built once, at the
// first call. The macro is variadic since the entries themselves are separated by commas.
#define REPORT_FIELDS(...)                             \
  static ReplyFieldTable Fields() {                    \
    static const ReplyField kFields[] = {__VA_ARGS__}; \
    return kFields;                                    \
  }

// Like the other descriptions, this is never instantiated: it only carries a record type and a
// field table into a template as its argument.
struct ListUpdateReply {
  using Record = _request_report_list_update_rsp_t;
  REPORT_FIELDS(REPLY_FIELD(Record, ReportID, kInt), REPLY_FIELD(Record, Result, kInt))
};
struct TaskInsertReply {
  using Record = report_task_insert_rsp;
  REPORT_FIELDS(REPLY_FIELD(Record, TaskID, kInt), REPLY_FIELD(Record, Result, kInt))
};
// The update reply returns UpdateFlag where the insert and delete replies return Result, so a
// receiver can't check all three in the same way.
struct TaskUpdateReply {
  using Record = report_task_update_rsp;
  REPORT_FIELDS(REPLY_FIELD(Record, TaskID, kInt), REPLY_FIELD(Record, UpdateFlag, kInt))
};
struct TaskDeleteReply {
  using Record = report_task_delete_rsp;
  REPORT_FIELDS(REPLY_FIELD(Record, TaskID, kInt), REPLY_FIELD(Record, Result, kInt))
};
// Of the three replies for generated tasks, only this one reads CreatedBy; all three read both
// TaskID and ReportID.
struct GenerateTaskInsertReply {
  using Record = generate_report_task_insert_rsp;
  REPORT_FIELDS(REPLY_FIELD(Record, TaskID, kInt), REPLY_FIELD(Record, ReportID, kInt),
                REPLY_FIELD(Record, CreatedBy, kText), REPLY_FIELD(Record, Result, kInt))
};
struct GenerateTaskUpdateReply {
  using Record = generate_report_task_update_rsp;
  REPORT_FIELDS(REPLY_FIELD(Record, TaskID, kInt), REPLY_FIELD(Record, ReportID, kInt),
                REPLY_FIELD(Record, Result, kInt))
};
struct GenerateTaskDeleteReply {
  using Record = generate_report_task_delete_rsp;
  REPORT_FIELDS(REPLY_FIELD(Record, TaskID, kInt), REPLY_FIELD(Record, ReportID, kInt),
                REPLY_FIELD(Record, Result, kInt))
};
// The table fills ReportNo alone. Progress comes from the "Result" attribute through Finish: "1"
// gives 100, while "0" or text that is no number gives -1.
struct DownloadPdfReply {
  using Record = _download_report_pdf_rsp_t;
  REPORT_FIELDS(REPLY_FIELD(Record, ReportNo, kText))
  static void Finish(Record& record, const CMarkup& xml) {
    // A missing Result reads as 0, a failure.
    record.Progress = std::atoi(xml.GetAttrib("Result").c_str()) == 0 ? -1 : 100;
  }
};
struct PdfRequestCreateReply {
  using Record = _report_pdf_request_create_rsp_t;
  // OnSingleReply then passes the element's own tag as the expected one, so the reply is parsed
  // whatever its name, except for "ERROR".
  static constexpr bool kAnyAnswerTag = true;
  REPORT_FIELDS(REPLY_FIELD(Record, ReportNo, kText), REPLY_FIELD(Record, CreatedBy, kText),
                REPLY_FIELD(Record, Status, kInt))
};
struct ArchiveRequestCreateReply {
  using Record = _report_archive_request_create_rsp_t;
  // Needed here for the same reason as in PdfRequestCreateReply: without it only an "ANSWER"
  // element would be accepted.
  static constexpr bool kAnyAnswerTag = true;
  REPORT_FIELDS(REPLY_FIELD(Record, ReportID, kInt))
};

// --- List replies ------------------------------------------------------------------------

template <class Reply>
void OnListReply(Impl* api, int reference, CMarkup& xml) {
  CTorviReportSpi* spi = api->GetTorviSpi();
  if (!spi) return;
  const std::string tag = xml.GetTagName();
  if (tag == kErrorTag) {
    DeliverServerError(spi, reference, xml);
    return;
  }
  // Only the item table is set; the rest of the layout keeps its defaults.
  ReplyListLayout layout;
  layout.item_fields = Reply::Fields();
  // The expected tag is the element's own, so the name check can't fail for a list; "ERROR" has
  // already been handled above.
  Deliver(spi, ParseListReply<typename Reply::Record>(xml, reference, layout, tag.c_str()));
}

// In the list descriptions the table describes one Item, not the Record that holds the items.
// OnListReply never uses Item itself; the alias serves the table's entries.
struct ClassListReply {
  using Record = _report_class_list_rsp_t;
  using Item = Record::_ItemDataStream;
  REPORT_FIELDS(REPLY_FIELD(Item, ReportClassID, kInt), REPLY_FIELD(Item, ReportClassName, kText))
};
struct ReportListReply {
  using Record = _report_list_rsp_t;
  using Item = Record::_ItemDataStream;
  REPORT_FIELDS(REPLY_FIELD(Item, ReportID, kInt), REPLY_FIELD(Item, ReportClassID, kInt),
                REPLY_FIELD(Item, ReportName, kText), REPLY_FIELD(Item, Parameters, kText))
};
struct SettingsListReply {
  using Record = _report_settings_list_rsp_t;
  using Item = Record::_ItemDataStream;
  REPORT_FIELDS(REPLY_FIELD(Item, ParamID, kInt), REPLY_FIELD(Item, ParamName, kText),
                REPLY_FIELD(Item, ParamDesc, kText), REPLY_FIELD(Item, IsCombo, kInt),
                REPLY_FIELD(Item, ValuesList, kText), REPLY_FIELD(Item, DefaultValue, kText))
};
struct OrdersListReply {
  using Record = _report_orders_list_rsp_t;
  using Item = Record::_ItemDataStream;
  // ReportID is read as a number but ReportNo and PrintReportID as text, so the three can't be
  // compared directly.
  REPORT_FIELDS(REPLY_FIELD(Item, ReportNo, kText), REPLY_FIELD(Item, ReportID, kInt), REPLY_FIELD(Item, Status, kInt),
                REPLY_FIELD(Item, CreatedBy, kText), REPLY_FIELD(Item, CreatedDateTime, kText),
                REPLY_FIELD(Item, RequestDateTime, kText), REPLY_FIELD(Item, ParamValues, kText),
                REPLY_FIELD(Item, ReportPDFFileName, kText), REPLY_FIELD(Item, PrintReportID, kText))
};
struct TaskListReply {
  using Record = report_task_list_rsp;
  using Item = Record::_ItemDataStream;
  // TaskDateTime is read as an integer here, unlike the date fields of the orders list and the
  // generated task list, which are text.
  REPORT_FIELDS(REPLY_FIELD(Item, TaskID, kInt), REPLY_FIELD(Item, TaskName, kText),
                REPLY_FIELD(Item, TaskDateTime, kInt))
};
struct GenerateTaskListReply {
  using Record = generate_report_task_list_rsp;
  using Item = Record::_ItemDataStream;
  // The items hold no TaskID, so a receiver that needs the task has to know it from its own
  // request.
  REPORT_FIELDS(REPLY_FIELD(Item, ReportID, kInt), REPLY_FIELD(Item, ReportName, kText),
                REPLY_FIELD(Item, ReportClassID, kInt), REPLY_FIELD(Item, ReportClassName, kText),
                REPLY_FIELD(Item, CreatedBy, kText), REPLY_FIELD(Item, RequestDateTime, kText),
                REPLY_FIELD(Item, ParamValues, kText))
};

// --- Pushes ------------------------------------------------------------------------------

template <class Push>
void OnPush(Impl* api, CMarkup& xml) {
  CTorviReportSpi* spi = api->GetTorviSpi();
  // A refused registration is no push.
  if (!spi || xml.GetTagName() == kErrorTag) return;
  // Held by a unique_ptr until the last line, so the record is freed if filling it throws.
  auto push = std::make_unique<typename Push::Record>();
  // The type and the count are not in the field tables and so must be set by hand; a push carries
  // a single record, hence 1.
  push->BroadcastType = Push::kType;
  push->Count = 1;
  FillReplyFields(push.get(), Push::Fields(), xml);
  // Ownership passes to the receiver, as with the replies. Kind and record agree on the type,
  // since both take it from Push::kType.
  spi->OnPushHandle(Push::kType, push.release());
}

struct ReportPush {
  using Record = _report_push_rsp_t;
  static constexpr unsigned char kType = BT_REPORT_PUSH;
  // ErrNo is an ordinary field here: a push that reports a failed report still arrives through
  // OnPushHandle, not as an error_rsp.
  REPORT_FIELDS(REPLY_FIELD(Record, TimeStamp, kText), REPLY_FIELD(Record, ReportID, kInt),
                REPLY_FIELD(Record, ReportNo, kText), REPLY_FIELD(Record, CreatedBy, kText),
                REPLY_FIELD(Record, ErrNo, kInt), REPLY_FIELD(Record, Status, kInt),
                REPLY_FIELD(Record, ParamValues, kText), REPLY_FIELD(Record, ReportPDFFileName, kText),
                REPLY_FIELD(Record, PrintReportID, kText))
};
struct ReportTaskPush {
  using Record = report_task_push_rsp;
  static constexpr unsigned char kType = BT_REPORT_TASK_PUSH;
  REPORT_FIELDS(REPLY_FIELD(Record, TimeStamp, kText), REPLY_FIELD(Record, TaskID, kInt),
                REPLY_FIELD(Record, TaskName, kText), REPLY_FIELD(Record, CreatedBy, kText))
};

#undef REPORT_FIELDS

// Connects each message name to the template instance that reads its reply. The names must match
// those in report_requests.cpp letter for letter, including "REQUEST_DWONLOAD_REPORT_PDF". A new
// request needs an entry here, with OnListReply when its table describes items and OnSingleReply
// when it describes the record.
constexpr ReportReplyHandlerEntry kReplyHandlers[] = {
    {"REPORT_CLASS_LIST", &OnListReply<ClassListReply>},
    {"REPORT_LIST", &OnListReply<ReportListReply>},
    {"REPORT_SETTINGS_LIST", &OnListReply<SettingsListReply>},
    {"REPORT_ORDERS_LIST", &OnListReply<OrdersListReply>},
    {"REPORT_ARCHIVE_REQUEST_CREATE", &OnSingleReply<ArchiveRequestCreateReply>},
    {"REPORT_PDF_REQUEST_CREATE", &OnSingleReply<PdfRequestCreateReply>},
    {"REQUEST_DWONLOAD_REPORT_PDF", &OnSingleReply<DownloadPdfReply>},
    {"REPORT_LIST_UPDATE", &OnSingleReply<ListUpdateReply>},
    {"REPORT_TASK_INSERT", &OnSingleReply<TaskInsertReply>},
    {"REPORT_TASK_UPDATE", &OnSingleReply<TaskUpdateReply>},
    {"REPORT_TASK_DELETE", &OnSingleReply<TaskDeleteReply>},
    {"REPORT_TASK_LIST", &OnListReply<TaskListReply>},
    {"GENERATE_REPORT_TASK_INSERT", &OnSingleReply<GenerateTaskInsertReply>},
    {"GENERATE_REPORT_TASK_UPDATE", &OnSingleReply<GenerateTaskUpdateReply>},
    {"GENERATE_REPORT_TASK_DELETE", &OnSingleReply<GenerateTaskDeleteReply>},
    {"GENERATE_REPORT_TASK_LIST", &OnListReply<GenerateTaskListReply>},
};

// Keyed by the same names as the two push registrations in report_requests.cpp.
constexpr ReportPushHandlerEntry kPushHandlers[] = {
    {"REPORT_PUSH", &OnPush<ReportPush>},
    {"REPORT_TASK_PUSH", &OnPush<ReportTaskPush>},
};

}  // namespace

// The span refers to a constant table with static lifetime, so callers may keep it.
std::span<const ReportReplyHandlerEntry> ReportReplyHandlers() { return kReplyHandlers; }

std::span<const ReportPushHandlerEntry> ReportPushHandlers() { return kPushHandlers; }
