#include "shared_controls/dated_history_pane.h"

#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "shared_controls/fit_list_to_pane.h"
#include "ui/panes/pane_messages.h"

IMPLEMENT_DYNAMIC(CDatedHistoryPane, CPaneDialog)

BEGIN_MESSAGE_MAP(CDatedHistoryPane, CPaneDialog)
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_MESSAGE(WM_PANE_SETFONT, &CDatedHistoryPane::OnSetFontSize)
END_MESSAGE_MAP()

CDatedHistoryPane::CDatedHistoryPane(const Layout& layout)
    : m_Rest(*this, layout.request_button, layout.rest_timer), m_Layout(layout) {}

CDatedHistoryPane::~CDatedHistoryPane() = default;

BOOL CDatedHistoryPane::Create(LPCWSTR caption, CWnd* parent, UINT style, UINT id) {
  return CPaneDialog::Create(caption, parent, FALSE, m_Layout.dialog_template, style, id);
}

void CDatedHistoryPane::DoDataExchange(CDataExchange* pDX) {
  CPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, static_cast<int>(m_Layout.list), m_wndList);
  DDX_Control(pDX, static_cast<int>(m_Layout.date_from), m_ctrlDateFrom);
  DDX_Control(pDX, static_cast<int>(m_Layout.date_to), m_ctrlDateTo);
}

void CDatedHistoryPane::GetPickedDates(COleDateTime& from, COleDateTime& to) {
  m_ctrlDateFrom.GetTime(from);
  m_ctrlDateTo.GetTime(to);
}

void CDatedHistoryPane::ApplyConfiguredFont() {
  m_wndList.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  m_wndList.FitAllColumns(FALSE);
}

void CDatedHistoryPane::OnUpdateRequest(CCmdUI* cmd) { m_Rest.Update(cmd); }

void CDatedHistoryPane::OnSize(UINT nType, int cx, int cy) {
  CPaneDialog::OnSize(nType, cx, cy);
  FitListToPane(*this, m_wndList);
}

void CDatedHistoryPane::OnTimer(UINT_PTR id) {
  if (!m_Rest.OnTimer(id)) CPaneDialog::OnTimer(id);
}

LRESULT CDatedHistoryPane::OnSetFontSize(WPARAM wParam, LPARAM) {
  m_wndList.CreateViewListFont(static_cast<int>(wParam));
  m_wndList.FitAllColumns(FALSE);
  return 0;
}

void CDatedHistoryPane::OnCustomerSettingChange() {
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.OnCustomSettingChange();
}
