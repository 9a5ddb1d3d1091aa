// The report server's answers and pushes, from received texts to the records the report
// API hands its callback interface.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "torviapi/error_rsp.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/reply_records.h"
#include "torviapi/report_api.h"
#include "torviapi/report_spi.h"

namespace {

// Takes ownership of each record it is handed and keeps it for the test to read. Each OnRspHandle
// call adds one entry to replies and one to errors, so the two vectors stay equally long and one
// index describes one callback in both.
class RecordingReportSpi : public CTorviReportSpi {
 public:
  void SendXml(const std::string&) override {}
  void OnRspHandle(_ReferenceNoType* rsp, error_rsp* error) override {
    // The null record that comes with an error is stored too, as an empty unique_ptr; skipping it
    // would shift the indexes against errors.
    replies.emplace_back(rsp);
    errors.emplace_back(error);
  }
  void OnPushHandle(unsigned char type, BasePushRespond* push) override {
    // Widened from unsigned char to int, so that the types compare with a plain vector of int and
    // print as numbers.
    push_types.push_back(type);
    pushes.emplace_back(push);
  }
  std::vector<std::unique_ptr<_ReferenceNoType>> replies;
  std::vector<std::unique_ptr<error_rsp>> errors;
  std::vector<int> push_types;
  std::vector<std::unique_ptr<BasePushRespond>> pushes;
};

// The arguments go in without XML escaping: type and reference must hold no quote or ampersand,
// and answer is inserted as markup.
std::string TaskReply(const std::string& type, const std::string& reference, const std::string& answer) {
  return "<TASKREPLY><MESSAGE Type=\"" + type + "\" Reference=\"" + reference + "\">" + answer +
         "</MESSAGE></TASKREPLY>";
}

class ReportRepliesTest : public ::testing::Test {
 protected:
  ReportRepliesTest() : api_(CTorviReportApi::CreateTorviApi()) { api_->RegisterTorviSpi(&spi_); }
  // Release runs in the destructor's body, before the members are destroyed, so the registered
  // spi_ still exists while the API object shuts down.
  ~ReportRepliesTest() override { api_->Release(); }

  // The one reply record delivered, as `Record`.
  template <class Record>
  const Record* Only() {
    // EXPECT instead of ASSERT, because gtest's ASSERT macros return without a value and this
    // method returns a pointer. Callers assert that the result is not null.
    EXPECT_EQ(spi_.replies.size(), 1u);
    if (spi_.replies.size() != 1) return nullptr;
    EXPECT_EQ(spi_.errors[0], nullptr);
    // The cast gives null for another record type, so the type is checked along with the contents.
    // The record stays owned by spi_.replies, and the pointer dies when that vector is cleared.
    auto* record = dynamic_cast<const Record*>(spi_.replies[0].get());
    EXPECT_NE(record, nullptr);
    return record;
  }
  // The tests read spi_ right after this call, so they rely on the callbacks having run before
  // HandleReadXml returns.
  void Receive(const std::string& text) { api_->HandleReadXml(text); }

  RecordingReportSpi spi_;
  CTorviReportApi* api_;
};

TEST_F(ReportRepliesTest, SingleAnswerFillsItsRecord) {
  Receive(TaskReply("APIReqReply", "12", R"(<ANSWER API="REPORT_TASK_DELETE" TaskID="4" Result="1"/>)"));
  const auto* rsp = Only<report_task_delete_rsp>();
  ASSERT_NE(rsp, nullptr);
  EXPECT_EQ(Value(rsp->Reference), 12);
  // A single answer counts as one item, although its text carries no TotalItem.
  EXPECT_EQ(Value(rsp->TotalItem), 1);
  EXPECT_EQ(Value(rsp->TaskID), 4);
  EXPECT_EQ(Value(rsp->Result), 1);
}

TEST_F(ReportRepliesTest, ErrorGivesErrNoWithAnEmptyDescriptionAndNoRecord) {
  // Lists, the archive and the PDF creation answer a refusal as an error too, never as an
  // empty success.
  for (const char* api :
       {"REPORT_TASK_DELETE", "REPORT_LIST", "REPORT_ARCHIVE_REQUEST_CREATE", "REPORT_PDF_REQUEST_CREATE"}) {
    SCOPED_TRACE(api);
    // Both vectors are emptied together, so that index 0 is this round's callback in each.
    spi_.replies.clear();
    spi_.errors.clear();
    Receive(TaskReply("APIReqReply", "12",
                      std::string("<ERROR API=\"") + api + "\" ErrNo=\"51\" ErrDesc=\"no such task\"/>"));
    ASSERT_EQ(spi_.errors.size(), 1u);
    EXPECT_EQ(spi_.replies[0], nullptr);
    ASSERT_NE(spi_.errors[0], nullptr);
    EXPECT_EQ(Value(spi_.errors[0]->Reference), 12);
    EXPECT_EQ(Value(spi_.errors[0]->TotalItem), 1);
    EXPECT_EQ(Value(spi_.errors[0]->ErrNo), 51);
    // The text did carry a description, "no such task"; the record is expected not to pass it on.
    EXPECT_STREQ(spi_.errors[0]->ErrDesc, "");
  }
}

TEST_F(ReportRepliesTest, ListCountIsTotalItemWhateverTheChildren) {
  struct Case {
    const char* total_item;  // the attribute, or null for none
    int children;
    int count;
  };
  // Announced 2 with three children gives 2 records, so the third child is dropped. Announced 3
  // with one child gives 3, the last two blank. No attribute gives 0 and no array, although two
  // children are there.
  for (const Case& c : {Case{"2", 3, 2}, Case{"3", 1, 3}, Case{nullptr, 2, 0}}) {
    SCOPED_TRACE(c.children);
    spi_.replies.clear();
    spi_.errors.clear();
    std::string answer = R"(<ANSWER API="REPORT_LIST")";
    if (c.total_item) answer += std::string(" TotalItem=\"") + c.total_item + "\"";
    answer += ">";
    for (int i = 1; i <= c.children; ++i) {
      // Child i carries ReportID i, class 10 * i and name "R" plus i, so record 0 must read 1, 10
      // and "R1".
      answer += "<ITEM ReportID=\"" + std::to_string(i) + "\" ReportClassID=\"" + std::to_string(10 * i) +
                "\" ReportName=\"R" + std::to_string(i) + "\" Parameters=\"p\"/>";
    }
    answer += "</ANSWER>";
    Receive(TaskReply("APIReqReply", "9", answer));
    const auto* rsp = Only<_report_list_rsp_t>();
    ASSERT_NE(rsp, nullptr);
    EXPECT_EQ(Value(rsp->Reference), 9);
    EXPECT_EQ(Value(rsp->TotalItem), c.count);
    // With no records there is no array to index, so the round ends here.
    if (c.count == 0) {
      EXPECT_EQ(Value(rsp->Items), nullptr);
      continue;
    }
    ASSERT_NE(Value(rsp->Items), nullptr);
    EXPECT_EQ(Value(rsp->Items[0].ReportID), 1);
    EXPECT_EQ(Value(rsp->Items[0].ReportClassID), 10);
    EXPECT_STREQ(rsp->Items[0].ReportName, "R1");
    EXPECT_STREQ(rsp->Items[0].Parameters, "p");
    // Runs only when fewer children came than were announced: for 3 announced and 1 sent it checks
    // records 1 and 2, which must read as zero and empty.
    for (int i = c.children; i < c.count; ++i) {
      EXPECT_EQ(Value(rsp->Items[i].ReportID), 0);
      EXPECT_STREQ(rsp->Items[i].ReportName, "");
    }
  }
}

TEST_F(ReportRepliesTest, AListAnnouncingMoreThanTheLimitIsRefusedWithAnError) {
  // The element has no children at all, so the refusal comes from the announced number alone,
  // before any record could be filled.
  Receive(TaskReply("APIReqReply", "3", R"(<ANSWER API="REPORT_ORDERS_LIST" TotalItem="1000001"/>)"));
  ASSERT_EQ(spi_.errors.size(), 1u);
  EXPECT_EQ(spi_.replies[0], nullptr);
  ASSERT_NE(spi_.errors[0], nullptr);
  EXPECT_EQ(Value(spi_.errors[0]->Reference), 3);
  // The text holds no ErrNo; this number is set on the receiving side.
  EXPECT_EQ(Value(spi_.errors[0]->ErrNo), kReplyErrTooManyItems);
}

TEST_F(ReportRepliesTest, LongTextsAreCutToTheirFieldAndStayTerminated) {
  const std::string sixty(60, 'N');
  Receive(TaskReply("APIReqReply", "1",
                    "<ANSWER API=\"REPORT_CLASS_LIST\" TotalItem=\"1\"><C ReportClassID=\"2\" ReportClassName=\"" +
                        sixty + "\"/></ANSWER>"));
  const auto* rsp = Only<_report_class_list_rsp_t>();
  ASSERT_NE(rsp, nullptr);
  ASSERT_NE(Value(rsp->Items), nullptr);
  // Building a std::string reads up to the terminator, so a name that filled its field without one
  // would come out longer than 50.
  EXPECT_EQ(std::string(rsp->Items[0].ReportClassName), sixty.substr(0, 50));
}

TEST_F(ReportRepliesTest, DownloadProgressFollowsResult) {
  struct Case {
    const char* result;
    int progress;
  };
  // The text has no progress of its own: Result 1 becomes 100, while Result 0 and a missing Result
  // both become -1.
  for (const Case& c : {Case{" Result=\"1\"", 100}, Case{" Result=\"0\"", -1}, Case{"", -1}}) {
    SCOPED_TRACE(c.result);
    spi_.replies.clear();
    spi_.errors.clear();
    Receive(TaskReply("APIReqReply", "7",
                      std::string(R"(<ANSWER API="REQUEST_DWONLOAD_REPORT_PDF" ReportNo="R0001")") + c.result + "/>"));
    const auto* rsp = Only<_download_report_pdf_rsp_t>();
    ASSERT_NE(rsp, nullptr);
    EXPECT_STREQ(rsp->ReportNo, "R0001");
    EXPECT_EQ(Value(rsp->Progress), c.progress);
  }
}

TEST_F(ReportRepliesTest, SingleRepliesOfEveryShape) {
  Receive(
      TaskReply("APIReqReply", "21",
                R"(<ANSWER API="GENERATE_REPORT_TASK_INSERT" TaskID="1" ReportID="2" CreatedBy="U1" Result="1"/>)"));
  Receive(TaskReply("APIReqReply", "22", R"(<ANSWER API="REPORT_TASK_UPDATE" TaskID="5" UpdateFlag="2"/>)"));
  // ArchiveDate and Result are in the text, yet the checks below expect them empty and 0: this
  // record takes over ReportID, not the other two.
  Receive(TaskReply("APIReqReply", "23",
                    R"(<ANSWER API="REPORT_ARCHIVE_REQUEST_CREATE" ArchiveDate="2026" ReportID="8" Result="1"/>)"));
  Receive(TaskReply("APIReqReply", "24",
                    R"(<ANSWER API="REPORT_PDF_REQUEST_CREATE" ReportNo="R9" CreatedBy="U2" Status="3"/>)"));
  // The replies are not cleared between the four texts, so their index is the order of arrival;
  // the assertion guards the four accesses below.
  ASSERT_EQ(spi_.replies.size(), 4u);
  const auto* insert = dynamic_cast<generate_report_task_insert_rsp*>(spi_.replies[0].get());
  ASSERT_NE(insert, nullptr);
  EXPECT_EQ(Value(insert->Reference), 21);
  EXPECT_EQ(Value(insert->ReportID), 2);
  EXPECT_STREQ(insert->CreatedBy, "U1");
  EXPECT_EQ(Value(insert->Result), 1);
  const auto* update = dynamic_cast<report_task_update_rsp*>(spi_.replies[1].get());
  ASSERT_NE(update, nullptr);
  EXPECT_EQ(Value(update->UpdateFlag), 2);
  const auto* archive = dynamic_cast<_report_archive_request_create_rsp_t*>(spi_.replies[2].get());
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(Value(archive->ReportID), 8);
  EXPECT_STREQ(archive->ArchiveDate, "");
  EXPECT_EQ(Value(archive->Result), 0);
  const auto* pdf = dynamic_cast<_report_pdf_request_create_rsp_t*>(spi_.replies[3].get());
  ASSERT_NE(pdf, nullptr);
  EXPECT_STREQ(pdf->ReportNo, "R9");
  EXPECT_STREQ(pdf->CreatedBy, "U2");
  EXPECT_EQ(Value(pdf->Status), 3);
}

TEST_F(ReportRepliesTest, PushesCarryTheirTypeAndFields) {
  Receive(TaskReply(
      "DFReqReply", "0",
      R"(<ANSWER API="REPORT_TASK_PUSH" TimeStamp="2026-12-16 21:00" TaskID="4" TaskName="Night" CreatedBy="U1"/>)"));
  Receive(TaskReply(
      "DFReqReply", "0",
      R"(<ANSWER API="REPORT_PUSH" ReportID="5" ReportNo="R5" ErrNo="0" Status="2" ReportPDFFileName="r5.pdf"/>)"));
  ASSERT_EQ(spi_.pushes.size(), 2u);
  // The type handed to the callback is the same number that each record repeats in BroadcastType:
  // 32 for the task push, 30 for the report push.
  EXPECT_EQ(spi_.push_types, (std::vector<int>{32, 30}));
  const auto* task = dynamic_cast<report_task_push_rsp*>(spi_.pushes[0].get());
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->BroadcastType, 32);
  EXPECT_EQ(Value(task->Count), 1);
  EXPECT_STREQ(task->TimeStamp, "2026-12-16 21:00");
  EXPECT_EQ(Value(task->TaskID), 4);
  EXPECT_STREQ(task->TaskName, "Night");
  const auto* report = dynamic_cast<_report_push_rsp_t*>(spi_.pushes[1].get());
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->BroadcastType, 30);
  EXPECT_EQ(Value(report->Status), 2);
  EXPECT_STREQ(report->ReportPDFFileName, "r5.pdf");
  EXPECT_STREQ(report->CreatedBy, "");
}

TEST_F(ReportRepliesTest, TextsThatFitNowhereDeliverNothing) {
  const std::string answer = R"(<ANSWER API="REPORT_TASK_DELETE" TaskID="4" Result="1"/>)";
  // Each text breaks one condition: a wrong root, a request type instead of a reply, a push name
  // in a reply, a reply name in a push, an element that is neither ANSWER nor ERROR, an error for
  // a push, a message without content, cut-off XML, and no text.
  for (const std::string& text : {
           std::string("<TASK><MESSAGE Type=\"APIReqReply\" Reference=\"1\">") + answer + "</MESSAGE></TASK>",
           TaskReply("APIReq", "1", answer),
           TaskReply("APIReqReply", "1", R"(<ANSWER API="REPORT_PUSH"/>)"),
           TaskReply("DFReqReply", "1", answer),
           TaskReply("APIReqReply", "1", R"(<RESULT API="REPORT_TASK_DELETE" TaskID="4"/>)"),
           TaskReply("DFReqReply", "1", R"(<ERROR API="REPORT_PUSH" ErrNo="3"/>)"),
           std::string("<TASKREPLY><MESSAGE Type=\"APIReqReply\"/></TASKREPLY>"),
           std::string("<TASKREPLY><MESSAGE"),
           std::string(),
       }) {
    SCOPED_TRACE(text);
    Receive(text);
  }
  // Since errors grows only together with replies, an empty replies also proves that no error
  // record was delivered.
  EXPECT_TRUE(spi_.replies.empty());
  EXPECT_TRUE(spi_.pushes.empty());
}

// The null registration replaces the one made by the fixture, so spi_ must stay untouched by a
// reply, an error and a push alike.
TEST_F(ReportRepliesTest, WithoutACallbackInterfaceNothingIsBuilt) {
  // A handler that went on without its interface would call through a null pointer.
  api_->RegisterTorviSpi(nullptr);
  Receive(TaskReply("APIReqReply", "1", R"(<ANSWER API="REPORT_TASK_DELETE" TaskID="4"/>)"));
  Receive(TaskReply("APIReqReply", "1", R"(<ERROR API="REPORT_LIST" ErrNo="4"/>)"));
  Receive(TaskReply("DFReqReply", "1", R"(<ANSWER API="REPORT_PUSH"/>)"));
  EXPECT_TRUE(spi_.replies.empty());
  EXPECT_TRUE(spi_.pushes.empty());
}

}  // namespace
