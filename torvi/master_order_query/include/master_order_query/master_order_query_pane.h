// CMasterOrderQueryPane: the account executive's master order enquiry, a pane dialog
// (template 11701) that a host creates through its run-time class. Its filter form above
// (account, symbol, sales rep, requester, origin, others, exchange, underlying, account
// type and the three page sizes) and, below, the embedded frame with the trigger, unfilled
// and filled order views. The rows and the requests belong to its command handler.
//
// The Request button is disabled from a press until the handler has the first page of all
// three lists or 10 seconds have passed. UI thread.

#ifndef TORVI_MASTER_ORDER_QUERY_INCLUDE_MASTER_ORDER_QUERY_MASTER_ORDER_QUERY_PANE_H_
#define TORVI_MASTER_ORDER_QUERY_INCLUDE_MASTER_ORDER_QUERY_MASTER_ORDER_QUERY_PANE_H_

#include <memory>
#include <vector>

#include "mfc/controls.h"
#include "ui/panes/rc_pane_dialog.h"

class CEmbedFrameWnd;
class CSuperCmdHander;
class CTriggerView;
class CUnFilledView;
class CFilledView;

class CMasterOrderQueryPane : public CRCPaneDialog {
  DECLARE_SERIAL(CMasterOrderQueryPane)

 public:
  static constexpr UINT kTemplate = 11701;
  static constexpr UINT kRequestButton = 11708;
  static constexpr UINT kBusyTimer = 1000;
  static constexpr UINT kBusyMilliseconds = 10000;
  static constexpr int kFrameTop = 125;

  CMasterOrderQueryPane();
  ~CMasterOrderQueryPane() override;

  UINT GetDlgTemplateID() const override { return kTemplate; }
  CSuperCmdHander* GetCmdHander() const { return m_pCmdHander.get(); }
  CString GetSectionStr(LPCWSTR profile, int id, UINT second_id);
  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  BOOL SaveState(LPCWSTR profile = nullptr, int id = -1, UINT second_id = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR profile = nullptr, int id = -1, UINT second_id = static_cast<UINT>(-1)) override;
  // The request is done: the button comes back.
  void UpdateBtnState();
  bool IsRequesting() const { return m_bRequesting != 0; }

  CTriggerView* GetTriggerView() const { return m_pTriggerView; }
  CUnFilledView* GetUnFilledView() const { return m_pUnFilledView; }
  CFilledView* GetFilledView() const { return m_pFilledView; }
  CEmbedFrameWnd* GetEmbedFrame() const { return m_pEmbedFrame; }

  void OnBnClickedButtonRequest();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  int OnCreate(LPCREATESTRUCT create);
  void OnSize(UINT type, int cx, int cy);
  void OnUpdateBtnReqyest(CCmdUI* cmd);
  void OnTimer(UINT_PTR id);
  void OnNcDestroy();
  void OnDestroy();

  DECLARE_MESSAGE_MAP()

 public:
  CString m_strAccountID;
  CString m_strSymbol;
  CString m_strSalesRep;
  CString m_strRequestBy;
  CString m_strUnderlying;
  int m_nFrom = 0;
  int m_nOthers = 0;
  int m_nExchange = 0;
  int m_nAccountType = 3;
  CComboBox m_cbFrom;
  CComboBox m_cbOthers;
  CComboBox m_cbExchange;
  CComboBox m_cbAccountType;
  CString m_strUnFilledQty = u"2000";
  CString m_strFilledQty = u"0";
  CString m_strTriggerQty = u"100";

 private:
  void FillCombo(CComboBox& combo, const CString& items, int selected);

  CEmbedFrameWnd* m_pEmbedFrame;
  std::unique_ptr<CSuperCmdHander> m_pCmdHander;
  CTriggerView* m_pTriggerView = nullptr;
  CUnFilledView* m_pUnFilledView = nullptr;
  CFilledView* m_pFilledView = nullptr;
  int m_bRequesting = 0;
};

#endif  // TORVI_MASTER_ORDER_QUERY_INCLUDE_MASTER_ORDER_QUERY_MASTER_ORDER_QUERY_PANE_H_
