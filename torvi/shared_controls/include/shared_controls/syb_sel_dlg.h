// CSybSelDlg (dialog 11008): a one-line symbol bar that opens beside the mouse, topmost: a
// button that opens CSelSymbol (shared_controls/sel_symbol.h), an edit for a typed symbol
// and a confirm button. Confirm turns the typed text into the stored code of an active
// symbol the logon account may trade (its letter case fixed) and ends with IDOK; a text that
// matches none, or is longer than a symbol, shows text 11012 and ends with an empty symbol.
// Callers act only on a non-empty GetSymbol. Modal, UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SYB_SEL_DLG_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SYB_SEL_DLG_H_

#include "mfc/dialog.h"

class CSybSelDlg : public CDialog {
 public:
  enum {
    IDD = 11008,
    IDC_CONFIRM = 11009,
    IDC_SYMBOL_BUTTON = 11010,
    IDC_SYMBOL_EDIT = 11011,
  };
  // The text shown when the typed symbol is none the account may trade.
  static constexpr UINT kNoSuchSymbolText = 11012;
  // The longest symbol the bar keeps, in bytes without the terminator.
  static constexpr int kSymbolBytes = 49;

  explicit CSybSelDlg(CWnd* pParent);
  ~CSybSelDlg() override = default;

  const char* GetSymbol() const { return m_szSymbol; }
  void SetLang(int language);

 protected:
  BOOL OnInitDialog() override;
  void OnBnClickedBtnSymbolSelect();
  void OnStnClickedStaticSelectSymbol();
  void OnEnChangeEditSymbolSelect();
  BOOL OnEraseBkgnd(CDC* pDC);

  DECLARE_MESSAGE_MAP()

 private:
  // Runs CSelSymbol; on IDOK its symbol goes into `buffer` (of `chars` characters).
  int SelectSymbol(CWnd* pWnd, const CPoint& point, WCHAR* buffer, int chars);
  // The edit's text, narrow, into the symbol buffer; false when it is longer than a symbol.
  bool ReadEdit();

  char m_szSymbol[kSymbolBytes + 2] = {};
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SYB_SEL_DLG_H_
