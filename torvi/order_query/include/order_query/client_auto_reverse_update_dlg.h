// CClientAutoReverseUpdateDlg: the modal dialog in which one client auto-reverse setting is
// entered or edited: the account (shown, not edited), the symbol, typed or picked in the
// symbol selector, the bid and ask spreads as whole numbers and the on/off box. Save checks
// the symbol against the symbol database, takes the database's symbol and exchange, and
// ends with IDOK; a symbol the database does not hold is refused with a message and the
// dialog stays open. The caller fills the fields before DoModal and reads them after IDOK.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_CLIENT_AUTO_REVERSE_UPDATE_DLG_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_CLIENT_AUTO_REVERSE_UPDATE_DLG_H_

#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "oxedit/ox_numeric_edit.h"

class CClientAutoReverseUpdateDlg : public CDialog {
  DECLARE_DYNAMIC(CClientAutoReverseUpdateDlg)

 public:
  enum : UINT {
    IDD = 7116,
    kTitle = 7117,
    kAccountLabel = 7118,
    kAccountEdit = 7119,
    kSymbolButton = 7120,
    kSymbolEdit = 7121,
    kBidEdit = 7123,
    kAskEdit = 7125,
    kSave = 7126,
    kCancel = 7127,
    kEnableBox = 7128,
    kInvalidSymbolText = 7130,
  };

  explicit CClientAutoReverseUpdateDlg(CWnd* pParent = nullptr);
  ~CClientAutoReverseUpdateDlg() override;

  void SetCentrePoint(int x, int y) { m_Centre = CPoint(x, y); }
  // Whether the symbol text names a symbol of the database; if so the texts become the
  // database's symbol and exchange. `detail` is the text the refusal names.
  bool CheckSymbol(CString* detail);

  CString m_strAccount;
  CString m_strSymbol;
  CString m_strExchange;
  int m_nBidSpread = 0;
  int m_nAskSpread = 0;
  int m_nEnable = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  LRESULT OnNcHitTest(CPoint point);
  void OnBnClickedSymbol();
  void OnBnClickedEnable();
  void OnBnClickedSave();
  void OnBnClickedCancel();

  DECLARE_MESSAGE_MAP()

 private:
  CFont m_TitleFont;
  CStatic m_wndTitle;
  COXNumericEdit m_wndBidSpread;
  COXNumericEdit m_wndAskSpread;
  CPoint m_Centre;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_CLIENT_AUTO_REVERSE_UPDATE_DLG_H_
