// The report server's books, shared by every report connection of one broker: the report
// catalogue (classes, reports, parameter settings), the generated report orders with their
// PDFs, the scheduled tasks with the reports they generate, and which connections take
// which pushes.
//
// A PDF order is made pending and done at the next market step (Step), which pushes
// REPORT_PUSH to the connections registered for it. The catalogue and the first orders are
// fixed, so every run serves the same. Single-threaded: the broker's thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_REPORT_DESK_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_REPORT_DESK_H_

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace testbroker {

class AnswerElement;

// Order states as the report server numbers them.
enum ReportStatus : int {
  REPORT_PENDING = 1,
  REPORT_DONE = 2,
  REPORT_FAILED = 3,
};

// The report server's error numbers.
enum ReportError : int {
  REPORT_ERR_UNKNOWN_ORDER = 8201,
  REPORT_ERR_NOT_READY = 8202,
  REPORT_ERR_UNKNOWN_REPORT = 8203,
  REPORT_ERR_UNKNOWN_TASK = 8204,
};

struct ReportClass {
  int id = 0;
  std::string name;
};

struct ReportSetting {
  int id = 0;
  std::string name;
  std::string description;
  // IsCombo: 1 a list, whose values are ValuesList separated by "," (each a plain value or
  // code/display), 2 a date, 3 a date and time, 0 free text.
  int kind = 0;
  std::string values;
  std::string default_value;
};

struct ReportDefinition {
  int id = 0;
  int class_id = 0;
  std::string name;
  // The ParamIDs it takes, separated by ",".
  std::string parameters;
  // The size of its PDFs: above the single-packet limit for the large ones.
  std::size_t pdf_size = 0;
};

using ReportParams = std::vector<std::pair<int, std::string>>;

struct ReportOrder {
  std::string report_no;
  int report_id = 0;
  int status = REPORT_PENDING;
  std::string created_by;
  std::string created;
  std::string requested;
  std::string param_values;
  std::string file_name;
  std::string print_id;
};

struct ReportTask {
  int id = 0;
  std::string name;
  int date_time = 0;
  std::string created_by;
};

// A report a task generates, with its parameters.
struct GenerateTask {
  int task_id = 0;
  int report_id = 0;
  std::string created_by;
  std::string requested;
  ReportParams params;
};

// A connection that takes report pushes.
class ReportPushTarget {
 public:
  virtual void Push(const AnswerElement& push) = 0;

 protected:
  ~ReportPushTarget() = default;
};

class ReportDesk {
 public:
  ReportDesk();
  ReportDesk(const ReportDesk&) = delete;
  ReportDesk& operator=(const ReportDesk&) = delete;

  const std::vector<ReportClass>& classes() const { return classes_; }
  const std::vector<ReportSetting>& settings() const { return settings_; }
  // The report-result-zero switch: the next answer of the step is Result 0 and changes nothing.
  void AnswerNextWithResultZero(const std::string& step) { result_zero_steps_.insert(step); }
  bool TakeResultZero(const std::string& step) { return result_zero_steps_.erase(step) != 0; }
  std::vector<ReportDefinition>& reports() { return reports_; }
  std::map<std::string, ReportOrder>& orders() { return orders_; }
  std::map<int, ReportTask>& tasks() { return tasks_; }
  std::map<std::pair<int, int>, GenerateTask>& generate_tasks() { return generate_tasks_; }

  ReportDefinition* FindReport(int id);
  const ReportClass* FindClass(int id) const;
  // The values of the parameters in the order of the report's own, joined by ",": the
  // value given for each of its parameter ids, empty for one not given; values of ids the
  // report does not take are left out. An unknown report's values stand as given.
  std::string ParamValues(int report_id, const ReportParams& params) const;

  // A pending order of the report; its number.
  std::string AddOrder(int report_id, const std::string& created_by, const ReportParams& params);
  int AddTask(const std::string& name, int date_time, const std::string& created_by);
  // Drops the report's orders made before the day of `date` ("YYYY-MM-DD"); a date that
  // does not read drops none. How many went.
  int Archive(int report_id, const std::string& date);
  // The PDF of a done order.
  std::string Pdf(const ReportOrder& order);

  // REPORT_PUSH or REPORT_TASK_PUSH; registering twice is registering once.
  void Register(const std::string& push, ReportPushTarget* target, bool on);
  void Forget(ReportPushTarget* target);
  void Push(const std::string& push, const AnswerElement& element);
  AnswerElement TaskPush(const ReportTask& task) const;

  // The market moved: pending orders are done and pushed.
  void Step();

 private:
  std::vector<ReportClass> classes_;
  std::vector<ReportSetting> settings_;
  std::set<std::string> result_zero_steps_;
  std::vector<ReportDefinition> reports_;
  std::map<std::string, ReportOrder> orders_;
  std::map<int, ReportTask> tasks_;
  std::map<std::pair<int, int>, GenerateTask> generate_tasks_;
  std::map<std::string, std::set<ReportPushTarget*>> registrations_;
  int next_order_ = 1;
  int next_task_ = 1;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_REPORT_DESK_H_
