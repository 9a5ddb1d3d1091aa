// CInsertSymbolDlg: the modal "INSERT SYMBOL" box (template 2305) behind GetInsertSymbol:
// one edit for a symbol code (at most 49 characters) and a Search button that runs the
// module's SelectSymbol at the mouse position and puts its choice into the edit (a choice
// longer than the edit takes is refused). INSERT, or Enter anywhere, ends it with IDOK; the
// caller then reads GetSymbol. It drags by any free spot. On the UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_INSERT_SYMBOL_DLG_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_INSERT_SYMBOL_DLG_H_

#include "mfc/c_string.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "win32/types.h"

class CInsertSymbolDlg : public CDialog {
  DECLARE_DYNAMIC(CInsertSymbolDlg)

 public:
  // The longest symbol the edit takes.
  static constexpr int kSymbolLimit = 49;

  explicit CInsertSymbolDlg(CWnd* parent = nullptr);
  ~CInsertSymbolDlg() override;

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

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_INSERT_SYMBOL_DLG_H_
