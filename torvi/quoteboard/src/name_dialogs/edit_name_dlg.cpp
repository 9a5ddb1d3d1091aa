#include "quoteboard/edit_name_dlg.h"

#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "module/quoteboard_module.h"

namespace {

constexpr int kTitleText = 6078;
constexpr int kLabelText = 6079;
constexpr int kNameEdit = 6080;
constexpr int kHintText = 6082;
constexpr int kOkButton = 6075;
constexpr int kCancelButton = 6076;
constexpr int kNameLimit = 8;
constexpr int kTitleFontHeight = 18;
constexpr int kSmallestTitleFontHeight = 10;
// WM_SYSCOMMAND's move by dragging: SC_MOVE as a press on a caption asks for it.
constexpr WPARAM kDragMove = SC_MOVE | HTCAPTION;

}  // namespace

BEGIN_MESSAGE_MAP(CEditNameDlg, CDialog)
  ON_WM_LBUTTONDOWN()
  ON_BN_CLICKED(kOkButton, &CEditNameDlg::OnOK)
  ON_BN_CLICKED(kCancelButton, &CEditNameDlg::OnCancel)
END_MESSAGE_MAP()

CEditNameDlg::CEditNameDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CEditNameDlg::~CEditNameDlg() = default;

INT_PTR CEditNameDlg::DoModal() {
  quoteboard::ScopedQuoteBoardResources resources;
  return CDialog::DoModal();
}

void CEditNameDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kNameEdit, nameEdit);
  DDX_Text(pDX, kNameEdit, name);
}

BOOL CEditNameDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(kOkButton, okText);
  SetDlgItemText(kCancelButton, cancelText);
  SetDlgItemText(kTitleText, title);
  SetDlgItemText(kLabelText, label);
  SetDlgItemText(kHintText, hint);
  if (CWnd* titleWnd = GetDlgItem(kTitleText)) {
    CreateTitleFont(*titleWnd);
    titleWnd->SetFont(&titleFont);
  }
  nameEdit.SendMessage(EM_LIMITTEXT, kNameLimit, 0);
  return TRUE;
}

void CEditNameDlg::CreateTitleFont(CWnd& titleWnd) {
  if (titleFont.GetSafeHandle() != nullptr) return;
  CRect room;
  titleWnd.GetClientRect(&room);
  CClientDC dc(&titleWnd);
  // The heavy face at its full height; a caller's title too long for the box steps it down
  // until the title fits on its line instead of being cut.
  for (int height = kTitleFontHeight;; --height) {
    LOGFONTW heavy{};
    heavy.lfHeight = height;
    heavy.lfWeight = FW_HEAVY;
    heavy.lfCharSet = DEFAULT_CHARSET;
    titleFont.CreateFontIndirect(&heavy);
    CFont* previous = dc.SelectObject(&titleFont);
    const int width = dc.GetTextExtent(title).cx;
    dc.SelectObject(previous);
    if (width <= room.Width() || height <= kSmallestTitleFontHeight) return;
    titleFont.DeleteObject();
  }
}

void CEditNameDlg::OnLButtonDown(UINT nFlags, CPoint point) {
  // No caption bar to take hold of: the whole free surface moves the box.
  SendMessage(WM_SYSCOMMAND, kDragMove, 0);
  CDialog::OnLButtonDown(nFlags, point);
}
