// The generator's general information box alone in a test window with a recording mediator:
// characters a name cannot hold are taken out as they are typed, names the category has or
// the request cannot hold are refused before anything is sent, and the server's answer
// renames the report or leaves it; its pictures in English and Chinese.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "mfc/controls.h"
#include "report_desk/general_info_dlg.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_generator_views.h"
#include "report_dialog_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/report_records.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace report_desk_testing {
namespace {

// Each test starts with the box showing report 10, Statement, in the category Daily, linked to a
// mediator that records which names it was asked about and which renames it was told of. Tests
// type a name and click CONFIRM, then answer the caught request by its index in sent_.
class GeneralInfoTest : public ReportDialogTest {
 protected:
  // The categories go in before the report, because SetReportInfo selects the report's category
  // from the list that is already there.
  void SetUp() override {
    ReportDialogTest::SetUp();
    dialog_.SetGeneratorLink(&mediator_);
    ASSERT_TRUE(dialog_.CreateIn(&host_));
    dialog_.ShowWindow(SW_SHOW);
    dialog_.SetCategoryList({{1, u"Monthly"}, {2, u"Daily"}});
    dialog_.SetReportInfo(10, u"Statement", u"Daily");
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    // The box goes before the base class takes down what its own SetUp made, the box being a child
    // of the host window.
    dialog_.DestroyWindow();
    ReportDialogTest::TearDown();
  }
  CEdit& Edit() { return *static_cast<CEdit*>(dialog_.GetDlgItem(CGeneralInfoDlg::kNameEdit)); }
  bool ConfirmEnabled() { return dialog_.GetDlgItem(CGeneralInfoDlg::kConfirmButton)->IsWindowEnabled() != FALSE; }
  // The click is made whether or not CONFIRM is enabled, so a test can show that a disabled button
  // sends nothing.
  void Rename(const std::u16string& name) {
    Type(dialog_, CGeneralInfoDlg::kNameEdit, name);
    Click(dialog_, CGeneralInfoDlg::kConfirmButton);
  }
  // The reply names report 10 whichever request it answers. The box therefore has to take the
  // report and the name from what it kept for that request, not from the reply. A result of 1 is
  // success and 0 is failure.
  bool AnswerRename(size_t index, int result) {
    return Answer<_request_report_list_update_rsp_t>(sent_[index], [result](_request_report_list_update_rsp_t& reply) {
      reply.ReportID = 10;
      reply.Result = result;
    });
  }

  // Declared before the box, so it is destroyed after it: the box holds a pointer to it.
  RecordingGeneratorMediator mediator_;
  CGeneralInfoDlg dialog_;
};

TEST_F(GeneralInfoTest, ShowsTheReportWithItsCategorySelected) {
  EXPECT_EQ(TextOf(dialog_, CGeneralInfoDlg::kNameEdit), CString(u"Statement"));
  auto* combo = static_cast<CComboBox*>(dialog_.GetDlgItem(CGeneralInfoDlg::kCategoryCombo));
  CString category;
  combo->GetLBText(combo->GetCurSel(), category);
  EXPECT_EQ(category, CString(u"Daily"));
  EXPECT_FALSE(combo->IsWindowEnabled());
  EXPECT_TRUE(ConfirmEnabled());
  // The limit counts characters, not bytes, so a Chinese name can pass it and still be too long
  // for the request.
  EXPECT_EQ(Edit().GetLimitText(), 50u);
  // A category the list does not have selects nothing.
  dialog_.SetReportInfo(11, u"Trades", u"Weekly");
  EXPECT_EQ(combo->GetCurSel(), -1);
}

// Taking a character out replaces the edit's text, which could move the caret. It has to stay at
// the end, or the next character would land in the wrong place.
TEST_F(GeneralInfoTest, ASlashOrAColonTypedIsTakenOutWithTheCaretKeptAtTheEnd) {
  for (const char16_t* typed : {u"/", u":"}) {
    SCOPED_TRACE(std::string(typed, typed + 1));
    Type(dialog_, CGeneralInfoDlg::kNameEdit, u"Weekly");
    win32::TypeTextForTesting(typed);
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(TextOf(dialog_, CGeneralInfoDlg::kNameEdit), CString(u"Weekly"));
    // Starting from -1 keeps a GetSel that sets nothing from passing the checks.
    int start = -1;
    int end = -1;
    Edit().GetSel(start, end);
    // Equal ends mean a caret with no selection, and 6 is the length of Weekly.
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 6);
    // The next character lands at the end, and is let through.
    win32::TypeTextForTesting(u"s");
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(TextOf(dialog_, CGeneralInfoDlg::kNameEdit), CString(u"Weeklys"));
  }
}

// A refusal shows one box, sends nothing and leaves CONFIRM enabled, so another name can be tried
// at once.
TEST_F(GeneralInfoTest, NamesTheCategoryHasOrTheRequestCannotHoldAreRefusedAndNothingIsSent) {
  struct Case {
    const char* what;
    int report;
    std::u16string name;
    const char16_t* text;
  };
  // 26 characters pass the edit's limit of 50, but at two bytes each they need 52, more than the
  // 50 the request takes.
  const std::u16string chinese(26, u'报');
  const Case cases[] = {
      {"another report's name", 10, u"Trades", u"Report Name Already Define"},
      {"the unchanged name", 10, u"Statement", u"Report Name Already Define"},
      {"a report the tree lacks", 12, u"Fresh", u"Report Name Already Define"},
      {"26 Chinese characters, 52 bytes", 10, chinese, u"The report name is too long."},
  };
  SwitchLanguage(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes_.clear();
    dialog_.SetReportInfo(c.report, u"Statement", u"Daily");
    Rename(c.name);
    ASSERT_EQ(boxes_.size(), 1u);
    // The text is searched for, not compared whole, because the recorded box holds its title as
    // well.
    EXPECT_NE(boxes_[0].find(c.text), std::u16string::npos);
    EXPECT_NE(boxes_[0].find(u"Warring"), std::u16string::npos);
    EXPECT_TRUE(ConfirmEnabled());
  }
  EXPECT_TRUE(sent_.empty());
  // The mediator was asked about the long name too, and was given it uncut.
  EXPECT_EQ(mediator_.asked.back().second, CString(chinese.c_str()));
}

// Fifty single-byte characters are the longest name that fits. CONFIRM is off and one rename is
// pending until the answer comes.
TEST_F(GeneralInfoTest, FiftyCharactersAreSentWholeAndTheAnswerRenamesTheReport) {
  const std::u16string name(50, u'N');
  Rename(name);
  ASSERT_EQ(sent_.size(), 1u);
  auto request = Last<CAPI_request_report_list_update>();
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetData().ReportID, 10);
  // The string is read up to its terminator, so this also shows that the field has room for one
  // after 50 characters.
  EXPECT_EQ(std::string(request->GetData().ReportName), std::string(50, 'N'));
  EXPECT_FALSE(ConfirmEnabled());
  EXPECT_EQ(dialog_.PendingForTesting(), 1u);

  EXPECT_FALSE(AnswerRename(0, 1));
  ASSERT_EQ(mediator_.renamed.size(), 1u);
  EXPECT_EQ(mediator_.renamed[0], std::make_pair(10, CString(name.c_str())));
  EXPECT_TRUE(ConfirmEnabled());
  EXPECT_EQ(dialog_.PendingForTesting(), 0u);
}

// A failed rename, by result or by error, drops its pending entry and renames nothing. Selecting a
// report is what turns CONFIRM on again.
TEST_F(GeneralInfoTest, AFailureLeavesTheNamesAndConfirmStaysOffUntilAReportIsSelected) {
  Rename(u"Weekly");
  EXPECT_FALSE(AnswerRename(0, 0));
  Rename(u"Weekly");
  // The second rename sent nothing, so back() is still the first request, which now gets an error
  // after its failed result.
  EXPECT_TRUE(AnswerError(sent_.back(), 8203));
  EXPECT_EQ(sent_.size(), 1u) << "CONFIRM stayed off: the second rename sent nothing";
  EXPECT_TRUE(mediator_.renamed.empty());
  EXPECT_FALSE(ConfirmEnabled());
  dialog_.SetReportInfo(10, u"Statement", u"Daily");
  EXPECT_TRUE(ConfirmEnabled());
  Rename(u"Weekly");
  EXPECT_TRUE(AnswerError(sent_.back(), 8203));
  EXPECT_TRUE(mediator_.renamed.empty());
  EXPECT_EQ(dialog_.PendingForTesting(), 0u);
}

// Renames of different reports can be pending together and be answered in any order. Each answer
// is matched to its own request by sequence.
TEST_F(GeneralInfoTest, AReplyForAnOlderRenameAfterANewerOneRenamesWhatEachAsked) {
  Rename(u"Weekly");
  dialog_.SetReportInfo(11, u"Trades", u"Daily");
  // The mediator has to know report 11, or the name would be refused before a request is made.
  mediator_.known = 11;
  Rename(u"Quarterly");
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_FALSE(AnswerRename(1, 1));
  EXPECT_TRUE(ConfirmEnabled());
  EXPECT_FALSE(AnswerRename(0, 1));
  // The order is that of the replies: the newer request was answered first.
  const std::vector<std::pair<int, CString>> renamed = {{11, u"Quarterly"}, {10, u"Weekly"}};
  EXPECT_EQ(mediator_.renamed, renamed);
  // The older report is no longer shown: CONFIRM is left as it is.
  EXPECT_TRUE(ConfirmEnabled());
  // A reply whose sequence is no longer pending does nothing.
  dialog_.OnRenameDone(1, true);
  EXPECT_EQ(mediator_.renamed.size(), 2u);
}

TEST_F(GeneralInfoTest, PicturesInEnglishAndChinese) {
  host_.MoveWindow(0, 0, 360, 90);
  dialog_.MoveWindow(0, 0, 350, 80);
  // The rectangles are taken after the windows are moved, and serve both pictures because nothing
  // moves in between.
  const std::vector<CRect> inked = {
      PlaceOf(dialog_, CGeneralInfoDlg::kNameLabel), PlaceOf(dialog_, CGeneralInfoDlg::kCategoryLabel),
      PlaceOf(dialog_, CGeneralInfoDlg::kConfirmButton), PlaceOf(dialog_, CGeneralInfoDlg::kNameEdit)};
  Picture(dialog_, "general_info_en", inked);
  // The texts are switched before the box is told, so it loads the Chinese ones.
  SwitchLanguage(2);
  dialog_.SendMessage(4425, 2, 0);
  EXPECT_EQ(TextOf(dialog_, CGeneralInfoDlg::kConfirmButton), CString(u"确认"));
  EXPECT_EQ(TextOf(dialog_, CGeneralInfoDlg::kNameLabel), CString(u"报表名称 :"));
  Picture(dialog_, "general_info_zh_CN", inked);
}

}  // namespace
}  // namespace report_desk_testing
