// CChannelDetailDlg (template 11640): the modal dialog in which an account executive sees an
// account's login channels, whether its client is signed on through each, and kicks such
// logons off. It lists the channels (ACCOUNT_LOGIN_CHANNEL_LIST), all "OFFLINE" with the
// grey box, then asks which are online (CLIENT_ONLINE_QUERY): an online channel turns
// "ONLINE", ticked. While it is open it follows the account's online pushes (42) and channel
// pushes (43). The kick-off sends one CLIENT_ONLINE_UPDATE (Action 3) per ticked row; the
// first answer closes the dialog, and an error is told (through the API error) and leaves it
// open. Without right 5 or 34 the kick-off is disabled.
//
// A row is tied to its channel by its name, in the service type map the opener lends; the
// Windows channel (1) shows "Windows_Download_App". Every way of closing goes through the
// safe-close chain with the dialog as the visitor. UI thread; the request and push callbacks
// run on the API thread and only hand a closure to the UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CHANNEL_DETAIL_DLG_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CHANNEL_DETAIL_DLG_H_

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "shared_controls/search_account_edit.h"
#include "torviapi/replies/account_pin_channel_replies.h"
#include "ui/grid/grid_list_ctrl_ex.h"

struct BasePushRespond;
class CAPITrait;
class CGridColumnTraitLoginChannelCheckBox;

class CChannelDetailDlg : public CDialog {
  DECLARE_DYNAMIC(CChannelDetailDlg)

 public:
  static constexpr UINT kTemplateId = 11640;
  enum Control : UINT {
    kAccountLabel = 11642,
    kAccountEdit = 11641,
    kAccountName = 11643,
    kChannelList = 11644,
    kKickOffButton = 11700,
  };
  static constexpr UINT kChannelHeading = 11701;
  static constexpr UINT kStatusHeading = 11702;
  // Posted to itself once the safe-close chain is through: wParam non-zero ends as OK.
  static constexpr UINT kCloseMessage = WM_USER + 0x3EF;
  static constexpr int kKickOffAction = 3;
  using ServiceTypeMap = std::map<int, ServiceTypeListRsp::_ItemDataStream>;
  using Handle = boost::shared_ptr<CAPITrait>;
  using Push = boost::shared_ptr<BasePushRespond>;
  using Closure = boost::function<void()>;
  using RightTest = std::function<bool(int)>;

  explicit CChannelDetailDlg(CWnd* parent = nullptr);
  ~CChannelDetailDlg() override;
  INT_PTR DoModal() override;

  void SetAccount(const CString& account) { m_strAccountId = account; }
  void SetServiceTypeMap(ServiceTypeMap service_types) { m_mapServiceType = std::move(service_types); }
  // The rights asked about: HaveThisRight unless the opener gives its own.
  void SetRightTest(RightTest test) { m_RightTest = std::move(test); }

  // The channel's name in the UI language; empty for a channel the map does not know.
  CString GetServiceTypeName(int channel) const;
  // The first channel (by number) whose name is `text`; -1 for none.
  int FindServiceType(const CString& text) const;

  // The callbacks, on the API thread.
  void OnLoginChannelListReply(const Handle& handle, Closure* closure);
  void OnClientOnlineQueryReply(const Handle& handle, Closure* closure);
  void OnKickOffReply(const Handle& handle, Closure* closure);
  void OnClientOnlinePush(const Push& push, Closure* closure);
  void OnLoginChannelPush(const Push& push, Closure* closure);

  // Their work on the UI thread.
  void ShowLoginChannels(const std::vector<int>& channels);
  // (channel, action) of each item.
  void ShowOnlineStates(const std::vector<std::pair<int, int>>& states);
  void ApplyClientOnlinePush(const CString& account, int channel, int action);
  void ApplyLoginChannelPush(const CString& account, int channel, int action);
  void OnCheckBoxChanged(int row, int state);
  void OnKickOff();

  CGridListCtrlEx& GetList() { return m_listChannel; }
  int GetCheckState(int row) const;
  bool IsClosing() const { return m_bClosing; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override { OnKickOff(); }
  void OnCancel() override { SafeClose(); }
  void OnClose();
  LRESULT OnCloseMessage(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void InitChannelList();
  void RequestLoginChannels();
  void RequestOnlineStates();
  void SetOnline(int row, int action);
  void Refit();
  void FinishKickOff();
  void SafeClose();
  std::string NarrowAccount() const;

  CString m_strAccountName;
  CString m_strAccountId;
  CSearchAccountEdit m_editAccount{1};
  CGridListCtrlEx m_listChannel;
  ServiceTypeMap m_mapServiceType;
  CGridColumnTraitLoginChannelCheckBox* m_pCheckBoxTrait = nullptr;
  CFont m_fontHeader;
  CFont m_fontStatus;
  RightTest m_RightTest;
  bool m_bRegistered = false;
  bool m_bClosing = false;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CHANNEL_DETAIL_DLG_H_
