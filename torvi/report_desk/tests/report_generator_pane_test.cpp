// The generator pane in a test frame beside the available reports pane: its requests are
// caught and answered as the API thread does, its pushes delivered by the recording
// broadcasts, and the person's clicks injected.
#include "report_generator_fixture.h"

#include <gtest/gtest.h>

#include "mfc/common_controls.h"

namespace report_desk_testing {
namespace {

// Follows the generator pane from loading to handing a finished print over. Classes are answered
// before reports, selecting a report asks for its prints, and GENERATE sends the values of the
// shown parameters. The reply adds a row for the new print, a push from the server finishes it,
// and a click on VIEW passes it to the available reports pane. Tests answer only the steps they
// need, in that order, and then read the controls and sent_. These settings hold one parameter of
// each kind, of which report 10 uses 3 and 5.
const std::vector<Setting> kSettings = {
    {3, "Account", 1, "A/All,B/Bonds", "B"},
    {5, "Date", 2, "", ""},
    {7, "Note", 0, "", "hello"},
    {8, "At", 3, "", ""},
};

TEST_F(ReportGeneratorTest, TreeListsClassesThenTheirReports) {
  EXPECT_NE(Last<CAPI_report_settings_list>(), nullptr);
  EXPECT_EQ(Last<CAPI_report_list>(), nullptr) << "reports are asked for only after their classes";
  LoadTree();
  CTreeCtrl& tree = tree_->GetTreeCtrl();
  ASSERT_NE(tree_->ClassItemForTesting(1), nullptr);
  EXPECT_EQ(tree.GetItemText(tree_->ClassItemForTesting(2)), CString(u"Monthly"));
  HTREEITEM statement = tree_->ReportItemForTesting(10);
  ASSERT_NE(statement, nullptr);
  EXPECT_EQ(tree.GetParentItem(statement), tree_->ClassItemForTesting(1));
  EXPECT_EQ(tree_->ReportItemForTesting(12), nullptr) << "a report of an unknown class gets no node";

  // The class node's folder opens and closes with it.
  int image = -1;
  int selected = -1;
  tree.Expand(tree_->ClassItemForTesting(1), TVE_EXPAND);
  win32::PumpUntilIdleForTesting();
  tree.GetItemImage(tree_->ClassItemForTesting(1), image, selected);
  EXPECT_EQ(image, CReportGeneratorTreeView::kOpenClassImage);
  tree.Expand(tree_->ClassItemForTesting(1), TVE_COLLAPSE);
  win32::PumpUntilIdleForTesting();
  tree.GetItemImage(tree_->ClassItemForTesting(1), image, selected);
  EXPECT_EQ(image, CReportGeneratorTreeView::kClosedClassImage);

  // Names in use: the report's own, another under its class; not one of another class.
  EXPECT_TRUE(tree_->IsReportNameUsed(99, u"x"));
  EXPECT_TRUE(tree_->IsReportNameUsed(10, u"Statement"));
  EXPECT_TRUE(tree_->IsReportNameUsed(10, u"Trades"));
  // Monthly is the text of class node 2, so it is not among the reports under the class of report
  // 10.
  EXPECT_FALSE(tree_->IsReportNameUsed(10, u"Monthly"));
  // No node has the ID 99, so this must pass without effect; the rename of 11 after it must still
  // work.
  tree_->RenameReport(99, u"x");
  tree_->RenameReport(11, u"Deals");
  EXPECT_EQ(tree.GetItemText(tree_->ReportItemForTesting(11)), CString(u"Deals"));
}

TEST_F(ReportGeneratorTest, AClassListErrorLeavesTheTreeEmpty) {
  // The reports are asked for once the classes have arrived, so an error here ends the loading
  // with no second request.
  EXPECT_TRUE(AnswerDownloadWithError(IndexOf<CAPI_report_class_list>(), 5));
  EXPECT_EQ(Last<CAPI_report_list>(), nullptr);
  EXPECT_EQ(tree_->GetTreeCtrl().GetCount(), 0u);
}

TEST_F(ReportGeneratorTest, SelectingShowsTheReportAndListsItsPrints) {
  LoadTree();
  // The hint and the print list take turns: the hint shows as long as no report is selected.
  CWnd* hint = form_->GetDlgItem(CReportGeneratorFormView::kHint);
  EXPECT_TRUE(hint->IsWindowVisible());
  EXPECT_FALSE(prints().IsWindowVisible());
  Select(10);
  EXPECT_FALSE(hint->IsWindowVisible());
  EXPECT_TRUE(prints().IsWindowVisible());
  auto orders = Last<CAPI_report_orders_list>();
  ASSERT_NE(orders, nullptr);
  EXPECT_EQ(orders->m_data.ReportID, 10);
  EXPECT_EQ(orders->m_data.Status, 0);

  // Status 9 is neither 1 nor 2 and stands for any state the list has no word for; its cell stays
  // blank.
  AnswerPrints({{"R1", 2}, {"R2", 1}, {"R3", 9}});
  EXPECT_EQ(PrintColumn(CReportGeneratorFormView::kReportNoColumn), (std::vector<CString>{u"R1", u"R2", u"R3"}));
  EXPECT_EQ(PrintColumn(CReportGeneratorFormView::kStateColumn), (std::vector<CString>{u"VIEW", u"PROCESSING", u""}));
  // The item data is not the status: status 2 gives 1 for VIEW, status 1 gives 2 for PROCESSING,
  // and others give 0. A change that stored the status itself would swap the first two.
  EXPECT_EQ(prints().GetItemData(0), 1u);
  EXPECT_EQ(prints().GetItemData(1), 2u);
  EXPECT_EQ(prints().GetItemData(2), 0u);
  EXPECT_EQ(form_->ValuesOfForTesting(u"R1"), CString(u"All,2024-01-31"));

  // The class node shows the hint alone again.
  tree_->GetTreeCtrl().SelectItem(tree_->ClassItemForTesting(1));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(hint->IsWindowVisible());
  EXPECT_FALSE(prints().IsWindowVisible());
}

TEST_F(ReportGeneratorTest, ParametersShowTheirSettingsAndDefaults) {
  // A default picks an entry when it is the whole entry ("2/No") or its plain text ("Blue"). In
  // the third case the bare key "2" finds nothing and the first entry, Yes, is shown, so the Yes
  // of the first case is no proof of a match by key either.
  struct Case {
    const char* values;
    const char* default_value;
    const char16_t* shown;
  } cases[] = {
      {"1/Yes,2/No", "1", u"Yes"},
      {"1/Yes,2/No", "2/No", u"No"},
      {"1/Yes,2/No", "2", u"Yes"},
      {"Red,Blue", "Blue", u"Blue"},
  };
  std::vector<Setting> settings;
  for (int i = 0; i < 4; ++i) settings.push_back({20 + i, "Pick", 1, cases[i].values, cases[i].default_value});
  settings.push_back({30, "Note", 0, "", "hello"});
  LoadSettings(settings);
  // No report is selected in this test: the controls exist as soon as the settings are in.
  CGeneratorParameretsDlg* params = form_->GetParamDlgForTesting();
  for (int i = 0; i < 4; ++i) {
    CString text;
    params->ValueControlForTesting(20 + i)->GetWindowText(text);
    EXPECT_EQ(text, CString(cases[i].shown)) << cases[i].values << " default " << cases[i].default_value;
  }
  auto* note = dynamic_cast<CEdit*>(params->ValueControlForTesting(30));
  ASSERT_NE(note, nullptr);
  CString text;
  note->GetWindowText(text);
  EXPECT_EQ(text, CString(u"hello"));
  // The limit counts characters, not the bytes of the request's field, so the request needs its
  // own check of length, tested further down.
  EXPECT_EQ(note->GetLimitText(), 250u);
}

TEST_F(ReportGeneratorTest, FourRowsGiveTheirContentHeight) {
  LoadSettings(kSettings);
  CGeneratorParameretsDlg* params = form_->GetParamDlgForTesting();
  params->ShowReportParams(10, {3, 5, 7, 8});
  // Four rows give 130 and the single row below gives 55, which fits 30 plus 25 a row.
  EXPECT_EQ(params->GetContentHeightForTesting(), 130);
  CRect before;
  params->ValueControlForTesting(3)->GetWindowRect(&before);
  params->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
  CRect after;
  params->ValueControlForTesting(3)->GetWindowRect(&after);
  // Scrolling down moves the controls up, so the earlier top is the larger one.
  EXPECT_EQ(before.top - after.top, 5);
  // A parameter without a setting has no row.
  params->ShowReportParams(10, {3, 99});
  EXPECT_EQ(params->GetContentHeightForTesting(), 55);
  // Parameter 5 had a row in the first call; each new call hides the rows it doesn't name.
  EXPECT_FALSE(params->ValueControlForTesting(5)->IsWindowVisible());
}

TEST_F(ReportGeneratorTest, GenerateSendsTheValuesAndTheAnswerAddsAProcessingRow) {
  LoadSettings(kSettings);
  LoadTree();
  Select(10);
  // The empty answer leaves no rows, so row 0 below can only be the generated print.
  AnswerPrints({});
  ClickGenerate();
  auto request = Last<CAPI_report_pdf_request_create>();
  ASSERT_NE(request, nullptr);
  const auto& field = request->GetData();
  EXPECT_STREQ(field.CreatedBy, "trader02");
  EXPECT_EQ(field.ReportID, 10);
  // Four settings are loaded, but only the two parameters of report 10 go out.
  ASSERT_EQ(field.TotalItem, 2);
  EXPECT_EQ(field.Params[0].ParamID, 3);
  EXPECT_STREQ(field.Params[0].Value, "B/Bonds");
  EXPECT_EQ(field.Params[1].ParamID, 5);
  // The value is today's date and changes from run to run, so only its length is checked:
  // "2024-01-31" has 10 characters.
  EXPECT_EQ(std::strlen(field.Params[1].Value), 10u) << field.Params[1].Value;
  // GENERATE stays disabled through the reply with status 1; it is the push with status 2 that
  // enables it.
  EXPECT_FALSE(Generate()->IsWindowEnabled());

  EXPECT_FALSE(AnswerGenerate("R9", 1));
  EXPECT_EQ(PrintColumn(CReportGeneratorFormView::kStateColumn), std::vector<CString>{u"PROCESSING"});
  EXPECT_EQ(prints().GetItemData(0), 2u);
  // Find gives 0 when the text begins with "Bonds,". The row keeps the shown text, unlike the
  // request, which carried "B/Bonds".
  EXPECT_EQ(form_->ValuesOfForTesting(u"R9").Find(u"Bonds,"), 0);
  EXPECT_FALSE(Generate()->IsWindowEnabled());

  // The server's push: the print is ready.
  EXPECT_EQ(Push(10, "R9", 2), 1);
  EXPECT_EQ(PrintColumn(CReportGeneratorFormView::kStateColumn), std::vector<CString>{u"VIEW"});
  // The reply had no file name; this one arrived with the push.
  EXPECT_EQ(prints().GetItemText(0, CReportGeneratorFormView::kFileNameColumn), CString(u"R9.pdf"));
  EXPECT_TRUE(Generate()->IsWindowEnabled());
  // A push of another report changes nothing.
  Push(11, "R10", 1);
  EXPECT_EQ(prints().GetItemCount(), 1);
}

TEST_F(ReportGeneratorTest, DatesComeFromTheDayTheSettingsWereAppliedAndAListSendsItsWholeEntry) {
  // The third number is the day of the week and the fourth the day of the month: Wednesday, 31
  // January 2024, 09:30.
  base::Time::Exploded when{2024, 1, 3, 31, 9, 30, 0, 0};
  // Has to stand before LoadSettings, since the date fields take their value when the settings are
  // applied, not when GENERATE is clicked.
  base::VirtualTimeForTesting clock(base::Time::FromLocalExploded(when));
  LoadSettings({{3, "Answer", 1, "1/Yes,2/No", "1"},
                {5, "Date", 2, "", ""},
                {8, "At", 3, "", ""},
                {9, "Plain", 1, "Red,Blue", ""}});
  LoadTree();
  Select(10);
  CGeneratorParameretsDlg* params = form_->GetParamDlgForTesting();
  // Replaces the rows that selecting report 10 had shown; the request below lists its values in
  // the order given here.
  params->ShowReportParams(10, {3, 5, 8, 9});
  auto* answer = dynamic_cast<CComboBox*>(params->ValueControlForTesting(3));
  ASSERT_NE(answer, nullptr);
  // SetCurSel tells the parent nothing, as no CBN_SELCHANGE is sent, so the new choice can only be
  // found by reading the control at the click.
  answer->SetCurSel(1);
  dynamic_cast<CComboBox*>(params->ValueControlForTesting(9))->SetCurSel(1);
  ClickGenerate();
  auto request = Last<CAPI_report_pdf_request_create>();
  ASSERT_NE(request, nullptr);
  const auto& field = request->GetData();
  ASSERT_EQ(field.TotalItem, 4);
  EXPECT_STREQ(field.Params[0].Value, "2/No");
  EXPECT_STREQ(field.Params[1].Value, "2024-01-31");
  EXPECT_STREQ(field.Params[2].Value, "2024-01-31 09:30:00");
  EXPECT_STREQ(field.Params[3].Value, "Blue");
  AnswerGenerate("R9", 1);
  // The reply names the print but brings no values, so these are the ones kept from the click,
  // filed under the number once it is known. Lists give their text alone: "2/No" becomes "No".
  EXPECT_EQ(form_->ValuesOfForTesting(u"R9"), CString(u"No,2024-01-31,2024-01-31 09:30:00,Blue"));
}

TEST_F(ReportGeneratorTest, AClickOnAPrintGivesTheTooltipItsValues) {
  LoadSettings(kSettings);
  LoadTree();
  Select(10);
  AnswerPrints({{"R1", 1}, {"R2", 2}});
  const size_t before = sent_.size();
  ClickPrint(0, CReportGeneratorFormView::kStateColumn);
  CReportToolTipDlg& tip = form_->GetToolTipForTesting();
  CString text;
  // The labels are looked up by parameter ID and show the values of the clicked print, not those
  // now set in the parameter controls.
  tip.ValueLabelForTesting(3)->GetWindowText(text);
  EXPECT_EQ(text, CString(u"All"));
  tip.ValueLabelForTesting(5)->GetWindowText(text);
  EXPECT_EQ(text, CString(u"2024-01-31"));
  EXPECT_EQ(sent_.size(), before) << "PROCESSING hands nothing over";
  // RowOf gives -1 for a print that the available reports list doesn't hold.
  EXPECT_EQ(RowOf(u"R1"), -1);
  // A generated print that its push then finishes stays one row.
  form_->OnGenerateResult(u"R3", u"trader02", u"", 2);
  // The new print went in above R1 and R2.
  EXPECT_EQ(prints().GetItemText(0, CReportGeneratorFormView::kReportNoColumn), CString(u"R3"));
  // The push carries the number of the row already there, so it updates that row: R1, R2 and R3
  // make three.
  form_->ApplyReportPush({10, u"R3", 2, u"R3.pdf", u"9", u"trader02", u"", u"20240131110000"});
  EXPECT_EQ(prints().GetItemCount(), 3);
}

TEST_F(ReportGeneratorTest, APushBeforeTheAnswerLeavesOneRow) {
  LoadSettings(kSettings);
  LoadTree();
  Select(10);
  AnswerPrints({});
  ClickGenerate();
  // The push comes on a path of its own and can overtake the reply. The late reply with status 1
  // must then neither add a second row nor set the finished print back to PROCESSING.
  Push(10, "R9", 2);
  AnswerGenerate("R9", 1);
  EXPECT_EQ(PrintColumn(CReportGeneratorFormView::kReportNoColumn), std::vector<CString>{u"R9"});
  EXPECT_EQ(prints().GetItemData(0), 1u) << "the ready print stays VIEW";
}

TEST_F(ReportGeneratorTest, AFailedGenerationEnablesGenerateAgain) {
  LoadSettings(kSettings);
  LoadTree();
  Select(10);
  ClickGenerate();
  ASSERT_FALSE(Generate()->IsWindowEnabled());
  EXPECT_TRUE(AnswerDownloadWithError(IndexOf<CAPI_report_pdf_request_create>(), 7));
  EXPECT_TRUE(Generate()->IsWindowEnabled());
  EXPECT_EQ(prints().GetItemCount(), 0);
  // The values kept for the failed request are dropped too, as no print will ever claim them.
  EXPECT_EQ(form_->GetParamDlgForTesting()->PendingForTesting(), 0u);
  // Selecting a report enables it too.
  ClickGenerate();
  ASSERT_FALSE(Generate()->IsWindowEnabled());
  // The second request is still unanswered here, so it is the new selection alone that enables the
  // button.
  Select(11);
  EXPECT_TRUE(Generate()->IsWindowEnabled());
}

TEST_F(ReportGeneratorTest, AValueTooLongForTheRequestIsRefused) {
  LoadSettings(kSettings);
  LoadTree();
  Select(10);
  // Only the note is shown, so it is Params[0] in the request.
  form_->GetParamDlgForTesting()->ShowReportParams(10, {7});
  // 127 letters of two bytes each in the code page: one byte more than the field holds.
  CWnd* note = form_->GetParamDlgForTesting()->ValueControlForTesting(7);
  note->SetWindowText(CString(u'\x4E2D', 127));
  const size_t before = sent_.size();
  int asked = 0;
  // Counts the message boxes and ends them with OK; without it the refusal would wait for a
  // person.
  ScopedModalResponder answer([&](const win32::ModalRequest&) {
    ++asked;
    return ModalReply::End(IDOK);
  });
  ClickGenerate();
  EXPECT_EQ(sent_.size(), before) << "nothing is sent, nothing cut";
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(Generate()->IsWindowEnabled());
  // One letter fewer makes 126 * 2 = 252 bytes, which fit. The value goes out whole, so length was
  // the only reason for the refusal.
  note->SetWindowText(CString(u'\x4E2D', 126));
  ClickGenerate();
  ASSERT_NE(Last<CAPI_report_pdf_request_create>(), nullptr);
  EXPECT_EQ(std::strlen(Last<CAPI_report_pdf_request_create>()->GetData().Params[0].Value), 252u);
}

TEST_F(ReportGeneratorTest, ViewHandsThePrintToTheAvailableReportsPane) {
  // No settings are answered in this test: the hand-over does without them and takes the parameter
  // IDs 3 and 5 along with the print.
  LoadTree();
  Select(10);
  AnswerPrints({{"R1", 2}});
  ClickPrint(0, CReportGeneratorFormView::kStateColumn);
  const int row = RowOf(u"R1");
  ASSERT_GE(row, 0);
  // The record is found by the text in the first column of its row.
  const AvailableReportData* record = pane_->FindRecordForTesting(list().GetItemText(row, 0));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->FileName, CString(u"R1.pdf"));
  EXPECT_EQ(record->Category, CString(u"Daily"));
  EXPECT_EQ(record->ReportName, CString(u"Statement"));
  EXPECT_EQ(record->ParamValues, CString(u"All,2024-01-31"));
  EXPECT_EQ(record->ParamIDs, (std::vector<int>{3, 5}));
  EXPECT_EQ(record->CreatedTime, CString(u"20240131093000"));
}

TEST_F(ReportGeneratorTest, ViewWithTheAvailablePaneClosedAsksTheMainFrameFirst) {
  LoadTree();
  Select(10);
  AnswerPrints({{"R1", 2}, {"R2", 1}});
  // With the available reports pane gone there is nobody to take the print, so the main window has
  // to be asked to show it first.
  ClosePane();
  ShowingMainWindow main;
  ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), u"main", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  // Plays the main frame's part by opening the pane when asked. The print must then arrive in the
  // pane opened during the click.
  main.show = [this] { OpenPane(); };
  CCommData::GetInstance()->SetMainWnd(&main);
  ClickPrint(1, CReportGeneratorFormView::kStateColumn);
  EXPECT_EQ(main.asked, 0) << "PROCESSING hands nothing over";
  ClickPrint(0, CReportGeneratorFormView::kStateColumn);
  // `main` is a local window, so the shared pointer to it is cleared before the window is
  // destroyed.
  CCommData::GetInstance()->SetMainWnd(nullptr);
  main.DestroyWindow();
  EXPECT_EQ(main.asked, 1);
  EXPECT_GE(RowOf(u"R1"), 0);
}

TEST_F(ReportGeneratorTest, TheListAndParametersGrowWithTheView) {
  // The size is given in the message only and the window itself isn't resized, so the layout has
  // to follow the message's numbers.
  form_->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(600, 402));
  CRect list_rect;
  prints().GetWindowRect(&list_rect);
  CRect params_rect;
  form_->GetParamDlgForTesting()->GetWindowRect(&params_rect);
  EXPECT_EQ(list_rect.Height(), 101);
  EXPECT_EQ(params_rect.Height(), 109);
  // The parameters take the view's width less 20: 600 - 20 = 580.
  EXPECT_EQ(params_rect.Width(), 580);
  // This view is below the smallest layout: the list stays 476 wide and the parameters 468, both
  // wider than the view. Against these least heights, the 402 pixels above gave the list and the
  // parameters one more pixel each.
  form_->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 300));
  prints().GetWindowRect(&list_rect);
  form_->GetParamDlgForTesting()->GetWindowRect(&params_rect);
  EXPECT_EQ(list_rect.Height(), 100);
  EXPECT_EQ(list_rect.Width(), 476);
  EXPECT_EQ(params_rect.Height(), 108);
  EXPECT_EQ(params_rect.Width(), 468);
}

TEST_F(ReportGeneratorTest, PicturesInEnglishAndChinese) {
  LoadSettings(kSettings);
  LoadTree();
  tree_->GetTreeCtrl().Expand(tree_->ClassItemForTesting(1), TVE_EXPAND);
  Select(10);
  AnswerPrints({{"R1", 2}, {"R2", 1}});
  // Leaves the frame to the generator, so the picture shows it with room for all its parts.
  ClosePane();
  frame_->SetWindowPos(nullptr, 0, 0, 1000, 560, SWP_NOZORDER);
  frame_->RecalcLayout();
  win32::PumpUntilIdleForTesting();
  WritePicture("generator_en");
  CConfigData::GetInstance()->SetLangue(2);
  CResMgr::GetInstance()->SwitchLang(2);
  // Comes after the configuration and the resource manager are switched, so that the pane fetches
  // its texts when these already give Chinese.
  generator_->SetLang(2);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(prints().GetColumnHeading(CReportGeneratorFormView::kReportNoColumn), CString(u"报表编号"));
  CString generate;
  Generate()->GetWindowText(generate);
  EXPECT_EQ(generate, CString(u"生成"));
  const auto image = win32::RenderWindowToImageForTesting(form_->GetSafeHwnd());
  // The checks above read window texts, which would pass even if nothing were drawn; counting ink
  // in the rendered view catches a blank one.
  EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 200);
  WritePicture("generator_zh_CN");
}

}  // namespace
}  // namespace report_desk_testing
