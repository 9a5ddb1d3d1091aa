// The market-data port's report side against the terminal's own TCP session and
// CTorviReportApi: the lists, the PDF orders with their push, both downloads, the tasks with
// their pushes, the errors, and the download faults as the terminal meets them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "date_time_texts_for_testing.h"
#include "market_data_fixture_for_testing.h"
#include "raw_connection_for_testing.h"
#include "testbroker/report_desk.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/report_records.h"
#include "win32/code_page.h"

namespace testbroker_test {
namespace {

using testsupport::WaitForFeedPush;

using testsupport::PutText;

// Each test calls StartReports first: report_ is null until then, and Download uses it unchecked.
// After that a test sends requests through the API, steps the broker when orders should finish,
// and reads replies and pushes from the client's event log.
class ReportTest : public MarketDataTest {
 protected:
  // Signs on before Open, which hands session_code_ to the client, and makes the download folder
  // before its path goes to the API. The options reach the broker through SignOn, so a test that
  // wants other options has to start over through here.
  void StartReports(testbroker::BrokerOptions options = testbroker::BrokerOptions()) {
    SignOn(options);
    report_ = Open();
    downloads_ = environment_.folder().Native("reports");
    std::filesystem::create_directories(downloads_);
    report_->api()->set_download_report_file_directory(win32::Utf8ToUtf16(downloads_).c_str());
  }

  // Each call is a further connection under the same session code, which lets a test compare a
  // registered connection with an unregistered one. A failed connect is recorded, but the client
  // is still returned.
  std::unique_ptr<ReportClient> Open() {
    auto client = std::make_unique<ReportClient>(market_data_port(), session_code_);
    EXPECT_TRUE(client->WaitForConnect());
    return client;
  }

  // The orders of the report (0: all) in the status (0: all).
  std::shared_ptr<_report_orders_list_rsp_t> Orders(ReportClient& client, int report_id, int status) {
    report_orders_list_field_t field{report_id, status};
    return client.Reply<_report_orders_list_rsp_t>(client.api()->api_request_report_orders_list(&field));
  }

  // Returns the broker's number for the new order, or an empty string when no reply came, so
  // callers assert that it is not empty before using it. The order is still pending on return; the
  // tests finish it with StepPrices. The default values belong to parameters 1 and 2 and read back
  // as "A1,20240201" for report 101.
  std::string PdfRequest(ReportClient& client, int report_id,
                         std::vector<report_param_t> params = {{1, "A1"}, {2, "20240201"}}) {
    _report_pdf_request_create_field_t field{};
    PutText(field.CreatedBy, kTrader);
    field.ReportID = report_id;
    field.TotalItem = static_cast<int>(params.size());
    // Points into the by-value vector, which lives until the reply is in. TotalItem is the number
    // of entries behind the pointer, 0 for an empty vector.
    field.Params = params.data();
    auto reply = client.Reply<_report_pdf_request_create_rsp_t>(client.api()->report_pdf_request_create(&field));
    EXPECT_TRUE(reply);
    if (!reply) return std::string();
    EXPECT_EQ(testbroker::REPORT_PENDING, reply->Status);
    return reply->ReportNo;
  }

  // Always asks through report_, so the file lands in downloads_. A refused download gives a null
  // reply, and the broker's error is left in the out parameter when the caller passes one.
  std::shared_ptr<_download_report_pdf_rsp_t> Download(const std::string& report_no,
                                                       std::shared_ptr<error_rsp>* error = nullptr) {
    _download_report_pdf_field_t field{};
    PutText(field.ReportNo, report_no);
    return report_->Reply<_download_report_pdf_rsp_t>(report_->api()->api_request_download_report_pdf(&field), error);
  }

  // The PDF the broker makes for one of its first orders.
  static std::string ExpectedPdf(const std::string& report_no) {
    testbroker::ReportDesk desk;
    return desk.Pdf(desk.orders()[report_no]);
  }

  // Counts what has arrived so far and does not wait. To show that a push did not come, a caller
  // first completes a request on the same connection, so that anything sent earlier is already in
  // the log.
  std::size_t CountPushes(ReportClient& client, unsigned char type) {
    std::size_t count = 0;
    for (const FeedEvent& event : client.events().Snapshot())
      count += event.kind == FeedEvent::kPush && event.push_type == type;
    return count;
  }

  // The connection most requests go through; null until StartReports, and reset before a test
  // starts another broker.
  std::unique_ptr<ReportClient> report_;
  // UTF-8 path of the folder given to the API, converted to UTF-16 only for that call.
  std::string downloads_;
};

TEST_F(ReportTest, TheListsArriveWithTheirComboParametersAndTheOrdersListFiltersByStatus) {
  StartReports();
  CTorviReportApi& api = *report_->api();
  auto classes = report_->Reply<_report_class_list_rsp_t>(api.api_request_report_class_list());
  ASSERT_TRUE(classes);
  // Row counts are asserted rather than expected, because the indexing after them would read past
  // Items if fewer rows came.
  ASSERT_EQ(2, classes->TotalItem);
  EXPECT_STREQ("Monthly Reports", classes->Items[1].ReportClassName);

  auto reports = report_->Reply<_report_list_rsp_t>(api.api_request_report_list());
  ASSERT_TRUE(reports);
  ASSERT_EQ(4, reports->TotalItem);
  EXPECT_EQ(201, reports->Items[2].ReportID);
  // The position report takes parameter 9, which has no setting.
  EXPECT_STREQ("1,7,5,6,9", reports->Items[3].Parameters);
  EXPECT_EQ(2, reports->Items[2].ReportClassID);
  EXPECT_STREQ("1,4", reports->Items[2].Parameters);

  auto settings = report_->Reply<_report_settings_list_rsp_t>(api.api_request_report_settings_list());
  ASSERT_TRUE(settings);
  ASSERT_EQ(7, settings->TotalItem);
  EXPECT_EQ(0, settings->Items[0].IsCombo);
  EXPECT_STREQ("A1", settings->Items[0].DefaultValue);
  EXPECT_EQ(1, settings->Items[2].IsCombo);
  EXPECT_STREQ("HKF,NHK,EO", settings->Items[2].ValuesList);
  EXPECT_STREQ("202401", settings->Items[3].DefaultValue);
  // A date and time, a free text, and a list of code/display entries with a default code.
  EXPECT_EQ(3, settings->Items[4].IsCombo);
  EXPECT_EQ(0, settings->Items[5].IsCombo);
  EXPECT_STREQ("Remark", settings->Items[5].ParamName);
  EXPECT_EQ(1, settings->Items[6].IsCombo);
  EXPECT_STREQ("Y/Yes,N/No", settings->Items[6].ValuesList);
  EXPECT_STREQ("N", settings->Items[6].DefaultValue);

  // The two filters apply together and 0 leaves one open: {0, REPORT_DONE} gives R0001 and R0002,
  // {201, 0} gives R0002 alone. A report id that does not exist, 999, gives an empty list and no
  // error.
  const struct {
    int report_id;
    int status;
    std::vector<std::string> numbers;
  } kFilters[] = {
      {0, 0, {"R0001", "R0002", "R0003"}},
      {0, testbroker::REPORT_DONE, {"R0001", "R0002"}},
      {0, testbroker::REPORT_FAILED, {"R0003"}},
      {0, testbroker::REPORT_PENDING, {}},
      {201, 0, {"R0002"}},
      {999, 0, {}},
  };
  for (const auto& filter : kFilters) {
    SCOPED_TRACE(std::to_string(filter.report_id) + "/" + std::to_string(filter.status));
    auto orders = Orders(*report_, filter.report_id, filter.status);
    ASSERT_TRUE(orders);
    ASSERT_EQ(static_cast<int>(filter.numbers.size()), orders->TotalItem);
    for (int n = 0; n < orders->TotalItem; ++n) {
      EXPECT_EQ(filter.numbers[n], orders->Items[n].ReportNo);
      // With status 0 the rows have mixed statuses, so there is no single value to compare with.
      if (filter.status) {
        EXPECT_EQ(filter.status, orders->Items[n].Status);
      }
    }
  }
  // The table has no matching row with both filters set; this is that case, and R0001 is the one
  // order that is both for report 101 and done.
  auto done = Orders(*report_, 101, testbroker::REPORT_DONE);
  ASSERT_TRUE(done && done->TotalItem == 1);
  EXPECT_STREQ("A1,20240131", done->Items[0].ParamValues);
  EXPECT_STREQ("R0001.pdf", done->Items[0].ReportPDFFileName);
}

TEST_F(ReportTest, APdfOrderIsDoneAtTheNextStepAndPushedOnlyToTheRegisteredConnection) {
  StartReports();
  // Never registers for pushes, though it shares the session code, so it shows that registration
  // belongs to the connection and not to the session.
  std::unique_ptr<ReportClient> other = Open();
  report_->api()->register_report_push(1);
  const std::string number = PdfRequest(*report_, 101);
  ASSERT_FALSE(number.empty());
  auto pending = Orders(*report_, 0, testbroker::REPORT_PENDING);
  ASSERT_TRUE(pending && pending->TotalItem == 1);
  EXPECT_EQ(number, pending->Items[0].ReportNo);
  EXPECT_STREQ("A1,20240201", pending->Items[0].ParamValues);

  // An order stays pending until a step; this one both finishes it and sends the push, so waiting
  // for the push any earlier would fail.
  server().StepPrices();
  FeedEvent event;
  std::size_t cursor = 0;
  ASSERT_TRUE(WaitForFeedPush(report_->events(), BT_REPORT_PUSH, &event, &cursor));
  // The cast is unchecked and holds because the wait returned an event of type BT_REPORT_PUSH,
  // whose record is this one.
  auto push = std::static_pointer_cast<_report_push_rsp_t>(event.push);
  EXPECT_EQ(number, push->ReportNo);
  EXPECT_EQ(101, push->ReportID);
  EXPECT_EQ(testbroker::REPORT_DONE, push->Status);
  EXPECT_EQ(number + ".pdf", push->ReportPDFFileName);
  EXPECT_STREQ(kTrader, push->CreatedBy);
  // The step pushed before it answered this, so a push for the other connection would be in.
  ASSERT_TRUE(Orders(*other, 0, 0));
  EXPECT_EQ(0u, CountPushes(*other, BT_REPORT_PUSH));

  // 0 ends the registration. The next order is finished by the step all the same, so the count has
  // to stay at the one push from the first order.
  report_->api()->register_report_push(0);
  PdfRequest(*report_, 102);
  server().StepPrices();
  // A round trip on this connection, so that an unwanted second push would be in the log before
  // the count.
  ASSERT_TRUE(Orders(*report_, 0, 0));
  EXPECT_EQ(1u, CountPushes(*report_, BT_REPORT_PUSH));
  auto done = Orders(*report_, 102, testbroker::REPORT_DONE);
  ASSERT_TRUE(done);
  EXPECT_EQ(1, done->TotalItem) << "done, though no longer pushed";
}

// The values as the terminal reads them: comma-joined in the order of the report's parameter
// ids (REPORT_LIST's Parameters), whatever order the request gave them in.
TEST_F(ReportTest, APrintsParameterValuesFollowTheReportsParameterOrder) {
  StartReports();
  report_->api()->register_report_push(1);
  // Report 102 takes parameters 1, 2 and 3, so leaving out 2 keeps its place empty: "A3,,HKF".
  // Report 201 takes 1 and 4, so the value sent for 2 is dropped: "A1,202402". Report 101 takes
  // two, and with none sent only the comma between the empty places is left.
  const struct {
    int report_id;
    std::vector<report_param_t> params;
    const char* values;
  } kCases[] = {
      {102, {{1, "A1"}, {2, "20240201"}, {3, "NHK"}}, "A1,20240201,NHK"},
      {102, {{3, "EO"}, {2, "20240202"}, {1, "A2"}}, "A2,20240202,EO"},
      {102, {{3, "HKF"}, {1, "A3"}}, "A3,,HKF"},
      {201, {{4, "202402"}, {2, "20240203"}, {1, "A1"}}, "A1,202402"},
      {101, {}, ","},
  };
  // Kept across the cases, so each wait goes on after the push it found last. Starting again from
  // 0 would find the first case's push every time.
  std::size_t cursor = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.values);
    const std::string number = PdfRequest(*report_, c.report_id, c.params);
    ASSERT_FALSE(number.empty());
    auto pending = Orders(*report_, c.report_id, testbroker::REPORT_PENDING);
    // There is exactly one because each earlier order was finished by the step in its own round,
    // and the list is limited to this report.
    ASSERT_TRUE(pending && pending->TotalItem == 1);
    EXPECT_STREQ(c.values, pending->Items[0].ParamValues);
    server().StepPrices();
    FeedEvent event;
    ASSERT_TRUE(WaitForFeedPush(report_->events(), BT_REPORT_PUSH, &event, &cursor));
    auto push = std::static_pointer_cast<_report_push_rsp_t>(event.push);
    EXPECT_EQ(number, push->ReportNo);
    EXPECT_STREQ(c.values, push->ParamValues);
  }
}

// The prints' creation and request times, the report and task pushes' stamps and a task
// report's request time are the digit form the terminal reads, and show when they happened.
TEST_F(ReportTest, DateTimesAreTheDigitFormOfWhenTheyHappened) {
  // Taken before StartReports because the range is also checked against the three prints the
  // broker starts with; a later start would leave their times outside it.
  const std::string before = ShownNow();
  StartReports();
  CTorviReportApi& api = *report_->api();
  api.register_report_push(1);
  api.register_report_task_push(1);
  const std::string number = PdfRequest(*report_, 101);
  ASSERT_FALSE(number.empty());
  server().StepPrices();
  std::size_t cursor = 0;
  FeedEvent event;
  ASSERT_TRUE(WaitForFeedPush(report_->events(), BT_REPORT_PUSH, &event, &cursor));
  const std::string report_stamp = std::static_pointer_cast<_report_push_rsp_t>(event.push)->TimeStamp;
  report_task_insert_field insert{};
  PutText(insert.TaskName, "Daily");
  insert.TaskDateTime = 20240205;
  PutText(insert.CreatedBy, kTrader);
  auto inserted = report_->Reply<report_task_insert_rsp>(api.api_request_report_task_insert(&insert));
  ASSERT_TRUE(inserted);
  // Back to the start of the log, so the task push is found wherever it stands among the events.
  cursor = 0;
  ASSERT_TRUE(WaitForFeedPush(report_->events(), BT_REPORT_TASK_PUSH, &event, &cursor));
  const std::string task_stamp = std::static_pointer_cast<report_task_push_rsp>(event.push)->TimeStamp;
  report_param_t params[1] = {{1, "A1"}};
  generate_report_task_insert_field generate{};
  // Attaches the report to the task just inserted, so the list for that task holds this one row
  // and nothing the broker started with.
  generate.TaskID = inserted->TaskID;
  PutText(generate.CreatedBy, kTrader);
  generate.ReportID = 101;
  generate.TotalItem = 1;
  generate.Params = params;
  ASSERT_TRUE(report_->Reply<generate_report_task_insert_rsp>(api.api_request_generate_report_task_insert(&generate)));
  generate_report_task_list_field list_field{inserted->TaskID};
  auto generated =
      report_->Reply<generate_report_task_list_rsp>(api.api_request_generate_report_task_list(&list_field));
  auto orders = Orders(*report_, 0, 0);
  // Taken after the last reply, so that every time compared below has already been set. The
  // comparisons come afterwards and cannot widen the range.
  const std::string after = ShownNow();

  EXPECT_TRUE(ShowsBetween(report_stamp, before, after));
  EXPECT_TRUE(ShowsBetween(task_stamp, before, after));
  ASSERT_TRUE(generated && generated->TotalItem == 1);
  EXPECT_TRUE(ShowsBetween(generated->Items[0].RequestDateTime, before, after));
  ASSERT_TRUE(orders);
  ASSERT_EQ(4, orders->TotalItem) << "the three first prints and the new one";
  for (int n = 0; n < orders->TotalItem; ++n) {
    SCOPED_TRACE(orders->Items[n].ReportNo);
    EXPECT_TRUE(ShowsBetween(orders->Items[n].CreatedDateTime, before, after));
    EXPECT_TRUE(ShowsBetween(orders->Items[n].RequestDateTime, before, after));
  }
}

TEST_F(ReportTest, BothPdfsLandByteEqualWithProgress100) {
  StartReports();
  // The two first orders that are done; R0003 failed and has no PDF to download.
  for (const std::string number : {"R0001", "R0002"}) {
    SCOPED_TRACE(number);
    auto reply = Download(number);
    ASSERT_TRUE(reply);
    EXPECT_EQ(100, reply->Progress);
    EXPECT_EQ(number, reply->ReportNo);
    const std::string pdf = testsupport::ReadTextFile(downloads_ + "/" + number + ".pdf");
    // Compared as a bool, so a mismatch does not print two whole PDFs into the test log.
    EXPECT_TRUE(pdf == ExpectedPdf(number));
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the file begins with the PDF marker.
    EXPECT_EQ(0u, pdf.rfind("%PDF-", 0));
  }
  const std::string small = ExpectedPdf("R0001");
  const std::string large = ExpectedPdf("R0002");
  // One PDF stays within 102400 bytes and the other goes beyond it, so the downloads above cover
  // both sizes. If the first orders' PDFs change in size, these two lines show that this coverage
  // is gone.
  EXPECT_LE(small.size(), 102400u);
  EXPECT_GT(large.size(), 102400u);
  EXPECT_NE(std::string::npos, small.find("Daily Statement"));
  EXPECT_NE(std::string::npos, small.find("% Parameters A1,20240131\n"));
  EXPECT_NE(std::string::npos, large.find("Monthly Statement"));
}

// Follows one task through its life: insert, three updates, a report attached and changed, and
// deletion. Each stage uses the task id from the insert and the state the stage before left
// behind, so the order matters.
TEST_F(ReportTest, TaskChangesArePushedAndGenerateTasksKeepTheirParameters) {
  StartReports();
  CTorviReportApi& api = *report_->api();
  api.register_report_task_push(1);
  report_task_insert_field insert{};
  PutText(insert.TaskName, "Weekly");
  insert.TaskDateTime = 20240205;
  PutText(insert.CreatedBy, kTrader);
  auto inserted = report_->Reply<report_task_insert_rsp>(api.api_request_report_task_insert(&insert));
  ASSERT_TRUE(inserted);
  EXPECT_EQ(1, inserted->Result);
  const int task = inserted->TaskID;
  std::size_t cursor = 0;
  FeedEvent event;
  ASSERT_TRUE(WaitForFeedPush(report_->events(), BT_REPORT_TASK_PUSH, &event, &cursor));
  EXPECT_EQ(task, std::static_pointer_cast<report_task_push_rsp>(event.push)->TaskID);

  // The flags say which fields an update sets: 1 the name, 2 the date and time, 3 both. Each row
  // also gives the whole state expected afterwards, so the second row repeats the name set by the
  // first while its date moves from 20240205 to 20240212.
  const struct {
    int flags;
    const char* name;
    int date_time;
  } kUpdates[] = {{1, "Weekly renamed", 20240205}, {2, "Weekly renamed", 20240212}, {3, "Fortnightly", 20240219}};
  for (const auto& update : kUpdates) {
    SCOPED_TRACE(update.flags);
    report_task_update_field field{};
    field.TaskID = task;
    PutText(field.TaskName, update.name);
    field.TaskDateTime = update.date_time;
    field.UpdateFlag = update.flags;
    auto updated = report_->Reply<report_task_update_rsp>(api.api_request_report_task_update(&field));
    ASSERT_TRUE(updated);
    EXPECT_EQ(update.flags, updated->UpdateFlag);
    // The cursor already stands past the insert's push, so each round finds the push of its own
    // update and not an older one.
    ASSERT_TRUE(WaitForFeedPush(report_->events(), BT_REPORT_TASK_PUSH, &event, &cursor));
    auto push = std::static_pointer_cast<report_task_push_rsp>(event.push);
    EXPECT_EQ(task, push->TaskID);
    EXPECT_STREQ(update.name, push->TaskName);
    // Reads the task back as well, since the reply and the push could be right without the change
    // having been kept.
    report_task_list_field list_field{task};
    auto listed = report_->Reply<report_task_list_rsp>(api.api_request_report_task_list(&list_field));
    ASSERT_TRUE(listed && listed->TotalItem == 1);
    EXPECT_STREQ(update.name, listed->Items[0].TaskName);
    EXPECT_EQ(update.date_time, listed->Items[0].TaskDateTime);
  }

  // Parameters 1 and 4 are the ones report 201 takes, so both values show up in the list, joined
  // as "A2,202402".
  report_param_t params[2] = {{1, "A2"}, {4, "202402"}};
  generate_report_task_insert_field generate{};
  generate.TaskID = task;
  PutText(generate.CreatedBy, kTrader);
  generate.ReportID = 201;
  generate.TotalItem = 2;
  generate.Params = params;
  auto generated =
      report_->Reply<generate_report_task_insert_rsp>(api.api_request_generate_report_task_insert(&generate));
  ASSERT_TRUE(generated);
  EXPECT_EQ(1, generated->Result);
  generate_report_task_list_field list_field{task};
  auto listed = report_->Reply<generate_report_task_list_rsp>(api.api_request_generate_report_task_list(&list_field));
  ASSERT_TRUE(listed && listed->TotalItem == 1);
  EXPECT_EQ(201, listed->Items[0].ReportID);
  // The request carried only the report id; the broker fills in the name and the class from its
  // own lists.
  EXPECT_STREQ("Monthly Statement", listed->Items[0].ReportName);
  EXPECT_STREQ("Monthly Reports", listed->Items[0].ReportClassName);
  EXPECT_STREQ("A2,202402", listed->Items[0].ParamValues);

  // The update below points at this same array, so it sends the unchanged "A2" together with the
  // new month. The new text is as long as the old one, so it fits the field.
  std::strcpy(params[1].Value, "202403");
  generate_report_task_update_field change{task, 201, 2, params};
  ASSERT_TRUE(report_->Reply<generate_report_task_update_rsp>(api.api_request_generate_report_task_update(&change)));
  listed = report_->Reply<generate_report_task_list_rsp>(api.api_request_generate_report_task_list(&list_field));
  // Still one row: the update replaced the values of the report in the task and did not add a
  // second entry.
  ASSERT_TRUE(listed && listed->TotalItem == 1);
  EXPECT_STREQ("A2,202403", listed->Items[0].ParamValues);

  report_task_delete_field remove{task};
  ASSERT_TRUE(report_->Reply<report_task_delete_rsp>(api.api_request_report_task_delete(&remove)));
  // Asking for the reports of a deleted task is answered with an empty list, not with an error.
  listed = report_->Reply<generate_report_task_list_rsp>(api.api_request_generate_report_task_list(&list_field));
  ASSERT_TRUE(listed);
  EXPECT_EQ(0, listed->TotalItem) << "a deleted task's reports go with it";
}

TEST_F(ReportTest, TheResultZeroSwitchAnswersTheNextUpdateOfItsStepWithResultZeroAndChangesNothing) {
  StartReports();
  CTorviReportApi& api = *report_->api();
  auto Command = [this](const std::string& line) { return server().RunControlLine(line); };
  // REPORT_LIST only reads, so the switch does not take it and answers with what it expected
  // instead.
  EXPECT_NE(std::string::npos, Command("report-result-zero REPORT_LIST").find("expected"));

  EXPECT_NE(std::string::npos, Command("report-result-zero REPORT_LIST_UPDATE").find("Result 0"));
  _report_list_update_field_t rename{101, {}};
  PutText(rename.ReportName, "Renamed");
  auto renamed = report_->Reply<_request_report_list_update_rsp_t>(api.api_request_report_list_update(&rename));
  ASSERT_TRUE(renamed);
  EXPECT_EQ(0, renamed->Result);
  // Result 0 by itself does not show that the name was kept, so the list is read again.
  auto reports = report_->Reply<_report_list_rsp_t>(api.api_request_report_list());
  ASSERT_TRUE(reports);
  EXPECT_STREQ("Daily Statement", reports->Items[0].ReportName);
  // Only the next one.
  renamed = report_->Reply<_request_report_list_update_rsp_t>(api.api_request_report_list_update(&rename));
  ASSERT_TRUE(renamed);
  EXPECT_EQ(1, renamed->Result);

  // Task id 0 lists all tasks. The broker starts with at least one, so no insert is needed here.
  report_task_list_field all{0};
  auto tasks = report_->Reply<report_task_list_rsp>(api.api_request_report_task_list(&all));
  ASSERT_TRUE(tasks && tasks->TotalItem >= 1);
  const int task = tasks->Items[0].TaskID;
  Command("report-result-zero REPORT_TASK_UPDATE");
  // Flag 2 sets only the date and time, so the empty name is not used. This step's reply shows the
  // zero in UpdateFlag, where the other two updates show it in Result.
  report_task_update_field update{task, {}, 945, 2};
  auto updated = report_->Reply<report_task_update_rsp>(api.api_request_report_task_update(&update));
  ASSERT_TRUE(updated);
  EXPECT_EQ(0, updated->UpdateFlag);
  report_task_list_field one{task};
  tasks = report_->Reply<report_task_list_rsp>(api.api_request_report_task_list(&one));
  ASSERT_TRUE(tasks && tasks->TotalItem == 1);
  EXPECT_NE(945, tasks->Items[0].TaskDateTime);

  report_param_t params[2] = {{1, "A1"}, {2, "20240131"}};
  generate_report_task_insert_field generate{};
  generate.TaskID = task;
  PutText(generate.CreatedBy, kTrader);
  generate.ReportID = 101;
  generate.TotalItem = 2;
  generate.Params = params;
  // The report is attached with "A1" before the switch is set, so the update to "A2" has a row it
  // could change and the list below can show that it did not.
  ASSERT_TRUE(report_->Reply<generate_report_task_insert_rsp>(api.api_request_generate_report_task_insert(&generate)));
  Command("report-result-zero GENERATE_REPORT_TASK_UPDATE");
  std::strcpy(params[0].Value, "A2");
  generate_report_task_update_field change{task, 101, 2, params};
  auto changed = report_->Reply<generate_report_task_update_rsp>(api.api_request_generate_report_task_update(&change));
  ASSERT_TRUE(changed);
  EXPECT_EQ(0, changed->Result);
  generate_report_task_list_field list_field{task};
  auto listed = report_->Reply<generate_report_task_list_rsp>(api.api_request_generate_report_task_list(&list_field));
  ASSERT_TRUE(listed && listed->TotalItem == 1);
  EXPECT_STREQ("A1,20240131", listed->Items[0].ParamValues);
}

TEST_F(ReportTest, HoldAnswersHoldsTheNamedReportMessageUntilItIsTurnedOff) {
  StartReports();
  CTorviReportApi& api = *report_->api();
  EXPECT_NE(std::string::npos, server().RunControlLine("hold-answers REPORT_TASK_UPDATE").find("held"));
  report_task_list_field all{0};
  auto tasks = report_->Reply<report_task_list_rsp>(api.api_request_report_task_list(&all));
  ASSERT_TRUE(tasks && tasks->TotalItem >= 1);
  report_task_update_field update{tasks->Items[0].TaskID, {}, 1015, 2};
  // Sent without waiting for the answer. The returned number is the reference that the reply will
  // carry, used below both to look for an early answer and to wait for the late one.
  const int held = api.api_request_report_task_update(&update);
  // A later request of another step is answered meanwhile; the held one is not.
  ASSERT_TRUE(report_->Reply<report_task_list_rsp>(api.api_request_report_task_list(&all)));
  for (const testsupport::FeedEvent& event : report_->events().Snapshot()) {
    EXPECT_FALSE(event.kind == testsupport::FeedEvent::kReply && event.reference == held);
  }
  // Turning the hold off releases the answer held so far, so the wait on the old reference
  // succeeds without the request being sent again.
  server().RunControlLine("hold-answers off");
  auto updated = report_->Reply<report_task_update_rsp>(held);
  ASSERT_TRUE(updated);
  EXPECT_EQ(2, updated->UpdateFlag);
}

TEST_F(ReportTest, UnknownIdsGiveTheirErrorNumbersAndListsNoRows) {
  StartReports();
  CTorviReportApi& api = *report_->api();
  std::shared_ptr<error_rsp> error;
  report_task_update_field update{};
  update.TaskID = 999;
  update.UpdateFlag = 1;
  // A refused request gives no reply record; the error comes back through the second argument,
  // which is why each refusal checks both.
  EXPECT_FALSE(report_->Reply<report_task_update_rsp>(api.api_request_report_task_update(&update), &error));
  ASSERT_TRUE(error);
  EXPECT_EQ(testbroker::REPORT_ERR_UNKNOWN_TASK, error->ErrNo);

  EXPECT_FALSE(Download("R9999", &error));
  ASSERT_TRUE(error);
  EXPECT_EQ(testbroker::REPORT_ERR_UNKNOWN_ORDER, error->ErrNo);
  // R0003 exists but failed, so its error is "not ready", while R9999 above is not known at all.
  EXPECT_FALSE(Download("R0003", &error)) << "a failed order has no PDF";
  ASSERT_TRUE(error);
  EXPECT_EQ(testbroker::REPORT_ERR_NOT_READY, error->ErrNo);

  _report_list_update_field_t rename{999, "Renamed"};
  EXPECT_FALSE(report_->Reply<_request_report_list_update_rsp_t>(api.api_request_report_list_update(&rename), &error));
  ASSERT_TRUE(error);
  EXPECT_EQ(testbroker::REPORT_ERR_UNKNOWN_REPORT, error->ErrNo);

  // Task 1 with a report it does not hold: the error names the report as unknown, not the task.
  generate_report_task_delete_field remove{1, 999};
  EXPECT_FALSE(
      report_->Reply<generate_report_task_delete_rsp>(api.api_request_generate_report_task_delete(&remove), &error));
  ASSERT_TRUE(error);
  EXPECT_EQ(testbroker::REPORT_ERR_UNKNOWN_REPORT, error->ErrNo);

  // An unknown id in a list request is not an error. Items is null when there are no rows, so a
  // reader has to go by TotalItem before touching it.
  report_task_list_field list{999};
  auto tasks = report_->Reply<report_task_list_rsp>(api.api_request_report_task_list(&list));
  ASSERT_TRUE(tasks);
  EXPECT_EQ(0, tasks->TotalItem);
  EXPECT_EQ(nullptr, tasks->Items);
}

TEST_F(ReportTest, AnUnknownMessageAndAForeignSessionCodeAreAnsweredWithErrors) {
  StartReports();
  // Each row gets one thing wrong: the first an unknown step under the valid session, the second a
  // valid step under a session code the broker did not give out. The two error numbers therefore
  // tell the causes apart.
  const struct {
    std::string session;
    std::string step;
    const char* error;
  } kCases[] = {
      {session_code_, "REPORT_SHRED", "8001"},
      {"0123456789abcdef0123456789abcdef", "REPORT_LIST", "9901"},
  };
  for (const auto& input : kCases) {
    SCOPED_TRACE(input.step);
    // Writes the document itself, so the session and the step can be any text. Each case has its
    // own connection, so neither depends on what the other left behind.
    RawConnection raw(market_data_port(), false);
    ASSERT_TRUE(raw.Send(RequestDocument("APIReq", input.session, input.step)));
    ReplyView reply;
    ASSERT_TRUE(raw.Receive(&reply));
    EXPECT_EQ("APIReqReply", reply.type);
    EXPECT_EQ("ERROR", reply.answer.tag());
    EXPECT_EQ(input.error, reply.answer.Get("ErrNo"));
  }
}

TEST_F(ReportTest, DownloadFaultsReachTheTerminalAsItReadsThem) {
  const struct {
    testbroker::ReportFault fault;
    const char* number;
    int progress;  // 0: an error instead
  } kCases[] = {
      {testbroker::ReportFault::kDownloadError, "R0001", 0},
      {testbroker::ReportFault::kHoldLastPacket, "R0002", 100},
      {testbroker::ReportFault::kFolderInName, "R0001", 100},
      {testbroker::ReportFault::kParentInName, "R0002", 100},
  };
  for (const auto& input : kCases) {
    SCOPED_TRACE(static_cast<int>(input.fault));
    // The fault is a broker option, so each case needs a new start. The clients of the previous
    // case are dropped first, before StartReports signs on again.
    report_.reset();
    trader_.reset();
    testbroker::BrokerOptions options;
    options.report_fault = input.fault;
    StartReports(options);
    // Cases share file names, so a PDF left by an earlier one would satisfy the check that the
    // file exists, or break the one that it does not. The folder is made again at the same path,
    // which the API already has.
    std::filesystem::remove_all(downloads_);
    std::filesystem::create_directories(downloads_);
    std::shared_ptr<error_rsp> error;
    auto reply = Download(input.number, &error);
    const std::string landed = downloads_ + "/" + input.number + ".pdf";
    if (!input.progress) {
      ASSERT_TRUE(error);
      // The same number as for a print that failed, here for R0001, which is done; it comes from
      // the fault alone.
      EXPECT_EQ(testbroker::REPORT_ERR_NOT_READY, error->ErrNo);
      EXPECT_FALSE(std::filesystem::exists(landed));
      continue;
    }
    ASSERT_TRUE(reply);
    EXPECT_EQ(input.progress, reply->Progress);
    const std::string expected = ExpectedPdf(input.number);
    ASSERT_TRUE(std::filesystem::exists(landed)) << "under its last component, in the folder";
    // This folder is the parent of the download folder, where a file would land if the parent step
    // in the name were followed.
    EXPECT_FALSE(std::filesystem::exists(environment_.folder().Native(std::string(input.number) + ".pdf")));
    // Progress is 100 here too although the end of the file is missing, so progress alone does not
    // prove a whole file; only the size shows it.
    if (input.fault == testbroker::ReportFault::kHoldLastPacket) {
      EXPECT_LT(std::filesystem::file_size(landed), expected.size());
    } else {
      EXPECT_TRUE(testsupport::ReadTextFile(landed) == expected);
    }
  }
}

TEST_F(ReportTest, AnArchiveDropsTheReportsPrintsMadeBeforeItsDay) {
  StartReports();
  // Moves R0001 to the last second of 30 January 2024, so the archive dates below fall on either
  // side of it.
  EXPECT_EQ("report-made: R0001 was made at 20240130235959",
            server().RunControlLine("report-made R0001 20240130235959"));
  // Position 0 means the answer begins with the error text. Neither refused line changes a print:
  // one names an unknown number, the other gives an incomplete time.
  EXPECT_EQ(0u, server().RunControlLine("report-made R0009 20240130235959").find("error: report-made: no print R0009"));
  EXPECT_EQ(0u, server().RunControlLine("report-made R0002 2024").find("error: report-made: expected"));
  // A second print for report 101, made now and so after every archive date below. It is the one
  // left at the end.
  PdfRequest(*report_, 101);
  struct Case {
    const char* date;
    // An empty date and one without its leading zero are answered but drop nothing. 2024-01-30
    // keeps R0001, made during that day, and 2024-01-31 drops it, so the day itself is not
    // included. The cases act on the same prints in turn, so the one that drops comes last.
    int left;
  } cases[] = {{"2024-1-31", 2}, {"", 2}, {"2024-01-30", 2}, {"2024-01-31", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    _report_archive_request_create_field_t field{};
    std::snprintf(field.ArchiveDate, sizeof(field.ArchiveDate), "%s", c.date);
    field.ReportID = 101;
    ASSERT_TRUE(report_->Reply<_report_archive_request_create_rsp_t>(
        report_->api()->api_report_archive_request_create(&field)));
    auto orders = Orders(*report_, 101, 0);
    ASSERT_TRUE(orders);
    EXPECT_EQ(c.left, orders->TotalItem);
  }
  // Four prints less R0001 leaves R0002, R0003 and the new one.
  auto others = Orders(*report_, 0, 0);
  ASSERT_TRUE(others);
  EXPECT_EQ(3, others->TotalItem) << "another report's prints stay";
}

}  // namespace
}  // namespace testbroker_test
