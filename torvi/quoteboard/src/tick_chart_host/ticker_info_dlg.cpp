#include "quoteboard/ticker_info_dlg.h"

#include <iterator>
#include <string>

#include "mfc/dc.h"
#include "module/quoteboard_module.h"

namespace {

constexpr COLORREF kLightRow = 0xCFCCC0;
constexpr COLORREF kDarkRow = 0x9F9A84;
constexpr COLORREF kBackground = 0xF0F0F0;
// 9 and 8.5 points.
constexpr int kLabelTenthsOfPoint = 90;
constexpr int kValueTenthsOfPoint = 85;
// The rows' tops and height, in dialog units.
constexpr int kRowTops[] = {1, 14, 27};
constexpr int kRowHeight = 12;

struct Row {
  int label;
  int value;
  COLORREF colour;
};
constexpr Row kRows[] = {{CTickerInfoDLG::kPriceLabel, CTickerInfoDLG::kPriceValue, kLightRow},
                         {CTickerInfoDLG::kVolumeLabel, CTickerInfoDLG::kVolumeValue, kDarkRow},
                         {CTickerInfoDLG::kTimeLabel, CTickerInfoDLG::kTimeValue, kLightRow}};

}  // namespace

BEGIN_MESSAGE_MAP(CTickerInfoDLG, CDialog)
  ON_WM_CTLCOLOR()
  ON_WM_ERASEBKGND()
  ON_WM_CLOSE()
END_MESSAGE_MAP()

CTickerInfoDLG::CTickerInfoDLG(CWnd* pParent) : CDialog(IDD, pParent) {
  m_LightBrush.CreateSolidBrush(kLightRow);
  m_DarkBrush.CreateSolidBrush(kDarkRow);
  m_BackBrush.CreateSolidBrush(kBackground);
}

CTickerInfoDLG::~CTickerInfoDLG() {
  if (GetSafeHwnd()) DestroyWindow();
}

BOOL CTickerInfoDLG::CreatePopup(CWnd* pParent) {
  quoteboard::ScopedQuoteBoardResources resources;
  return Create(IDD, pParent);
}

BOOL CTickerInfoDLG::OnInitDialog() {
  CDialog::OnInitDialog();
  LOGFONTW label = {};
  label.lfHeight = kLabelTenthsOfPoint;
  label.lfWeight = FW_BOLD;
  std::char_traits<char16_t>::copy(label.lfFaceName, u"Arial", 6);
  m_LabelFont.CreatePointFontIndirect(&label);
  m_ValueFont.CreatePointFont(kValueTenthsOfPoint, u"Arial");
  for (const Row& row : kRows) {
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
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    CRect band(0, kRowTops[i], 0, kRowTops[i] + kRowHeight);
    MapDialogRect(&band);
    band.left = client.left;
    band.right = client.right;
    pDC->FillRect(&band, kRows[i].colour == kLightRow ? &m_LightBrush : &m_DarkBrush);
  }
  return TRUE;
}

HBRUSH CTickerInfoDLG::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (nCtlColor != CTLCOLOR_STATIC || pWnd == nullptr) return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  pDC->SetBkMode(TRANSPARENT);
  const int id = pWnd->GetDlgCtrlID();
  for (const Row& row : kRows) {
    if (id == row.label || id == row.value) {
      return static_cast<HBRUSH>((row.colour == kLightRow ? m_LightBrush : m_DarkBrush).GetSafeHandle());
    }
  }
  return static_cast<HBRUSH>(m_BackBrush.GetSafeHandle());
}
