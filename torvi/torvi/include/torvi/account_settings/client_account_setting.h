// CClientAccountSetting: the client's account settings pane (command 44682). The all-in-one
// margin can be switched on by a client with the right to it; the trade execution and logon
// notice e-mails can be switched off, each after its disclaimer, while the other kind stays
// on. The pane reads the notice settings when it opens and sends what changed on OK; the
// client data cache keeps the flags. The list's reply reaches the pane only while it is open
// (the pane is its visitor); the updates' replies change the cache even after it closed.
// On the UI thread; the replies come on the API thread and touch no window.

#ifndef TORVI_TORVI_INCLUDE_TORVI_ACCOUNT_SETTINGS_CLIENT_ACCOUNT_SETTING_H_
#define TORVI_TORVI_INCLUDE_TORVI_ACCOUNT_SETTINGS_CLIENT_ACCOUNT_SETTING_H_

#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/controls.h"
#include "ui/panes/rc_pane_dialog.h"

class CAPITrait;
class CCmdUI;

class CClientAccountSetting : public CRCPaneDialog {
  DECLARE_SERIAL(CClientAccountSetting)

 public:
  static constexpr UINT kTemplateId = 437;
  static constexpr UINT kMarginCombo = 1163;
  static constexpr UINT kExecutionNotice = 1248;
  static constexpr UINT kLogonNotice = 44825;
  static constexpr UINT kLastUpdate = 1260;

  CClientAccountSetting();
  ~CClientAccountSetting() override;

  UINT GetDlgTemplateID() const override { return kTemplateId; }
  void SetLang(int language) override;
  void GetVistors(std::vector<void*>& visitors) override { visitors.push_back(this); }

  int ReceivesExecutionNotice() const { return m_bReceiveExecutionNotice; }
  int ReceivesLogonNotice() const { return m_bReceiveLogonNotice; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  void OnOK();
  void OnCancel();
  void OnExecutionNoticeClicked();
  void OnLogonNoticeClicked();
  void OnUpdateOK(CCmdUI* pCmdUI);
  void OnUpdateCancel(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;

  void OnNoticeListReply(const Handle& handle, Closure* closure);
  void ShowNoticeFlags();
  void CloseFrame();

  CComboBox m_cboAllInOneMargin;
  BYTE m_bSaving = 0;
  int m_bReceiveExecutionNotice = 0;
  int m_bReceiveLogonNotice = 0;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_ACCOUNT_SETTINGS_CLIENT_ACCOUNT_SETTING_H_
