/*
 * Holds the report server's state in memory: fixed classes and settings, the reports, and the
 * print orders, tasks and push registrations that change as it runs. AddOrder files a print under
 * a new number, and Step later completes the pending ones and pushes each to the registered
 * targets. Pdf makes a file's bytes from the order when asked, so no file is stored. Targets are
 * kept as plain pointers, so each must call Forget before it is destroyed.
 */
#include "testbroker/report_desk.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "testbroker/broker_clock.h"
#include "testbroker/reply_document.h"

namespace testbroker {

namespace {

constexpr char kReportPush[] = "REPORT_PUSH";
constexpr char kTaskPush[] = "REPORT_TASK_PUSH";

// Pads to four digits and grows beyond them: 7 gives R0007, 12345 gives R12345. The buffer has
// room for the longest int.
std::string OrderNumber(int number) {
  char text[16];
  std::snprintf(text, sizeof(text), "R%04d", number);
  return text;
}

// A PDF that says what it is: its report, number and parameters, in a file of `size` bytes.
std::string PdfBytes(const ReportDefinition& report, const ReportOrder& order) {
  std::string pdf =
      "%PDF-1.4\n% " + report.name + "\n% ReportNo " + order.report_no + "\n% Parameters " + order.param_values + "\n";
  const std::string trailer = "%%EOF\n";
  // Filler lines are added until the body and trailer reach pdf_size; the last line may overshoot.
  for (int line = 0; pdf.size() + trailer.size() < report.pdf_size; ++line) {
    pdf += "% " + report.name + " line " + std::to_string(line) + "\n";
  }
  // Cuts the overshoot so that the six-byte trailer ends the file at exactly pdf_size: for 3000
  // the body is 2994 bytes.
  pdf.resize(report.pdf_size - trailer.size(), ' ');
  return pdf + trailer;
}

}  // namespace

ReportDesk::ReportDesk()
    : classes_{{1, "Daily Reports"}, {2, "Monthly Reports"}},
      settings_{{1, "AccountID", "Account", 0, "", "A1"},
                {2, "TradeDate", "Trade date", 0, "", "20240131"},
                {3, "Exchange", "Exchange", 1, "HKF,NHK,EO", "HKF"},
                {4, "Month", "Statement month", 1, "202401,202402,202403", "202401"},
                {5, "CutOff", "Cut-off time", 3, "", ""},
                {6, "Remark", "Remark", 0, "", ""},
                {7, "Confirmed", "Confirmed trades only", 1, "Y/Yes,N/No", "N"}},
      // The position report's parameter 9 has no setting.
      reports_{{101, 1, "Daily Statement", "1,2", 3000},
               {102, 1, "Trade Confirmation", "1,2,3", 1800},
               {201, 2, "Monthly Statement", "1,4", 240000},
               {103, 1, "Position Report", "1,7,5,6,9", 2400}} {
  // The keys are the setting IDs above; ParamValues turns them into the text an order carries.
  const ReportParams daily = {{1, "A1"}, {2, "20240131"}};
  const ReportParams monthly = {{1, "A1"}, {4, "202401"}};
  const ReportParams confirmation = {{1, "A1"}, {2, "20240131"}, {3, "HKF"}};
  const struct {
    int report_id;
    ReportParams params;
    int status;
  } first_orders[] = {{101, daily, REPORT_DONE}, {201, monthly, REPORT_DONE}, {102, confirmation, REPORT_FAILED}};
  for (const auto& first : first_orders) {
    // AddOrder returns the key it filed the order under, so this refers to the stored order and
    // the changes below reach it.
    ReportOrder& order = orders_[AddOrder(first.report_id, "trader01", first.params)];
    order.status = first.status;
    if (order.status == REPORT_DONE) order.file_name = order.report_no + ".pdf";
  }
  AddTask("Month end", 20240131, "trader01");
}

ReportDefinition* ReportDesk::FindReport(int id) {
  for (ReportDefinition& report : reports_) {
    if (report.id == id) return &report;
  }
  return nullptr;
}

const ReportClass* ReportDesk::FindClass(int id) const {
  for (const ReportClass& report_class : classes_) {
    if (report_class.id == id) return &report_class;
  }
  return nullptr;
}

// Lists the values in the report's own parameter order, not the order given. For parameters 1,2,3
// with 3 as HKF and 1 as A1 the text is A1,,HKF: a missing value leaves its place empty, so that
// later ones do not shift. An ID the report lacks is dropped, and the last value of a repeated ID
// wins.
std::string ReportDesk::ParamValues(int report_id, const ReportParams& params) const {
  const auto report = std::find_if(reports_.begin(), reports_.end(),
                                   [report_id](const ReportDefinition& entry) { return entry.id == report_id; });
  std::vector<std::string> values;
  if (report != reports_.end()) {
    std::stringstream ids(report->parameters);
    for (std::string id; std::getline(ids, id, ',');) {
      std::string value;
      for (const auto& [given_id, given] : params) {
        if (std::to_string(given_id) == id) value = given;
      }
      values.push_back(value);
    }
  } else {
    // No report sets the order here, so the values stay in the order given.
    for (const auto& [id, value] : params) values.push_back(value);
  }
  std::string text;
  for (std::size_t n = 0; n < values.size(); ++n) text += (n ? "," : "") + values[n];
  return text;
}

// The parameters are flattened to text here, and both stamps start out equal. Callers get the
// number, which is also the key into orders_.
std::string ReportDesk::AddOrder(int report_id, const std::string& created_by, const ReportParams& params) {
  const int number = next_order_++;
  ReportOrder order;
  order.report_no = OrderNumber(number);
  order.report_id = report_id;
  order.created_by = created_by;
  order.created = order.requested = TimeStampText();
  order.param_values = ParamValues(report_id, params);
  order.print_id = "P" + std::to_string(number);
  orders_[order.report_no] = order;
  return order.report_no;
}

int ReportDesk::AddTask(const std::string& name, int date_time, const std::string& created_by) {
  const int id = next_task_++;
  tasks_[id] = ReportTask{id, name, date_time, created_by};
  return id;
}

// Returns how many orders were removed; a date of any other shape removes none.
int ReportDesk::Archive(int report_id, const std::string& date) {
  // "YYYY-MM-DD" becomes "YYYYMMDD", the start of an order's creation stamp.
  std::string day;
  for (char c : date) {
    if (c >= '0' && c <= '9') day += c;
  }
  // The length is tested before the dashes, so a short date is never indexed past its end. Eight
  // digits alone would not do: 20240131 has them but no dashes.
  if (day.size() != 8 || date.size() != 10 || date[4] != '-' || date[7] != '-') return 0;
  const std::size_t before = orders_.size();
  std::erase_if(orders_, [&](const auto& entry) {
    // Fixed-width digits sort as dates do, so text comparison is enough: 20240130 goes before
    // 20240131, and a print made on the day itself stays.
    return entry.second.report_id == report_id && entry.second.created.substr(0, 8) < day;
  });
  return static_cast<int>(before - orders_.size());
}

std::string ReportDesk::Pdf(const ReportOrder& order) {
  const ReportDefinition* report = FindReport(order.report_id);
  return report ? PdfBytes(*report, order) : std::string();
}

// The targets form a set, so registering twice still brings one push, and withdrawing a target
// that is not there does nothing.
void ReportDesk::Register(const std::string& push, ReportPushTarget* target, bool on) {
  if (on) {
    registrations_[push].insert(target);
  } else {
    registrations_[push].erase(target);
  }
}

// Takes the target out of every push at once, so a leaving target need not know what it registered
// for.
void ReportDesk::Forget(ReportPushTarget* target) {
  for (auto& [push, targets] : registrations_) targets.erase(target);
}

void ReportDesk::Push(const std::string& push, const AnswerElement& element) {
  // A target may leave while it is pushed to: walk a copy.
  const std::set<ReportPushTarget*> targets = registrations_[push];
  for (ReportPushTarget* target : targets) target->Push(element);
}

// An insert, a change and a delete of a task all send these same fields, so the element does not
// say which of them happened.
AnswerElement ReportDesk::TaskPush(const ReportTask& task) const {
  AnswerElement push("ANSWER", kTaskPush);
  push.Set("TimeStamp", TimeStampText())
      .Set("TaskID", task.id)
      .Set("TaskName", task.name)
      .Set("CreatedBy", task.created_by);
  return push;
}

void ReportDesk::Step() {
  for (auto& [number, order] : orders_) {
    // Done and failed orders are passed over, so an order that was completed here is not pushed
    // again by the next step.
    if (order.status != REPORT_PENDING) continue;
    // Status and file name are set before the push, so that the pushed element shows the finished
    // print and a download that follows finds it ready.
    order.status = REPORT_DONE;
    order.file_name = number + ".pdf";
    AnswerElement push("ANSWER", kReportPush);
    push.Set("TimeStamp", TimeStampText())
        .Set("ReportID", order.report_id)
        .Set("ReportNo", order.report_no)
        .Set("CreatedBy", order.created_by)
        .Set("ErrNo", 0)
        .Set("Status", order.status)
        .Set("ParamValues", order.param_values)
        .Set("ReportPDFFileName", order.file_name)
        .Set("PrintReportID", order.print_id);
    Push(kReportPush, push);
  }
}

}  // namespace testbroker
