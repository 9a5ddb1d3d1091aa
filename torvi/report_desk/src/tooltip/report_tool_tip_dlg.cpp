/*
 * Shows report parameters in a tooltip window as pairs of name and value labels, kept in m_Labels
 * by parameter ID. CreateFor comes first, because AddParam does nothing without a window.
 * LayoutParams then chooses the visible rows and sets the height, SetParamValue fills in texts and
 * records the widest, and FitWidth turns that record into the window's width, so it belongs after
 * the values.
 */
#include "report_desk/report_tool_tip_dlg.h"

#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/resource_handle.h"
#include "module/report_desk_module.h"
#include "win32/gdi.h"

namespace {

// Labels share this control ID, so they are found through m_Labels and not by GetDlgItem.
constexpr UINT kLabelId = 0xFFFF;
constexpr int kLineHeight = 20;
// Rows start 25 pixels apart and are 20 high, which leaves a gap of 5.
constexpr int kLineStep = 25;

}  // namespace

IMPLEMENT_DYNAMIC(CReportToolTipDlg, CDialog)

BEGIN_MESSAGE_MAP(CReportToolTipDlg, CDialog)
  ON_WM_CTLCOLOR()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CReportToolTipDlg::CReportToolTipDlg() = default;

// The label windows are destroyed before their parent, while the map still owns the objects.
CReportToolTipDlg::~CReportToolTipDlg() {
  for (auto& [id, labels] : m_Labels) {
    if (labels.first->GetSafeHwnd() != nullptr) labels.first->DestroyWindow();
    if (labels.second->GetSafeHwnd() != nullptr) labels.second->DestroyWindow();
  }
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

// The dialog template is looked up through the current resource handle, so this module's handle is
// set for the call. The previous one is put back whether or not creation worked, since other code
// relies on it.
BOOL CReportToolTipDlg::CreateFor(CWnd* owner) {
  const HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(report_desk::ModuleHandle());
  const BOOL made = Create(kTemplate, owner);
  AfxSetResourceHandle(previous);
  return made;
}

BOOL CReportToolTipDlg::OnInitDialog() {
  const BOOL result = CDialog::OnInitDialog();
  CClientDC dc(this);
  LOGFONTW name{};
  // Nine points at 96 dots per inch give -12.
  name.lfHeight = -MulDiv(9, dc.GetDeviceCaps(LOGPIXELSY), 72);
  name.lfWeight = FW_BOLD;
  name.lfCharSet = DEFAULT_CHARSET;
  const char16_t face[] = u"Arial";
  // The array size counts the terminating zero, so that is copied too.
  for (size_t i = 0; i < sizeof(face) / sizeof(face[0]); ++i) name.lfFaceName[i] = face[i];
  m_NameFont.CreateFontIndirect(&name);
  // CreatePointFont takes tenths of a point, so 85 is 8.5 points.
  m_ValueFont.CreatePointFont(85, u"Arial");
  m_Background.CreateSolidBrush(kBackground);
  return result;
}

HBRUSH CReportToolTipDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (nCtlColor == CTLCOLOR_DLG) return static_cast<HBRUSH>(m_Background.GetSafeHandle());
  // Labels get transparent text and an empty brush, so the dialog's own colour shows behind them.
  // A stock brush needs no deletion.
  if (nCtlColor == CTLCOLOR_STATIC) {
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH));
  }
  return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

BOOL CReportToolTipDlg::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  pDC->FillSolidRect(&client, kBackground);
  return TRUE;
}

// An ID that is already known keeps its first name. New labels have no size and stay unseen until
// LayoutParams places them.
void CReportToolTipDlg::AddParam(int id, const CString& name) {
  if (m_Labels.count(id) != 0 || GetSafeHwnd() == nullptr) return;
  auto label = std::make_unique<CStatic>();
  auto value = std::make_unique<CStatic>();
  constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE;
  label->Create(name + u":", kStyle, CRect(0, 0, 0, 0), this, kLabelId);
  label->SetFont(&m_NameFont);
  value->Create(u"", kStyle, CRect(0, 0, 0, 0), this, kLabelId);
  value->SetFont(&m_ValueFont);
  m_Labels.emplace(id, Labels(std::move(label), std::move(value)));
}

// Rows follow the order of ids, and an unknown ID takes no space. With ids 1, 9 and 2 where 9 is
// unknown, 1 sits at 0, 2 at 25, and the window becomes 50 high.
void CReportToolTipDlg::LayoutParams(const std::vector<int>& ids) {
  for (auto& [id, labels] : m_Labels) {
    labels.first->ShowWindow(SW_HIDE);
    labels.second->ShowWindow(SW_HIDE);
  }
  int y = 0;
  for (int id : ids) {
    const auto found = m_Labels.find(id);
    if (found == m_Labels.end()) continue;
    found->second.first->MoveWindow(5, y, 100, kLineHeight);
    found->second.first->ShowWindow(SW_SHOW);
    // The label is given a fixed 800 pixels; the window's edge cuts off what FitWidth does not
    // leave room for.
    found->second.second->MoveWindow(kNameWidth, y, 800, kLineHeight);
    found->second.second->ShowWindow(SW_SHOW);
    y += kLineStep;
  }
  if (GetSafeHwnd() == nullptr) return;
  CRect window;
  GetWindowRect(&window);
  SetWindowPos(nullptr, 0, 0, window.Width(), y, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CReportToolTipDlg::SetParamValue(int id, const CString& text) {
  const auto found = m_Labels.find(id);
  if (found == m_Labels.end()) return;
  CStatic& value = *found->second.second;
  value.SetWindowText(text);
  // Measured with the label window's own DC as it comes, not the value font.
  CClientDC dc(&value);
  const int width = dc.GetTextExtent(text).cx;
  // The record only grows here, so one call of FitWidth covers all values set since the last.
  if (width > m_nWidestValue) m_nWidestValue = width;
}

void CReportToolTipDlg::FitWidth() {
  if (m_nWidestValue < kMinValueWidth) m_nWidestValue = kMinValueWidth;
  if (GetSafeHwnd() != nullptr) {
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, m_nWidestValue + kNameWidth, window.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // Starting again from the minimum lets the next set of values make the window narrower. A second
  // call without new values in between therefore gives the minimum width.
  m_nWidestValue = kMinValueWidth;
}

CStatic* CReportToolTipDlg::NameLabelForTesting(int id) {
  const auto found = m_Labels.find(id);
  return found == m_Labels.end() ? nullptr : found->second.first.get();
}

CStatic* CReportToolTipDlg::ValueLabelForTesting(int id) {
  const auto found = m_Labels.find(id);
  return found == m_Labels.end() ? nullptr : found->second.second.get();
}
