// CSelSymbol (dialog 11013): the symbol tree (shared_controls/symbol_tree_ctrl.h) with an
// edit below it. Selecting a symbol or an underlying in the tree ends the dialog at once
// with IDOK, its code in GetSymbolStr and its exchange in GetExchangeStr; OK ends it with the
// edit's text, unchecked (the exchange stays that of the last item picked, empty when none
// was). The dialog has no caption: a press on any free spot drags it. It opens centred on
// the desktop; the point given is kept. Modal, UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SEL_SYMBOL_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SEL_SYMBOL_H_

#include "mfc/controls.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "shared_controls/symbol_tree_ctrl.h"

// Ends a running CSelSymbol with lParam as its result.
inline constexpr UINT WM_END_MODAL_DIALOG = WM_USER + 0x8FC;

class CSelSymbol : public CDialog {
 public:
  enum {
    IDD = 11013,
    IDC_TREE = 11014,
    IDC_SYMBOL_EDIT = 11015,
    IDC_OK = 11016,
    IDC_CANCEL = 11017,
    IDC_TITLE = 11018,
  };
  // The most characters the edit takes.
  static constexpr int kSymbolChars = 50;

  CSelSymbol(CWnd* pParent, const CPoint& point);
  ~CSelSymbol() override = default;

  const CString& GetSymbolStr() const { return m_strSymbol; }
  const CString& GetExchangeStr() const { return m_strExchange; }
  // The static and button children take the language text of their control id.
  void SetLang(int language);
  CSymbolTreeCtrl& GetTree() { return m_Tree; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnBnClickedButtonAdvordSelsymbOk();
  void OnBnClickedButtonAdvordSelsymbCancel();
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnNmDBlCLKTreeAdvordSelsymbSymbol(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnDoMdalDialogClose(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  CStatic m_Title;
  CFont m_TitleFont;
  CSymbolTreeCtrl m_Tree;
  CPoint m_Point;
  CString m_strSymbol;
  CString m_strExchange;
};

// Gives each direct "STATIC", "DIALOG" and "BUTTON" child of `dialog` the language text
// whose number is its control id.
void ApplyControlTexts(CWnd* dialog);

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SEL_SYMBOL_H_
