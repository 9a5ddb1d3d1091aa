// The viewer pane in a test frame beside the available reports pane: its requests are
// caught and answered as the API thread does, its pushes delivered by the recording
// broadcasts, and the person's clicks injected.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/c_time.h"
#include "report_desk/report_viewer_pane.h"
#include "report_desk/report_viewer_views.h"
#include "report_pane_fixture.h"
#include "testsupport/ink_for_testing.h"
#include "win32/listview.h"
#include "win32/ui_test_hooks.h"

namespace report_desk_testing {
namespace {

// Adds the viewer pane to the frame the base fixture sets up. Requests pile up in sent_ and stay
// unanswered until a test answers one by its index, which lets a test answer late, out of order or
// not at all. The base goes up first and comes down last because the pane is docked in its frame.
class ReportViewerTest : public ReportPaneTest {
 protected:
  void SetUp() override {
    ReportPaneTest::SetUp();
    OpenViewer();
  }
  void TearDown() override {
    CloseViewer();
    ReportPaneTest::TearDown();
  }

  // Takes the form and the tree from the new pane's mediator. Both belong to that pane, so after
  // CloseViewer they must be fetched again by another call before use.
  void OpenViewer() {
    viewer_ = DockPane<CReportViewerPane>(u"REPORT VIEWER", 32909);
    ASSERT_NE(viewer_, nullptr);
    form_ = viewer_->GetMediator().GetFormView();
    tree_ = viewer_->GetMediator().GetTreeView();
    ASSERT_NE(form_, nullptr);
    ASSERT_NE(tree_, nullptr);
  }
  void CloseViewer() { DestroyPane(viewer_); }
  // Goes through the tree item, so the class and report lists must have been answered before a
  // report can be selected.
  void Select(int reportID) { SelectTreeItem(tree_->GetTreeCtrl(), tree_->ReportItemForTesting(reportID)); }
  CReportList& prints() { return form_->GetListForTesting(); }
  CWnd* Archive() { return form_->GetDlgItem(CReportViewerFormView::kArchiveButton); }
  // Clicks the middle of the real button and then pumps the messages, so whatever the click sends
  // is already in sent_ on return.
  void ClickArchive() {
    CRect rect;
    Archive()->GetClientRect(&rect);
    win32::ClickForTesting(Archive()->GetSafeHwnd(), rect.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  // Answers the archive request at this index with a success. The tests expect false from it,
  // where a failed archive answered through AnswerDownloadWithError gives true.
  bool AnswerArchive(size_t index) {
    return AnswerWith(index,
                      [](CAPITrait& handle) { handle.SetAPIStructPtr(new _report_archive_request_create_rsp_t); });
  }
  // Reads the rows from top to bottom, so comparing the result checks the order of the prints as
  // well as their texts.
  std::vector<CString> PrintColumn(int column) {
    std::vector<CString> texts;
    for (int row = 0; row < prints().GetItemCount(); ++row) texts.push_back(prints().GetItemText(row, column));
    return texts;
  }
  // Gives names to parameters 3, 5 and 6, the ids the reports' parameter lists refer to.
  void LoadSettings() {
    AnswerList<_report_settings_list_rsp_t>(IndexOf<CAPI_report_settings_list>(), 3,
                                            [](report_settings_item_t& item, int i) {
                                              item.ParamID = i == 0 ? 3 : i == 1 ? 5 : 6;
                                              Put(item.ParamName, i == 0 ? "Account" : i == 1 ? "Date" : "Note");
                                            });
  }

  // Borrowed pointers, replaced whenever OpenViewer runs.
  CReportViewerPane* viewer_ = nullptr;
  CReportViewerFormView* form_ = nullptr;
  CReportViewerTreeView* tree_ = nullptr;
};

TEST_F(ReportViewerTest, TheTreeGroupsReportsUnderTheirClassesAndTheLaterOfTwoWithOneId) {
  EXPECT_EQ(Last<CAPI_report_list>(), nullptr) << "reports are asked for only after their classes";
  AnswerList<_report_class_list_rsp_t>(IndexOf<CAPI_report_class_list>(), 3, [](report_class_item_t& item, int i) {
    // The three classes get ids 1, 2 and 1, so "Daily" and "Daily again" compete for id 1.
    item.ReportClassID = i == 2 ? 1 : i + 1;
    Put(item.ReportClassName, i == 0 ? "Daily" : i == 1 ? "Monthly" : "Daily again");
  });
  AnswerList<_report_list_rsp_t>(IndexOf<CAPI_report_list>(), 3, [](report_list_item_t& item, int i) {
    item.ReportID = 10 + i;
    // Reports 10 and 11 go to class 1, while report 12 names class 9, which was not in the class
    // list.
    item.ReportClassID = i == 2 ? 9 : 1;
    Put(item.ReportName, i == 0 ? "Statement" : i == 1 ? "Trades" : "Lost");
    // The doubled and the trailing comma leave empty pieces, which must be skipped: "3,,5,"
    // becomes 3 and 5, not a list with zeros in it.
    Put(item.Parameters, i == 0 ? "3,,5," : "");
  });
  CTreeCtrl& tree = tree_->GetTreeCtrl();
  // A repeated class id still gets a node of its own, but the reports hang under the later one.
  EXPECT_EQ(tree.GetCount(), 5u) << "three classes and two reports";
  HTREEITEM statement = tree_->ReportItemForTesting(10);
  ASSERT_NE(statement, nullptr);
  EXPECT_EQ(tree.GetItemText(tree.GetParentItem(statement)), CString(u"Daily again"));
  EXPECT_EQ(tree_->ReportItemForTesting(12), nullptr) << "a report of an unknown class gets no node";
  // The tree item's data is a pointer to the report's record, which is where the parsed parameter
  // ids are kept.
  const auto* data = reinterpret_cast<const report_desk::ReportListData*>(tree.GetItemData(statement));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->ParamIDs, (std::vector<int>{3, 5}));
  CString category;
  viewer_->GetMediator().GetReportClassName(10, category);
  EXPECT_EQ(category, CString(u"Daily again"));
  // The string still holds "Daily again" from the call before, so this shows that an unknown
  // report empties it rather than leaving the old name.
  viewer_->GetMediator().GetReportClassName(77, category);
  EXPECT_TRUE(category.IsEmpty());

  int image = -1;
  int selected = -1;
  HTREEITEM daily = tree_->ClassItemForTesting(1);
  tree.Expand(daily, TVE_EXPAND);
  win32::PumpUntilIdleForTesting();
  // The normal and the selected image must change together, or a selected class would show the
  // wrong folder state.
  tree.GetItemImage(daily, image, selected);
  EXPECT_EQ(image, CReportTreeView::kOpenClassImage);
  EXPECT_EQ(selected, CReportTreeView::kOpenClassImage);
  tree.Expand(daily, TVE_COLLAPSE);
  win32::PumpUntilIdleForTesting();
  tree.GetItemImage(daily, image, selected);
  EXPECT_EQ(image, CReportTreeView::kClosedClassImage);
  tree.GetItemImage(statement, image, selected);
  EXPECT_EQ(image, CReportTreeView::kReportImage);
}

TEST_F(ReportViewerTest, AnEmptyClassListAsksForNoReports) {
  // The report request is sent from the answer to the class list, so an answer with no classes has
  // to end the chain there.
  AnswerList<_report_class_list_rsp_t>(IndexOf<CAPI_report_class_list>(), 0, [](report_class_item_t&, int) {});
  EXPECT_EQ(Last<CAPI_report_list>(), nullptr);
  EXPECT_EQ(tree_->GetTreeCtrl().GetCount(), 0u);
}

TEST_F(ReportViewerTest, SelectingAReportListsItsPrintsAndAClassShowsTheHint) {
  LoadTree();
  CWnd* hint = form_->GetDlgItem(CReportViewerFormView::kHint);
  // Until a report is selected the hint stands in place of the list.
  EXPECT_TRUE(hint->IsWindowVisible());
  EXPECT_FALSE(prints().IsWindowVisible());
  Select(10);
  EXPECT_FALSE(hint->IsWindowVisible());
  EXPECT_TRUE(prints().IsWindowVisible());
  EXPECT_TRUE(Archive()->IsWindowVisible());
  CString title;
  form_->GetDlgItem(CReportViewerFormView::kTitle)->GetWindowText(title);
  EXPECT_EQ(title, CString(u"Statement"));
  auto orders = Last<CAPI_report_orders_list>();
  ASSERT_NE(orders, nullptr);
  EXPECT_EQ(orders->m_data.ReportID, 10);
  EXPECT_EQ(orders->m_data.Status, 0);
  // The states cover both known texts and one unknown: 2 reads VIEW, 1 reads PROCESSING, and 9
  // still gets a row but an empty state.
  AnswerPrints({{"R1", 2}, {"R2", 1}, {"R3", 9}});
  EXPECT_EQ(PrintColumn(CReportViewerFormView::kReportNoColumn), (std::vector<CString>{u"R1", u"R2", u"R3"}));
  EXPECT_EQ(PrintColumn(CReportViewerFormView::kStateColumn), (std::vector<CString>{u"VIEW", u"PROCESSING", u""}));
  EXPECT_EQ(prints().GetItemData(1), 2u);
  EXPECT_EQ(form_->ValuesOfForTesting(u"R1"), CString(u"All,2024-01-31"));

  // A late answer for the report shown before lists nothing.
  const size_t first = IndexOf<CAPI_report_orders_list>();
  // The index of report 10's request was taken before this line, while it was still the latest.
  // Selecting report 11 clears the rows at once, without waiting for an answer.
  Select(11);
  EXPECT_EQ(prints().GetItemCount(), 0);
  AnswerList<_report_orders_list_rsp_t>(first, 1, [](report_orders_item_t& item, int) {
    Put(item.ReportNo, "R1");
    // The answer names report 10 while 11 is shown, so its row must not appear under the wrong
    // title.
    item.ReportID = 10;
  });
  EXPECT_EQ(prints().GetItemCount(), 0);

  // The class keeps the rows but shows the hint alone.
  SelectTreeItem(tree_->GetTreeCtrl(), tree_->ClassItemForTesting(1));
  EXPECT_TRUE(hint->IsWindowVisible());
  EXPECT_FALSE(prints().IsWindowVisible());
  // Selecting a class changes only what is visible; the form still counts report 11 as the one
  // shown.
  EXPECT_EQ(form_->GetShownReportForTesting(), 11);
}

TEST_F(ReportViewerTest, PushesAddAProcessingPrintOnTopAndTurnItIntoView) {
  LoadTree();
  Select(10);
  AnswerPrints({{"R1", 2}});
  EXPECT_EQ(Push(10, "R5", 1), 1);
  // A print number not yet in the list goes in at row 0, above the older R1.
  EXPECT_EQ(PrintColumn(CReportViewerFormView::kReportNoColumn), (std::vector<CString>{u"R5", u"R1"}));
  EXPECT_EQ(prints().GetItemText(0, CReportViewerFormView::kStateColumn), CString(u"PROCESSING"));
  EXPECT_EQ(form_->ValuesOfForTesting(u"R5"), CString(u"x,y"));
  // The same print number comes again with state 2, so the existing row is updated in place and
  // keeps its position.
  Push(10, "R5", 2);
  EXPECT_EQ(prints().GetItemCount(), 2) << "one row a print";
  EXPECT_EQ(prints().GetItemText(0, CReportViewerFormView::kStateColumn), CString(u"VIEW"));
  EXPECT_EQ(prints().GetItemData(0), 1u);
  // The file name and print id have to be in the row by now, since a click on VIEW passes them on
  // to the available reports pane.
  EXPECT_EQ(prints().GetItemText(0, CReportViewerFormView::kFileNameColumn), CString(u"R5.pdf"));
  EXPECT_EQ(prints().GetItemText(0, CReportViewerFormView::kPrintIdColumn), CString(u"8"));
  // Report 10 is the one shown, so a push for report 11 must neither add a row nor change one.
  Push(11, "R6", 1);
  EXPECT_EQ(prints().GetItemCount(), 2) << "another report's push is left alone";
}

TEST_F(ReportViewerTest, TwoValuesForThreeParametersSetTwoLabelsAndLeaveTheThird) {
  // The settings supply the parameters' names; the check that parameter 6 has a label rests on
  // them.
  LoadSettings();
  AnswerList<_report_class_list_rsp_t>(IndexOf<CAPI_report_class_list>(), 1, [](report_class_item_t& item, int) {
    item.ReportClassID = 1;
    Put(item.ReportClassName, "Daily");
  });
  AnswerList<_report_list_rsp_t>(IndexOf<CAPI_report_list>(), 1, [](report_list_item_t& item, int) {
    item.ReportID = 10;
    item.ReportClassID = 1;
    Put(item.ReportName, "Statement");
    // Three parameters are declared, but the print answered below carries only two values,
    // "All,2024-01-31".
    Put(item.Parameters, "3,5,6");
  });
  Select(10);
  CReportToolTipDlg& tip = form_->GetToolTipForTesting();
  ASSERT_NE(tip.ValueLabelForTesting(6), nullptr);
  // A marker for the third label: if missing values were written as empty text, "before" would be
  // gone at the end.
  tip.SetParamValue(6, u"before");
  AnswerPrints({{"R1", 1}});
  const size_t before = sent_.size();
  ClickCellOf(prints(), 0, CReportViewerFormView::kStateColumn);
  EXPECT_EQ(sent_.size(), before);
  // RowOf gives -1 when the available reports pane has no row for the print.
  EXPECT_EQ(RowOf(u"R1"), -1) << "PROCESSING hands nothing over";
  CString text;
  tip.ValueLabelForTesting(3)->GetWindowText(text);
  EXPECT_EQ(text, CString(u"All"));
  tip.ValueLabelForTesting(5)->GetWindowText(text);
  EXPECT_EQ(text, CString(u"2024-01-31"));
  tip.ValueLabelForTesting(6)->GetWindowText(text);
  // Values are matched to parameters by position: 3 takes "All", 5 takes the date, and 6, with
  // nothing left for it, keeps its text.
  EXPECT_EQ(text, CString(u"before"));
}

TEST_F(ReportViewerTest, ViewWithTheAvailablePaneClosedAsksTheMainFrameThenHandsThePrintOver) {
  LoadTree();
  Select(10);
  AnswerPrints({{"R1", 2}});
  // With the available pane closed there is nobody to take the print, so the viewer has to ask the
  // main window to show that pane first.
  ClosePane();
  ShowingMainWindow main;
  ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), u"main", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  // Stands in for the main frame's part: being asked opens the pane. It is set before the click,
  // because the handover needs the pane to exist by the time the request returns.
  main.show = [this] { OpenPane(); };
  CCommData::GetInstance()->SetMainWnd(&main);
  ClickCellOf(prints(), 0, CReportViewerFormView::kStateColumn);
  // The shared pointer refers to a local window, so it is cleared before that window is destroyed
  // and before any later assertion can leave the test.
  CCommData::GetInstance()->SetMainWnd(nullptr);
  main.DestroyWindow();
  EXPECT_EQ(main.asked, 1);
  const int row = RowOf(u"R1");
  ASSERT_GE(row, 0);
  // Records are looked up by the text of the first column, so the row is found by print number
  // first and its key is read from there.
  const AvailableReportData* record = pane_->FindRecordForTesting(list().GetItemText(row, 0));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->FileName, CString(u"R1.pdf"));
  EXPECT_EQ(record->PrintID, CString(u"7"));
  // The category, report name and parameter ids come from the tree's data, not from the print, so
  // the handover has to join both sources.
  EXPECT_EQ(record->Category, CString(u"Daily"));
  EXPECT_EQ(record->ReportName, CString(u"Statement"));
  EXPECT_EQ(record->ParamIDs, (std::vector<int>{3, 5}));
  EXPECT_EQ(record->ParamValues, CString(u"All,2024-01-31"));
  EXPECT_EQ(record->CreatedTime, CString(u"20240131093000"));
}

TEST_F(ReportViewerTest, ArchiveSendsTheDayBeforeTheExchangeDayAtTheLatestAndListsWhatIsLeft) {
  // The fields are year, month, day of the week, day, hour and minute: Wednesday 31 January 2024,
  // 09:30.
  base::Time::Exploded when{2024, 1, 3, 31, 9, 30, 0, 0};
  base::VirtualTimeForTesting clock(base::Time::FromLocalExploded(when));
  // The range is set when the view starts: a viewer opened on this day.
  CloseViewer();
  OpenViewer();
  CTime first;
  CTime last;
  form_->GetDateForTesting().GetRange(&first, &last);
  // Folding a date into one number lets a single comparison check year, month and day: 2024 *
  // 10000 + 1 * 100 + 30 = 20240130, the day before the clock's.
  EXPECT_EQ(first.GetYear() * 10000 + first.GetMonth() * 100 + first.GetDay(), 19850514);
  EXPECT_EQ(last.GetYear() * 10000 + last.GetMonth() * 100 + last.GetDay(), 20240130);
  // Today is one day past the end of the range and 13 May 1985 one day before its start; the
  // control refuses both.
  EXPECT_FALSE(form_->GetDateForTesting().SetTime(CTime(2024, 1, 31, 12, 0, 0)));
  EXPECT_FALSE(form_->GetDateForTesting().SetTime(CTime(1985, 5, 13, 12, 0, 0)));
  ASSERT_TRUE(form_->GetDateForTesting().SetTime(CTime(2024, 1, 15, 12, 0, 0)));

  LoadTree();
  Select(10);
  AnswerPrints({{"R1", 2}, {"R2", 2}});
  ClickArchive();
  size_t index = 0;
  auto archive = Last<CAPI_report_archive_request_create>(&index);
  ASSERT_NE(archive, nullptr);
  EXPECT_STREQ(archive->GetData().ArchiveDate, "2024-01-15");
  EXPECT_EQ(archive->GetData().ReportID, 10);
  // The button stays disabled while the answer is awaited, so a second click cannot send the same
  // archive again.
  EXPECT_FALSE(Archive()->IsWindowEnabled());
  EXPECT_FALSE(AnswerArchive(index));
  EXPECT_TRUE(Archive()->IsWindowEnabled());
  // A successful archive empties the list at once, and the rows come back only with the answer to
  // the new list request.
  EXPECT_EQ(prints().GetItemCount(), 0);
  size_t relisted = 0;
  ASSERT_NE(Last<CAPI_report_orders_list>(&relisted), nullptr);
  // An earlier list request from selecting the report is also in sent_, so only an index above the
  // archive's proves that a new one was sent.
  EXPECT_GT(relisted, index) << "the prints are asked for again";
  AnswerPrints({{"R2", 2}});
  EXPECT_EQ(PrintColumn(CReportViewerFormView::kReportNoColumn), std::vector<CString>{u"R2"});

  // A failed archive enables the button and leaves the list.
  ClickArchive();
  // The failure must not touch the rows: R2 is still listed afterwards and no fresh list is
  // needed.
  EXPECT_TRUE(AnswerDownloadWithError(IndexOf<CAPI_report_archive_request_create>(), 8203));
  EXPECT_TRUE(Archive()->IsWindowEnabled());
  EXPECT_EQ(prints().GetItemCount(), 1);
}

TEST_F(ReportViewerTest, AnArchiveAnsweredAfterAnotherReportWasSelectedRefreshesNothing) {
  LoadTree();
  Select(10);
  ClickArchive();
  size_t index = 0;
  ASSERT_NE(Last<CAPI_report_archive_request_create>(&index), nullptr);
  // Report 10's archive is still unanswered here. Its index was saved first, because the second
  // archive below becomes the latest one.
  Select(11);
  AnswerPrints({{"T1", 2}}, 11);
  const size_t before = sent_.size();
  ClickArchive();
  // Exactly one more request shows that the click got through: selecting another report had made
  // the button usable again.
  ASSERT_EQ(sent_.size(), before + 1);
  // The first archive's late answer: no refresh of report 11's list.
  EXPECT_FALSE(AnswerArchive(index));
  // A refresh would have sent another list request, so an unchanged count proves that none was
  // made.
  EXPECT_EQ(sent_.size(), before + 1);
  EXPECT_EQ(PrintColumn(CReportViewerFormView::kReportNoColumn), std::vector<CString>{u"T1"});
  EXPECT_TRUE(Archive()->IsWindowEnabled());
}

TEST_F(ReportViewerTest, TheControlsKeepTheirPlacesForASmallViewAndGrowWithALargeOne) {
  // The list is as wide as the view but at least 476, and 95 less than its height but at least
  // 305. A view of 700x600 gives 700x505, one of 300x400 gives exactly 305 high, and one of
  // 300x300 would give 205 and is held at 305.
  struct Case {
    int cx, cy, list_width, list_height;
  } cases[] = {{300, 300, 476, 305}, {300, 400, 476, 305}, {700, 600, 700, 505}};
  for (const Case& c : cases) {
    // The size message is sent directly, so the layout is worked out for these numbers while the
    // window itself keeps its real size.
    form_->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.cx, c.cy));
    CRect rect;
    prints().GetWindowRect(&rect);
    form_->ScreenToClient(&rect);
    EXPECT_EQ(rect.Width(), c.list_width) << c.cx << "x" << c.cy;
    EXPECT_EQ(rect.Height(), c.list_height) << c.cx << "x" << c.cy;
    EXPECT_EQ(rect.top, 25);
    CRect button;
    Archive()->GetWindowRect(&button);
    form_->ScreenToClient(&button);
    EXPECT_EQ(button.left, 288);
    // The list starts at 25, so the button lies 25 below its lower edge: 25 + 305 + 25 = 355 for
    // the small views and 555 for the large one. Only its top moves.
    EXPECT_EQ(button.top, c.list_height + 50);
    EXPECT_EQ(button.Width(), 100);
  }
}

TEST_F(ReportViewerTest, PicturesInEnglishAndChinese) {
  LoadSettings();
  LoadTree();
  tree_->GetTreeCtrl().Expand(tree_->ClassItemForTesting(1), TVE_EXPAND);
  Select(10);
  AnswerPrints({{"R1", 2}, {"R2", 1}});
  ClosePane();
  frame_->SetWindowPos(nullptr, 0, 0, 1000, 560, SWP_NOZORDER);
  // The frame's new size reaches the docked panes through this layout, so it has to come before
  // the picture is taken.
  frame_->RecalcLayout();
  win32::PumpUntilIdleForTesting();
  WritePicture("viewer_en");
  CConfigData::GetInstance()->SetLangue(2);
  CResMgr::GetInstance()->SwitchLang(2);
  // The pane is told last, once the configuration and the resources already hold the new language,
  // so the texts it reloads are the Chinese ones.
  viewer_->SetLang(2);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(prints().GetColumnHeading(CReportViewerFormView::kReportNoColumn), CString(u"报表编号"));
  CString archive;
  Archive()->GetWindowText(archive);
  EXPECT_EQ(archive, CString(u"归档"));
  const auto image = win32::RenderWindowToImageForTesting(form_->GetSafeHwnd());
  EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 200);
  // The shorter caption of the archive group leaves nothing of "Archive" after it.
  CRect group;
  form_->GetDlgItem(CReportViewerFormView::kArchiveGroup)->GetWindowRect(&group);
  form_->ScreenToClient(&group);
  // Collects the colours of a strip 30 pixels wide and 5 high, beginning 40 pixels into the
  // group's upper edge, past the short Chinese caption. A single colour means bare background;
  // remains of the longer English caption would add others.
  std::set<COLORREF> colours;
  for (int x = group.left + 40; x < group.left + 70; ++x) {
    for (int y = group.top + 1; y < group.top + 6; ++y) colours.insert(image.PixelAt(x, y));
  }
  EXPECT_EQ(colours.size(), 1u);
  WritePicture("viewer_zh_CN");
}

}  // namespace
}  // namespace report_desk_testing
