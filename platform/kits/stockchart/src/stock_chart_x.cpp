/*
 * Draws indicator names as rows of labels and builds the parameter pop-up opened from them, both
 * translated through one process-wide hooks pointer. The chart keeps the English names and looks
 * up their translation at each paint or query, so a new language needs only a repaint. The dialog
 * copies its texts into windows when it is created, so a later language change reaches only its
 * error messages, which are put together on request. Only the address of the hooks is kept, so the
 * table must live as long as it is installed.
 */
#include "stockchart/stock_chart_x.h"

#include <memory>

#include "mfc/dc.h"

namespace {

constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kLabelInk = RGB(0, 0, 128);
constexpr int kLabelHeight = 24;
constexpr int kMargin = 6;

// Returns a reference to the pointer itself, so that SetLanguageHooks can assign through it. Null
// means English.
const ChartLanguageHooks*& Hooks() {
  static const ChartLanguageHooks* hooks = nullptr;
  return hooks;
}

// Falls back to the English name when no table is installed or this entry is null. The text stays
// the hook's or the caller's, so it is used at once or copied.
LPCWSTR IndicatorName(LPCWSTR english) {
  const ChartLanguageHooks* hooks = Hooks();
  return hooks && hooks->indicatorName ? hooks->indicatorName(english) : english;
}

LPCWSTR ParameterLabel(LPCWSTR english) {
  const ChartLanguageHooks* hooks = Hooks();
  return hooks && hooks->parameterLabel ? hooks->parameterLabel(english) : english;
}

// English steps in twice: when there is no hook, and when the hook answers null for a row. `row`
// indexes kEnglish, so it must be 0, 1 or 2.
LPCWSTR ButtonText(int row) {
  static const LPCWSTR kEnglish[] = {u"Apply", u"Cancel", u"Help"};
  const ChartLanguageHooks* hooks = Hooks();
  LPCWSTR text = hooks && hooks->buttonText ? hooks->buttonText(row) : nullptr;
  return text ? text : kEnglish[row];
}

// Registered on the first call and reused. The redraw styles repaint the whole control on a size
// change, as the labels span its width.
LPCWSTR ChartClass() {
  static LPCWSTR name = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW);
  return name;
}

}  // namespace

BEGIN_MESSAGE_MAP(CStockChartX, CWnd)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void CStockChartX::SetLanguageHooks(const ChartLanguageHooks* hooks) { Hooks() = hooks; }
const ChartLanguageHooks* CStockChartX::GetLanguageHooks() { return Hooks(); }

BOOL CStockChartX::Create(const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(ChartClass(), u"", WS_CHILD | WS_VISIBLE, rect, parent, id);
}

void CStockChartX::SetCurLang(short lang) {
  // Only the three languages have texts: another is kept as English.
  if (lang < 0 || lang > 2) lang = 0;
  m_nCurLang = lang;
  // Must come before the repaint: UpdateWindow runs OnPaint before it returns, and the labels are
  // then looked up in the language the owner holds.
  if (const ChartLanguageHooks* hooks = Hooks(); hooks && hooks->storeLanguage) hooks->storeLanguage(lang);
  // Before the window exists the language is only stored; the first paint uses it.
  if (GetSafeHwnd()) {
    InvalidateRect(nullptr, TRUE);
    UpdateWindow();
  }
}

void CStockChartX::AddIndicator(LPCWSTR englishName) {
  // Kept in English, because that is the key the hooks translate from.
  m_indicators.emplace_back(englishName);
  if (GetSafeHwnd()) Invalidate();
}

// An index outside the list gives an empty text.
CString CStockChartX::GetIndicatorLabel(int i) const {
  if (i < 0 || i >= GetIndicatorCount()) return CString();
  return CString(IndicatorName(m_indicators[i].GetString()));
}

// Rows follow each other without a gap: row 2 runs from 6 + 2 * 24 = 54 to 78. The index is not
// checked against the list.
CRect CStockChartX::GetLabelRect(int i) const {
  CRect client;
  GetClientRect(&client);
  const int top = kMargin + i * kLabelHeight;
  return CRect(client.left + kMargin, top, client.right - kMargin, top + kLabelHeight);
}

BOOL CStockChartX::OnEraseBkgnd(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, kBackground);
  // Tells the system that the background is done.
  return TRUE;
}

void CStockChartX::OnPaint() {
  // Its constructor begins the paint and validates the area; without that WM_PAINT would keep
  // coming.
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, kBackground);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kLabelInk);
  for (int i = 0; i < GetIndicatorCount(); ++i) {
    CRect label = GetLabelRect(i);
    const CString text = GetIndicatorLabel(i);
    dc.DrawText(text, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
}

// The dialog

BOOL CIndicatorDialog::Create(CStockChartX& chart, LPCWSTR indicator, const std::vector<CString>& parameters) {
  // Stays English, so that the error messages can translate it anew at each call.
  m_strIndicator = indicator;
  // The dialog's texts follow the control it was opened from.
  if (const ChartLanguageHooks* hooks = CStockChartX::GetLanguageHooks(); hooks && hooks->storeLanguage)
    hooks->storeLanguage(chart.GetCurLang());
  const int rows = static_cast<int>(parameters.size());
  // For two parameters the height is 20 + 56 + 60 = 136, caption included; the buttons start at 16
  // + 56 = 72 in the client area.
  const int height = 20 + rows * 28 + 60;
  if (!CreateEx(0, AfxRegisterWndClass(0), IndicatorName(indicator), WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 320,
                height, chart.GetSafeHwnd(), nullptr))
    return FALSE;
  for (int i = 0; i < rows; ++i) {
    // Held by pointer, so that the object a window is attached to keeps its address while the
    // vector grows.
    auto label = std::make_unique<CStatic>();
    // The label ids start at 100, clear of the button ids 1, 2 and 9.
    label->Create(ParameterLabel(parameters[i].GetString()), WS_CHILD | WS_VISIBLE,
                  CRect(12, 12 + i * 28, 300, 34 + i * 28), this, 100 + i);
    m_labels.push_back(std::move(label));
  }
  const int y = 16 + rows * 28;
  m_apply.Create(ButtonText(0), WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, CRect(12, y, 100, y + 26), this, kApplyId);
  m_cancel.Create(ButtonText(1), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(110, y, 198, y + 26), this, kCancelId);
  m_help.Create(ButtonText(2), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(208, y, 296, y + 26), this, kHelpId);
  return TRUE;
}

CString CIndicatorDialog::GetCaption() const {
  CString text;
  GetWindowText(text);
  return text;
}

CString CIndicatorDialog::GetParameterLabel(int i) const {
  CString text;
  if (i >= 0 && i < static_cast<int>(m_labels.size())) m_labels[i]->GetWindowText(text);
  return text;
}

CString CIndicatorDialog::GetButtonLabel(int id) const {
  CString text;
  // An unknown id, or a button not created yet, gives an empty text.
  const CButton* button = id == kApplyId ? &m_apply : id == kCancelId ? &m_cancel : id == kHelpId ? &m_help : nullptr;
  if (button && button->GetSafeHwnd()) button->GetWindowText(text);
  return text;
}

namespace {

// A validation message of the current language, then the indicator's name.
CString ValidationMessage(CString (*ChartLanguageHooks::*translate)(LPCWSTR), LPCWSTR english, LPCWSTR indicator) {
  const ChartLanguageHooks* hooks = CStockChartX::GetLanguageHooks();
  // The member pointer selects which of the two message hooks to ask, so both messages share this
  // code.
  CString text = hooks && hooks->*translate ? (hooks->*translate)(english) : CString(english);
  // The name is appended without a space, so the text before it must end with its own, as the
  // English ones do.
  text += IndicatorName(indicator);
  return text;
}

}  // namespace

CString CIndicatorDialog::GetPeriodErrorMessage() const {
  return ValidationMessage(&ChartLanguageHooks::periodError, u"Invalid Periods for indicator ",
                           m_strIndicator.GetString());
}

CString CIndicatorDialog::GetLongTermErrorMessage() const {
  return ValidationMessage(&ChartLanguageHooks::longTermError, u"Invalid long term period (8 min) ",
                           m_strIndicator.GetString());
}
