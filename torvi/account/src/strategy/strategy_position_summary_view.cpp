/*
 * Fills a dialog's list with the strategy summaries of one account. A request empties the list and
 * starts a new session; the answer replaces m_Rows and sets the list's row count. The list then
 * asks for each cell's text through OnGetDispInfo, which takes it from GetCellText, so the count
 * must not promise rows that m_Rows lacks. The account must be set before the first request.
 */
#include "account/strategy/strategy_position_summary_view.h"

#include <algorithm>
#include <iterator>

#include "account/account_number_texts.h"
#include "account/strategy/strategy_position_requests.h"
#include "account_record_text.h"
#include "base/bind.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "module/account_strings.h"
#include "positions/position_view_support.h"
#include "torviapi/context/client_strategy_position_summary.h"
#include "torviapi/context/context_api_session.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "win32/listview.h"

namespace {

// The order matches the cases of GetCellText: the entry at index 0 is column 1, as column 0 is the
// hidden label column.
constexpr LPCWSTR kSummaryHeadings[] = {u"Strategy",   u"PL",         u"PPL",        u"NPL",
                                        u"Delta Eqvt", u"Theta Eqvt", u"Gamma Eqvt", u"Vega Eqvt"};
constexpr int kSummaryColumnWidth = 100;

}  // namespace

BEGIN_MESSAGE_MAP(CStrategySummaryDlg, CDialog)
  ON_NOTIFY(LVN_GETDISPINFOW, CStrategySummaryDlg::kList, &CStrategySummaryDlg::OnGetDispInfo)
  ON_WM_SIZE()
END_MESSAGE_MAP()

CStrategySummaryDlg::CStrategySummaryDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

// Deleting the session drops an answer still on its way.
CStrategySummaryDlg::~CStrategySummaryDlg() {
  // The window is destroyed here, while m_wndList and the rows it asks for still exist.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  m_pSession.reset();
}

void CStrategySummaryDlg::DoDataExchange(CDataExchange* exchange) {
  CDialog::DoDataExchange(exchange);
  DDX_Control(exchange, kList, m_wndList);
}

BOOL CStrategySummaryDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_wndList.SetCellMargin(1.2);
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.InsertHiddenLabelColumn();
  for (int index = 0; index < static_cast<int>(std::size(kSummaryHeadings)); ++index) {
    m_wndList.InsertColumnTrait(index + 1, kSummaryHeadings[index], LVCFMT_LEFT, kSummaryColumnWidth, index, nullptr);
  }
  m_wndList.SetRowColor(0xE8E7E1, 0xC6C4B7);
  m_wndList.FitAllColumns(TRUE);
  SetWindowText(account::LoadAccountString(kTitleText));
  const CString headings = account::LoadAccountString(kHeadingsText);
  // The loaded texts replace the headings one by one. An empty token uses up no column, tokens
  // beyond the last column are ignored, and with too few tokens the remaining columns keep their
  // texts from kSummaryHeadings.
  int column = 1;
  for (const CString& token : account::SplitAccountText(headings)) {
    if (token.IsEmpty()) continue;
    if (column >= m_wndList.GetColumnCount()) break;
    m_wndList.SetColumnHeading(column++, token);
  }
  m_wndList.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  m_wndList.FitAllColumns(FALSE);
  account::SetupDefaultAndSpecialProfiles(m_wndList, CString(u"list\\Account_StrategyPositionSummaryViewList"));
  ModifyStyleEx(0, WS_EX_DLGMODALFRAME);
  return TRUE;
}

void CStrategySummaryDlg::ReqStrategySummaryPosition() {
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.SetItemCountEx(0, LVSICF_NOINVALIDATEALL);
  // Replacing the session also drops the answer to an earlier request, so only the latest request
  // fills the list.
  m_pSession = std::make_unique<ContextAPISession>();
  StrategyPositionRequests::Get()->RequestSummary(
      m_strAccountID, m_pSession->AsWeakPtr(),
      base::Bind(&CStrategySummaryDlg::OnStrategySummaryReply, base::Unretained(this)));
}

void CStrategySummaryDlg::OnStrategySummaryReply(boost::shared_ptr<const ClientStrategyPositionSummaryList> summaries) {
  m_Rows.clear();
  // A null answer leaves m_Rows empty, and the list then shows no rows.
  if (summaries) summaries->GetContain(&m_Rows);
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  // The flag keeps the list from repainting everything by itself, hence the Invalidate call once
  // the columns are fitted.
  m_wndList.SetItemCountEx(static_cast<int>(m_Rows.size()), LVSICF_NOINVALIDATEALL);
  m_wndList.FitAllColumns(TRUE);
  m_wndList.Invalidate();
}

// The text is empty for a row out of range, a null entry, column 0 and a column above 8.
CString CStrategySummaryDlg::GetCellText(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(m_Rows.size()) || !m_Rows[static_cast<size_t>(row)]) return CString();
  const ClientStrategyPositionSummary& summary = *m_Rows[static_cast<size_t>(row)];
  switch (column) {
    case 1:
      return CString(FormatQtyString(summary.strategy(), true));
    case 2:
      return account::WideOf(summary.profit_loss());
    case 3:
      return account::WideOf(summary.previous_profit_loss());
    case 4:
      return account::WideOf(summary.npl());
    case 5:
      return account::WideOf(summary.delta_eqvt());
    case 6:
      return account::WideOf(summary.theta_eqvt());
    case 7:
      return account::WideOf(summary.gamma_eqvt());
    case 8:
      return account::WideOf(summary.vega_eqvt());
    default:
      return CString();
  }
}

void CStrategySummaryDlg::OnGetDispInfo(NMHDR* header, LRESULT* result) {
  *result = 0;
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
  if ((info->item.mask & LVIF_TEXT) == 0 || info->item.pszText == nullptr || info->item.cchTextMax <= 0) return;
  const int row = info->item.iItem;
  if (row < 0 || row >= static_cast<int>(m_Rows.size())) return;
  const CString text = GetCellText(row, info->item.iSubItem);
  // One place is kept for the closing zero: with room for 10 characters and a text of 12, at most
  // 9 are copied and the zero goes after them.
  const int length = std::min({text.GetLength(), kMaxCellText, info->item.cchTextMax - 1});
  std::char_traits<char16_t>::copy(info->item.pszText, text.GetString(), static_cast<std::size_t>(length));
  info->item.pszText[length] = 0;
}

void CStrategySummaryDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  CRect place;
  m_wndList.GetWindowRect(&place);
  ScreenToClient(&place);
  CRect client;
  GetClientRect(&client);
  // The top left corner stays and the list reaches to the client edge: at left 10 in a client area
  // 500 wide it becomes 490 wide. A client area smaller than the offset gives 0, not a negative
  // size.
  m_wndList.MoveWindow(place.left, place.top, std::max(client.right - place.left, 0),
                       std::max(client.bottom - place.top, 0), TRUE);
}
