/*
 * Edits a number or an amount of money in a masked rich edit: digits and separators are kept in
 * m_inputData, while sign, brackets and currency name are literals around them. Typed digits pass
 * through TranslateSymbol, and entered or deleted text then goes through ValidateInput, which
 * normalises it, has ChangeSign rebuild the literals and reads m_dValue back from the result.
 * Settings follow the locale until the program changes them, and most setters take the input out,
 * change the setting and enter the input again. The spin button sends its steps to the edit as a
 * message, and the DDX functions at the end carry the value between a dialog control and a
 * variable.
 */
#include "ui/widgets/ox_numeric_rich_edit.h"

#include <string>

#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "oxedit/number_form.h"
#include "win32/locale.h"
#include "win32/system_metrics.h"
#include "win32/tchar.h"

// The runtime class information is what NumericControl checks before it hands out a control; the
// currency edit passes there too, because its base is declared as COXNumericRichEdit.
IMPLEMENT_DYNCREATE(COxNumericSpinButtonCtrl, CSpinButtonCtrl)
IMPLEMENT_DYNCREATE(COXNumericRichEdit, COXRichEdit)
IMPLEMENT_DYNCREATE(COXCurrencyRichEdit, COXNumericRichEdit)

BEGIN_MESSAGE_MAP(COxNumericSpinButtonCtrl, CSpinButtonCtrl)
  ON_NOTIFY_REFLECT(UDN_DELTAPOS, &COxNumericSpinButtonCtrl::OnDeltapos)
END_MESSAGE_MAP()

namespace {

constexpr UINT kSpinId = 2;
// Stands for the number inside a format text. ChangeSign and UpdateMask skip it with a literal 3,
// so its length must stay three characters.
constexpr WCHAR kNumberMark[] = u"1.1";

bool IsDigit(WCHAR ch) { return ch >= u'0' && ch <= u'9'; }

// The locale's text for the item, empty when it has none.
CString LocaleText(LCTYPE type) {
  WCHAR buffer[64] = {};
  // The call returns 0 when it fails, also when the text does not fit the 64 characters of the
  // buffer.
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, 64) == 0) return CString();
  return CString(buffer);
}

// A setting the program never changed follows the locale; the locale's value is kept for
// the next comparison either way.
template <class T>
void Follow(T& current, T& remembered, const T& fresh) {
  // With "," remembered and ";" set by the program, the two differ, so ";" stays and only the
  // remembered value moves on. A program value equal to the remembered one counts as unchanged.
  if (current == remembered) current = fresh;
  remembered = fresh;
}

// "3;0" and "3;2;0" give 3; a text without ";0" gives nothing.
bool ReadGrouping(const CString& text, int& length) {
  // For "3;2;0" the part before ";0" is "3;2", and _wtoi stops at the semicolon, which leaves 3.
  // On FALSE length is untouched and the callers keep the grouping they have.
  const int end = text.Find(u";0");
  if (end < 0) return false;
  length = _wtoi(text.Left(end));
  return true;
}

// The position in these three tables is the locale's own code for the format (LOCALE_INEGNUMBER,
// LOCALE_ICURRENCY, LOCALE_INEGCURR), so entries must not be moved or left out. Code 1 of the
// negative numbers gives "-1.1".
constexpr LPCWSTR kNegativeNumberFormats[] = {u"(1.1)", u"-1.1", u"- 1.1", u"1.1-", u"1.1 -"};
constexpr LPCWSTR kPositiveCurrencyFormats[] = {u"$1.1", u"1.1$", u"$ 1.1", u"1.1 $"};
constexpr LPCWSTR kNegativeCurrencyFormats[] = {u"($1.1)", u"-$1.1",  u"$-1.1",   u"$1.1-",  u"(1.1$)", u"-1.1$",
                                                u"1.1-$",  u"1.1$-",  u"-1.1 $",  u"-$ 1.1", u"1.1 $-", u"$ 1.1-",
                                                u"$ -1.1", u"1.1- $", u"($ 1.1)", u"(1.1 $)"};

// The format of the locale's code, or empty for a code out of the table.
template <size_t N>
CString FormatOfCode(const CString& code, const LPCWSTR (&formats)[N]) {
  // Without this test _wtoi would turn an empty text into 0 and pick the first format, although
  // the locale gave none.
  if (code.IsEmpty()) return CString();
  const int index = _wtoi(code);
  return index >= 0 && static_cast<size_t>(index) < N ? CString(formats[index]) : CString();
}

}  // namespace

// --- COxNumericSpinButtonCtrl -------------------------------------------------------------

void COxNumericSpinButtonCtrl::OnDeltapos(NMHDR* pNMHDR, LRESULT* pResult) {
  // Windows sends the notification to the parent, which reflects it here. It goes on to the buddy
  // by SendMessage, so pNMHDR is still valid while the edit reads it; a result of 0 lets the spin
  // move its own position.
  CWnd* buddy = GetBuddy();
  *pResult = buddy != nullptr ? buddy->SendMessage(WM_NUMERIC_SPIN_DELTAPOS, 0, reinterpret_cast<LPARAM>(pNMHDR)) : 0;
}

// --- COXNumericRichEdit -------------------------------------------------------------------

COXNumericRichEdit::COXNumericRichEdit() : m_clrNegativeText(GetSysColor(COLOR_WINDOWTEXT)) {
  // The base constructor's mask was entered before this class's rules were in force.
  SetMask(u"#");
}

COXNumericRichEdit::~COXNumericRichEdit() = default;

BOOL COXNumericRichEdit::InitControl() {
  // The base goes first: it reads the locale and enters the window's text before the spin exists.
  // The spin is then made as a sibling, a child of the edit's parent, hence the rectangle in the
  // parent's coordinates.
  if (!COXRichEdit::InitControl()) return FALSE;
  CWnd* parent = GetParent();
  if (parent == nullptr) return FALSE;
  CRect rect;
  GetWindowRect(&rect);
  parent->ScreenToClient(&rect);
  // No width of its own: the spin takes the system's arrow width at the edit's right edge
  // (a spin as wide as the edit would leave the edit none).
  rect.left = rect.right;
  if (!m_Spin.Create(WS_CHILD | UDS_ALIGNRIGHT | UDS_ARROWKEYS, rect, parent, kSpinId)) return FALSE;
  // Making the edit the buddy is what places the spin at its right edge, through UDS_ALIGNRIGHT,
  // and what lets OnDeltapos find the edit.
  m_Spin.SetBuddy(this);
  if (m_bSpinShown) m_Spin.ShowWindow(SW_SHOW);
  return TRUE;
}

void COXNumericRichEdit::SetSpinButtonCtrl(BOOL bShow) {
  const BOOL show = bShow ? TRUE : FALSE;
  if (show == m_bSpinShown) return;
  // The wish is kept even before the spin has a window; InitControl shows it later if it is set.
  m_bSpinShown = show;
  if (m_Spin.GetSafeHwnd() != nullptr) m_Spin.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

LRESULT COXNumericRichEdit::OnNumericSpinBtnCtrlDeltapos(WPARAM /*wParam*/, LPARAM lParam) {
  const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
  // The delta is subtracted because a spin control without a range of its own counts down on its
  // up arrow: with an increment of 0.5, a delta of -1 takes 10 to 10.5. A step SetValue refuses
  // leaves the number as it was.
  if (change != nullptr) SetValue(m_dValue - change->iDelta * m_dIncrement);
  return 0;
}

LRESULT COXNumericRichEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Both messages are caught before the base sees them. For a settings change the base would enter
  // the old text again, so the rich edit control is called directly instead.
  if (message == WM_NUMERIC_SPIN_DELTAPOS) return OnNumericSpinBtnCtrlDeltapos(wParam, lParam);
  if (message == WM_SETTINGCHANGE) {
    // The number is entered again through its value: the old separators would not read in
    // the new ones.
    const LRESULT result = CRichEditCtrl::WindowProc(message, wParam, lParam);
    const double value = m_dValue;
    GetLocaleSettings();
    SetValue(value);
    return result;
  }
  return COXRichEdit::WindowProc(message, wParam, lParam);
}

COLORREF COXNumericRichEdit::CurrentTextColor() const {
  // The negative colour counts only while the edit can be typed in; disabled and read-only edits
  // get their colours from the base.
  if (m_bNegative && IsWindowEnabled() && (GetStyle() & ES_READONLY) == 0) return m_clrNegativeText;
  return COXRichEdit::CurrentTextColor();
}

void COXNumericRichEdit::SetNegativeTextColor(COLORREF color, BOOL bRedraw) {
  if (color == m_clrNegativeText) return;
  m_clrNegativeText = color;
  ApplyColors();
  if (bRedraw && m_bNegative && m_hWnd != nullptr) {
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
  }
}

// --- Value and settings -------------------------------------------------------------------

BOOL COXNumericRichEdit::SetValue(double dValue) {
  // Both refusals come before a member is changed, so FALSE means that number and text are as they
  // were.
  if (dValue < 0 && !m_bCanNegative) return FALSE;
  const bool negative = dValue < 0;
  // Filled in by FixedPointText and held against the digit limit: with a limit of 3, the number
  // 1234 is refused. A limit of -1 means none.
  int wholeDigits = 0;
  const std::u16string text =
      oxedit::FixedPointText(dValue, m_nFractionalDigitCount, m_chDecimalSeparator, &wholeDigits);
  // An amount is never shown without its leading digits.
  if (m_nDecimalDigitCount >= 0 && wholeDigits > m_nDecimalDigitCount) return FALSE;
  // The sign has to be in place before the text is entered, because ValidateInput keeps the sign
  // it finds. It also reads m_dValue anew from the text, so the value ends up with no more
  // fraction digits than the text shows.
  m_dValue = dValue;
  m_bNegative = negative;
  EmptyData(TRUE);
  SetInputData(text.c_str(), 0);
  ChangeSign(negative);
  return TRUE;
}

void COXNumericRichEdit::Reenter() {
  // The sign survives the round trip although the text is emptied: EmptyData(TRUE) leaves
  // m_bNegative alone, and ValidateInput passes it on to ChangeSign.
  const CString text = GetInputData();
  EmptyData(TRUE);
  SetInputData(text.GetString(), 0);
}

// Changes a setting that shapes the text. The input is read before the change because GetInputData
// strips the group separator in force: "1,234" must become "1234" while "," is still that
// separator, or the comma would stay behind as a foreign character.
template <class T>
void COXNumericRichEdit::Restate(T& setting, T value) {
  if (setting == value) return;
  const CString text = GetInputData();
  setting = value;
  EmptyData(TRUE);
  SetInputData(text.GetString(), 0);
}

BOOL COXNumericRichEdit::SetFractionalDigitCount(int nCount) {
  if (nCount < 0) return FALSE;
  Restate(m_nFractionalDigitCount, nCount);
  return TRUE;
}

BOOL COXNumericRichEdit::SetDecimalDigitCount(int nCount) {
  // -1 lifts the limit on whole digits; 0 is a limit like any other.
  if (nCount < -1) return FALSE;
  Restate(m_nDecimalDigitCount, nCount);
  return TRUE;
}

BOOL COXNumericRichEdit::SetGroupLength(int nLength) {
  if (nLength < 0) return FALSE;
  Restate(m_nGroupLength, nLength);
  return TRUE;
}

BOOL COXNumericRichEdit::SetGroupSeparator(WCHAR chSeparator) {
  // The two separators must differ from each other, from digits and from the minus sign, since the
  // input is read character by character and tells its parts apart by these values alone.
  if (chSeparator == 0 || IsDigit(chSeparator) || chSeparator == u'-' || chSeparator == m_chDecimalSeparator) {
    return FALSE;
  }
  Restate(m_chGroupSeparator, chSeparator);
  return TRUE;
}

BOOL COXNumericRichEdit::SetDecimalSeparator(WCHAR chSeparator) {
  if (chSeparator == 0 || IsDigit(chSeparator) || chSeparator == u'-' || chSeparator == m_chGroupSeparator) {
    return FALSE;
  }
  // Restate does not serve here: its text would still hold the old decimal separator, which the
  // new setting no longer recognises. The character is swapped in place instead, and number,
  // groups and sign stay as they are.
  const WCHAR old = m_chDecimalSeparator;
  m_chDecimalSeparator = chSeparator;
  for (WCHAR& ch : m_inputData) {
    if (ch == old) ch = chSeparator;
  }
  Update(-1);
  return TRUE;
}

BOOL COXNumericRichEdit::SetShowLeadingZero(BOOL bShow) {
  Restate(m_bShowLeadingZero, bShow ? TRUE : FALSE);
  return TRUE;
}

BOOL COXNumericRichEdit::SetDecimalDigitFont(const CHARFORMAT2W& format) {
  m_DecimalDigitFont = format;
  // Entering the input again ends in Update, which puts the digit fonts on the text.
  Reenter();
  return TRUE;
}

BOOL COXNumericRichEdit::SetFractionalDigitFont(const CHARFORMAT2W& format) {
  m_FractionalDigitFont = format;
  Reenter();
  return TRUE;
}

BOOL COXNumericRichEdit::SetPositiveFormat(LPCWSTR lpszFormat) {
  // A format without "1.1" has no place for the number, and ChangeSign relies on finding one when
  // it cuts the format in two.
  if (lpszFormat == nullptr || CString(lpszFormat).Find(kNumberMark) < 0) return FALSE;
  m_strPositiveFormat = lpszFormat;
  ChangeSign(m_bNegative);
  return TRUE;
}

BOOL COXNumericRichEdit::SetNegativeFormat(LPCWSTR lpszFormat) {
  if (lpszFormat == nullptr || CString(lpszFormat).Find(kNumberMark) < 0) return FALSE;
  m_strNegativeFormat = lpszFormat;
  ChangeSign(m_bNegative);
  return TRUE;
}

void COXNumericRichEdit::FollowLocale(CString& current, CString& remembered, const CString& fresh) {
  // An empty text means that the locale has no such item or that its code is outside the table;
  // both the setting and the remembered value then stay.
  if (!fresh.IsEmpty()) Follow(current, remembered, fresh);
}

BOOL COXNumericRichEdit::GetLocaleSettings() {
  // Only settings change here. The shown text catches up when the caller enters the input again,
  // as InitControl and the WM_SETTINGCHANGE branch do.
  const CString decimal = LocaleText(LOCALE_SDECIMAL);
  if (!decimal.IsEmpty()) Follow(m_chDecimalSeparator, m_chLocaleDecimalSeparator, decimal[0]);
  const CString group = LocaleText(LOCALE_STHOUSAND);
  if (!group.IsEmpty()) Follow(m_chGroupSeparator, m_chLocaleGroupSeparator, group[0]);
  const CString zero = LocaleText(LOCALE_ILZERO);
  if (!zero.IsEmpty()) Follow(m_bShowLeadingZero, m_bLocaleShowLeadingZero, zero == u"1" ? TRUE : FALSE);
  int length = 0;
  if (ReadGrouping(LocaleText(LOCALE_SGROUPING), length)) Follow(m_nGroupLength, m_nLocaleGroupLength, length);
  const CString digits = LocaleText(LOCALE_IDIGITS);
  if (!digits.IsEmpty()) Follow(m_nFractionalDigitCount, m_nLocaleFractionalDigitCount, _wtoi(digits));
  FollowLocale(m_strNegativeFormat, m_strLocaleNegativeFormat,
               FormatOfCode(LocaleText(LOCALE_INEGNUMBER), kNegativeNumberFormats));
  return TRUE;
}

// --- Reading the input --------------------------------------------------------------------

CString COXNumericRichEdit::GetInputData() const {
  // Takes out the group separators and keeps the decimal one, so the result can be entered again
  // under another grouping: "1,234.5" gives "1234.5".
  std::u16string text;
  for (WCHAR ch : m_inputData) {
    if (ch != m_chGroupSeparator) text += ch;
  }
  return CString(text.c_str());
}

int COXNumericRichEdit::SeparatorIndex() const {
  const size_t at = m_inputData.rfind(m_chDecimalSeparator);
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int COXNumericRichEdit::GetDecimalDigitsInserted() const {
  const int separator = SeparatorIndex();
  int count = 0;
  // Counts up to the decimal separator, or to the end without one. In "1,234.56" that makes 4
  // digits, while the fraction count takes the length 8, less index 5, less 1, which is 2.
  for (int i = 0; i < static_cast<int>(m_inputData.size()) && (separator < 0 || i < separator); ++i) {
    if (IsDigit(m_inputData[static_cast<size_t>(i)])) ++count;
  }
  return count;
}

int COXNumericRichEdit::GetFractionalDigitsInserted() const {
  const int separator = SeparatorIndex();
  return separator < 0 ? 0 : static_cast<int>(m_inputData.size()) - separator - 1;
}

int COXNumericRichEdit::GetGroupSeparatorSymbolsInserted(int nFrom, int nTo) const {
  // Both bounds are indexes into the input and inclusive; a negative nTo means up to the end. The
  // count stops at the decimal separator.
  int last = nTo < 0 ? static_cast<int>(m_inputData.size()) - 1 : nTo;
  const int separator = SeparatorIndex();
  if (separator >= 0) last = std::min(last, separator);
  int count = 0;
  for (int i = std::max(nFrom, 0); i <= last && i < static_cast<int>(m_inputData.size()); ++i) {
    if (m_inputData[static_cast<size_t>(i)] == m_chGroupSeparator) ++count;
  }
  return count;
}

int COXNumericRichEdit::FindSymbol(WCHAR ch) const {
  const size_t at = m_inputData.find(ch);
  // The result is a position in the window text, literals included, not an index into the input;
  // -1 means the character is not there.
  return at == std::u16string::npos ? -1 : LPtoRP(static_cast<int>(at));
}

BOOL COXNumericRichEdit::IsInputData(int nPos) const {
  // The base check must come first, as it keeps RPtoLP from returning -1 as an index. Separators
  // do not count as data, so DeleteRange never erases one itself and leaves the grouping to
  // Normalize.
  if (!COXRichEdit::IsInputData(nPos)) return FALSE;
  const WCHAR ch = m_inputData[static_cast<size_t>(RPtoLP(nPos))];
  return ch != m_chDecimalSeparator && ch != m_chGroupSeparator;
}

void COXNumericRichEdit::DeleteContents() {
  COXRichEdit::DeleteContents();
  m_dValue = 0.0;
}

// --- Validation and the sign --------------------------------------------------------------

int COXNumericRichEdit::ValidateInput() {
  const oxedit::NumberForm form{m_chDecimalSeparator,    m_chGroupSeparator,   m_nGroupLength,
                                m_nFractionalDigitCount, m_nDecimalDigitCount, m_bShowLeadingZero != FALSE};
  const oxedit::NormalNumber number = oxedit::Normalize(m_inputData, form);
  // Taken before m_inputData is replaced: the change in length that Validate hands back to its
  // callers.
  const int change = static_cast<int>(number.text.size()) - static_cast<int>(m_inputData.size());
  m_inputData = number.text;
  // A minus in the entered text turns the number negative only where that is allowed; without one
  // the present sign stays. The value is read afterwards, and its sign comes from m_bNegative
  // alone.
  ChangeSign(number.minus && m_bCanNegative ? TRUE : m_bNegative);
  const double magnitude = oxedit::ReadNumber(m_inputData, m_chDecimalSeparator, m_chGroupSeparator);
  m_dValue = m_bNegative ? -magnitude : magnitude;
  return change;
}

int COXNumericRichEdit::ChangeSign(BOOL bNegative) {
  const int before = static_cast<int>(m_leftLiterals.size());
  // Set before the rest because Update ends in CurrentTextColor, which picks the colour by this
  // flag.
  m_bNegative = bNegative ? TRUE : FALSE;
  const CString& format = ActiveFormat();
  const int mark = format.Find(kNumberMark);
  // The format is cut around "1.1" and laid inside the mask's own literals: "(1.1)" puts "(" to
  // the right of the left mask part and ")" in front of the right one. UpdateMask then lets the
  // currency edit write its name in.
  m_leftLiterals = MaskLeft() + std::u16string(format.Left(mark).GetString());
  m_rightLiterals = std::u16string(format.Mid(mark + 3).GetString()) + MaskRight();
  UpdateMask();
  Update(-1);
  if ((m_bNegative && m_dValue >= 0) || (!m_bNegative && m_dValue < 0)) m_dValue = -m_dValue;
  // Tells how far the input moved in the window text, so a caret can move along: going from "1.1"
  // to "(1.1)" returns 1.
  return static_cast<int>(m_leftLiterals.size()) - before;
}

// --- Editing ------------------------------------------------------------------------------

int COXNumericRichEdit::DeleteRange(int& nStart, int& nEnd) {
  nStart = GetNextInputLocation(nStart);
  // Asked before anything is erased, because the length of the input changes below. Deleting the
  // whole number also drops its minus sign.
  const bool wholeInput = nStart <= LPtoRP(0) && nEnd >= LPtoRP(static_cast<int>(m_inputData.size()));
  int removed = 0;
  // Runs from the back so that the positions still to be visited stay valid after each erase.
  for (int pos = nEnd - 1; pos >= nStart; --pos) {
    if (IsInputData(pos)) {
      m_inputData.erase(static_cast<size_t>(RPtoLP(pos)), 1);
      ++removed;
    }
  }
  if (removed == 0) {
    nEnd = nStart;
    return 0;
  }
  if (m_bNegative && wholeInput) m_bNegative = FALSE;
  // The caret keeps its place among the digits while groups close up.
  const oxedit::CaretAnchor anchor =
      oxedit::AnchorOf(m_inputData, nStart - static_cast<int>(m_leftLiterals.size()), m_chDecimalSeparator);
  // The anchor is taken before this call: validating may regroup the digits and, once the minus is
  // dropped, shorten the left literals by which nStart is counted.
  Validate();
  nStart = LPtoRP(oxedit::IndexOf(anchor, m_inputData, m_chDecimalSeparator));
  nEnd = nStart;
  Update(-1);
  return removed;
}

int COXNumericRichEdit::InsertAt(int nPos, WCHAR ch) { return TranslateSymbol(nPos, ch, FALSE); }

int COXNumericRichEdit::SetAt(int nPos, WCHAR ch) { return TranslateSymbol(nPos, ch, TRUE); }

int COXNumericRichEdit::TranslateSymbol(int nPos, WCHAR ch, BOOL bOverwrite) {
  // Returns the caret's next position in the window text, or -1 for a refused character, which
  // makes OnCharTyped sound the error.
  nPos = GetNextInputLocation(nPos);
  if (ch == u'-') {
    // A "-" on an edit that cannot be negative would make the amount negative all the same.
    if (!m_bCanNegative) return -1;
    // A minus works as a switch wherever the caret stands, and a second one takes the first back.
    // The caret moves by the change in the left literals.
    return nPos + ChangeSign(!m_bNegative);
  }
  if (ch == m_chDecimalSeparator || (m_bForceToUsePeriod && ch == u'.')) {
    if (m_nFractionalDigitCount == 0) return -1;
    // The separator goes to the end of the input, not to the caret. If one is there already,
    // typing it just takes the caret behind it.
    if (SeparatorIndex() < 0) {
      m_inputData += m_chDecimalSeparator;
      Validate();
    }
    return LPtoRP(SeparatorIndex() + 1);
  }
  if (!IsDigit(ch)) return -1;
  const int index = RPtoLP(nPos);
  if (index == 0 && !m_inputData.empty() && ch == u'0') {
    // A zero in front of a number would only be taken away again.
    if (!bOverwrite) return -1;
    m_inputData.erase(0, 1);
    Validate();
    // Overwriting the 5 of "5.2" with 0 leaves ".2" to be normalised. The position behind the
    // first character is returned when the text now begins with a zero or the separator.
    const bool kept = !m_inputData.empty() && (m_inputData[0] == u'0' || m_inputData[0] == m_chDecimalSeparator);
    return kept ? LPtoRP(0) + 1 : -1;
  }
  const oxedit::NumberForm form{m_chDecimalSeparator,    m_chGroupSeparator,   m_nGroupLength,
                                m_nFractionalDigitCount, m_nDecimalDigitCount, m_bShowLeadingZero != FALSE};
  const int caret = oxedit::EnterDigit(m_inputData, index, ch, bOverwrite != FALSE, form);
  if (caret < 0) return -1;
  // The caret is remembered before validation, since new group separators shift it: a 4 typed
  // behind "123" gives "1,234", and the caret belongs behind index 5, not 4.
  const oxedit::CaretAnchor anchor = oxedit::AnchorOf(m_inputData, caret, m_chDecimalSeparator);
  Validate();
  Update(-1);
  return LPtoRP(oxedit::IndexOf(anchor, m_inputData, m_chDecimalSeparator));
}

void COXNumericRichEdit::ApplyDigitFormat(const CHARFORMAT2W& format, long from, long to) {
  // An empty mask means that no font was set for these digits.
  if (format.dwMask == 0 || from >= to) return;
  CHARFORMAT2W digits = format;
  digits.cbSize = sizeof(digits);
  // The colours are the edit's (a negative value has its own).
  digits.dwMask &= ~static_cast<DWORD>(CFM_COLOR | CFM_BACKCOLOR);
  SetSel(from, to);
  SetSelectionCharFormat(digits);
}

void COXNumericRichEdit::Update(int nPos) {
  COXRichEdit::Update(nPos);
  // Without a window, text or digit font there is nothing to format, and the selection is left
  // alone.
  if (m_hWnd == nullptr || GetTextLength() == 0) return;
  if (m_DecimalDigitFont.dwMask == 0 && m_FractionalDigitFont.dwMask == 0) return;
  long start = 0;
  long end = 0;
  // ApplyDigitFormat works by selecting, so the selection is read after the base has placed the
  // caret and put back at the end.
  GetSel(start, end);
  // The fraction digits are the input's, whatever literals follow them.
  const int separator = SeparatorIndex();
  // The decimal separator belongs to the whole part. In "$1,234.56" the fraction starts at 7, so
  // "$1,234." gets the one font and "56" the other.
  const long fraction = separator < 0 ? LPtoRP(static_cast<int>(m_inputData.size())) : LPtoRP(separator + 1);
  ApplyDigitFormat(m_DecimalDigitFont, 0, fraction);
  ApplyDigitFormat(m_FractionalDigitFont, fraction, LPtoRP(static_cast<int>(m_inputData.size())));
  SetSel(start, end);
}

// --- COXCurrencyRichEdit ------------------------------------------------------------------

COXCurrencyRichEdit::COXCurrencyRichEdit() {
  m_strNegativeFormat = m_strLocaleNegativeFormat = u"($1.1)";
  m_strPositiveFormat = m_strLocalePositiveFormat = u"$1.1";
  // The base constructors built the literals without a currency name. In this constructor's body
  // ChangeSign reaches this class's UpdateMask.
  ChangeSign(FALSE);
}

BOOL COXCurrencyRichEdit::SetCurrencyName(LPCWSTR lpszName) {
  if (lpszName == nullptr || *lpszName == 0) return FALSE;
  const CString text = GetInputData();
  m_strCurrencyName = lpszName;
  EmptyData(TRUE);
  SetInputData(text.GetString(), 0);
  ChangeSign(m_bNegative);
  return TRUE;
}

BOOL COXCurrencyRichEdit::SetPositiveFormat(LPCWSTR lpszFormat) {
  // UpdateMask writes the currency name in place of the "$", so a format needs one in addition to
  // the "1.1" that the base asks for.
  if (lpszFormat == nullptr || CString(lpszFormat).Find(u'$') < 0) return FALSE;
  return COXNumericRichEdit::SetPositiveFormat(lpszFormat);
}

BOOL COXCurrencyRichEdit::SetNegativeFormat(LPCWSTR lpszFormat) {
  if (lpszFormat == nullptr || CString(lpszFormat).Find(u'$') < 0) return FALSE;
  return COXNumericRichEdit::SetNegativeFormat(lpszFormat);
}

BOOL COXCurrencyRichEdit::GetLocaleSettings() {
  // Replaces the base's reading and does not call it: the money items of the locale may differ
  // from those for plain numbers. Currency name and positive format are followed here as well.
  const CString decimal = LocaleText(LOCALE_SMONDECIMALSEP);
  if (!decimal.IsEmpty()) Follow(m_chDecimalSeparator, m_chLocaleDecimalSeparator, decimal[0]);
  const CString group = LocaleText(LOCALE_SMONTHOUSANDSEP);
  if (!group.IsEmpty()) Follow(m_chGroupSeparator, m_chLocaleGroupSeparator, group[0]);
  const CString zero = LocaleText(LOCALE_ILZERO);
  if (!zero.IsEmpty()) Follow(m_bShowLeadingZero, m_bLocaleShowLeadingZero, zero == u"1" ? TRUE : FALSE);
  int length = 0;
  if (ReadGrouping(LocaleText(LOCALE_SMONGROUPING), length)) Follow(m_nGroupLength, m_nLocaleGroupLength, length);
  const CString digits = LocaleText(LOCALE_ICURRDIGITS);
  if (!digits.IsEmpty()) Follow(m_nFractionalDigitCount, m_nLocaleFractionalDigitCount, _wtoi(digits));
  FollowLocale(m_strCurrencyName, m_strLocaleCurrencyName, LocaleText(LOCALE_SCURRENCY));
  FollowLocale(m_strPositiveFormat, m_strLocalePositiveFormat,
               FormatOfCode(LocaleText(LOCALE_ICURRENCY), kPositiveCurrencyFormats));
  FollowLocale(m_strNegativeFormat, m_strLocaleNegativeFormat,
               FormatOfCode(LocaleText(LOCALE_INEGCURR), kNegativeCurrencyFormats));
  return TRUE;
}

void COXCurrencyRichEdit::UpdateMask() {
  const CString& format = ActiveFormat();
  const int dollar = format.Find(u'$');
  const int mark = format.Find(kNumberMark);
  if (dollar < 0) return;
  const std::u16string name = m_strCurrencyName.GetString();
  if (dollar < mark) {
    // The place is worked out rather than searched for, as the mask's own text may hold a "$" too.
    // In "($1.1)" the "$" is at 1, right after the left mask part and "(".
    const size_t at = MaskLeft().size() + static_cast<size_t>(dollar);
    if (at < m_leftLiterals.size()) m_leftLiterals.replace(at, 1, name);
  } else {
    // Counted from behind the number: in "1.1 $" the "$" is at 4, less 0, less 3, which is index 1
    // of the right literals " $". The right mask part follows it and adds nothing.
    const size_t at = static_cast<size_t>(dollar - mark - 3);
    if (at < m_rightLiterals.size()) m_rightLiterals.replace(at, 1, name);
  }
}

// --- Data exchange ------------------------------------------------------------------------

namespace {

COXNumericRichEdit* NumericControl(CDataExchange* pDX, int nIDC) {
  const HWND window = pDX->PrepareCtrl(nIDC);
  // Gives null when no object of this family is attached to the window, and Exchange then leaves
  // both sides untouched.
  return DYNAMIC_DOWNCAST(COXNumericRichEdit, CWnd::FromHandlePermanent(window));
}

template <class T>
void Exchange(CDataExchange* pDX, int nIDC, T& value) {
  COXNumericRichEdit* edit = NumericControl(pDX, nIDC);
  if (edit == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    // The cast to int cuts the fraction off, so 12.75 is saved as 12. In the other direction a
    // value that SetValue refuses leaves the edit's number as it was.
    value = static_cast<T>(edit->GetValue());
  } else {
    edit->SetValue(static_cast<double>(value));
  }
}

}  // namespace

void DDX_OXNumericRichEdit(CDataExchange* pDX, int nIDC, int& value) { Exchange(pDX, nIDC, value); }
void DDX_OXNumericRichEdit(CDataExchange* pDX, int nIDC, float& value) { Exchange(pDX, nIDC, value); }
void DDX_OXNumericRichEdit(CDataExchange* pDX, int nIDC, double& value) { Exchange(pDX, nIDC, value); }
