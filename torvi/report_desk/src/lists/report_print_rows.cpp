#include "report_desk/report_print_rows.h"

#include <memory>

#include "config_store/config_data.h"
#include "module/narrow_field.h"
#include "report_desk/available_reports_pane.h"
#include "report_desk/report_list.h"
#include "report_desk/report_params.h"
#include "report_desk/report_tool_tip_dlg.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_trait.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/traits/grid_column_trait_xp_font.h"
#include "win32/cursor.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"

namespace report_desk {

namespace {

constexpr char16_t kProcessingText[] = u"PROCESSING";
constexpr char16_t kViewText[] = u"VIEW";

struct ColumnSetup {
  const char16_t* heading;
  int width;
};

constexpr ColumnSetup kColumns[PrintColumns::kColumnCount - 1] = {
    {u"REPORT ID", 20},     {u"REPORT FLIE NAME", 20}, {u"PRINT ID", 20}, {u"CREATED BY", 120},
    {u"CREATED TIME", 120}, {u"CREATED DATE", 120},    {u"", 20},         {u"", 0},
};

CGridColumnTrait* TraitOf(int column) {
  switch (column) {
    case PrintColumns::kCreatedByColumn:
    case PrintColumns::kCreatedTimeColumn:
      return CGridColumnTraitXpFont::CreateInstance();
    case PrintColumns::kCreatedDateColumn:
      return nullptr;
    case PrintColumns::kStateColumn:
      return CGridColumnTraitReport::CreateInstance();
    case PrintColumns::kStoredTimeColumn: {
      auto* trait = CGridColumnTraitText::CreateInstance();
      trait->alwaysHidden = 1;
      return trait;
    }
    default:
      return CGridColumnTraitText::CreateInstance();
  }
}

CString FormatTime(const CString& stamp) { return CConfigData::GetInstance()->SetFormatTime(stamp.GetString()); }
CString FormatDate(const CString& stamp) { return CConfigData::GetInstance()->SetFormatDate(stamp.GetString()); }

}  // namespace

bool ReadPrints(const CAPITrait& handle, int reportID, std::vector<ReportPrintData>& prints) {
  if (handle.m_pRspError != nullptr) throw new CAPIException(handle.m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const _report_orders_list_rsp_t*>(handle.m_pAPIStruct);
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem <= 0) return false;
  for (int i = 0; i < reply->TotalItem; ++i) {
    const report_orders_item_t& item = reply->Items[i];
    if (item.ReportID != reportID) continue;
    prints.push_back({item.ReportID, NarrowField(item.ReportNo), item.Status, NarrowField(item.ReportPDFFileName),
                      NarrowField(item.PrintReportID), NarrowField(item.CreatedBy),
                      StripFirstCode(NarrowField(item.ParamValues)), NarrowField(item.CreatedDateTime)});
  }
  return true;
}

bool ReadPrintPush(const BasePushRespond* push, ReportPrintData& print) {
  const auto* record = dynamic_cast<const _report_push_rsp_t*>(push);
  if (record == nullptr) return false;
  print = {record->ReportID,
           NarrowField(record->ReportNo),
           record->Status,
           NarrowField(record->ReportPDFFileName),
           NarrowField(record->PrintReportID),
           NarrowField(record->CreatedBy),
           record->Status == 1 ? NarrowField(record->ParamValues) : CString(),
           NarrowField(record->TimeStamp)};
  return true;
}

void ShowRowTip(CReportToolTipDlg& tip, WPARAM wParam) {
  if (tip.GetSafeHwnd() == nullptr) return;
  if (static_cast<int>(wParam) == -1) {
    tip.ShowWindow(SW_HIDE);
    return;
  }
  CPoint cursor;
  GetCursorPos(&cursor);
  tip.SetWindowPos(nullptr, cursor.x + 50, cursor.y + 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  tip.ShowWindow(SW_SHOWNOACTIVATE);
}

void ReportPrintRows::SetUp(const CString& profile) {
  m_List.SetCellMargin(1.2);
  m_List.SetBkColor(GetSysColor(COLOR_BTNFACE));
  m_List.SetHeaderColors(RGB(95, 117, 122), RGB(255, 255, 255));
  m_List.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_List.InsertHiddenLabelColumn();
  for (int column = kReportNoColumn; column < kColumnCount; ++column) {
    m_List.InsertColumnTrait(column, kColumns[column - 1].heading, LVCFMT_LEFT, kColumns[column - 1].width, column - 1,
                             TraitOf(column));
  }
  m_List.SetRowColor(RGB(132, 154, 159), RGB(192, 204, 207));
  m_List.EnableRowTip(TRUE);
  m_List.ShowColumn(kFileNameColumn, FALSE);
  m_List.ShowColumn(kPrintIdColumn, FALSE);
  FitReportListColumns(m_List, TRUE);
  auto* profiles = new CGridColumnManagerProfile(profile);
  profiles->AddColumnProfile(CString(u"Default"));
  profiles->AddColumnProfile(CString(u"Special"));
  m_List.SetupColumnConfig(profiles);
}

void ReportPrintRows::Clear() {
  m_List.DeleteAllItems();
  m_Values.clear();
}

int ReportPrintRows::RowOf(const CString& reportNo, int at) {
  const int row = m_List.GetKeyIndex(reportNo.GetString());
  if (row >= 0) return row;
  const int made = m_List.InsertItem(at, reportNo.GetString());
  if (made >= 0) m_List.SetItemText(made, kReportNoColumn, reportNo.GetString());
  return made;
}

void ReportPrintRows::SetState(int row, int itemData) {
  m_List.SetItemText(row, kStateColumn, itemData == 2 ? kProcessingText : itemData == 1 ? kViewText : u"");
  m_List.SetItemData(row, static_cast<DWORD_PTR>(itemData));
}

void ReportPrintRows::SetTexts(int row, const ReportPrintData& print) {
  m_List.SetItemText(row, kFileNameColumn, print.FileName.GetString());
  m_List.SetItemText(row, kPrintIdColumn, print.PrintID.GetString());
  m_List.SetItemText(row, kCreatedByColumn, print.CreatedBy.GetString());
}

void ReportPrintRows::Fill(const std::vector<ReportPrintData>& prints) {
  // New rows go on top in the reply's order, each below the one before: on an empty list
  // every row is appended, which moves no other row's key.
  int next = 0;
  for (auto print = prints.begin(); print != prints.end(); ++print) {
    const bool existed = m_List.GetKeyIndex(print->ReportNo.GetString()) >= 0;
    const int row = RowOf(print->ReportNo, next);
    if (row < 0) continue;
    if (!existed) next = row + 1;
    SetTexts(row, *print);
    m_List.SetItemText(row, kCreatedTimeColumn, FormatTime(print->CreatedTime).GetString());
    m_List.SetItemText(row, kCreatedDateColumn, FormatDate(print->CreatedTime).GetString());
    m_List.SetItemText(row, kStoredTimeColumn, print->CreatedTime.GetString());
    SetState(row, PrintStateOfServerStatus(print->Status));
    m_Values[print->ReportNo] = print->ParamValues;
  }
  FitReportListColumns(m_List, FALSE);
}

void ReportPrintRows::ApplyPush(const ReportPrintData& print) {
  if (print.ReportNo.IsEmpty()) return;
  const bool existed = m_List.GetKeyIndex(print.ReportNo.GetString()) >= 0;
  const int row = RowOf(print.ReportNo);
  if (row < 0) return;
  if (!existed) {
    SetTexts(row, print);
    if (print.Status == 1 && !print.ParamValues.IsEmpty() && m_Values.count(print.ReportNo) == 0) {
      m_Values[print.ReportNo] = print.ParamValues;
    }
  }
  m_List.SetItemText(row, kCreatedTimeColumn, FormatTime(print.CreatedTime).GetString());
  m_List.SetItemText(row, kCreatedDateColumn, FormatDate(print.CreatedTime).GetString());
  const int state = PrintStateOfServerStatus(print.Status);
  SetState(row, state);
  if (state == 1) {
    m_List.SetItemText(row, kPrintIdColumn, print.PrintID.GetString());
    m_List.SetItemText(row, kFileNameColumn, print.FileName.GetString());
  }
  m_List.SetItemText(row, kStoredTimeColumn, print.CreatedTime.GetString());
  FitReportListColumns(m_List, FALSE);
}

void ReportPrintRows::RefreshTimeFormat() {
  for (int row = 0; row < m_List.GetItemCount(); ++row) {
    const CString stored = m_List.GetItemText(row, kStoredTimeColumn);
    m_List.SetItemText(row, kCreatedTimeColumn, FormatTime(stored).GetString());
    m_List.SetItemText(row, kCreatedDateColumn, FormatDate(stored).GetString());
  }
}

void ReportPrintRows::SetHeadings(const CString& headings) {
  if (headings.IsEmpty()) return;
  int start = 0;
  for (int column = kReportNoColumn; column < kColumnCount; ++column) {
    const int bar = headings.Find(u'|', start);
    m_List.SetColumnHeading(column, bar < 0 ? headings.Mid(start) : headings.Mid(start, bar - start));
    if (bar < 0) break;
    start = bar + 1;
  }
}

CString ReportPrintRows::ValuesOf(const CString& reportNo) const {
  const auto found = m_Values.find(reportNo);
  return found == m_Values.end() ? CString() : found->second;
}

void ReportPrintRows::Click(int row, int column, CReportToolTipDlg* tip, const std::vector<int>& ids,
                            const std::function<void(AvailableReportData&)>& complete) {
  if (row < 0 || row >= m_List.GetItemCount()) {
    if (CAvailableReportsPane::m_hAvaReportWnd != nullptr) {
      ::SendMessageW(CAvailableReportsPane::m_hAvaReportWnd, WM_SEL_AVAILABLE_REPORT, 0, 0);
    }
    return;
  }
  const CString key = m_List.GetItemText(row, kReportNoColumn);
  const auto values = m_Values.find(key);
  if (tip != nullptr && tip->GetSafeHwnd() != nullptr) {
    // A print without values clears the tooltip rather than showing another print's.
    if (values == m_Values.end()) {
      for (int id : ids) tip->SetParamValue(id, CString());
    } else {
      size_t i = 0;
      int start = 0;
      const CString& text = values->second;
      while (i < ids.size()) {
        const int comma = text.Find(u',', start);
        tip->SetParamValue(ids[i++], comma < 0 ? text.Mid(start) : text.Mid(start, comma - start));
        if (comma < 0) break;
        start = comma + 1;
      }
    }
    tip->FitWidth();
  }
  if (column == kStateColumn) {
    if (m_List.GetItemData(row) != 1) return;
    auto record = std::make_unique<AvailableReportData>();
    record->ReportNo = key;
    record->FileName = m_List.GetItemText(row, kFileNameColumn);
    record->PrintID = m_List.GetItemText(row, kPrintIdColumn);
    record->CreatedBy = m_List.GetItemText(row, kCreatedByColumn);
    record->Status = AvailableReportData::kNotDownloaded;
    if (values != m_Values.end()) record->ParamValues = values->second;
    record->CreatedTime = m_List.GetItemText(row, kStoredTimeColumn);
    if (complete) complete(*record);
    HandOverAvailableReport(record.release());
    return;
  }
  if (CAvailableReportsPane::m_hAvaReportWnd != nullptr) {
    CString wanted;
    wanted.Format(u"%s_%s", m_List.GetItemText(row, kStoredTimeColumn).GetString(), key.GetString());
    ::SendMessageW(CAvailableReportsPane::m_hAvaReportWnd, WM_SEL_AVAILABLE_REPORT, reinterpret_cast<WPARAM>(&wanted),
                   0);
  }
}

}  // namespace report_desk
