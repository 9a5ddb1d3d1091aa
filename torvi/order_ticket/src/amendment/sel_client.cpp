/*
 * Shows the cached accounts in a grid and lets the user pick one by its row or by typing its
 * number. The grid is given only a row count; it then asks for each cell's text through
 * OnGetDispInfo, which reads the account cache through CellText. Choosing a row sets the account
 * and English name and fills the account box. OnOK takes what the box holds at that moment, so a
 * typed number wins over the chosen row, and the caller reads the results once DoModal has
 * returned IDOK.
 */
#include "order_ticket/sel_client.h"

#include <algorithm>
#include <vector>

#include "amendment/amendment_ids.h"
#include "amendment/dialog_support.h"
#include "common_api/comm_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/win_app.h"
#include "module/order_ticket_module.h"
#include "texts/text_fields.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/gdi.h"
#include "win32/listview.h"
#include "win32/message_box.h"
#include "win32/message_queue.h"
#include "win32/window.h"
#include "win32/window_position.h"

using namespace amendment_ids;

namespace {

constexpr int kColumns = 4;
constexpr int kColumnWidth = 100;
constexpr int kCellTextLimit = 255;
constexpr double kCellMargin = 1.2;
constexpr int kListTenthPoints = 85;
constexpr const char16_t* kDefaultHeadings[kColumns] = {u"Account ID", u"English Name", u"Chinese Name", u"Short Key"};

// The headings from the language text "a|b|c|d"; a missing one keeps its English default.
std::vector<CString> Headings() {
  // Starting from the defaults makes every gap harmless. With "A||C" the first pass takes "A", the
  // second finds an empty piece and keeps "English Name", the third takes "C" and moves start to
  // 5, past the length of 4, so the loop ends and "Short Key" stays.
  std::vector<CString> headings(kDefaultHeadings, kDefaultHeadings + kColumns);
  const CString text = order_ticket::LoadOrderTicketString(kSelClientHeadingsText);
  int start = 0;
  for (int column = 0; column < kColumns && start <= text.GetLength(); ++column) {
    int end = text.Find(u'|', start);
    if (end < 0) end = text.GetLength();
    const CString heading = text.Mid(start, end - start);
    if (!heading.IsEmpty()) headings[column] = heading;
    start = end + 1;
  }
  return headings;
}

}  // namespace

IMPLEMENT_DYNAMIC(CSelClient, CDialog)

BEGIN_MESSAGE_MAP(CSelClient, CDialog)
  ON_NOTIFY(LVN_GETDISPINFOW, kSelClientList, &CSelClient::OnGetDispInfo)
  ON_NOTIFY(LVN_ITEMCHANGED, kSelClientList, &CSelClient::OnItemChanged)
  ON_BN_CLICKED(kSelClientOk, &CSelClient::OnOK)
  ON_BN_CLICKED(kSelClientCancel, &CSelClient::OnCancel)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CSelClient::CSelClient(CWnd* parent, const int* anchor)
    : CDialog(kSelClientDialog, parent), m_strTitle(u"SELECT THE CLIENT") {
  if (anchor != nullptr) {
    // Both values are copied here, so the caller's array need not outlive the constructor.
    m_nAnchorX = anchor[0];
    m_nAnchorY = anchor[1];
    m_bAnchored = true;
  }
}

CSelClient::~CSelClient() = default;

CString CSelClient::CellText(int row, int column) {
  // A new sign-on empties the array on another thread: each read takes the cache's lock.
  const auto* record = CCommData::GetInstance()->GetAccountArryItem(row);
  // The cache can shrink after the grid was given its row count, so a row without a record reads
  // as an empty cell.
  if (record == nullptr) return CString();
  const auto& account = *record;
  CString text;
  switch (column) {
    case 0:
      text = order_ticket::WideFieldText(account.AccountID);
      break;
    case 1:
      text = order_ticket::WideFieldText(account.AccountName);
      break;
    case 2: {
      const std::size_t size = std::size(account.AccountChineseName);
      // A name that fills its whole array may have no terminator, so the search is bounded by the
      // array's size and the text ends at whichever comes first.
      const auto* end = std::find(account.AccountChineseName, account.AccountChineseName + size, u'\0');
      text = CString(
          std::u16string_view(account.AccountChineseName, static_cast<std::size_t>(end - account.AccountChineseName)));
      break;
    }
    case 3:
      text = order_ticket::WideFieldText(account.ShortKey);
      break;
    default:
      break;
  }
  return text.Left(kCellTextLimit);
}

void CSelClient::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kSelClientList, m_listClients);
  DDX_Text(pDX, kSelClientAccount, m_strAccount);
  DDX_Text(pDX, kSelClientTitle, m_strTitle);
}

BOOL CSelClient::OnInitDialog() {
  // The base call runs the data exchange that attaches m_listClients to its control, so it must
  // come before any use of the grid below.
  CDialog::OnInitDialog();
  order_amendment::ApplyLanguageTexts(this, true);
  const CString title = order_ticket::LoadOrderTicketString(kSelClientTitle);
  // Only the constructor's default title gives way to the language text; a different title set
  // before the dialog opened is kept. The UpdateData call after it puts the result on screen.
  if (!title.IsEmpty() && m_strTitle == u"SELECT THE CLIENT") m_strTitle = title;
  UpdateData(FALSE);
  // The account box holds what the requests' account field holds.
  SendDlgItemMessage(kSelClientAccount, EM_LIMITTEXT, 30, 0);
  MoveToAnchor();

  m_fontTitle.CreateFont(18, 0, 0, 0, FW_HEAVY, FALSE, FALSE, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, u"Calibri");
  if (CWnd* heading = GetDlgItem(kSelClientTitle)) heading->SetFont(&m_fontTitle);

  m_listClients.SetCellMargin(kCellMargin);
  CFont font;
  // CreatePointFont counts in tenths of a point, so 85 means 8.5 points. If it fails, the grid
  // keeps the font it has.
  if (font.CreatePointFont(kListTenthPoints, u"Arial")) {
    LOGFONTW logfont{};
    font.GetLogFont(&logfont);
    m_listClients.SetListFont(logfont);
  }
  m_listClients.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  const std::vector<CString> headings = Headings();
  for (int column = 0; column < kColumns; ++column) {
    m_listClients.InsertColumnTrait(column, headings[column].GetString(), LVCFMT_LEFT, kColumnWidth, column,
                                    CGridColumnTraitText::CreateInstance());
  }
  m_listClients.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  // The count is taken once, when the dialog opens; accounts added to the cache later get no row.
  m_listClients.SetItemCount(CCommData::GetInstance()->GetAccountArryCount());
  m_listClients.Invalidate();
  m_listClients.FitAllColumns(TRUE);

  SetWindowPos(CWnd::FromHandle(HWND_TOPMOST), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  return TRUE;
}

void CSelClient::MoveToAnchor() {
  if (!m_bAnchored) return;
  CRect window;
  GetWindowRect(&window);
  // The dialog moves only right or down, until its lower right corner meets the anchor. With a
  // window from x 200 to 500 and an anchor at 800, right is 800 and the new left edge 500; with an
  // anchor at 400, right stays 500 and x does not change.
  const int right = std::max(m_nAnchorX, static_cast<int>(window.right));
  const int bottom = std::max(m_nAnchorY, static_cast<int>(window.bottom));
  SetWindowPos(nullptr, right - window.Width(), bottom - window.Height(), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CSelClient::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  *pResult = 0;
  // A request can be for an image or state alone. Text is written only when asked for, into the
  // list's own buffer and with that buffer's size as the limit.
  if (!(info->item.mask & LVIF_TEXT) || info->item.pszText == nullptr || info->item.cchTextMax <= 0) return;
  const CString text = CellText(info->item.iItem, info->item.iSubItem);
  order_ticket::CopyWideText(info->item.pszText, static_cast<std::size_t>(info->item.cchTextMax),
                             std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())));
}

void CSelClient::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
  *pResult = 0;
  // A list view reports item -1 when a change applies to all items at once, and then there is no
  // single row to read.
  if (change->iItem < 0) return;
  m_strAccount = CellText(change->iItem, 0);
  m_strEnglishName = CellText(change->iItem, 1);
  SetDlgItemText(kSelClientAccount, m_strAccount.GetString());
  m_listClients.FitAllColumns(FALSE);
}

void CSelClient::OnOK() {
  CString typed;
  GetDlgItemText(kSelClientAccount, typed);
  typed.Trim();
  // An empty box keeps the dialog open, so IDOK is not returned from here without an account.
  if (typed.IsEmpty()) {
    AfxMessageBox(order_ticket::LoadOrderTicketString(kSelectClientText), MB_OK);
    return;
  }
  // A typed account has the English name of its row, when the list has it.
  if (typed != m_strAccount) {
    // Cleared first, so an account missing from the list is returned without a name and not with
    // that of the row chosen before.
    m_strEnglishName.Empty();
    const int count = CCommData::GetInstance()->GetAccountArryCount();
    for (int row = 0; row < count; ++row) {
      // If the cache shrinks during the scan, CellText gives an empty string, which cannot match
      // because typed is not empty here.
      if (CellText(row, 0) == typed) {
        m_strEnglishName = CellText(row, 1);
        break;
      }
    }
  }
  m_strAccount = typed;
  EndDialog(IDOK);
}

void CSelClient::OnLButtonDown(UINT nFlags, CPoint point) {
  CDialog::OnLButtonDown(nFlags, point);
  // Passing the press on as one on the caption lets the user drag the dialog by its client area.
  SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}
