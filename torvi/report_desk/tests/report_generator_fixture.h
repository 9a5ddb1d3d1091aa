// The generator pane in a test frame beside the available reports pane: its requests are
// caught and answered as the API thread does, its pushes delivered by the recording
// broadcasts, and the person's clicks injected.
#ifndef REPORT_DESK_TESTS_REPORT_GENERATOR_FIXTURE_H_
#define REPORT_DESK_TESTS_REPORT_GENERATOR_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "available_reports_fixture.h"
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
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/report_records.h"
#include "testsupport/ink_for_testing.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace report_desk_testing {

using win32::ModalReply;
using win32::testing::ScopedModalResponder;

template <size_t N>
inline void Put(char (&field)[N], const std::string& text) {
  std::snprintf(field, N, "%s", text.c_str());
}

struct Setting {
  int id;
  const char* name;
  int kind;
  const char* values;
  const char* default_value;
};

class ReportGeneratorTest : public AvailableReportsTest {
 protected:
  void SetUp() override {
    AvailableReportsTest::SetUp();
    Put(CCommData::GetInstance()->m_UserLogin.AccountID, "trader02");
    OpenGenerator();
  }
  void TearDown() override {
    CloseGenerator();
    AvailableReportsTest::TearDown();
  }

  void OpenGenerator() {
    CObject* made = RUNTIME_CLASS(CReportGeneratorPane)->CreateObject();
    generator_ = dynamic_cast<CReportGeneratorPane*>(made);
    ASSERT_NE(generator_, nullptr);
    ASSERT_TRUE(generator_->Create(u"REPORT GENERATOR", frame_, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 32911));
    generator_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(generator_);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
    generator_->SetWindowPos(nullptr, 0, 0, 900, 700, SWP_NOZORDER | SWP_NOMOVE);
    frame_->SetWindowPos(nullptr, 0, 0, 1200, 1300, SWP_NOZORDER);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
    form_ = generator_->GetMediator().GetFormView();
    tree_ = generator_->GetMediator().GetTreeView();
    ASSERT_NE(form_, nullptr);
    ASSERT_NE(tree_, nullptr);
  }
  void CloseGenerator() {
    if (generator_ == nullptr) return;
    delegate_->FlushRoad();
    generator_->DestroyWindow();
    generator_ = nullptr;
    win32::PumpUntilIdleForTesting();
  }

  // The last request of type T; its index in `index`.
  template <class T>
  boost::shared_ptr<T> Last(size_t* index = nullptr) {
    for (size_t i = sent_.size(); i-- > 0;) {
      if (auto found = boost::dynamic_pointer_cast<T>(sent_[i])) {
        if (index != nullptr) *index = i;
        return found;
      }
    }
    return nullptr;
  }
  template <class T>
  size_t IndexOf() {
    size_t index = sent_.size();
    EXPECT_NE(Last<T>(&index), nullptr);
    return index;
  }
  template <class Reply, class Fill>
  bool AnswerList(size_t index, int count, Fill fill) {
    return AnswerWith(index, [&](CAPITrait& handle) {
      auto* reply = new Reply;
      reply->TotalItem = count;
      reply->Items = new typename Reply::_ItemDataStream[count]();
      for (int i = 0; i < count; ++i) fill(reply->Items[i], i);
      handle.SetAPIStructPtr(reply);
    });
  }

  void LoadTree() {
    AnswerList<_report_class_list_rsp_t>(IndexOf<CAPI_report_class_list>(), 2, [](report_class_item_t& item, int i) {
      item.ReportClassID = i + 1;
      Put(item.ReportClassName, i == 0 ? "Daily" : "Monthly");
    });
    AnswerList<_report_list_rsp_t>(IndexOf<CAPI_report_list>(), 3, [](report_list_item_t& item, int i) {
      const int ids[] = {10, 11, 12};
      const int classes[] = {1, 1, 9};
      const char* names[] = {"Statement", "Trades", "Lost"};
      const char* params[] = {"3,,5,", "", "3"};
      item.ReportID = ids[i];
      item.ReportClassID = classes[i];
      Put(item.ReportName, names[i]);
      Put(item.Parameters, params[i]);
    });
  }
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
  void Select(int reportID) {
    HTREEITEM item = tree_->ReportItemForTesting(reportID);
    ASSERT_NE(item, nullptr);
    tree_->GetTreeCtrl().SelectItem(item);
    win32::PumpUntilIdleForTesting();
  }
  // Answers the shown report's print list.
  void AnswerPrints(const std::vector<std::pair<std::string, int>>& prints, int reportID = 10) {
    AnswerList<_report_orders_list_rsp_t>(IndexOf<CAPI_report_orders_list>(), static_cast<int>(prints.size()),
                                          [&](report_orders_item_t& item, int i) {
                                            Put(item.ReportNo, prints[i].first);
                                            item.ReportID = reportID;
                                            item.Status = prints[i].second;
                                            Put(item.CreatedBy, "trader02");
                                            Put(item.CreatedDateTime, "20240131093000");
                                            Put(item.ParamValues, "A/All,2024-01-31");
                                            Put(item.ReportPDFFileName, prints[i].first + ".pdf");
                                            Put(item.PrintReportID, "7");
                                          });
  }
  int Push(int reportID, const std::string& number, int status) {
    auto push = boost::shared_ptr<_report_push_rsp_t>(new _report_push_rsp_t);
    push->ReportID = reportID;
    Put(push->ReportNo, number);
    push->Status = status;
    Put(push->CreatedBy, "trader02");
    Put(push->TimeStamp, "20240131100000");
    Put(push->ReportPDFFileName, number + ".pdf");
    Put(push->PrintReportID, "8");
    Put(push->ParamValues, "x,y");
    const int reached = delegate_->broadcasts.Deliver("RegReportPush", "", push);
    win32::PumpUntilIdleForTesting();
    return reached;
  }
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
  void ClickGenerate() {
    CRect view;
    form_->GetClientRect(&view);
    CRect rect;
    Generate()->GetClientRect(&rect);
    win32::ClickForTesting(Generate()->GetSafeHwnd(), rect.CenterPoint());
    if (::testing::Test::HasFailure()) return;
    CRect at;
    Generate()->GetWindowRect(&at);
    form_->ScreenToClient(&at);
    EXPECT_LE(at.bottom, view.bottom) << "GENERATE lies outside the view " << view.Width() << "x" << view.Height();
    win32::PumpUntilIdleForTesting();
  }
  void ClickPrint(int row, int column) {
    CRect cell;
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

#endif  // REPORT_DESK_TESTS_REPORT_GENERATOR_FIXTURE_H_
