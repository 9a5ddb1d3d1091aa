// COXRichEdit: a rich edit with an input mask. Its text is always
//   left literals + input data + right literals;
// the user types, deletes and pastes only inside the input, and the caret is kept out of
// the fixed texts. In the mask "Qty: # shares" the text before the single "#" is the left
// literals and the text after it the right literals; "##" stands for a literal "#". The
// control writes its whole text again after every change; its own writes send EN_UPDATE and
// EN_CHANGE to the parent, text set from outside (SetWindowText) is entered as input and
// sends no EN_CHANGE. Refused keys sound the warning beep (ValidationError). A multi-line
// control with ES_WANTRETURN takes Enter as "\r\n", which deleting removes as one.
//
// Positions: a window position p is a character place of the control's text; the input
// index of p is p minus the number of left literals. An input position lies from the
// first input character to one past the last one.
//
// Derived edits (the numeric and currency rich edits) plug their validation, character
// translation, locale settings and mask updates into the virtual operations. A control on
// a dialog is set up when it is subclassed, one made with Create when its window exists.
// UI thread only.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_OX_RICH_EDIT_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_OX_RICH_EDIT_H_

#include <string>

#include "mfc/afxwin.h"
#include "mfc/common_controls.h"

namespace oxedit {
struct InputSpan;
}

class COXRichEdit : public CRichEditCtrl {
  DECLARE_DYNCREATE(COXRichEdit)

 public:
  COXRichEdit();
  ~COXRichEdit() override;

  // FALSE when the window or the set-up fails.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // FALSE for an empty mask or one without "#"; one whose "#" are all doubled puts the
  // previous mask back and answers FALSE.
  BOOL SetMask(LPCWSTR lpszMask);
  CString GetMask() const { return m_strMask; }
  CString GetLeftLiterals() const { return CString(m_leftLiterals.c_str()); }
  CString GetRightLiterals() const { return CString(m_rightLiterals.c_str()); }
  CString GetFormattedText() const;

  void SetInsertMode(BOOL bInsertMode) { m_bInsertMode = bInsertMode; }
  BOOL GetInsertMode() const { return m_bInsertMode; }

  void SetTextColor(COLORREF color, BOOL bRedraw = TRUE);
  COLORREF GetTextColor() const { return m_clrText; }
  void SetBkColor(COLORREF color, BOOL bRedraw = TRUE);
  COLORREF GetBkColor() const { return m_clrBack; }
  void SetReadOnlyBkColor(COLORREF color) { m_clrReadOnlyBack = color; }
  COLORREF GetReadOnlyBkColor() const { return m_clrReadOnlyBack; }
  void SetReadOnlyFontColor(COLORREF color) { m_clrReadOnlyText = color; }
  COLORREF GetReadOnlyFontColor() const { return m_clrReadOnlyText; }
  void SetHighlightOnSetFocus(BOOL bHighlight) { m_bHighlightOnSetFocus = bHighlight; }
  BOOL GetHighlightOnSetFocus() const { return m_bHighlightOnSetFocus; }

  // FALSE while the tooltip window does not exist.
  BOOL SetToolTipText(LPCWSTR lpszText);
  CString GetToolTipText() const { return m_strToolTipText; }
  CToolTipCtrl* GetToolTip() { return &m_ToolTip; }

  BOOL IsInitialized() const { return m_bInitialized; }
  // Window position of input index `nIndex`, -1 outside 0 .. input length.
  int LPtoRP(int nIndex) const;
  // Input index of window position `nPos`, -1 when it is not an input position.
  int RPtoLP(int nPos) const;
  void UpdateInsertionPointForward(int nPos);
  void UpdateInsertionPointBackward(int nPos);
  // WM_COMMAND with the control's ID and `code` to the parent; FALSE without a parent.
  BOOL NotifyParent(UINT code);
  // Keeps a copy of the font the control uses.
  BOOL SaveFont();

  virtual CString GetInputData() const;
  // Enters `lpszText` at input index `nPos` (inserted, or written over the input in
  // overwrite mode), validates it and shows it. FALSE for a position outside the input.
  virtual BOOL SetInputData(LPCWSTR lpszText, int nPos = 0);
  // TRUE: the input only; FALSE: the literals too (DeleteContents).
  virtual void EmptyData(BOOL bOnlyInput = FALSE);
  virtual void ValidationError();
  virtual BOOL GetLocaleSettings();
  virtual BOOL InitControl();
  // Brings the input into the derived edit's form; answers the change in its length.
  virtual int ValidateInput();
  virtual void DeleteContents();
  virtual BOOL IsInputData(int nPos) const;
  virtual BOOL IsInputPosition(int nPos) const;
  // Removes the input characters between the window positions; answers how many went.
  virtual int DeleteRange(int& nStart, int& nEnd);
  // Enter `ch` at window position `nPos`; the window position of the caret after it, or -1
  // when refused.
  virtual int InsertAt(int nPos, WCHAR ch);
  virtual int SetAt(int nPos, WCHAR ch);
  virtual int GetNextInputLocation(int nPos) const;
  virtual int GetPreviousInputLocation(int nPos) const;
  virtual void UpdateMask();
  // Writes the formatted text; with `nPos` 0 or more the caret goes to the next input
  // location of that window position.
  virtual void Update(int nPos = -1);

 protected:
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PreSubclassWindow() override;
  // The reflected colour message.
  HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

  // ValidateInput, then the text limit: an input longer than it falls back to the last
  // input that passed.
  int Validate();
  // The colour the text is drawn in now.
  virtual COLORREF CurrentTextColor() const;
  // Gives the control's text and background the colours of its state.
  void ApplyColors();
  int Caret() const;
  void MoveCaret(int nPos);
  // The mask's two fixed texts, which a derived edit extends (a sign, a currency).
  const std::u16string& MaskLeft() const { return m_maskLeft; }
  const std::u16string& MaskRight() const { return m_maskRight; }

  std::u16string m_leftLiterals;
  std::u16string m_rightLiterals;
  std::u16string m_inputData;
  // Whether an own text change sends EN_CHANGE.
  BOOL m_bNotify = TRUE;

 private:
  void OnCharTyped(WCHAR ch);
  void OnBackspace();
  // TRUE when the key was handled.
  BOOL OnKey(UINT nChar);
  void OnDeleteKey();
  void OnSetText(LPCWSTR text);
  void AfterPaste(int nSelStart);
  bool Editable() const { return (GetStyle() & ES_READONLY) == 0; }
  oxedit::InputSpan Span() const;

  COLORREF m_clrText;
  COLORREF m_clrBack;
  CFont m_Font;
  CString m_strMask = u"#";
  std::u16string m_maskLeft;
  std::u16string m_maskRight;
  BOOL m_bInsertMode = TRUE;
  CString m_strToolTipText;
  CToolTipCtrl m_ToolTip;
  int m_nSetTextDepth = 0;
  BOOL m_bHighlightOnSetFocus = FALSE;
  BOOL m_bInitialized = FALSE;
  BOOL m_bCreating = FALSE;
  COLORREF m_clrReadOnlyBack;
  COLORREF m_clrReadOnlyText;
  std::u16string m_lastPassedInput;
};

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_OX_RICH_EDIT_H_
