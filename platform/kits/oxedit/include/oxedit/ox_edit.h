// COXEdit: a single-line edit with an input mask. Its text is always
//   left literals + input data + right literals;
// the user can type, delete and paste only inside the input, and the caret is kept out of
// the fixed texts. The mask "#" (the default) has no literals; in "Qty: # shares" the text
// before the single "#" is the left literals and the text after it the right literals, and
// "##" stands for a literal "#".
//
// Positions: a window position p is a character place in the control's text; the input
// index of p is p - (number of left literals). An input position lies from the first input
// character up to one past the last one.
//
// Derived edits (COXNumericEdit) plug their own validation and character handling into the
// protected virtual operations. A control from a dialog template is set up when it is
// subclassed (DDX_Control); one made with Create is set up when its window exists. Refused
// keys beep (MessageBeep). Text set from outside (SetWindowText) is entered as input.
// On the control's thread.

#ifndef PLATFORM_KITS_OXEDIT_INCLUDE_OXEDIT_OX_EDIT_H_
#define PLATFORM_KITS_OXEDIT_INCLUDE_OXEDIT_OX_EDIT_H_

#include <string>

#include "mfc/afxwin.h"

class COXEdit : public CEdit {
  DECLARE_DYNCREATE(COXEdit)

 public:
  COXEdit();
  ~COXEdit() override;

  // Every creation (CEdit::Create included) ends here; the control is set up once the
  // window exists.
  using CEdit::CreateEx;
  BOOL CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, int x, int y, int nWidth,
                int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr) override;

  // FALSE for an empty mask, one without "#", or one whose "#" are all doubled; the
  // previous mask then stays. Otherwise the input is cleared and shown anew.
  BOOL SetMask(LPCWSTR lpszMask);
  CString GetMask() const;
  CString GetLeftLiterals() const;
  CString GetRightLiterals() const;
  // Left literals + input + right literals.
  CString GetFormattedText() const;

  virtual CString GetInputData() const;
  // Enters `lpszText` at input index `nPos` (inserted, or written over the input in
  // overwrite mode), then validates and shows it. FALSE for a position outside the input.
  virtual BOOL SetInputData(LPCWSTR lpszText, int nPos = 0);
  // TRUE: clears the input only; FALSE: the literals as well (DeleteContents).
  virtual void EmptyData(BOOL bOnlyInput = FALSE);

  void SetInsertMode(BOOL bInsertMode) { m_bInsertMode = bInsertMode; }
  BOOL GetInsertMode() const { return m_bInsertMode; }
  BOOL IsInitialized() const { return m_bInitialized; }

  // Window position of input index `nIndex`, -1 outside 0 .. input length.
  int LPtoRP(int nIndex) const;
  // Input index of window position `nPos`, -1 when it is not an input position.
  int RPtoLP(int nPos) const;

 protected:
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // A refused key or a caret outside the input.
  virtual void ValidationError();
  virtual BOOL InitControl();
  // Brings the input into the derived edit's normal form; answers the change in length.
  virtual int ValidateInput();
  virtual void DeleteContents();
  // `nPos` holds an input character that deleting may remove.
  virtual BOOL IsInputData(int nPos) const;
  BOOL IsInputPosition(int nPos) const;
  // Removes the input characters between the window positions (start before end) and
  // answers how many went; `nStart` and `nEnd` are moved when the text shifted before them.
  virtual int DeleteRange(int& nStart, int& nEnd);
  // Enter `ch` at window position `nPos`: inserted (InsertAt) or written over the input
  // (SetAt). Both answer the window position of the caret after it, or -1 when refused.
  virtual int InsertAt(int nPos, WCHAR ch);
  virtual int SetAt(int nPos, WCHAR ch);
  int GetNextInputLocation(int nPos) const;
  int GetPreviousInputLocation(int nPos) const;
  // Writes the formatted text into the window; with `nCaret` 0 or more the caret goes to
  // the next input location of that window position.
  virtual void Update(int nCaret = -1);
  // ValidateInput, then the text limit: an input longer than EM_GETLIMITTEXT falls back to
  // the last input that passed.
  int Validate();

  // The mask's two fixed texts; a derived edit may add to them (the sign of a number).
  std::u16string m_maskLeft;
  std::u16string m_maskRight;
  std::u16string m_leftLiterals;
  std::u16string m_rightLiterals;
  std::u16string m_inputData;

 private:
  void OnCharTyped(WCHAR ch);
  void OnBackspace();
  BOOL OnKey(UINT nChar);
  void OnDeleteKey();
  void AfterPaste(int nSelStart);
  int Caret() const;
  void MoveCaret(int nPos);

  CString m_strMask;
  BOOL m_bInsertMode = TRUE;
  BOOL m_bInitialized = FALSE;
  BOOL m_bCreating = FALSE;
  int m_nSetTextDepth = 0;
  std::u16string m_lastPassedInput;
};

#endif  // PLATFORM_KITS_OXEDIT_INCLUDE_OXEDIT_OX_EDIT_H_
