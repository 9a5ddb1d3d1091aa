/*
 * Gives the cash voucher panes their common grid, font, language and sizing behaviour. A derived
 * pane passes its template, list id and heading texts in a Layout, then calls ShowGridMode with a
 * function that supplies cell text before it inserts its columns. The rows live in m_pGridMode,
 * which the list draws from and GetCashVoucherAt reads. SetLang and the font methods can be called
 * again at any later time to redo headings and widths.
 */
#include "account/cash_voucher/ae_cash_voucher_pane_base.h"

#include <utility>

#include "account/cash_voucher/cash_voucher_grid_mode.h"
#include "cash_voucher/cash_voucher_columns.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "shared_controls/fit_list_to_pane.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/panes/pane_messages.h"
#include "ui/panes/popup_frames.h"

IMPLEMENT_DYNAMIC(CAeCashVoucherPaneBase, CPaneDialog)

BEGIN_MESSAGE_MAP(CAeCashVoucherPaneBase, CPaneDialog)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_MESSAGE(WM_PANE_SETFONT, &CAeCashVoucherPaneBase::OnSetFontSize)
END_MESSAGE_MAP()

CAeCashVoucherPaneBase::CAeCashVoucherPaneBase(const Layout& layout)
    : m_pGridMode(std::make_unique<CCashVoucherGridMode>(new CGridTaskAsynProcessStrategy)), m_Layout(layout) {}

CAeCashVoucherPaneBase::~CAeCashVoucherPaneBase() = default;

// The template comes from m_Layout, so callers give just a title, style and id. FALSE asks for a
// pane without a gripper.
BOOL CAeCashVoucherPaneBase::Create(LPCWSTR title, CWnd* parent, UINT style, UINT id) {
  return CPaneDialog::Create(title, parent, FALSE, m_Layout.dialog_template, style, id);
}

void CAeCashVoucherPaneBase::DoDataExchange(CDataExchange* pDX) {
  CPaneDialog::DoDataExchange(pDX);
  // The list's id differs from pane to pane, so a derived DoDataExchange has to call this one or
  // m_wndList stays unattached.
  DDX_Control(pDX, static_cast<int>(m_Layout.list_control), m_wndList);
}

int CAeCashVoucherPaneBase::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  // Sets the frame class the pane gets when it floats.
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  return 0;
}

void CAeCashVoucherPaneBase::OnSize(UINT nType, int cx, int cy) {
  CPaneDialog::OnSize(nType, cx, cy);
  FitListToPane(*this, m_wndList);
}

void CAeCashVoucherPaneBase::ShowGridMode(boost::function<CString(Voucher voucher, int column)> text) {
  // The list is given a raw pointer while m_pGridMode keeps ownership, so the mode must last as
  // long as the list uses it.
  m_wndList.SetMode(m_pGridMode.get());
  m_wndList.SetMultiColumnsSorter();
  m_pGridMode->SetGetItemTextFunc(std::move(text));
  m_wndList.SetCellMargin(1.2);
}

void CAeCashVoucherPaneBase::ApplyConfiguredFont() {
  m_wndList.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  // A new font changes the width of the text, so the columns are fitted again after it.
  m_wndList.FitAllColumns(FALSE);
}

// Returns an empty voucher for a row out of range, which callers must test. With 3 rows, 0 to 2
// give a voucher, and -1 or 3 give none.
CAeCashVoucherPaneBase::Voucher CAeCashVoucherPaneBase::GetCashVoucherAt(int row) const {
  if (row < 0 || row >= m_pGridMode->GetItemCount()) return Voucher();
  return m_pGridMode->GetItemAt(row);
}

void CAeCashVoucherPaneBase::OnCustomerSettingChange() { m_wndList.OnCustomSettingChange(); }

// The language number is not used; the texts are loaded anew through LoadAccountString.
void CAeCashVoucherPaneBase::SetLang(int /*lang*/) {
  account::TranslateCashVoucherControls(*this);
  DoSetLang();
  m_wndList.OnLangChange();
  SetWindowText(account::LoadAccountString(m_Layout.title_text).GetString());
}

// One loaded text supplies the headings, and headed_columns tells how many columns it covers: 14
// for the history pane.
void CAeCashVoucherPaneBase::DoSetLang() {
  account::SetCashVoucherHeadings(m_wndList, account::LoadAccountString(m_Layout.headings_text),
                                  m_Layout.headed_columns);
}

void CAeCashVoucherPaneBase::SetFont(int size) {
  m_wndList.CreateViewListFont(size);
  m_wndList.FitAllColumns(FALSE);
}

// The tab dock pane sends the font size in wParam.
LRESULT CAeCashVoucherPaneBase::OnSetFontSize(WPARAM wParam, LPARAM) {
  SetFont(static_cast<int>(wParam));
  return 0;
}
