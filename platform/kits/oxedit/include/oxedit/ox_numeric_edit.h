// COXNumericEdit: a masked edit (COXEdit) for a number. The input is kept in one normal
// form: whole digits grouped by "," in threes, one decimal separator followed by exactly
// the fractional digit count of digits (none and no separator for a count of 0), a lone 0
// before the separator when there are no whole digits and the leading zero is shown. A
// negative number shows "-" in front of the input, after the mask's left literals. The
// value is the shown number as a double.
//
// Defaults: 2 fraction digits, separator ".", leading zero shown, no limit on whole digits.
// The mask's literals stand around the number: with the mask "#/32", the separator " " and
// two fraction digits, 99.31 shows as "99 31/32".
//
// Typing: digits replace a lone leading 0 and fill the fraction up to its count, after
// which they write over the following digit; a "0" in front of the number is refused; the
// separator moves the caret behind the existing one; "-" toggles the sign. Backspace and
// Delete step over the separators and never remove them. On the control's thread.

#ifndef PLATFORM_KITS_OXEDIT_INCLUDE_OXEDIT_OX_NUMERIC_EDIT_H_
#define PLATFORM_KITS_OXEDIT_INCLUDE_OXEDIT_OX_NUMERIC_EDIT_H_

#include "oxedit/ox_edit.h"

class COXNumericEdit : public COXEdit {
  DECLARE_DYNCREATE(COXNumericEdit)

 public:
  COXNumericEdit();
  ~COXNumericEdit() override;

  // Shows `dValue` with the fractional digit count (rounded) and the whole-digit limit
  // (leftmost digits dropped); the value then is the number shown. TRUE.
  BOOL SetValue(double dValue);
  double GetValue() const { return m_dValue; }

  // Each setter re-enters the current input so that it shows in the new form; FALSE (and
  // nothing changes) for a refused argument.
  BOOL SetFractionalDigitCount(int nCount);  // FALSE below 0
  int GetFractionalDigitCount() const { return m_nFractionalDigitCount; }
  BOOL SetDecimalDigitCount(int nCount);  // whole digits at most; -1: no limit; FALSE below -1
  BOOL SetShowLeadingZero(BOOL bShow);
  // FALSE for a digit, "-", the group separator and NUL.
  BOOL SetDecimalSeparator(WCHAR chSeparator);
  WCHAR GetDecimalSeparator() const { return m_chDecimalSeparator; }

 protected:
  int ValidateInput() override;
  void DeleteContents() override;
  BOOL IsInputData(int nPos) const override;
  int DeleteRange(int& nStart, int& nEnd) override;
  int InsertAt(int nPos, WCHAR ch) override;
  int SetAt(int nPos, WCHAR ch) override;

 private:
  int TranslateSymbol(int nPos, WCHAR ch, bool bOverwrite);
  int TypeDigit(int index, WCHAR ch, bool bOverwrite);
  // Shows the sign through the left literals; answers the change in their length.
  int ChangeSign(bool bNegative);
  void Reenter();
  // The input index of the decimal separator, -1 when there is none.
  int SeparatorIndex() const;

  WCHAR m_chGroupSeparator = u',';
  int m_nGroupLength = 3;
  WCHAR m_chDecimalSeparator = u'.';
  BOOL m_bShowLeadingZero = TRUE;
  int m_nFractionalDigitCount = 2;
  int m_nDecimalDigitCount = -1;
  double m_dValue = 0.0;
  bool m_bNegative = false;
};

#endif  // PLATFORM_KITS_OXEDIT_INCLUDE_OXEDIT_OX_NUMERIC_EDIT_H_
