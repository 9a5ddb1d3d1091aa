// The report panes' small dialogs alone in a test window: the requests they send are caught
// and answered as the API thread does (the reply handler fills the closure, which then runs
// on the UI thread), message boxes are answered and kept, and pictures are written with their
// ink checked.

#ifndef TORVI_REPORT_DESK_TESTS_REPORT_DIALOG_FIXTURE_H_
#define TORVI_REPORT_DESK_TESTS_REPORT_DIALOG_FIXTURE_H_

#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <boost/pointer_cast.hpp>
#include <boost/shared_ptr.hpp>

#include "kit_testing/ui_test_host.h"
#include "mfc/afxwin.h"
#include "mfc/geometry.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/schedule_dialog_links.h"
#include "torviapi/api_trait.h"
#include "win32/modal_responder.h"

struct report_settings_item_t;

namespace report_desk_testing {

// Renders `wnd`, checks there is ink in each of `inked` (window coordinates), writes the PNG
// report_<name> (also to $TORVI_TEST_PICTURES when set).
void WriteReportPicture(CWnd& wnd, const std::string& name, const std::vector<CRect>& inked = {});

struct SettingRow {
  int id;
  const char* name;
  int kind;
  const char* values;
  const char* default_value;
};

// Sets the date-time picker `picker` as a person's choice would.
void SetPickerForTesting(HWND picker, int year, int month, int day, int hour = 0, int minute = 0);

// Runs the reply handler of `handle` as the API thread does, then its closure as the UI thread
// does, and pumps; whether the handler threw.
bool DeliverReply(const boost::shared_ptr<CAPITrait>& handle);

class ReportDialogTest : public kit_testing::UiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The last request of type T, or null.
  template <class T>
  boost::shared_ptr<T> Last() {
    for (size_t i = sent_.size(); i-- > 0;) {
      if (auto found = boost::dynamic_pointer_cast<T>(sent_[i])) return found;
    }
    return nullptr;
  }
  template <class T>
  size_t Count() {
    size_t count = 0;
    for (const auto& handle : sent_) count += boost::dynamic_pointer_cast<T>(handle) ? 1 : 0;
    return count;
  }
  // Gives `handle` its reply (`fill` on a new Reply), delivers it; whether the handler threw.
  template <class Reply>
  bool Answer(const boost::shared_ptr<CAPITrait>& handle, const std::function<void(Reply&)>& fill) {
    auto* reply = new Reply;
    fill(*reply);
    handle->SetAPIStructPtr(reply);
    return Deliver(handle);
  }
  bool AnswerError(const boost::shared_ptr<CAPITrait>& handle, int error);
  bool Deliver(const boost::shared_ptr<CAPITrait>& handle) { return DeliverReply(handle); }
  // Answers the last REPORT_SETTINGS_LIST with `rows`.
  void AnswerSettings(const std::vector<SettingRow>& rows);

  // A person's click in the middle of control `id` of `dialog`.
  void Click(CWnd& dialog, int id);
  // Types `text` into control `id`, replacing what it held.
  void Type(CWnd& dialog, int id, const std::u16string& text);
  // Switches the language of the texts (0 English, 2 simplified Chinese).
  void SwitchLanguage(int language);
  // WriteReportPicture.
  void Picture(CWnd& wnd, const std::string& name, const std::vector<CRect>& inked) {
    WriteReportPicture(wnd, name, inked);
  }
  // The rectangle of control `id` in `dialog`'s window coordinates.
  static CRect PlaceOf(CWnd& dialog, int id);
  static CString TextOf(CWnd& dialog, int id);

  CWnd host_;
  std::vector<boost::shared_ptr<CAPITrait>> sent_;
  // The texts of the message boxes answered, heading and message with "|" between.
  std::vector<std::u16string> boxes_;
  std::unique_ptr<win32::testing::ScopedModalResponder> responder_;
  // Answers a modal window in place of the default OK, when set.
  std::function<win32::ModalReply(const win32::ModalRequest&)> modal_;
};

// The generator's mediator as its small dialogs see it, recording what they ask: a name is
// used when `used` has it or the report is not the `known` one.
class RecordingGeneratorMediator : public CReportGeneratorMediator {
 public:
  BOOL IsReportNameUsed(int reportID, const CString& name) override {
    asked.push_back({reportID, name});
    return used.count(std::u16string(name.GetString())) != 0 || reportID != known;
  }
  void RenameReport(int reportID, const CString& name) override { renamed.push_back({reportID, name}); }
  bool AddReportToTask(int taskID) override {
    added.push_back(taskID);
    return add_answer;
  }

  std::set<std::u16string> used = {u"Statement", u"Trades"};
  int known = 10;
  bool add_answer = true;
  std::vector<std::pair<int, CString>> asked;
  std::vector<std::pair<int, CString>> renamed;
  std::vector<int> added;
};

// The schedule pane as its two small dialogs see it, recording what they ask.
class RecordingScheduleLinks : public CReportScheduleDialogLinks {
 public:
  void UpdateTask(int taskID, const CString& name, int taskDateTime, int flags) override {
    updated.push_back({taskID, name, taskDateTime, flags});
  }
  void LoadTask(int taskID) override { loaded.push_back(taskID); }
  void UpdateReportParamValues(int reportID, const CString& values) override { values_.push_back({reportID, values}); }

  std::vector<std::tuple<int, CString, int, int>> updated;
  std::vector<int> loaded;
  std::vector<std::pair<int, CString>> values_;
};

template <size_t N>
inline void PutText(char (&field)[N], const std::string& text) {
  std::snprintf(field, N, "%s", text.c_str());
}

}  // namespace report_desk_testing

#endif  // TORVI_REPORT_DESK_TESTS_REPORT_DIALOG_FIXTURE_H_
