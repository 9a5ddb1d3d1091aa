// CAlertPriceMessageBox: the box a fired alert opens when its action includes the pop-up
// (template 25017): the alert's number, symbol, high and low values, side and alert price,
// topmost until the user presses OK; it can be dragged by any point. Each firing opens a
// box of its own, modeless. The box tells its pane when OK closes it, and deletes itself
// once its window is gone; the pane tells its open boxes when the pane goes (PaneGone), so
// that a later OK reaches no freed pane. UI thread.

#ifndef TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_ALERT_PRICE_MESSAGE_BOX_H_
#define TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_ALERT_PRICE_MESSAGE_BOX_H_

#include "mfc/c_string.h"
#include "mfc/controls.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "price_alarm/tool_alert_data.h"

class CPriceAlertDockPane;

class CAlertPriceMessageBox : public CDialog {
 public:
  CAlertPriceMessageBox(CPriceAlertDockPane* pane, CWnd* parent);
  ~CAlertPriceMessageBox() override;

  void SetAlertData(const CString& number, const CString& symbol, const CString& high, const CString& low,
                    const CString& side, const CString& alert_price, const CToolAlertData& alert);
  // The heading and the six body lines from the current language's texts.
  void UpdateAlertText();
  // The OK button's and the side's texts in the current language, then the whole text.
  void ReloadLangText();
  // The pane is going: OK closes the box without telling it.
  void PaneGone() { m_pPane = nullptr; }

  const CToolAlertData& GetAlert() const { return m_Alert; }
  CString GetBodyText() const;
  CString GetHeadingText() const;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void PostNcDestroy() override;
  LRESULT OnNcHitTest(CPoint point);
  void OnBnClickedOk();
  // Esc and the system menu's close close the box as OK does.
  void OnCancel() override;

  DECLARE_MESSAGE_MAP()

 private:
  CFont m_HeadingFont;
  CButton m_OkButton;
  CStatic m_Heading;
  CStatic m_Body;
  CString m_strNumber;
  CString m_strHigh;
  CString m_strLow;
  CString m_strSymbol;
  CString m_strSide;
  CString m_strAlertPrice;
  CPriceAlertDockPane* m_pPane;
  CToolAlertData m_Alert;
};

#endif  // TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_ALERT_PRICE_MESSAGE_BOX_H_
