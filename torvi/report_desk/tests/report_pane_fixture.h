// What the tests of the generator, the viewer and the schedule pane share beside the
// available reports pane: the requests they send are caught, answered here as the API thread
// does, and the report pushes delivered by the recording broadcasts.

#ifndef TORVI_REPORT_DESK_TESTS_REPORT_PANE_FIXTURE_H_
#define TORVI_REPORT_DESK_TESTS_REPORT_PANE_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "available_reports_fixture.h"
#include "mfc/message_map.h"
#include "report_desk/available_reports_pane.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/report_records.h"
#include "win32/ui_test_hooks.h"

namespace report_desk_testing {

template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  std::snprintf(field, N, "%s", text.c_str());
}

// Answers the 6025 show message as the main frame does: it opens the available pane.
class ShowingMainWindow : public CWnd {
 public:
  std::function<void()> show;
  int asked = 0;

 protected:
  LRESULT OnShow(WPARAM, LPARAM) {
    ++asked;
    if (show) show();
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

class ReportPaneTest : public AvailableReportsTest {
 protected:
  // A pane made by its run-time class and docked in the frame, 900 by 700.
  template <class Pane>
  Pane* DockPane(const char16_t* title, UINT id) {
    auto* pane = dynamic_cast<Pane*>(RUNTIME_CLASS(Pane)->CreateObject());
    if (pane == nullptr || !pane->Create(title, frame_, WS_CHILD | WS_VISIBLE | CBRS_LEFT, id)) {
      ADD_FAILURE() << "no pane";
      return pane;
    }
    pane->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
    pane->SetWindowPos(nullptr, 0, 0, 900, 700, SWP_NOZORDER | SWP_NOMOVE);
    frame_->SetWindowPos(nullptr, 0, 0, 1200, 1300, SWP_NOZORDER);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
    return pane;
  }
  // Its requests dropped as the safe close does, then its window gone.
  template <class Pane>
  void DestroyPane(Pane*& pane) {
    if (pane == nullptr) return;
    delegate_->FlushRoad();
    pane->DestroyWindow();
    pane = nullptr;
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

  // The report classes Daily (1) and Monthly (2) with Statement (10, parameters "3,,5,")
  // and Trades (11) of Daily, and Lost (12) of a class the server did not list.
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
  void SelectTreeItem(CTreeCtrl& tree, HTREEITEM item) {
    ASSERT_NE(item, nullptr);
    tree.SelectItem(item);
    win32::PumpUntilIdleForTesting();
  }
  void ClickCellOf(CReportList& list, int row, int column) {
    CRect cell;
    ASSERT_TRUE(list.GetCellRect(row, column, LVIR_BOUNDS, cell));
    win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
};

}  // namespace report_desk_testing

#endif  // TORVI_REPORT_DESK_TESTS_REPORT_PANE_FIXTURE_H_
