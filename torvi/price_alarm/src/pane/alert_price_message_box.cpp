/*
 * Shows one alert in a modeless, topmost dialog that manages its own lifetime. SetAlertData stores
 * the texts, and UpdateAlertText writes them to the controls whenever the window exists, so the
 * data may arrive before or after creation. ReloadLangText ends in the same update after a
 * language change. OK and cancel both destroy the window; the object then leaves the pane's list
 * and deletes itself, so it has to be allocated with new.
 */
#include "price_alarm/alert_price_message_box.h"

#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/price_alarm_ids.h"
#include "module/price_alarm_module.h"
#include "price_alarm/price_alert_core.h"
#include "price_alarm/price_alert_dock_pane.h"
#include "ui/widgets/title_caption.h"
#include "win32/gdi.h"
#include "win32/window_position.h"

using namespace price_alarm_ids;
using price_alarm::LoadAlarmString;

BEGIN_MESSAGE_MAP(CAlertPriceMessageBox, CDialog)
  ON_WM_NCHITTEST()
  ON_BN_CLICKED(kPopupOk, &CAlertPriceMessageBox::OnBnClickedOk)
END_MESSAGE_MAP()

CAlertPriceMessageBox::CAlertPriceMessageBox(CPriceAlertDockPane* pane, CWnd* parent)
    : CDialog(kPopupTemplate, parent), m_pPane(pane) {}

CAlertPriceMessageBox::~CAlertPriceMessageBox() = default;

void CAlertPriceMessageBox::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kPopupOk, m_OkButton);
  DDX_Control(pDX, kPopupHeading, m_Heading);
  DDX_Control(pDX, kPopupBody, m_Body);
}

BOOL CAlertPriceMessageBox::OnInitDialog() {
  CDialog::OnInitDialog();
  LOGFONTW font{};
  HDC screen = ::GetDC(nullptr);
  // Turns 11 points into pixels: at 96 dpi, 11 * 96 / 72 rounds to 15. The minus sign asks for
  // character height rather than cell height.
  font.lfHeight = -MulDiv(11, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
  ::ReleaseDC(nullptr, screen);
  font.lfWeight = FW_BOLD;
  font.lfCharSet = ANSI_CHARSET;
  // Six characters: the five letters and the closing zero.
  std::char_traits<char16_t>::copy(font.lfFaceName, u"Arial", 6);
  m_HeadingFont.CreateFontIndirect(&font);
  m_Heading.SetFont(&m_HeadingFont);
  m_Body.ModifyStyle(0x000C, 0);
  UpdateAlertText();
  ShowWindow(SW_SHOW);
  BringWindowToTop();
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // Over the pane, whose box it is; a pane that floats or docks anywhere keeps its boxes.
  CWnd* pane = m_pPane;
  CenterWindow(pane);
  ReloadLangText();
  return TRUE;
}

void CAlertPriceMessageBox::SetAlertData(const CString& number, const CString& symbol, const CString& high,
                                         const CString& low, const CString& side, const CString& alert_price,
                                         const CToolAlertData& alert) {
  m_Alert = alert;
  m_strNumber = number;
  m_strSymbol = symbol;
  m_strHigh = high;
  m_strLow = low;
  m_strSide = side;
  m_strAlertPrice = alert_price;
  UpdateAlertText();
}

void CAlertPriceMessageBox::UpdateAlertText() {
  // Without a window the new values just wait in the members; OnInitDialog calls this again once
  // the controls are bound.
  if (m_hWnd == nullptr) return;
  const CString line_end(u"  \r\n");
  const CString body = LoadAlarmString(25057) + m_strNumber + line_end + LoadAlarmString(25048) + m_strSymbol +
                       line_end + LoadAlarmString(25058) + m_strHigh + line_end + LoadAlarmString(25059) + m_strLow +
                       line_end + m_strSide + CString(u":  ") + m_strAlertPrice + line_end + LoadAlarmString(25049) +
                       m_strAlertPrice;
  if (m_Heading.GetSafeHwnd() != nullptr) {
    m_Heading.SetWindowText(LoadAlarmString(25050));
    m_Heading.Invalidate();
    SetCaptionFromTitle(*this, kPopupHeading);
  }
  if (m_Body.GetSafeHwnd() != nullptr) {
    m_Body.SetWindowText(body);
    m_Body.Invalidate();
  }
}

void CAlertPriceMessageBox::ReloadLangText() {
  if (m_OkButton.GetSafeHwnd() != nullptr) m_OkButton.SetWindowText(LoadAlarmString(kPopupOk));
  // Of the stored texts only the side depends on the language, so it is made again from the
  // alert's own value. The labels are loaded afresh by each update.
  m_strSide = CPriceAlertCore::GetSideStr(m_Alert.Side);
  UpdateAlertText();
}

CString CAlertPriceMessageBox::GetBodyText() const {
  CString text;
  if (m_Body.GetSafeHwnd() != nullptr) m_Body.GetWindowText(text);
  return text;
}

CString CAlertPriceMessageBox::GetHeadingText() const {
  CString text;
  if (m_Heading.GetSafeHwnd() != nullptr) m_Heading.GetWindowText(text);
  return text;
}

// The dialog's whole background counts as caption, so the box can be dragged by it.
LRESULT CAlertPriceMessageBox::OnNcHitTest(CPoint /*point*/) { return HTCAPTION; }

void CAlertPriceMessageBox::OnBnClickedOk() { DestroyWindow(); }

void CAlertPriceMessageBox::OnCancel() { DestroyWindow(); }

// The last call for a destroyed window. The pane looks this pointer up in its list, so it is told
// before the object goes, and no member may be touched after the delete.
void CAlertPriceMessageBox::PostNcDestroy() {
  // However the box went, the pane no longer lists it.
  if (m_pPane != nullptr) m_pPane->ForgetMessageBox(this);
  delete this;
}
