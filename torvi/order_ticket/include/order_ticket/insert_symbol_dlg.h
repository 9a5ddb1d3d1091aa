// CInsertSymbolDlg: the modal "INSERT SYMBOL" box (template 2305) behind GetInsertSymbol:
// one edit for a symbol code (at most 49 characters) and a Search button that runs the
// symbol picker at the mouse position and puts its choice into the edit. INSERT, or Enter
// anywhere, ends it with IDOK; the caller then reads GetSymbol. It drags by any free spot.
//
// The symbol picker is the module's SelectSymbol once the module has it; until then, and in
// tests, it is whatever SetSymbolPicker installed, and without one Search does nothing. On
// the UI thread.
#ifndef ORDER_TICKET_INSERT_SYMBOL_DLG_H_
#define ORDER_TICKET_INSERT_SYMBOL_DLG_H_

#include "mfc/c_string.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "win32/types.h"

class CPoint;

class CInsertSymbolDlg : public CDialog {
  DECLARE_DYNAMIC(CInsertSymbolDlg)

 public:
  // Runs a symbol picker for `parent` at the screen `point`, writing the chosen symbol into
  // `out` (room for 256 units, terminator included); 1 when a symbol was chosen.
  using SymbolPicker = int (*)(CWnd* parent, CPoint* point, WCHAR* out);
  // The longest symbol the edit takes.
  static constexpr int kSymbolLimit = 49;
  // What the picker may write into.
  static constexpr int kPickerChars = 256;

  explicit CInsertSymbolDlg(CWnd* parent = nullptr);
  ~CInsertSymbolDlg() override;

  // Answers the picker it replaces; null removes it.
  static SymbolPicker SetSymbolPicker(SymbolPicker picker);

  const CString& GetSymbol() const { return m_strSymbol; }

  void OnBnClickedSearch();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnOK() override;

  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnDestroy();

  DECLARE_MESSAGE_MAP()

 private:
  CString m_strSymbol;
  CFont m_fontTitle;
};

#endif  // ORDER_TICKET_INSERT_SYMBOL_DLG_H_
