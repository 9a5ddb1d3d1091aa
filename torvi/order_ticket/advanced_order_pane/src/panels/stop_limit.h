// CStopLimit: the condition panel of the stop-limit kind (kind 4, template 3146). The user
// types the stop price into a plain edit, which its spin steps by the tick; a hidden price
// edit checks it against the tick grid.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_STOP_LIMIT_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_STOP_LIMIT_H_

#include "mfc/common_controls.h"
#include "mfc/gdi_objects.h"
#include "panels/condition_panel_dlg.h"
#include "ui/widgets/global_futures_price_edit.h"

class CStopLimit : public CPricePanelDlg {
  DECLARE_DYNAMIC(CStopLimit)

 public:
  CStopLimit();
  ~CStopLimit() override;

  void SetPriceProperty(int decimals, int ticks_per_point, double tick) override;
  void InitPanel() override;
  void ResetPanel() override;
  bool CheckInput() override;
  void SetLang(int language) override;
  void SetReferencePrice(double price) override;
  void SetStopPrice(double price) override;
  double GetStopPrice() override;
  // The price text formatted again from the stop price.
  void RefreshStopText();

  const CString& GetPriceText() const { return m_strPriceText; }
  double GetTickSize() const { return m_dTickSize; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnDeltaposSpin(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  double ParsedText() const;

  CString m_strPriceText;
  double m_dStopPrice = 0;
  double m_dReferencePrice = 0;
  double m_dTickSize = 0;
  CGlobalFuturesPriceEdit m_PriceEdit;
  CSpinButtonCtrl m_Spin;
};

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_STOP_LIMIT_H_
