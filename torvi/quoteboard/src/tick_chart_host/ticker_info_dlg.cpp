/*
 * A modeless pop-up with three rows of label and value, painted as alternating light and dark
 * bands. OnEraseBkgnd paints the bands and OnCtlColor picks the brushes of the static controls
 * from the same row table, which keeps the text backgrounds in step with the bands. Closing the
 * pop-up hides it, so the same window can be shown again.
 */
#include "quoteboard/ticker_info_dlg.h"

#include <iterator>

#include "mfc/dc.h"
#include "module/info_popup_rows.h"
#include "module/quoteboard_module.h"

namespace {

constexpr COLORREF kBackground = 0xF0F0F0;
// The rows' tops and height, in dialog units.
constexpr int kRowTops[] = {1, 14, 27};
constexpr int kRowHeight = 12;

using Row = quoteboard::InfoPopupRow;
// The entries run parallel to kRowTops, and the last member says whether the band is light.
constexpr Row kTickerRows[] = {{CTickerInfoDLG::kPriceLabel, CTickerInfoDLG::kPriceValue, true},
                               {CTickerInfoDLG::kVolumeLabel, CTickerInfoDLG::kVolumeValue, false},
                               {CTickerInfoDLG::kTimeLabel, CTickerInfoDLG::kTimeValue, true}};

}  // namespace

BEGIN_MESSAGE_MAP(CTickerInfoDLG, CDialog)
  ON_WM_CTLCOLOR()
  ON_WM_ERASEBKGND()
  ON_WM_CLOSE()
END_MESSAGE_MAP()

CTickerInfoDLG::CTickerInfoDLG(CWnd* pParent) : CDialog(IDD, pParent) {
  m_LightBrush.CreateSolidBrush(quoteboard::kInfoLightBand);
  m_DarkBrush.CreateSolidBrush(quoteboard::kInfoDarkBand);
  m_BackBrush.CreateSolidBrush(kBackground);
}

CTickerInfoDLG::~CTickerInfoDLG() {
  // Done here while the object is still a CTickerInfoDLG; in the base destructor its own handlers
  // would no longer be reached.
  if (GetSafeHwnd()) DestroyWindow();
}

BOOL CTickerInfoDLG::CreatePopup(CWnd* pParent) {
  // The dialog template is looked up during Create, so the module's resources must be current
  // until it returns.
  quoteboard::ScopedQuoteBoardResources resources;
  return Create(IDD, pParent);
}

BOOL CTickerInfoDLG::OnInitDialog() {
  CDialog::OnInitDialog();
  // The fonts are members because SetFont hands a control the font without copying it.
  quoteboard::CreateInfoPopupFonts(m_LabelFont, m_ValueFont, u"Arial");
  for (const Row& row : kTickerRows) {
    if (CWnd* label = GetDlgItem(row.label)) label->SetFont(&m_LabelFont);
    if (CWnd* value = GetDlgItem(row.value)) value->SetFont(&m_ValueFont);
  }
  return TRUE;
}

void CTickerInfoDLG::OnClose() { ShowWindow(SW_HIDE); }

BOOL CTickerInfoDLG::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  pDC->FillRect(&client, &m_BackBrush);
  for (std::size_t i = 0; i < std::size(kTickerRows); ++i) {
    // Only the top and bottom are converted from dialog units; the band's sides are taken from the
    // client area.
    CRect band(0, kRowTops[i], 0, kRowTops[i] + kRowHeight);
    MapDialogRect(&band);
    band.left = client.left;
    band.right = client.right;
    pDC->FillRect(&band, kTickerRows[i].light ? &m_LightBrush : &m_DarkBrush);
  }
  return TRUE;
}

HBRUSH CTickerInfoDLG::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (nCtlColor != CTLCOLOR_STATIC || pWnd == nullptr) return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  return quoteboard::InfoPopupRowBrush(*pDC, *pWnd, kTickerRows, m_LightBrush, m_DarkBrush, m_BackBrush);
}
