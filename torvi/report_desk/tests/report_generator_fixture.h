// The generator pane in a test frame beside the available reports pane: its requests are
// caught and answered as the API thread does, its pushes delivered by the recording
// broadcasts, and the person's clicks injected.

#ifndef TORVI_REPORT_DESK_TESTS_REPORT_GENERATOR_FIXTURE_H_
#define TORVI_REPORT_DESK_TESTS_REPORT_GENERATOR_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "report_desk/generator_params_dlg.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_generator_views.h"
#include "report_pane_fixture.h"
#include "testsupport/ink_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/report_records.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace report_desk_testing {

using win32::ModalReply;
using win32::testing::ScopedModalResponder;

// Opens the generator pane for a signed-in user and gives tests the means to feed and operate it.
// SetUp keeps pointers to the pane and its form and tree views, which are good only until
// CloseGenerator. The Load and Answer helpers build replies to requests the pane has already sent,
// and the click helpers hit real controls by position. Selecting and clicking pump messages before
// returning, so a test reads the pane after the follow-up work is done.
struct Setting {
  int id;
  const char* name;
  int kind;
  const char* values;
  const char* default_value;
};

class ReportGeneratorTest : public ReportPaneTest {
 protected:
  // The account is set before the pane opens; requests are later expected to name "trader02" as
  // their creator.
  void SetUp() override {
    AvailableReportsTest::SetUp();
    Put(CCommData::GetInstance()->m_UserLogin.AccountID, "trader02");
    OpenGenerator();
  }
  // Undoes SetUp backwards: the generator goes before the base takes its own windows down.
  void TearDown() override {
    CloseGenerator();
    AvailableReportsTest::TearDown();
  }

  void OpenGenerator() {
    generator_ = DockPane<CReportGeneratorPane>(u"REPORT GENERATOR", 32911);
    ASSERT_NE(generator_, nullptr);
    form_ = generator_->GetMediator().GetFormView();
    tree_ = generator_->GetMediator().GetTreeView();
    ASSERT_NE(form_, nullptr);
    ASSERT_NE(tree_, nullptr);
  }
  void CloseGenerator() { DestroyPane(generator_); }

  // `kind` decides the control of a row: 0 is an edit field, 1 a list, 2 a date, 3 a date with a
  // time. `values` holds a list's entries parted by commas, each either plain text or a key and
  // its text as in "A/All".
  void LoadSettings(const std::vector<Setting>& settings) {
    AnswerList<_report_settings_list_rsp_t>(IndexOf<CAPI_report_settings_list>(), static_cast<int>(settings.size()),
                                            [&](report_settings_item_t& item, int i) {
                                              item.ParamID = settings[i].id;
                                              Put(item.ParamName, settings[i].name);
                                              item.IsCombo = settings[i].kind;
                                              Put(item.ValuesList, settings[i].values);
                                              Put(item.DefaultValue, settings[i].default_value);
                                            });
  }
  // An ID without a node fails here, because selecting a null item would merely clear the tree's
  // selection.
  void Select(int reportID) {
    HTREEITEM item = tree_->ReportItemForTesting(reportID);
    ASSERT_NE(item, nullptr);
    tree_->GetTreeCtrl().SelectItem(item);
    win32::PumpUntilIdleForTesting();
  }
  // Status 1 stands for a print still in work and 2 for a ready one. Parameter values are not part
  // of this reply.
  bool AnswerGenerate(const std::string& number, int status) {
    return AnswerWith(IndexOf<CAPI_report_pdf_request_create>(), [&](CAPITrait& handle) {
      auto* reply = new _report_pdf_request_create_rsp_t;
      Put(reply->ReportNo, number);
      Put(reply->CreatedBy, "trader02");
      reply->Status = status;
      handle.SetAPIStructPtr(reply);
    });
  }
  CReportList& prints() { return form_->GetListForTesting(); }
  CWnd* Generate() { return form_->GetDlgItem(CReportGeneratorFormView::kGenerateButton); }
  // Clicks the middle of the button, then checks that its lower edge lies inside the view, where a
  // person could reach it.
  void ClickGenerate() {
    CRect view;
    form_->GetClientRect(&view);
    CRect rect;
    Generate()->GetClientRect(&rect);
    win32::ClickForTesting(Generate()->GetSafeHwnd(), rect.CenterPoint());
    // True after any earlier failure in the test, not just one from this click; the position check
    // and the pump are then skipped.
    if (::testing::Test::HasFailure()) return;
    CRect at;
    Generate()->GetWindowRect(&at);
    form_->ScreenToClient(&at);
    EXPECT_LE(at.bottom, view.bottom) << "GENERATE lies outside the view " << view.Width() << "x" << view.Height();
    win32::PumpUntilIdleForTesting();
  }
  void ClickPrint(int row, int column) {
    CRect cell;
    // The assert stops a click on a row that doesn't exist from landing on some other place.
    ASSERT_TRUE(prints().GetCellRect(row, column, LVIR_BOUNDS, cell));
    win32::ClickForTesting(prints().GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  std::vector<CString> PrintColumn(int column) {
    std::vector<CString> texts;
    for (int row = 0; row < prints().GetItemCount(); ++row) texts.push_back(prints().GetItemText(row, column));
    return texts;
  }

  CReportGeneratorPane* generator_ = nullptr;
  CReportGeneratorFormView* form_ = nullptr;
  CReportGeneratorTreeView* tree_ = nullptr;
};

}  // namespace report_desk_testing

#endif  // TORVI_REPORT_DESK_TESTS_REPORT_GENERATOR_FIXTURE_H_
