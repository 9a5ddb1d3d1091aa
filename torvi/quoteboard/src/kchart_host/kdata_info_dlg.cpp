/*
 * Shows the values of one chart bar in a small pop-up without a caption bar. The row table ties
 * each label to its value and drives the fonts, the language texts and the row colours. Closing
 * only hides the window, so its owner can show it again with the values still in place.
 */
#include "quoteboard/kdata_info_dlg.h"

#include "mfc/dc.h"
#include "module/info_popup_rows.h"
#include "module/quoteboard_module.h"
#include "ui/panes/lang_text_reload.h"

namespace {

constexpr COLORREF kBorderLight = 0xE6E6E6;
constexpr COLORREF kBorderDark = 0xC0C0C0;
constexpr COLORREF kCloseMark = 0x404040;

using Row = quoteboard::InfoPopupRow;
// The last field alternates from row to row to set the bands apart. A new row also needs its two
// controls in the dialog template.
constexpr Row kKdataRows[] = {
    {CKdataInfoDlg::kSymbolLabel, CKdataInfoDlg::kSymbolValue, true},
    {CKdataInfoDlg::kDateLabel, CKdataInfoDlg::kDateValue, false},
    {CKdataInfoDlg::kTimeLabel, CKdataInfoDlg::kTimeValue, true},
    {CKdataInfoDlg::kOpenLabel, CKdataInfoDlg::kOpenValue, false},
    {CKdataInfoDlg::kCloseLabel, CKdataInfoDlg::kCloseValue, true},
    {CKdataInfoDlg::kHighLabel, CKdataInfoDlg::kHighValue, false},
    {CKdataInfoDlg::kLowLabel, CKdataInfoDlg::kLowValue, true},
    {CKdataInfoDlg::kVolumeLabel, CKdataInfoDlg::kVolumeValue, false},
};

}  // namespace

BEGIN_MESSAGE_MAP(CKdataInfoDlg, CBaseDlg)
  ON_WM_CTLCOLOR()
  ON_WM_ERASEBKGND()
  ON_WM_PAINT()
  ON_WM_NCHITTEST()
  ON_WM_LBUTTONUP()
  ON_WM_CLOSE()
END_MESSAGE_MAP()

CKdataInfoDlg::CKdataInfoDlg(CWnd* pParent) : CBaseDlg(IDD, pParent) {
  m_LightBrush.CreateSolidBrush(quoteboard::kInfoLightBand);
  m_DarkBrush.CreateSolidBrush(quoteboard::kInfoDarkBand);
  // The values have no texts of their own in the language libraries.
  for (const Row& row : kKdataRows) AddExceptIDForLang(static_cast<UINT>(row.value));
}

// Destroys the window here, while the brushes and fonts it uses are still alive as members.
CKdataInfoDlg::~CKdataInfoDlg() {
  if (GetSafeHwnd()) DestroyWindow();
}

BOOL CKdataInfoDlg::CreatePopup(CWnd* pParent) {
  // Keeps the module's resources selected while Create looks up the template.
  quoteboard::ScopedQuoteBoardResources resources;
  return Create(IDD, pParent);
}

BOOL CKdataInfoDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  quoteboard::CreateInfoPopupFonts(m_LabelFont, m_ValueFont, u"Calibri");
  if (CWnd* title = GetDlgItem(kTitle)) title->SetFont(&m_LabelFont);
  for (const Row& row : kKdataRows) {
    if (CWnd* labelWnd = GetDlgItem(row.label)) labelWnd->SetFont(&m_LabelFont);
    // The symbol is bold like the labels; the time keeps the dialog's font.
    CWnd* value = GetDlgItem(row.value);
    if (value == nullptr || row.value == kTimeValue) continue;
    value->SetFont(row.value == kSymbolValue ? &m_LabelFont : &m_ValueFont);
  }
  return TRUE;
}

// A static control takes a single "&" as a shortcut mark, so it is doubled: "A&B" is set as "
// A&&B" and reads "A&B" after the leading space.
void CKdataInfoDlg::SetValue(UINT id, const CString& text) {
  CString shown = text;
  shown.Replace(u"&", u"&&");
  SetDlgItemText(static_cast<int>(id), (CString(u" ") + shown).GetString());
}

CRect CKdataInfoDlg::CloseRect() {
  CRect client;
  GetClientRect(&client);
  // An 8 by 8 square near the top right: a client width of 200 gives 190 to 198 across and 2 to 10
  // down.
  return CRect(client.Width() - 10, 2, client.Width() - 2, 10);
}

void CKdataInfoDlg::SetLang(int language) {
  CBaseDlg::SetLang(language);
  for (const Row& row : kKdataRows) {
    const CString text = CLangTextReload::LoadText(static_cast<UINT>(row.label));
    // A label without a text in the current language keeps the one it has.
    if (!text.IsEmpty()) SetDlgItemText(row.label, text.GetString());
  }
}

void CKdataInfoDlg::OnClose() { ShowWindow(SW_HIDE); }

LRESULT CKdataInfoDlg::OnNcHitTest(CPoint point) {
  CPoint client = point;
  ScreenToClient(&client);
  // Reporting a caption lets the user drag the window by its body. The close mark stays client
  // area, or OnLButtonUp would not get its click.
  return CloseRect().PtInRect(client) ? HTCLIENT : HTCAPTION;
}

void CKdataInfoDlg::OnLButtonUp(UINT nFlags, CPoint point) {
  if (CloseRect().PtInRect(point)) {
    ShowWindow(SW_HIDE);
    return;
  }
  CBaseDlg::OnLButtonUp(nFlags, point);
}

BOOL CKdataInfoDlg::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  pDC->FillSolidRect(&client, quoteboard::kInfoLightBand);
  return TRUE;
}

void CKdataInfoDlg::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.Draw3dRect(&client, kBorderLight, kBorderDark);
  // The close mark: a cross filling its rectangle.
  const CRect mark = CloseRect();
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, kCloseMark);
  CPen* old = dc.SelectObject(&pen);
  dc.MoveTo(mark.left, mark.top);
  dc.LineTo(mark.right, mark.bottom);
  // LineTo leaves out its end point, so this diagonal is shifted one pixel left: in a mark from
  // 190 to 198 it covers 197 down to 190, the same columns as the first.
  dc.MoveTo(mark.right - 1, mark.top);
  dc.LineTo(mark.left - 1, mark.bottom);
  // The pen must be out of the device context before its destructor deletes it.
  dc.SelectObject(old);
}

HBRUSH CKdataInfoDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (nCtlColor != CTLCOLOR_STATIC || pWnd == nullptr) return CBaseDlg::OnCtlColor(pDC, pWnd, nCtlColor);
  return quoteboard::InfoPopupRowBrush(*pDC, *pWnd, kKdataRows, m_LightBrush, m_DarkBrush, m_LightBrush);
}
