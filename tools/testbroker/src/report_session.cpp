/*
 * Answers the report requests of one connection. OnMessage settles heartbeats, the logon check and
 * push registrations, then finds the step in kRequests and calls its builder. The builder reads or
 * changes the shared ReportDesk and returns one element, which Reply sends or holds. Download also
 * sends file packets straight to the output, and the desk calls Push for registered sessions. The
 * desk and the held answers keep pointers to the session, so its destructor withdraws it from
 * both.
 */
#include "testbroker/report_session.h"

#include <string_view>

#include "base/logging.h"
#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/reply_document.h"
#include "testbroker/session_output.h"
#include "testbroker/session_verification.h"
#include "testbroker/symbol_file.h"
#include "testbroker/trade_session.h"
#include "testbroker/traffic_log.h"

namespace testbroker {

namespace {

// Report PDFs up to this size come in one file-transfer packet; larger ones in chunks.
constexpr std::size_t kPdfSinglePacketLimit = 102400;
// For the 240000-byte Monthly Statement this makes three full chunks and a last one of 43392
// bytes.
constexpr std::size_t kPdfChunkSize = 64 * 1024;
constexpr unsigned char kFileTransferOption = 3;

// Holds references only, so it must not outlive the OnMessage call that builds it.
struct ReportRequest {
  const IncomingMessage& message;
  ReportSession& session;
  ReportDesk& desk;
};

using RequestBuilder = AnswerElement (*)(ReportRequest&);

// Carries the request's own step as the API, as a normal answer does, so the client can tell which
// request failed.
AnswerElement Error(ReportRequest& request, int error_number) {
  return ErrorElement(request.message.step, error_number, ErrorDescription(request.session.context(), error_number));
}

AnswerElement Answer(ReportRequest& request) { return AnswerElement("ANSWER", request.message.step); }

// A list: TotalItem and one ROW per entry.
AnswerElement& AddRow(AnswerElement& list) {
  // Set before the row is added, hence the plus one: with two rows present it becomes 3, replacing
  // the 2.
  list.Set("TotalItem", static_cast<int>(list.children().size()) + 1);
  return list.AddChild();
}

// Keeps the rows in message order, repeats included. A ParamID that is not a number becomes 0
// through atoi.
ReportParams ParamsOf(const IncomingMessage& message) {
  ReportParams params;
  for (const auto& row : message.rows) {
    params.emplace_back(std::atoi(AttributeOf(row, "ParamID").c_str()), AttributeOf(row, "Value"));
  }
  return params;
}

// Sets TotalItem at once, so that a list which gets no rows still says 0; AddRow then raises it
// row by row.
AnswerElement List(ReportRequest& request) {
  AnswerElement list = Answer(request);
  list.Set("TotalItem", 0);
  return list;
}

AnswerElement ClassList(ReportRequest& request) {
  AnswerElement list = List(request);
  for (const ReportClass& report_class : request.desk.classes()) {
    AddRow(list).Set("ReportClassID", report_class.id).Set("ReportClassName", report_class.name);
  }
  return list;
}

AnswerElement ReportList(ReportRequest& request) {
  AnswerElement list = List(request);
  for (const ReportDefinition& report : request.desk.reports()) {
    AddRow(list)
        .Set("ReportID", report.id)
        .Set("ReportClassID", report.class_id)
        .Set("ReportName", report.name)
        .Set("Parameters", report.parameters);
  }
  return list;
}

AnswerElement SettingsList(ReportRequest& request) {
  AnswerElement list = List(request);
  for (const ReportSetting& setting : request.desk.settings()) {
    // IsCombo carries the setting's kind as a number rather than a yes or no: the desk's settings
    // use 0, 1 and 3.
    AddRow(list)
        .Set("ParamID", setting.id)
        .Set("ParamName", setting.name)
        .Set("ParamDesc", setting.description)
        .Set("IsCombo", setting.kind)
        .Set("ValuesList", setting.values)
        .Set("DefaultValue", setting.default_value);
  }
  return list;
}

// ReportID 0 and Status 0 each take every order.
AnswerElement OrdersList(ReportRequest& request) {
  const int report_id = request.message.GetInt("ReportID");
  const int status = request.message.GetInt("Status");
  AnswerElement list = List(request);
  for (const auto& [number, order] : request.desk.orders()) {
    // Both filters must pass: ReportID 101 with Status 0 lists the orders of report 101 in
    // whatever state.
    if ((report_id && order.report_id != report_id) || (status && order.status != status)) continue;
    AddRow(list)
        .Set("ReportNo", order.report_no)
        .Set("ReportID", order.report_id)
        .Set("Status", order.status)
        .Set("CreatedBy", order.created_by)
        .Set("CreatedDateTime", order.created)
        .Set("RequestDateTime", order.requested)
        .Set("ParamValues", order.param_values)
        .Set("ReportPDFFileName", order.file_name)
        .Set("PrintReportID", order.print_id);
  }
  return list;
}

AnswerElement ListUpdate(ReportRequest& request) {
  ReportDefinition* report = request.desk.FindReport(request.message.GetInt("ReportID"));
  if (!report) return Error(request, REPORT_ERR_UNKNOWN_REPORT);
  // Asked only once the report is known to exist, and before the name is touched, so that Result 0
  // leaves the report as it was.
  if (request.desk.TakeResultZero(request.message.step)) {
    return Answer(request).Set("ReportID", report->id).Set("Result", 0);
  }
  report->name = request.message.Get("ReportName");
  return Answer(request).Set("ReportID", report->id).Set("Result", 1);
}

// The report's prints made before the day of ArchiveDate ("YYYY-MM-DD") leave the list.
AnswerElement ArchiveRequest(ReportRequest& request) {
  const ReportDefinition* report = request.desk.FindReport(request.message.GetInt("ReportID"));
  if (!report) return Error(request, REPORT_ERR_UNKNOWN_REPORT);
  // The count of removed prints is not passed on: the answer is the same whether some or none were
  // old enough.
  request.desk.Archive(report->id, request.message.Get("ArchiveDate"));
  return Answer(request)
      .Set("ReportID", report->id)
      .Set("ArchiveDate", request.message.Get("ArchiveDate"))
      .Set("Result", 1);
}

// Answers with the order's number at once, as pending. The PDF comes later: ReportDesk::Step
// completes the order and pushes it, and the client then downloads by that number.
AnswerElement PdfRequest(ReportRequest& request) {
  const ReportDefinition* report = request.desk.FindReport(request.message.GetInt("ReportID"));
  if (!report) return Error(request, REPORT_ERR_UNKNOWN_REPORT);
  const std::string created_by = request.message.Get("CreatedBy");
  const std::string number = request.desk.AddOrder(report->id, created_by, ParamsOf(request.message));
  return Answer(request).Set("ReportNo", number).Set("CreatedBy", created_by).Set("Status", REPORT_PENDING);
}

// The name the download's packets carry, as the fault switch spells it.
std::string DownloadName(ReportFault fault, const std::string& name) {
  // R0001.pdf becomes reports\R0001.pdf here and ..\R0001.pdf below; the stored order keeps its
  // plain name.
  if (fault == ReportFault::kFolderInName) return "reports\\" + name;
  if (fault == ReportFault::kParentInName) return "..\\" + name;
  return name;
}

AnswerElement Download(ReportRequest& request) {
  const ReportFault fault = request.session.context().options().report_fault;
  const auto found = request.desk.orders().find(request.message.Get("ReportNo"));
  if (found == request.desk.orders().end()) return Error(request, REPORT_ERR_UNKNOWN_ORDER);
  const ReportOrder& order = found->second;
  // A pending or failed print has no file to send.
  if (order.status != REPORT_DONE) return Error(request, REPORT_ERR_NOT_READY);
  // The switch gives a finished print the same error as one that is not ready.
  if (fault == ReportFault::kDownloadError) return Error(request, REPORT_ERR_NOT_READY);
  std::vector<std::string> packets = FileTransferPackets(DownloadName(fault, order.file_name), request.desk.Pdf(order),
                                                         kPdfChunkSize, kPdfSinglePacketLimit);
  // The packet is dropped, not sent later, while the answer still says Result 1. A transfer of a
  // single packet then sends nothing.
  if (fault == ReportFault::kHoldLastPacket) packets.pop_back();
  // The packets leave before this builder returns, so they precede the answer and go out even when
  // Reply holds it.
  for (const std::string& packet : packets) request.session.output().SendStream(kFileTransferOption, packet);
  LOG(INFO) << request.session.peer() << " " << order.file_name << " sent in " << packets.size() << " packets";
  return Answer(request).Set("ReportNo", order.report_no).Set("Result", 1);
}

void TaskRow(AnswerElement& list, const ReportTask& task) {
  AddRow(list).Set("TaskID", task.id).Set("TaskName", task.name).Set("TaskDateTime", task.date_time);
}

// TaskID 0 lists every task.
AnswerElement TaskList(ReportRequest& request) {
  const int id = request.message.GetInt("TaskID");
  AnswerElement list = List(request);
  for (const auto& [task_id, task] : request.desk.tasks()) {
    if (!id || id == task_id) TaskRow(list, task);
  }
  return list;
}

AnswerElement TaskInsert(ReportRequest& request) {
  const IncomingMessage& message = request.message;
  const int id =
      request.desk.AddTask(message.Get("TaskName"), message.GetInt("TaskDateTime"), message.Get("CreatedBy"));
  // Pushed before the answer is returned, so a session that registered for task pushes sees the
  // push ahead of the reply to its own insert.
  request.desk.Push("REPORT_TASK_PUSH", request.desk.TaskPush(request.desk.tasks()[id]));
  return Answer(request).Set("TaskID", id).Set("Result", 1);
}

AnswerElement TaskUpdate(ReportRequest& request) {
  const IncomingMessage& message = request.message;
  const auto found = request.desk.tasks().find(message.GetInt("TaskID"));
  if (found == request.desk.tasks().end()) return Error(request, REPORT_ERR_UNKNOWN_TASK);
  ReportTask& task = found->second;
  // Leaves before any field changes and without a push, so Result 0 leaves no trace in the task.
  if (request.desk.TakeResultZero(message.step)) {
    return Answer(request).Set("TaskID", task.id).Set("UpdateFlag", 0).Set("Result", 0);
  }
  const int flags = message.GetInt("UpdateFlag");
  // UpdateFlag is a set of bits: 1 takes the name, 2 the time, 3 both. With 0 nothing changes, yet
  // the push still goes out.
  if (flags & 1) task.name = message.Get("TaskName");
  if (flags & 2) task.date_time = message.GetInt("TaskDateTime");
  request.desk.Push("REPORT_TASK_PUSH", request.desk.TaskPush(task));
  return Answer(request).Set("TaskID", task.id).Set("UpdateFlag", flags);
}

AnswerElement TaskDelete(ReportRequest& request) {
  const auto found = request.desk.tasks().find(request.message.GetInt("TaskID"));
  if (found == request.desk.tasks().end()) return Error(request, REPORT_ERR_UNKNOWN_TASK);
  // A copy, because the erase destroys the stored task while the push and the answer still need
  // its fields.
  const ReportTask task = found->second;
  request.desk.tasks().erase(found);
  // The keys are pairs of task and report, so this removes all of the task's reports. Left behind,
  // they would still show in GenerateList.
  std::erase_if(request.desk.generate_tasks(), [&](const auto& entry) { return entry.first.first == task.id; });
  request.desk.Push("REPORT_TASK_PUSH", request.desk.TaskPush(task));
  return Answer(request).Set("TaskID", task.id).Set("Result", 1);
}

// The task and report a generate-task request names; null after answering an error.
GenerateTask* GenerateTarget(ReportRequest& request, bool create, AnswerElement* error) {
  ReportDesk& desk = request.desk;
  const int task_id = request.message.GetInt("TaskID");
  const int report_id = request.message.GetInt("ReportID");
  // Uses count, since looking the ID up with [] would add an empty task.
  if (!desk.tasks().count(task_id)) {
    *error = Error(request, REPORT_ERR_UNKNOWN_TASK);
    return nullptr;
  }
  if (!desk.FindReport(report_id)) {
    *error = Error(request, REPORT_ERR_UNKNOWN_REPORT);
    return nullptr;
  }
  const auto key = std::make_pair(task_id, report_id);
  // An update or delete needs a pair already on file, and must be refused before the [] below
  // would create it.
  if (!create && !desk.generate_tasks().count(key)) {
    *error = Error(request, REPORT_ERR_UNKNOWN_TASK);
    return nullptr;
  }
  // An insert of a pair already on file gets the existing entry, so it overwrites that entry
  // instead of adding a second.
  GenerateTask& task = desk.generate_tasks()[key];
  task.task_id = task_id;
  task.report_id = report_id;
  return &task;
}

AnswerElement GenerateList(ReportRequest& request) {
  const int id = request.message.GetInt("TaskID");
  AnswerElement list = List(request);
  for (const auto& [key, task] : request.desk.generate_tasks()) {
    if (id && id != key.first) continue;
    // Name and class are looked up for each listing, so a rename through ListUpdate shows here. A
    // report that is not found leaves the names blank and the class 0.
    const ReportDefinition* report = request.desk.FindReport(task.report_id);
    const ReportClass* report_class = report ? request.desk.FindClass(report->class_id) : nullptr;
    AddRow(list)
        .Set("ReportID", task.report_id)
        .Set("ReportName", report ? report->name : "")
        .Set("ReportClassID", report ? report->class_id : 0)
        .Set("ReportClassName", report_class ? report_class->name : "")
        .Set("CreatedBy", task.created_by)
        .Set("RequestDateTime", task.requested)
        .Set("ParamValues", request.desk.ParamValues(task.report_id, task.params));
  }
  return list;
}

// The [] would add an empty task for an unknown ID, so call this only after GenerateTarget has
// found the task.
void PushTaskChange(ReportRequest& request, int task_id) {
  request.desk.Push("REPORT_TASK_PUSH", request.desk.TaskPush(request.desk.tasks()[task_id]));
}

AnswerElement GenerateInsert(ReportRequest& request) {
  // A placeholder: GenerateTarget replaces it on every path that returns null, and it is not used
  // otherwise.
  AnswerElement error("ERROR", "");
  GenerateTask* task = GenerateTarget(request, true, &error);
  if (!task) return error;
  task->created_by = request.message.Get("CreatedBy");
  task->requested = TimeStampText();
  task->params = ParamsOf(request.message);
  PushTaskChange(request, task->task_id);
  return Answer(request)
      .Set("TaskID", task->task_id)
      .Set("ReportID", task->report_id)
      .Set("CreatedBy", task->created_by)
      .Set("Result", 1);
}

AnswerElement GenerateUpdate(ReportRequest& request) {
  AnswerElement error("ERROR", "");
  GenerateTask* task = GenerateTarget(request, false, &error);
  if (!task) return error;
  // Checked before the parameters are replaced, so that Result 0 changes and pushes nothing.
  if (request.desk.TakeResultZero(request.message.step)) {
    return Answer(request).Set("TaskID", task->task_id).Set("ReportID", task->report_id).Set("Result", 0);
  }
  task->params = ParamsOf(request.message);
  PushTaskChange(request, task->task_id);
  return Answer(request).Set("TaskID", task->task_id).Set("ReportID", task->report_id).Set("Result", 1);
}

AnswerElement GenerateDelete(ReportRequest& request) {
  AnswerElement error("ERROR", "");
  GenerateTask* task = GenerateTarget(request, false, &error);
  if (!task) return error;
  // Copied first, because the erase leaves the task pointer dangling while its IDs are still
  // needed.
  const GenerateTask removed = *task;
  request.desk.generate_tasks().erase({removed.task_id, removed.report_id});
  PushTaskChange(request, removed.task_id);
  return Answer(request).Set("TaskID", removed.task_id).Set("ReportID", removed.report_id).Set("Result", 1);
}

// The name is compared with the message's step letter for letter, so its spelling is part of the
// protocol.
struct RequestEntry {
  const char* name;
  RequestBuilder build;
};

// A new request needs a builder and a row here; a step without a row is answered with
// ERR_UNKNOWN_REQUEST.
constexpr RequestEntry kRequests[] = {
    {"REPORT_CLASS_LIST", &ClassList},
    {"REPORT_LIST", &ReportList},
    {"REPORT_SETTINGS_LIST", &SettingsList},
    {"REPORT_ORDERS_LIST", &OrdersList},
    {"REPORT_LIST_UPDATE", &ListUpdate},
    {"REPORT_ARCHIVE_REQUEST_CREATE", &ArchiveRequest},
    {"REPORT_PDF_REQUEST_CREATE", &PdfRequest},
    {"REQUEST_DWONLOAD_REPORT_PDF", &Download},
    {"REPORT_TASK_LIST", &TaskList},
    {"REPORT_TASK_INSERT", &TaskInsert},
    {"REPORT_TASK_UPDATE", &TaskUpdate},
    {"REPORT_TASK_DELETE", &TaskDelete},
    {"GENERATE_REPORT_TASK_LIST", &GenerateList},
    {"GENERATE_REPORT_TASK_INSERT", &GenerateInsert},
    {"GENERATE_REPORT_TASK_UPDATE", &GenerateUpdate},
    {"GENERATE_REPORT_TASK_DELETE", &GenerateDelete},
};

// The steps a DFReq can register for. The desk pushes under the same texts, so a change must be
// made in both places.
constexpr const char* kPushes[] = {"REPORT_PUSH", "REPORT_TASK_PUSH"};

}  // namespace

ReportSession::ReportSession(BrokerContext& context, SessionOutput& output, const std::string& peer)
    : context_(context), output_(output), peer_(peer) {}

// Without these calls the desk could push to a destroyed session, and a held answer could run on
// one.
ReportSession::~ReportSession() {
  context_.reports().Forget(this);
  context_.held_answers().Forget(this);
}

void ReportSession::OnMessage(const IncomingMessage& message) {
  const bool admitted = context_.IsAdmitted(message.session);
  // Comes before the logon check, because the heartbeat's answer itself reports whether the
  // session is admitted.
  if (message.type == "HeartBeat") {
    Reply("HeartBeatReply", message, HeartBeatAnswer(admitted));
    return;
  }
  if (!admitted) {
    LOG(WARNING) << peer_ << " " << message.step << " without the code of a live logon";
    // Other message types get no refusal, just the log line above.
    if (message.type == "APIReq") {
      Reply(kApiReply, message, ErrorElement(message.step, ERR_LOGON_CODE, ErrorDescription(context_, ERR_LOGON_CODE)));
    }
    return;
  }
  if (message.type == "DFReq") {
    for (const char* push : kPushes) {
      // Action 1 registers and any other value withdraws. No reply is sent either way, and a step
      // that is not in kPushes is ignored.
      if (message.step == push) context_.reports().Register(push, this, message.Get("Action") == "1");
    }
    return;
  }
  for (const RequestEntry& entry : kRequests) {
    // A message of any other type matches no entry, so it falls through to the unknown-request
    // answer below.
    if (message.type != "APIReq" || message.step != entry.name) continue;
    ReportRequest request{message, *this, context_.reports()};
    // The builder runs in full before Reply decides whether to hold, so a held request has already
    // changed the desk and sent its pushes.
    Reply(kApiReply, message, entry.build(request));
    return;
  }
  LOG(WARNING) << peer_ << " unknown report request " << message.type << " " << message.step;
  Reply(kApiReply, message,
        ErrorElement(message.step, ERR_UNKNOWN_REQUEST, ErrorDescription(context_, ERR_UNKNOWN_REQUEST)));
}

// Called by the desk rather than for a request, so it takes neither session nor reference from a
// message. It does not pass through Reply, so the hold-answers switch does not delay it.
void ReportSession::Push(const AnswerElement& push) {
  const std::string xml = ReplyDocument(kPushReply, "", "0", push);
  LogSent(peer_, xml);
  output_.SendStream(kReportReplyOption, xml);
}

// The string_view makes the type test compare text; two char pointers would compare addresses.
// Heartbeat replies have another type and so are never held.
void ReportSession::Reply(const char* type, const IncomingMessage& message, const AnswerElement& answer) {
  // The hold-answers switch holds the answers of the report messages it names too.
  if (std::string_view(type) == kApiReply && context_.faults().held_answer_steps.count(message.step) != 0) {
    // Message and answer are captured by value, since the caller's objects are gone when the
    // answer is released. The captured this is why the destructor calls Forget.
    context_.held_answers().Hold(this, [this, message, answer] { SendReply(kApiReply, message, answer); });
    return;
  }
  SendReply(type, message, answer);
}

// Echoes the session and reference of the request, so that the client can match the answer even
// when it was held and others overtook it.
void ReportSession::SendReply(const char* type, const IncomingMessage& message, const AnswerElement& answer) {
  const std::string xml = ReplyDocument(type, message.session, message.reference, answer);
  LogSent(peer_, xml);
  output_.SendStream(kReportReplyOption, xml);
}

}  // namespace testbroker
