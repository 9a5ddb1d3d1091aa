#include "oxedit/ox_numeric_edit.h"

#include <string>

#include "oxedit/number_form.h"

IMPLEMENT_DYNCREATE(COXNumericEdit, COXEdit)

namespace {

bool IsDigit(WCHAR ch) { return ch >= u'0' && ch <= u'9'; }

}  // namespace

COXNumericEdit::COXNumericEdit() {
  // The base constructor's mask was validated before this class's rules were in force.
  SetMask(u"#");
}

COXNumericEdit::~COXNumericEdit() = default;

BOOL COXNumericEdit::SetValue(double dValue) {
  const std::u16string text = oxedit::FixedPointText(dValue, m_nFractionalDigitCount, m_chDecimalSeparator);
  m_bNegative = dValue < 0;
  m_inputData.clear();
  SetInputData(text.c_str(), 0);
  return TRUE;
}

BOOL COXNumericEdit::SetFractionalDigitCount(int nCount) {
  if (nCount < 0) return FALSE;
  if (nCount != m_nFractionalDigitCount) {
    m_nFractionalDigitCount = nCount;
    Reenter();
  }
  return TRUE;
}

BOOL COXNumericEdit::SetDecimalDigitCount(int nCount) {
  if (nCount < -1) return FALSE;
  if (nCount != m_nDecimalDigitCount) {
    m_nDecimalDigitCount = nCount;
    Reenter();
  }
  return TRUE;
}

BOOL COXNumericEdit::SetShowLeadingZero(BOOL bShow) {
  const BOOL show = bShow ? TRUE : FALSE;
  if (show != m_bShowLeadingZero) {
    m_bShowLeadingZero = show;
    Reenter();
  }
  return TRUE;
}

BOOL COXNumericEdit::SetDecimalSeparator(WCHAR chSeparator) {
  if (chSeparator == 0 || IsDigit(chSeparator) || chSeparator == u'-' || chSeparator == m_chGroupSeparator) {
    return FALSE;
  }
  const WCHAR old = m_chDecimalSeparator;
  m_chDecimalSeparator = chSeparator;
  for (WCHAR& ch : m_inputData) {
    if (ch == old) ch = chSeparator;
  }
  Validate();
  Update(-1);
  return TRUE;
}

void COXNumericEdit::Reenter() {
  std::u16string text;
  for (WCHAR ch : m_inputData) {
    if (ch != m_chGroupSeparator) text += ch;
  }
  m_inputData.clear();
  SetInputData(text.c_str(), 0);
}

void COXNumericEdit::DeleteContents() {
  COXEdit::DeleteContents();
  m_dValue = 0.0;
  m_bNegative = false;
}

int COXNumericEdit::ValidateInput() {
  const oxedit::NumberForm form{m_chDecimalSeparator,    m_chGroupSeparator,   m_nGroupLength,
                                m_nFractionalDigitCount, m_nDecimalDigitCount, m_bShowLeadingZero != FALSE};
  const oxedit::NormalNumber number = oxedit::Normalize(m_inputData, form);
  const int change = static_cast<int>(number.text.size()) - static_cast<int>(m_inputData.size());
  m_inputData = number.text;
  ChangeSign(number.minus ? true : m_bNegative);
  return change;
}

int COXNumericEdit::ChangeSign(bool bNegative) {
  const int before = static_cast<int>(m_leftLiterals.size());
  m_bNegative = bNegative;
  m_leftLiterals = m_maskLeft + (bNegative ? u"-" : u"");
  m_rightLiterals = m_maskRight;
  const double magnitude = oxedit::ReadNumber(m_inputData, m_chDecimalSeparator, m_chGroupSeparator);
  m_dValue = bNegative ? -magnitude : magnitude;
  return static_cast<int>(m_leftLiterals.size()) - before;
}

BOOL COXNumericEdit::IsInputData(int nPos) const {
  if (!COXEdit::IsInputData(nPos)) return FALSE;
  const WCHAR ch = m_inputData[static_cast<size_t>(RPtoLP(nPos))];
  return ch != m_chDecimalSeparator && ch != m_chGroupSeparator;
}

int COXNumericEdit::SeparatorIndex() const {
  const size_t at = m_inputData.rfind(m_chDecimalSeparator);
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int COXNumericEdit::DeleteRange(int& nStart, int& nEnd) {
  nStart = GetNextInputLocation(nStart);
  const int first = LPtoRP(0);
  const int last = LPtoRP(static_cast<int>(m_inputData.size()));
  int removed = 0;
  for (int pos = nEnd - 1; pos >= nStart; --pos) {
    if (!IsInputData(pos)) continue;
    m_inputData.erase(static_cast<size_t>(RPtoLP(pos)), 1);
    ++removed;
  }
  if (removed == 0) {
    nEnd = nStart;
    return 0;
  }
  // Clearing the whole number clears its sign as well.
  if (m_bNegative && nStart <= first && nEnd >= last) m_bNegative = false;
  const oxedit::CaretAnchor anchor =
      oxedit::AnchorOf(m_inputData, nStart - static_cast<int>(m_leftLiterals.size()), m_chDecimalSeparator);
  Validate();
  nStart = LPtoRP(oxedit::IndexOf(anchor, m_inputData, m_chDecimalSeparator));
  nEnd = nStart;
  return removed;
}

int COXNumericEdit::InsertAt(int nPos, WCHAR ch) { return TranslateSymbol(nPos, ch, false); }

int COXNumericEdit::SetAt(int nPos, WCHAR ch) { return TranslateSymbol(nPos, ch, true); }

int COXNumericEdit::TranslateSymbol(int nPos, WCHAR ch, bool bOverwrite) {
  nPos = GetNextInputLocation(nPos);
  if (ch == u'-') return nPos + ChangeSign(!m_bNegative);
  if (ch == m_chDecimalSeparator) {
    if (m_nFractionalDigitCount == 0) return -1;
    if (SeparatorIndex() < 0) {
      m_inputData += ch;
      Validate();
    }
    return LPtoRP(SeparatorIndex() + 1);
  }
  if (!IsDigit(ch)) return -1;
  return TypeDigit(RPtoLP(nPos), ch, bOverwrite);
}

int COXNumericEdit::TypeDigit(int index, WCHAR ch, bool bOverwrite) {
  if (index == 0 && !m_inputData.empty() && ch == u'0') {
    // A zero in front of a number would only be taken away again.
    if (!bOverwrite) return -1;
    m_inputData.erase(0, 1);
    Validate();
    const bool kept = !m_inputData.empty() && (m_inputData[0] == u'0' || m_inputData[0] == m_chDecimalSeparator);
    return kept ? LPtoRP(0) + 1 : -1;
  }
  const oxedit::NumberForm form{m_chDecimalSeparator,    m_chGroupSeparator,   m_nGroupLength,
                                m_nFractionalDigitCount, m_nDecimalDigitCount, m_bShowLeadingZero != FALSE};
  const int caret = oxedit::EnterDigit(m_inputData, index, ch, bOverwrite, form);
  if (caret < 0) return -1;
  const oxedit::CaretAnchor anchor = oxedit::AnchorOf(m_inputData, caret, m_chDecimalSeparator);
  Validate();
  return LPtoRP(oxedit::IndexOf(anchor, m_inputData, m_chDecimalSeparator));
}
