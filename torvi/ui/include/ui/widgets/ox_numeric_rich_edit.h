// COXNumericRichEdit: the masked rich edit (COXRichEdit) as a number input, for the cash and
// amount fields. The input keeps one normal form (oxedit/number_form.h): whole digits
// grouped (",", threes), one decimal separator followed by exactly the fractional digit
// count of digits, a lone 0 before it unless the leading zero is off, at most the decimal
// digit count of whole digits. The sign shows through the negative and positive format
// texts, in which "1.1" stands for the number ("-1.1", "(1.1)", "1.1-" ...); the value is
// the number shown, as a double. The whole and the fraction digits may carry their own
// character formats; negative values draw in their own colour; a spin button (hidden
// until SetSpinButtonCtrl) steps the value by the increment.
//
// Separators, grouping, digit counts and formats follow the user's locale (re-read on
// WM_SETTINGCHANGE) until the program sets them itself. Refused keys beep. Typing "-"
// toggles the sign; on an edit that cannot be negative it is refused.
//
// COXCurrencyRichEdit: the same with a currency name, which stands for "$" in the formats
// ("($1.1)" and "$1.1" by default; with "HK$", -12.5 shows as "(HK$12.50)").
//
// DDX_OXNumericRichEdit exchanges the value with a member (an int takes it truncated).
// UI thread only.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_OX_NUMERIC_RICH_EDIT_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_OX_NUMERIC_RICH_EDIT_H_

#include "mfc/common_controls.h"
#include "ui/widgets/ox_rich_edit.h"

class CDataExchange;

// What the spin sends its buddy for each step: lParam the NMUPDOWN; the answer is the
// notification's result.
inline constexpr UINT WM_NUMERIC_SPIN_DELTAPOS = WM_USER + 100;

class COxNumericSpinButtonCtrl : public CSpinButtonCtrl {
  DECLARE_DYNCREATE(COxNumericSpinButtonCtrl)

 protected:
  void OnDeltapos(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()
};

class COXNumericRichEdit : public COXRichEdit {
  DECLARE_DYNCREATE(COXNumericRichEdit)

 public:
  COXNumericRichEdit();
  ~COXNumericRichEdit() override;

  // FALSE, keeping the old value, for a negative value on an edit that cannot be negative
  // and for one with more whole digits than the decimal digit count allows.
  BOOL SetValue(double dValue);
  double GetValue() const { return m_dValue; }

  // Each setter formats the input anew; FALSE (nothing changed) for a refused argument.
  BOOL SetFractionalDigitCount(int nCount);  // FALSE below 0
  int GetFractionalDigitCount() const { return m_nFractionalDigitCount; }
  BOOL SetDecimalDigitCount(int nCount);  // whole digits at most, -1 no limit; FALSE below -1
  int GetDecimalDigitCount() const { return m_nDecimalDigitCount; }
  BOOL SetGroupLength(int nLength);  // 0: no grouping; FALSE below 0
  int GetGroupLength() const { return m_nGroupLength; }
  // FALSE for a digit, "-", the decimal separator and NUL.
  BOOL SetGroupSeparator(WCHAR chSeparator);
  WCHAR GetGroupSeparator() const { return m_chGroupSeparator; }
  // FALSE for a digit, "-", the group separator and NUL.
  BOOL SetDecimalSeparator(WCHAR chSeparator);
  WCHAR GetDecimalSeparator() const { return m_chDecimalSeparator; }
  BOOL SetShowLeadingZero(BOOL bShow);
  BOOL GetShowLeadingZero() const { return m_bShowLeadingZero; }
  BOOL SetDecimalDigitFont(const CHARFORMAT2W& format);
  CHARFORMAT2W GetDecimalDigitFont() const { return m_DecimalDigitFont; }
  BOOL SetFractionalDigitFont(const CHARFORMAT2W& format);
  CHARFORMAT2W GetFractionalDigitFont() const { return m_FractionalDigitFont; }
  // FALSE unless the text holds "1.1" (and, for the currency edit, "$").
  virtual BOOL SetPositiveFormat(LPCWSTR lpszFormat);
  CString GetPositiveFormat() const { return m_strPositiveFormat; }
  virtual BOOL SetNegativeFormat(LPCWSTR lpszFormat);
  CString GetNegativeFormat() const { return m_strNegativeFormat; }
  void SetNegativeTextColor(COLORREF color, BOOL bRedraw = TRUE);
  COLORREF GetNegativeTextColor() const { return m_clrNegativeText; }
  void SetCanNegativeValue(BOOL bCan) { m_bCanNegative = bCan; }
  // A typed "." is the decimal separator whatever the separator is.
  void SetForceToUsePeriod(BOOL bForce) { m_bForceToUsePeriod = bForce; }
  BOOL GetForceToUsePeriod() const { return m_bForceToUsePeriod; }
  void SetIncrementCount(double dIncrement) { m_dIncrement = dIncrement; }
  double GetIncrementCount() const { return m_dIncrement; }
  BOOL IsNegativeValue() const { return m_bNegative; }
  void SetSpinButtonCtrl(BOOL bShow);
  BOOL HaveGetSpinButtonCtrl() const { return m_bSpinShown; }
  COxNumericSpinButtonCtrl& GetSpinButton() { return m_Spin; }

  int GetDecimalDigitsInserted() const;
  int GetFractionalDigitsInserted() const;
  // Group separators among the input indexes from `nFrom` up to the smaller of `nTo` (-1:
  // the last index) and the separator's index.
  int GetGroupSeparatorSymbolsInserted(int nFrom, int nTo = -1) const;
  // The window position of the first `ch` in the input, -1 when there is none.
  int FindSymbol(WCHAR ch) const;

  // The sign shown through the formats; answers the change in the left literals' length.
  virtual int ChangeSign(BOOL bNegative);
  // The window position of the caret after the entered character, or -1 when refused.
  virtual int TranslateSymbol(int nPos, WCHAR ch, BOOL bOverwrite);

  // The input without group separators.
  CString GetInputData() const override;
  BOOL GetLocaleSettings() override;
  BOOL InitControl() override;
  int ValidateInput() override;
  void DeleteContents() override;
  BOOL IsInputData(int nPos) const override;
  int DeleteRange(int& nStart, int& nEnd) override;
  int InsertAt(int nPos, WCHAR ch) override;
  int SetAt(int nPos, WCHAR ch) override;
  void Update(int nPos = -1) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  COLORREF CurrentTextColor() const override;
  LRESULT OnNumericSpinBtnCtrlDeltapos(WPARAM wParam, LPARAM lParam);
  // The format in force for the sign.
  const CString& ActiveFormat() const { return m_bNegative ? m_strNegativeFormat : m_strPositiveFormat; }
  void Reenter();
  // Changes a setting and enters the input again in the new form.
  template <class T>
  void Restate(T& setting, T value);
  // Puts the text where it stood in the formats when the locale gives a new one.
  static void FollowLocale(CString& current, CString& remembered, const CString& fresh);

  CString m_strNegativeFormat = u"-1.1";
  CString m_strPositiveFormat = u"1.1";
  CString m_strLocaleNegativeFormat = u"-1.1";
  CString m_strLocalePositiveFormat = u"1.1";

 private:
  int SeparatorIndex() const;
  void ApplyDigitFormat(const CHARFORMAT2W& format, long from, long to);

  WCHAR m_chGroupSeparator = u',';
  int m_nGroupLength = 3;
  WCHAR m_chDecimalSeparator = u'.';
  BOOL m_bShowLeadingZero = TRUE;
  int m_nFractionalDigitCount = 2;
  int m_nDecimalDigitCount = -1;
  COLORREF m_clrNegativeText;
  double m_dValue = 0.0;
  BOOL m_bNegative = FALSE;
  BOOL m_bForceToUsePeriod = TRUE;
  WCHAR m_chLocaleGroupSeparator = u',';
  int m_nLocaleGroupLength = 3;
  WCHAR m_chLocaleDecimalSeparator = u'.';
  BOOL m_bLocaleShowLeadingZero = TRUE;
  int m_nLocaleFractionalDigitCount = 2;
  CHARFORMAT2W m_FractionalDigitFont{};
  CHARFORMAT2W m_DecimalDigitFont{};
  BOOL m_bCanNegative = TRUE;
  double m_dIncrement = 0.0;
  BOOL m_bSpinShown = FALSE;
  COxNumericSpinButtonCtrl m_Spin;

  friend class COXCurrencyRichEdit;
};

class COXCurrencyRichEdit : public COXNumericRichEdit {
  DECLARE_DYNCREATE(COXCurrencyRichEdit)

 public:
  COXCurrencyRichEdit();

  // FALSE for a null or empty name.
  BOOL SetCurrencyName(LPCWSTR lpszName);
  CString GetCurrencyName() const { return m_strCurrencyName; }

  BOOL SetPositiveFormat(LPCWSTR lpszFormat) override;
  BOOL SetNegativeFormat(LPCWSTR lpszFormat) override;
  BOOL GetLocaleSettings() override;
  void UpdateMask() override;

 private:
  CString m_strCurrencyName = u"$";
  CString m_strLocaleCurrencyName = u"$";
};

void DDX_OXNumericRichEdit(CDataExchange* pDX, int nIDC, int& value);
void DDX_OXNumericRichEdit(CDataExchange* pDX, int nIDC, float& value);
void DDX_OXNumericRichEdit(CDataExchange* pDX, int nIDC, double& value);

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_OX_NUMERIC_RICH_EDIT_H_
