// The report generator pane made by its run-time class in the signed-on main frame, against
// the test broker as trader02: its tree comes from the report server's classes and reports,
// and a report's parameter rows from its settings; GENERATE adds a PROCESSING print that the
// broker's push turns into VIEW.
#include <gtest/gtest.h>

#include "mfc/controls.h"
#include "report_desk/generator_params_dlg.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_generator_views.h"
#include "testbroker/broker_options.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/module_hooks.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

// Opens the generator pane in a running frame and reads back what the report server's answers put
// into it. The fixture copies the few program hooks the pane needs, and both tests reach the tree
// and the form through the pane's mediator. The broker starts before the application, and since
// the answers come in while messages are pumped, each test waits for its tree items and parameter
// controls before it selects a report. The selection then drives the form: one test reads the
// parameter rows, the other follows the print list and the GENERATE button through a single print.
class ReportGeneratorEndToEndTest : public TorviAppTest {
 protected:
  ReportGeneratorEndToEndTest() {
    UseProgramFrameHooks();
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.create_pane_by_class = program.create_pane_by_class;
    hooks_.show_api_error = program.show_api_error;
    hooks_.panes.available_reports = program.panes.available_reports;
    hooks_.panes.report_generator = program.panes.report_generator;
    // Releases the earlier scope first. A plain assignment would build the new scope while the old
    // one still stood and destroy the old one afterwards, so the old scope's cleanup would run
    // last.
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  // A missing pane is recorded as a failure but null is still returned, because ASSERT macros
  // cannot be used in a function that returns a value; the caller has to stop on null itself.
  CReportGeneratorPane* OpenGenerator() {
    auto* pane =
        DYNAMIC_DOWNCAST(CReportGeneratorPane,
                         Frame()->CreatePaneByClass(hooks_.panes.report_generator.runtime_class, 32930, 32939, 0, 44));
    if (pane == nullptr) ADD_FAILURE() << "no generator pane";
    return pane;
  }
};

TEST_F(ReportGeneratorEndToEndTest, TheTreeAndTheParametersComeFromTheReportServer) {
  broker_.Start(testbroker::BrokerOptions());
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(Frame(), nullptr);
  CRuntimeClass* pane_class = hooks_.panes.report_generator.runtime_class;
  // With any other class in the hook, the cast below would give null even for a pane that was
  // created, so the class is checked first.
  ASSERT_EQ(pane_class, RUNTIME_CLASS(CReportGeneratorPane));
  auto* pane = DYNAMIC_DOWNCAST(CReportGeneratorPane, Frame()->CreatePaneByClass(pane_class, 32930, 32939, 0, 44));
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(CReportGeneratorPane::m_hGeneratorWnd, pane->GetSafeHwnd());
  CReportGeneratorTreeView* tree = pane->GetMediator().GetTreeView();
  CReportGeneratorFormView* form = pane->GetMediator().GetFormView();
  ASSERT_NE(tree, nullptr);
  ASSERT_NE(form, nullptr);
  // Parameter 4 belongs to a report that is never selected here, so this also waits for rows
  // outside the current selection; the visibility check at the end relies on that control
  // existing.
  CGeneratorParameretsDlg* params = form->GetParamDlgForTesting();
  ASSERT_TRUE(testsupport::PumpUntil(
      [&] { return tree->ReportItemForTesting(201) != nullptr && params->ValueControlForTesting(4) != nullptr; }));
  CTreeCtrl& nodes = tree->GetTreeCtrl();
  EXPECT_EQ(nodes.GetItemText(tree->ClassItemForTesting(1)), CString(u"Daily Reports"));
  EXPECT_EQ(nodes.GetItemText(tree->ReportItemForTesting(102)), CString(u"Trade Confirmation"));
  EXPECT_EQ(nodes.GetParentItem(tree->ReportItemForTesting(201)), tree->ClassItemForTesting(2));

  // The trade confirmation's three rows: two free texts with their defaults, a list.
  nodes.SelectItem(tree->ReportItemForTesting(102));
  win32::PumpUntilIdleForTesting();
  // Two text rows of 25 and the list row of 27 add 77 to the fixed 28, so the content is 105 high;
  // a row left over from another report would make it taller.
  EXPECT_EQ(params->GetContentHeightForTesting(), 28 + 25 * 2 + 27);
  CString text;
  params->ValueControlForTesting(1)->GetWindowText(text);
  EXPECT_EQ(text, CString(u"A1"));
  // The cast proves that the third parameter is offered as a combo box and not as a plain edit.
  auto* exchange = dynamic_cast<CComboBox*>(params->ValueControlForTesting(3));
  ASSERT_NE(exchange, nullptr);
  EXPECT_EQ(exchange->GetCount(), 3);
  exchange->GetWindowText(text);
  EXPECT_EQ(text, CString(u"HKF"));
  EXPECT_TRUE(params->ValueControlForTesting(3)->IsWindowVisible());
  // Changing the report hides the other reports' controls and does not destroy them, so this
  // pointer is still valid after the selection.
  EXPECT_FALSE(params->ValueControlForTesting(4)->IsWindowVisible()) << "the month is another report's";
  EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

TEST_F(ReportGeneratorEndToEndTest, GenerateAddsAProcessingPrintThatTheBrokersPushTurnsIntoView) {
  // The market moves only when the test says so: the print stays PROCESSING until then.
  testbroker::BrokerOptions options;
  options.price_rate = 0;
  broker_.Start(options);
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(Frame(), nullptr);
  CReportGeneratorPane* pane = OpenGenerator();
  ASSERT_NE(pane, nullptr);
  CReportGeneratorTreeView* tree = pane->GetMediator().GetTreeView();
  CReportGeneratorFormView* form = pane->GetMediator().GetFormView();
  CGeneratorParameretsDlg* params = form->GetParamDlgForTesting();
  ASSERT_TRUE(testsupport::PumpUntil(
      [&] { return tree->ReportItemForTesting(101) != nullptr && params->ValueControlForTesting(2) != nullptr; }));
  tree->GetTreeCtrl().SelectItem(tree->ReportItemForTesting(101));
  CReportList& prints = form->GetListForTesting();
  // The first print, done from the start.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return prints.GetItemCount() == 1; }));
  EXPECT_EQ(prints.GetItemText(0, CReportGeneratorFormView::kStateColumn), CString(u"VIEW"));

  CWnd* generate = form->GetDlgItem(CReportGeneratorFormView::kGenerateButton);
  CRect rect;
  // A client rectangle starts at 0,0, so its centre is already a point in the button's own
  // coordinates.
  generate->GetClientRect(&rect);
  win32::ClickForTesting(generate->GetSafeHwnd(), rect.CenterPoint());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return prints.GetItemCount() == 2; }));
  // The new print stands in row 0, above the earlier one, so the checks from here on read row 0.
  const CString number = prints.GetItemText(0, CReportGeneratorFormView::kReportNoColumn);
  EXPECT_EQ(number, CString(u"R0004"));
  EXPECT_EQ(prints.GetItemText(0, CReportGeneratorFormView::kStateColumn), CString(u"PROCESSING"));
  // The item data holds the state as a number beside the text: 2 while the row says PROCESSING, 1
  // once it says VIEW.
  EXPECT_EQ(prints.GetItemData(0), 2u);
  // GENERATE stays disabled while the print is unfinished and is enabled again after the push.
  EXPECT_FALSE(generate->IsWindowEnabled());

  // The market moves: the broker finishes the print and pushes it.
  broker_.server().StepPrices();
  ASSERT_TRUE(testsupport::PumpUntil(
      [&] { return prints.GetItemText(0, CReportGeneratorFormView::kStateColumn) == CString(u"VIEW"); }));
  // The push updates the row it belongs to: the count stays at 2, where an appended row would make
  // it 3.
  EXPECT_EQ(prints.GetItemCount(), 2) << "one row a print";
  EXPECT_EQ(prints.GetItemText(0, CReportGeneratorFormView::kFileNameColumn), CString(u"R0004.pdf"));
  EXPECT_EQ(prints.GetItemData(0), 1u);
  EXPECT_TRUE(generate->IsWindowEnabled());
  EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

}  // namespace
}  // namespace torvi_test
