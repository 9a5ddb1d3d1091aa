// CCreatePasswordDlg (template 1534): the modal dialog in which an account executive adds
// login channels to a client account and has the trade server make and mail the account's
// password; no password ever passes through it. The grid lists the service types
// (SERVICE_TYPE_LIST), the account's own channels with a grey tick; the AE ticks others and
// presses "Add Channel": the lowest goes out alone (ACCOUNT_LOGIN_CHANNEL_ADD), the rest
// together after its answer. The answer for the account's first channel has the server mail
// the new password (REQUEST_RESET_PASSWORD_AND_SEND_EMAIL), as the EMAIL cell does; the ADD
// cell puts the account and the channel last clicked into the password print list, which the
// dialog loads when it opens and saves when it closes, and "Batch Print List" opens it.
//
// An add answered with another Result than 1 says "Failure." and sends no more of its batch.
// Every answered add posts kLoginChannelsAdded to the owner; a print list entry or a mailed
// password posts kLoginChannelsPrinted to the client information view, for company type 1.
// Every way of closing goes through the safe-close chain. UI thread; the request callbacks
// run on the API thread and only hand a closure to the UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CREATE_PASSWORD_DLG_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CREATE_PASSWORD_DLG_H_

#include <map>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "account/client_info/create_password_grid.h"
#include "account/client_info/password_print_list.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "shared_controls/search_account_edit.h"
#include "torviapi/replies/account_pin_channel_replies.h"

class CAPITrait;
class CGridColumnTraitCreatePasswordAddOrEmailCell;
class CGridColumnTraitCreatePasswordCheckBox;

class CCreatePasswordDlg : public CDialog {
  DECLARE_DYNAMIC(CCreatePasswordDlg)

 public:
  static constexpr UINT kTemplateId = 1534;
  enum Control : UINT {
    kAccountEdit = 1555,
    kAccountName = 1531,
    kExpiryLabel = 1533,
    kExpiryPicker = 1526,
    kChannelGrid = 11635,
    kAddChannelButton = 11636,
    kBatchPrintButton = 1529,
  };
  static constexpr UINT kChannelHeading = CHeaderCtrlCreatePasswordEx::kChannelHeading;
  static constexpr UINT kPrintListHeading = CHeaderCtrlCreatePasswordEx::kPrintListHeading;
  static constexpr UINT kEmailHeading = CHeaderCtrlCreatePasswordEx::kEmailHeading;
  static constexpr UINT kSendingText = 13230;
  static constexpr UINT kSmtpEmptyText = 1559;
  static constexpr UINT kSuccessText = 1564;
  static constexpr UINT kFailureText = 1565;
  static constexpr UINT kCloseMessage = WM_USER + 3000;
  static constexpr UINT kAddToPrintListMessage = WM_USER + 3001;
  static constexpr UINT kEmailPasswordMessage = WM_USER + 3002;
  static constexpr UINT kChannelsAddedMessage = WM_USER + 2505;
  static constexpr UINT kPrintedMessage = WM_USER + 2109;
  using ServiceTypeMap = std::map<int, ServiceTypeListRsp::_ItemDataStream>;
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;

  explicit CCreatePasswordDlg(CWnd* parent = nullptr);
  ~CCreatePasswordDlg() override;
  INT_PTR DoModal() override;

  void SetOwner(CWnd* owner) { m_pOwner = owner; }
  void SetAccountID(const CString& account) { m_strAccountId = account; }
  void SetClientInfoView(CWnd* view) { m_pClientInfoView = view; }
  void SetLoginChannels(std::vector<std::pair<int, CString>> channels) { m_vecChannelPairs = std::move(channels); }

  // The callbacks, on the API thread.
  void OnServiceTypeListReply(const Handle& handle, Closure* closure);
  void OnLoginChannelListReply(const Handle& handle, const CString& account, Closure* closure);
  void OnAccountDetailsListReply(const Handle& handle, Closure* closure);
  void OnLoginChannelAddReply(const Handle& handle, int row, Closure* closure);
  void OnResetPasswordReply(const Handle& handle, Closure* closure);

  // Their work, and the user's, on the UI thread.
  void ShowServiceTypes(const ServiceTypeMap& service_types);
  void ShowLoginChannels(const CString& login_id, const std::vector<int>& channels);
  void OnLoginChannelAdded(int row, int result, int first_channel);
  void OnResetPasswordDone(bool ok);
  void OnCheckBoxChanged(int row, int state);
  void OnAddChannel();
  // The service type of a row's channel name; 1 for a name none has.
  int GetRowServiceType(int row) const;
  // The print list entry's markets of an AccountTypeFlag ("HKF FUTURES|GLOBAL FUTURES").
  static CString AccountTypeText(int flag);

  CGridListCtrlCreatePasswordEx& GetGrid() { return m_listChannel; }
  int GetRowState(int row) const;
  int GetShownState(int row) const;
  bool IsAddDisabled() const;
  bool IsEmailDisabled() const;
  int GetSelectedServiceType() const { return m_nSelectedServiceType; }
  const PasswordPrintList& GetPrintList() const { return m_mapPrintList; }
  bool IsClosing() const { return m_bClosing; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override;
  void OnClose() { OnCancel(); }
  LRESULT OnCloseDialog(WPARAM wParam, LPARAM lParam);
  LRESULT OnAddToPrintList(WPARAM wParam, LPARAM lParam);
  LRESULT OnEmailPassword(WPARAM wParam, LPARAM lParam);
  void OnAccountChanged();
  void OnChannelListClick(NMHDR* pNMHDR, LRESULT* pResult);
  void OnBatchPrintList();
  DECLARE_MESSAGE_MAP()

 private:
  void InitChannelGrid();
  void SetLang();
  void RequestLoginChannels();
  void RequestAccountDetails();
  void SendChannelAdd(int row);
  void SendPendingChannelAdds();
  void SendResetPasswordEmail(int service_type, bool send, int row);
  void ShowResult(bool ok);
  void UpdateAddCellState();
  void UpdateAddChannelButton();
  void SetStates(int row, int state);
  CString ServiceTypeName(int type) const;
  CString ShownAccountName() const;

  CString m_strAccountId;
  CString m_strPreviousAccount;
  CString m_strLoginId;
  CSearchAccountEdit m_editAccount{1};
  CGridListCtrlCreatePasswordEx m_listChannel;
  CFont m_fontName;
  PasswordPrintList m_mapPrintList;
  CString m_strSmtpServer;
  int m_nAuthorization = 0;
  CString m_strUserName;
  CString m_strPassword;
  ServiceTypeMap m_mapServiceType;
  std::map<int, int> m_mapRowStates;
  std::map<int, int> m_mapPendingAdds;
  bool m_bMoreAdds = false;
  std::vector<std::pair<int, CString>> m_vecChannelPairs;
  int m_nAccountTypeFlag = 0;
  int m_nSelectedServiceType = 0;
  CWnd* m_pOwner = nullptr;
  CWnd* m_pClientInfoView = nullptr;
  CGridColumnTraitCreatePasswordCheckBox* m_pCheckBoxTrait = nullptr;
  CGridColumnTraitCreatePasswordAddOrEmailCell* m_pAddTrait = nullptr;
  CGridColumnTraitCreatePasswordAddOrEmailCell* m_pEmailTrait = nullptr;
  bool m_bClosing = false;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CREATE_PASSWORD_DLG_H_
