// CTimeToSend: the condition panel of the time-to-send kind (kind 6, template 3205): the
// exchange's date (not editable) and the time of day at which the server sends the order.
// The time is the exchange's local time as typed; no zone is applied.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_TIME_TO_SEND_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_TIME_TO_SEND_H_

#include "mfc/common_controls.h"
#include "mfc/gdi_objects.h"
#include "panels/condition_panel_dlg.h"

class CTimeToSend : public CConditionPanelDlg {
  DECLARE_DYNAMIC(CTimeToSend)

 public:
  CTimeToSend();
  ~CTimeToSend() override;

  // On every show: the date becomes the exchange's, the time the current one.
  void InitPanel() override;
  void ResetPanel() override;
  void SetLang(int language) override;
  // The date control's day with the time control's hour, minute and second (the seconds of
  // the showing: the control shows hours and minutes only); an empty time when either
  // control cannot be read.
  CTime GetTriggerTime() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  DECLARE_MESSAGE_MAP()

 private:
  CDateTimeCtrl m_DateCtrl;
  CDateTimeCtrl m_TimeCtrl;
};

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_TIME_TO_SEND_H_
