// CEnhancedStop: the condition panel of the enhanced stop (kind 5, template 3206): the
// trigger price and its toler, and a trailing step while the trailing check is set. Every
// change of the two prices asks the pane to work its price out again (message 10030).

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_ENHANCED_STOP_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_ENHANCED_STOP_H_

#include "mfc/common_controls.h"
#include "mfc/gdi_objects.h"
#include "oxedit/ox_numeric_edit.h"
#include "panels/condition_panel_dlg.h"
#include "ui/widgets/global_futures_price_edit.h"

class CEnhancedStop : public CPricePanelDlg {
  DECLARE_DYNAMIC(CEnhancedStop)

 public:
  CEnhancedStop();
  ~CEnhancedStop() override;

  void SetPriceProperty(int decimals, int ticks_per_point, double tick) override;
  void ResetPanel() override;
  bool CheckInput() override;
  void SetLang(int language) override;
  double GetTriggerToler() override;
  // The trigger price rounded to the symbol's places, kept as the panel's value.
  double GetTriggerTolerPrice() override;
  int IsTrailingStop() override;
  int GetStepValue() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnPriceChange();
  void OnTrailingCheck();
  void OnDeltaposTriggerSpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeltaposTolerSpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeltaposStepSpin(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  void EnableTrailing();

  double m_dTriggerPrice = 0;
  double m_dToler = 0;
  int m_nStep = 0;
  int m_nTrailing = 0;
  CString m_strLabel;
  double m_dTickSize = 0;
  bool m_bInitialised = false;
  CGlobalFuturesPriceEdit m_TriggerEdit;
  CGlobalFuturesPriceEdit m_TolerEdit;
  COXNumericEdit m_StepEdit;
  CSpinButtonCtrl m_TriggerSpin;
  CSpinButtonCtrl m_TolerSpin;
  CSpinButtonCtrl m_StepSpin;
};

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_ENHANCED_STOP_H_
