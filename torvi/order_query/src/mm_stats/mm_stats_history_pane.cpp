#include "order_query/mm_stats_history_pane.h"

#include <string>

#include <boost/bind/bind.hpp>

#include "auto_reverse/pane_texts.h"
#include "config_store/config_data.h"
#include "mfc/common_dialogs.h"
#include "mfc/data_exchange.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "module/order_query_module.h"
#include "shared_controls/fit_list_to_pane.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/panes/pane_messages.h"
#include "ui/widgets/export_file.h"
#include "win32/code_page.h"
#include "win32/cursor.h"
#include "win32/listview.h"

using boost::placeholders::_1;

namespace {

using Item = boost::shared_ptr<CMMStatsHistoryItem>;

enum Column { kAccountColumn = 1, kOrderDateColumn, kSessionColumn, kSymbolColumn, kTotalSecondColumn, kColumnCount };

constexpr const char16_t* kHeadings[kColumnCount - 1] = {u"Account ID", u"Order Date", u"Session", u"Symbol",
                                                          u"Total Second"};
constexpr int kCountdownSeconds = 10;
constexpr UINT kTooLongText = 7131;

CGridHeaderCtrlTrait* HeaderOf(int column) {
  if (column == kTotalSecondColumn) return nullptr;
  if (column != kOrderDateColumn) return CGridHeaderCtrlTraitTypeFilter::CreateInstance();
  auto* creator = new CGridHeaderTraitDateTimeExTaskCreator<CMMStatsHistoryItem>(
      [](Item row) { return row ? row->GetOrderDateTime() : COleDateTime(); });
  return CGridHeaderCtrlTraitDateFilter::CreateInstance(creator);
}

std::string Ansi(const CString& text) { return win32::WideToMultiByte(text.GetString(), CP_THREAD_ACP); }

}  // namespace

IMPLEMENT_DYNAMIC(CMMStatsHistoryPane, CPaneDialog)

BEGIN_MESSAGE_MAP(CMMStatsHistoryPane, CPaneDialog)
  ON_MESSAGE(WM_INITDIALOG, &CMMStatsHistoryPane::HandleInitDialog)
  ON_BN_CLICKED(CMMStatsHistoryPane::kRequest, &CMMStatsHistoryPane::OnBnClickedRequest)
  ON_UPDATE_COMMAND_UI(CMMStatsHistoryPane::kRequest, &CMMStatsHistoryPane::OnUpdateRequest)
  ON_NOTIFY(NM_RCLICK, CMMStatsHistoryPane::kList, &CMMStatsHistoryPane::OnNMRClickList)
  ON_COMMAND(CMMStatsHistoryPane::kExportCommand, &CMMStatsHistoryPane::OnExportCsv)
  ON_WM_TIMER()
  ON_WM_SIZE()
  ON_MESSAGE(WM_PANE_SETFONT, &CMMStatsHistoryPane::OnSetFontSize)
END_MESSAGE_MAP()

CMMStatsHistoryPane::CMMStatsHistoryPane()
    : m_pGridMode(new CAsynGridMode<CMMStatsHistoryContain>(new CGridTaskAsynProcessStrategy)),
      m_pMode(new CMMStatsMode) {}

CMMStatsHistoryPane::~CMMStatsHistoryPane() {
  delete m_pMode;
  delete m_pGridMode;
}

BOOL CMMStatsHistoryPane::Create(LPCWSTR lpszCaption, CWnd* pParentWnd, UINT nStyle) {
  order_query::ScopedOrderQueryResources resources;
  return CPaneDialog::Create(lpszCaption, pParentWnd, FALSE, kTemplate, nStyle, kTemplate);
}

void CMMStatsHistoryPane::DoDataExchange(CDataExchange* pDX) {
  CPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_wndList);
  DDX_Control(pDX, kDateFrom, m_ctrlDateFrom);
  DDX_Control(pDX, kDateTo, m_ctrlDateTo);
  DDX_Text(pDX, kAccount, m_strAccount);
  DDX_Text(pDX, kSymbol, m_strSymbol);
}

LRESULT CMMStatsHistoryPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CPaneDialog::HandleInitDialog(wParam, lParam);
  m_wndList.SetMode(m_pGridMode);
  m_wndList.SetMultiColumnsSorter();
  m_pGridMode->SetGetItemTextFunc([this](Item row, int column) {
    CString text;
    GetCellText(row, column, text);
    return text;
  });
  m_wndList.SetCellMargin(1.2);
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  m_wndList.InsertHiddenLabelColumn();
  for (int column = kAccountColumn; column < kColumnCount; ++column) {
    m_wndList.InsertColumnTrait(column, kHeadings[column - 1], LVCFMT_LEFT, -1, column - 1, nullptr, HeaderOf(column),
                                nullptr);
  }
  order_query::ApplyHeadings(m_wndList, kHeadingsText, kColumnCount - 1);
  m_wndList.FitAllColumns(TRUE);
  auto* profile = new CMultiGridListCtrlManagerProfile(CString(u"list\\MMStatsHistoryList"));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  m_wndList.SetupColumnConfig(profile);
  m_pMode->SetHistoryHandler(boost::bind(&CMMStatsHistoryPane::OnHistoryResult, this, _1));
  SetLang(CConfigData::GetInstance()->GetLangue());
  m_wndList.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  m_wndList.FitAllColumns(FALSE);
  return TRUE;
}

void CMMStatsHistoryPane::GetCellText(Row row, int nCol, CString& text) const {
  if (row && nCol >= kAccountColumn && nCol < kColumnCount) text = row->GetColumnText(nCol);
}

void CMMStatsHistoryPane::OnBnClickedRequest() {
  UpdateData(TRUE);
  COleDateTime from;
  COleDateTime to;
  m_ctrlDateFrom.GetTime(from);
  m_ctrlDateTo.GetTime(to);
  // A cut text would ask for another account's or symbol's time: refused instead.
  if (!m_pMode->RequestHistory(Ansi(m_strAccount), Ansi(m_strSymbol), from, to)) {
    AfxMessageBox(order_query::LoadOrderQueryString(kTooLongText), MB_OK);
    return;
  }
  m_nBusy = 1;
  if (CWnd* button = GetDlgItem(kRequest)) button->EnableWindow(FALSE);
  if (m_nCountdown == 0) SetTimer(kCountdownTimer, 1000, nullptr);
  m_nCountdown = kCountdownSeconds;
}

void CMMStatsHistoryPane::OnUpdateRequest(CCmdUI* cmd) { cmd->Enable(m_nBusy == 0); }

void CMMStatsHistoryPane::StopCountdown() {
  m_nBusy = 0;
  m_nCountdown = 0;
  if (GetSafeHwnd() == nullptr) return;
  KillTimer(kCountdownTimer);
  if (CWnd* button = GetDlgItem(kRequest)) button->EnableWindow(TRUE);
}

void CMMStatsHistoryPane::OnTimer(UINT_PTR id) {
  if (id != kCountdownTimer) return;
  if (--m_nCountdown <= 0) StopCountdown();
}

void CMMStatsHistoryPane::OnHistoryResult(boost::shared_ptr<CMMStatsHistoryContain> rows) {
  StopCountdown();
  m_pGridMode->SetData(rows);
  m_wndList.FitAllColumns(TRUE);
}

void CMMStatsHistoryPane::OnNMRClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(header);
  if (item->iItem == -1) return;
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kExportCommand, order_query::LoadOrderQueryString(kExportText).GetString());
  CPoint cursor;
  ::GetCursorPos(&cursor);
  menu.TrackPopupMenu(TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
  menu.DestroyMenu();
}

CString CMMStatsHistoryPane::MakeCsvText() {
  CString text = u"MM Stats History\r\n";
  for (int column = kAccountColumn; column < kColumnCount; ++column) {
    if (column > kAccountColumn) text += u",";
    text += m_wndList.GetColumnHeading(column);
  }
  text += u"\r\n";
  for (int row = 0; row < m_wndList.GetItemCount(); ++row) {
    for (int column = kAccountColumn; column < kColumnCount; ++column) {
      if (column > kAccountColumn) text += u",";
      // One field a cell: the cells' own commas go.
      CString cell = m_wndList.GetItemText(row, column);
      cell.Remove(u',');
      text += cell;
    }
    text += u"\r\n";
  }
  return text;
}

void CMMStatsHistoryPane::OnExportCsv() {
  CFileDialog dialog(FALSE, u"csv", u"MMStatsHistory", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     u"Comma Separated Values (*.CSV)|*.csv; |All   Files   (*.*)|*.*||", this);
  if (dialog.DoModal() != IDOK) return;
  WriteExportFile(this, dialog.GetPathName(), win32::WideToMultiByte(MakeCsvText().GetString(), CP_ACP));
}

void CMMStatsHistoryPane::SetLang(int) {
  order_query::LoadChildTexts(*this);
  order_query::ApplyHeadings(m_wndList, kHeadingsText, kColumnCount - 1);
  m_wndList.OnLangChange();
  SetWindowText(order_query::LoadOrderQueryString(kTitleText).GetString());
}

void CMMStatsHistoryPane::OnSize(UINT nType, int cx, int cy) {
  CPaneDialog::OnSize(nType, cx, cy);
  FitListToPane(*this, m_wndList);
}

LRESULT CMMStatsHistoryPane::OnSetFontSize(WPARAM wParam, LPARAM) {
  m_wndList.CreateViewListFont(static_cast<int>(wParam));
  m_wndList.FitAllColumns(FALSE);
  return 0;
}

void CMMStatsHistoryPane::OnCustomSettingChange() {
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.OnCustomSettingChange();
}

void CMMStatsHistoryPane::GetVistors(std::vector<void*>& visitors) {
  m_wndList.Close(visitors);
  visitors.push_back(m_pMode);
}
