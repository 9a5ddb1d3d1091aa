// CClientInfoView: the CLIENT INFORMATION tab of an account window (template 1012), in which
// an account executive reads one account's information per market (FIO, EO, GFIO), its
// trading rights and activity, its account type settings and client limits, and switches its
// state buttons.
//
// It is the document's ClientInfoViewDeleg: the account type reply shows the markets the
// account has and asks for each market's information (ACCOUNT_INFORMATION_LIST); the first
// market offered is shown, the others are kept for the market buttons. A shown market asks
// for its class lists (position, margin, symbol class allow and routing classes; "NHK" for
// GFIO, else "HKF") and, for FIO and EO, for its client values, which the limit dialog
// edits. Limits and the state buttons show a change at once and put it back when the server
// refuses it. Replies are taken only for the tab's own requests (their tag) or, for the lists
// the document sends for the tab, with code -1.
//
// Below them the account's associated clients, contacts (one at a time, picked by number),
// bank accounts and login channels, each list ending in an empty row where the editing
// side adds one. Bank rows added or taken away, associated clients taken away and contact
// and commission changes wait for the server's answer under their tag.
//
// UI thread, except the request callbacks, which build a closure on the API thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CLIENT_INFO_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CLIENT_INFO_VIEW_H_

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "account/client_info/client_info_pending.h"
#include "account/client_info/color_set_button.h"
#include "account/client_info/combo_static.h"
#include "account/client_info/date_time_static.h"
#include "account/client_info/edit_static.h"
#include "account/client_info_view_deleg.h"
#include "account/header_lists.h"
#include "mfc/controls.h"
#include "mfc/gdi_objects.h"
#include "mfc/png_image.h"
#include "torviapi/replies/position_value_replies.h"
#include "ui/panes/base_views.h"

class CAccountDocument;
class CAPITrait;
class CDialog;
class CAPI_account_information_updateField;
class CGridColumnTraitCombo;
class CGridColumnTraitCommissionCombo;
class CGridColumnTraitFailCountCell;
class CGridColumnTraitLimitComboEdit;
class CGridRowTraitSingleSpecial;
class CGridColumnTraitTypeCombo;
class CTorviTabCtrl;

class CClientInfoView : public CBaseFormView, public ClientInfoViewDeleg {
  DECLARE_DYNCREATE(CClientInfoView)

 public:
  static constexpr UINT kTemplateId = 1012;
  enum Control : UINT {
    kFioButton = 1224,
    kEoButton = 1226,
    kGfioButton = 1577,
    kAccountRightList = 1070,
    kAccountTypeList = 1109,
    kClientLimitList = 1112,
    kBankList = 1101,
    kLoginChannelList = 1103,
    kAssociatedClientList = 1135,
    kContactList = 1143,
    kContactCombo = 1140,
    kClientAge = 1098,
    kClientBirthday = 1099,
    kClientNationality = 1118,
    kClientName = 1120,
    kClientChineseName = 1122,
    kClientResidentId = 1124,
    kClientPassport = 1126,
    kClientBrNumber = 1128,
    kClientCreated = 1131,
    kCountryFlag = 1117,
    kAccountTitle = 1077,
    kMarketLabel = 1228,
    kOnlineLabel = 1082,
    kDetailsButton = 1627,
    kAeMessageButton = 11720,
    kEnglishName = 1086,
    kChineseName = 1089,
    kAccountNature = 1092,
    kAssignedAe = 1146,
    kOpenDate = 1606,
    kCloseDate = 1608,
    kComment = 1566,
    kAccountActiveButton = 11723,
    kTradeExecMailButton = 11179,
    kClientNoticeButton = 11811,
    kNoticeIncludeAeButton = 11180,
    kEkycButton = 11183,
  };
  enum Market { kNoMarket = 0, kFio = 1, kEo = 2, kGfio = 3 };
  static constexpr UINT kLayout = 1234;
  // The login channels changed elsewhere (a channel added, a password printed or mailed):
  // the list is asked for again.
  static constexpr UINT kLoginChannelsAdded = WM_USER + 2505;
  static constexpr UINT kLoginChannelsPrinted = WM_USER + 2109;
  static constexpr UINT_PTR kClientValuesTimer = 1;
  static constexpr int kMinLayoutWidth = 845;
  // The update flag bits of the two limits.
  static constexpr int kMarginLimitFlag = 1024;
  static constexpr int kCreditLimitFlag = 2048;
  static constexpr int kStatusBit = 6;
  // The entries of the list tags: the login channel list's is the one the tab changes.
  static constexpr int kLoginChannelListTag = 8;
  static constexpr int kServiceTypeListTag = 10;

  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using RightTest = std::function<bool(int)>;
  // The view while it lives; a closure left for the UI thread runs only through it.
  using Self = std::weak_ptr<CClientInfoView*>;
  // The limit dialog as the tab runs it: it gets the mode, the read-only flag and the four
  // amounts, and answers whether it ended with "Update" and the amounts then typed.
  struct LimitAmounts {
    double total = 0;
    double hkd = 0;
    double cny = 0;
    double usd = 0;
  };
  using LimitDialogRunner = std::function<bool(int mode, bool read_only, LimitAmounts& amounts)>;

  CClientInfoView();
  ~CClientInfoView() override;

  void OnInitialUpdate() override;

  // CBaseRegAndReq.
  void ClearData() override;
  // After a switch, the new account's lists when the tab had been shown.
  void InitRegAndReq() override;
  void UnRegAndReq() override {}
  void SetLang(int language) override;

  // ClientInfoViewDeleg.
  void HandleSystemSettingRequestQuery(CApiDataSystemClock* clock) override;
  void HandleAccountInformationList(CApiDataAccountInfo* rows, long context) override;
  void HandleAssociatedClientList(CApiDataAssClient* rows, long context) override;
  void HandleContactList(CApiDataContactInfo* rows, long context) override;
  void HandleAccountInformationUpdate(long context, int result) override;
  void HandleAccountContactUpdate(long context, int result) override;
  void HandleAccountAssociatedClientUpdate(long context, int result) override;
  void HandleMarginclassList(CApiDataMarginclass* rows, long context) override;
  void HandleCommissionclassList(CApiDataCommissionclass* rows, long context) override;
  void HandleAccountBankList(CApiDataAccountBankList* rows, long context) override;
  void HandleAccountBankDelete(long context, int result) override;
  void HandleAccountBankInsert(long context, int result) override;
  void HandleHandlingAEList(CApiDataHandlingAEList* rows, long context) override;
  void HandleAccountLoginChannel(CApiDataLoginChannel* rows, long context) override;
  void HandleAccountTypeList(CApiDataAccountTypeList* rows, long context) override;
  void HandleClientsList(CApiDataClientsList* rows, long context) override;
  void HandleBankList(CApiDataBankList* rows, long context) override;
  void HandleAccountAssociatedClientInsert(int reference, int result) override;
  void HandleAccountAssociatedClientDelete(long context, int result) override;
  void HandleAccountCommissionclassUpdate(long context, int result) override;
  void HandleAccountCommissionclassList(CApiDataAccountCommissionclass* rows, long context) override;
  void HandleAccountExtList(AccountExtListRsp* record, long context) override;
  void ReformatDateTimes() override { RefreshDateFormat(); }
  void HandleServiceTypeList(ServiceTypeMap service_types, long context) override;
  void HandleClientNoticeList(tag_CLIENT_NOTICE_LIST_RSP* record, long context) override;
  void HandleAccountNoticeSettingList(tag_ACCOUNT_NOTICESETTING_LIST_RSP* record, long context) override;
  void HandleAccountSettingList(tag_ACCOUNT_SETTING_LIST_RSP* record, long context) override;

  // Re-formats the open and close dates from the account type reply, the login channels'
  // dates and the shown associated client's.
  void RefreshDateFormat();

  // The login channel list asked for again (the tag it then waits for).
  void RequestLoginChannelList();
  // Whether the fail count of a login channel row may be reset: not the entry row, and a
  // count other than "0" or none.
  bool IsFailCountResettable(int row) const;
  // Sends RESET_USERLOGON_FAILCOUNT for the row's channel; its cell reads "0" once done.
  void ResetLoginFailCount(int row);
  void ClearFailCountCell(int row);
  // RESET_USERLOGON_FAILCOUNT for the row's channel: its fail count alone, or its password
  // as well; the FAIL COUNT cell reads "0" once the server did it.
  void SendLogonReset(int row, bool count_only);
  // The nationality's flag, "CountryIcon\" + text + ".png" in the folder above the
  // program's, in picture 1117; none for an empty text, one that names a path or a missing
  // file.
  void ShowCountryFlag(const CString& country);
  HBITMAP GetFlagBitmap() const { return static_cast<HBITMAP>(m_imgFlag.GetSafeHandle()); }
  // The contact of the contact selector's position in the list.
  void ShowContact(int index);

  // The market switch (the three market buttons).
  void OnKindFIO() { SwitchMarket(kFio); }
  void OnKindEO() { SwitchMarket(kEo); }
  void OnKindGFIO() { SwitchMarket(kGfio); }

  // Limits: column 2 the margin limit, column 4 the credit limit; FIO and EO only.
  void EditClientLimit(bool read_only, int column);
  void RequestClientValues(int value_type);
  void SendClientStatusUpdate(int margin_account_type, int action, double value);
  // The values reply; `items` is handed over.
  void OnClientValuesList(std::vector<tagCLIENT_VALUES_LIST_RSP::_ItemDataStream>* items);
  // The request callbacks, on the API thread: they touch no view, only leave a closure.
  static void OnClientValuesListReply(const Self& self, const Handle& handle, Closure* closure);
  static void OnClientStatusUpdateReply(const Self& self, const Handle& handle, int tag, Closure* closure);
  // The status update of `tag` answered: `accepted` keeps the shown text, else the old one
  // comes back.
  void FinishLimitUpdate(int tag, bool accepted);

  // State buttons: (shown, value).
  void SetAccountActiveState(bool show, int value);
  void SetTradeExecMailState(bool show, int value);
  void SetClientNoticeState(bool show, int value);
  void SetNoticeIncludeAEState(bool show, int value);
  void SetEKYCState(bool show, int value);
  // A state button's pick (message 3530): shows "PROCESSING" and sends the change.
  void OnStateButtonToggled(UINT button);
  void SendActiveStateUpdate();
  static void OnStateUpdateReply(const Self& self, const Handle& handle, UINT button, Closure* closure);
  // The answer of a state button's update: `accepted` shows its value, else it flips back.
  void FinishStateUpdate(UINT button, bool accepted);

  // The class lists' pick items; the vectors are handed over.
  void ShowPositionClasses(std::vector<CString>* texts);
  void ShowSymbolClassAllowIds(std::vector<CString>* texts);
  void ShowTradeRoutingClasses(std::vector<CString>* texts);
  static bool ContainsString(const std::vector<CString>& texts, const CString& text);

  // Edits (client_info_view_edits.cpp), each sent as an update whose answer the pending
  // store applies or puts back. An identifier too long for its field is refused with a
  // message and the stored value shown again; a free text is cut to its field.
  //   OnFieldCommitted: a value edited in place or the comment (3824: the control, for the
  //     birth date the year picked);
  //   OnAccountRightChosen: a right picked for row 0 or 1 of the account right list (3524);
  //   OnListCellCommitted: a value cell of the account type, client limit or contact list
  //     (4624).
  void OnFieldCommitted(UINT control, int year);
  void OnAccountRightChosen(int row, int value);
  void OnListCellCommitted(UINT list, int row, int column);
  // The first five addresses of a ";" list; a sixth shows "Number of Email exceeds limit"
  // and the rest is dropped. The kept text is also remembered.
  CString LimitEmailList(const CString& text);
  // The commission classes of the account's channels picked in the commission class pop-up
  // (message kEditCommissionClasses): one ACCOUNT_COMMISSION_UPDATE per row picked.
  static constexpr UINT kEditCommissionClasses = WM_USER + 2900;
  void OnEditCommissionClasses();
  // The AE message button: the main window opens its AE message pane for the account
  // selected (message 6355), for a user with right 37 only.
  static constexpr UINT kOpenAeMessagePane = 6355;
  void OnAeMessage();
  const CString& GetKeptEmailList() const { return m_strKeptEmails; }

  // Row actions: an image button of the bank, login channel or associated client list
  // (36025: the list, the row in lParam's low word) adds a bank account on the bank list's
  // entry row and, after the delete box, takes away the row's bank account, channel or
  // associated client. A bank cell edited (6914) sends its update; a click on an associated
  // client (4904) shows it; a confirmed password reset (3525) resets the channel's password.
  LRESULT OnListButton(WPARAM wParam, LPARAM lParam);
  LRESULT OnBankCellEdited(WPARAM wParam, LPARAM lParam);
  LRESULT OnAssociatedClientClicked(WPARAM wParam, LPARAM lParam);
  LRESULT OnResetPassword(WPARAM wParam, LPARAM lParam);
  void SelectAssociatedClient(int row);
  // The login channel dialogs (client_info_view_channels.cpp): the entry row's button of the
  // login channel list and message kCreatePassword open the create password dialog (the
  // first with the account's channels); commands kKickOffCommand and kDetailsButton open the
  // login channel detail dialog (the second with the service types). After the detail
  // dialog, and with each login channel list, the online state is asked again
  // (CLIENT_ONLINE_QUERY): the account is online while a channel is.
  static constexpr UINT kCreatePassword = WM_USER + 2502;
  static constexpr UINT kKickOffCommand = 1083;
  void OnCreatePassword();
  void OnKickOff();
  void OnDetails();
  void RequestOnlineState();
  static void OnClientOnlineQueryReply(const Self& self, const Handle& handle, Closure* closure);
  // Tests: the dialogs the tab opens, in place of their modal runs.
  using DialogRunner = std::function<INT_PTR(CDialog& dialog)>;
  void SetDialogRunnerForTesting(DialogRunner runner) { m_DialogRunner = std::move(runner); }
  // The bank update's callback, on the API thread, and its end on the UI thread: the
  // server's result (-1 for an error) keeps the edited cell or puts the old text back.
  static void OnAccountBankUpdateReply(const Self& self, const Handle& handle, int tag, Closure* closure);
  void ApplyBankUpdateResult(int tag, int result);

  int GetDisplayYear() const;
  // The folder above the installation's program folder, with a trailing separator.
  static CString GetParentFolderPath();

  // The message the comment box's end of editing posts (wParam kCommentField), as the
  // values edited in place post theirs.
  static constexpr UINT kCommentField = 1116;
  bool IsCommentFocused() const { return m_bCommentFocused; }
  bool IsHandCursorAt(const CPoint& screen) const { return ShowsHandAt(screen); }

  // Readers for the tab's owners and tests.
  int GetMarket() const { return m_nMarket; }
  Self GetSelf() const { return m_pSelf; }
  // The account tabs of the AE frame the tab sits in; null outside one.
  CTorviTabCtrl* AccountTabs() const;
  int GetStateValue(UINT button) const;
  CString GetLabelText(UINT control) const;
  CString GetCellText(UINT list, int row, int column) const;
  bool IsMarketButtonShown(int market) const;
  ColorSetButton& GetStateButton(UINT button);
  CGridNoSelList& GetList(UINT list);
  CGridHeaderList& GetHeaderList(UINT list);
  CGridColumnTraitCommissionCombo* GetCommissionTrait() const { return m_pCommissionTrait; }
  CComboBox& GetContactCombo() { return m_comboContact; }
  int GetSpecialClientRow() const;
  const CString& GetSelectedClientId() const { return m_strSelectedClientId; }
  const std::shared_ptr<CApiDataAccountBankList>& GetAccountBanks() const { return m_pAccountBanks; }
  const std::shared_ptr<CApiDataAssClient>& GetAssociatedClients() const { return m_pAssociatedClients; }
  const std::shared_ptr<CApiDataContactInfo>& GetContacts() const { return m_pContacts; }
  const std::shared_ptr<CApiDataLoginChannel>& GetLoginChannels() const { return m_pLoginChannels; }
  const std::shared_ptr<CApiDataAccountCommissionclass>& GetAccountCommissions() const { return m_pAccountCommissions; }
  const std::shared_ptr<CApiDataBankList>& GetBanks() const { return m_pBanks; }
  const std::vector<std::pair<int, CString>>& GetShownServiceTypes() const { return m_vecServiceTypes; }
  const ServiceTypeMap& GetServiceTypes() const { return m_mapServiceType; }
  int GetLastListTag(int entry) const { return m_anLastListTag[entry]; }
  const std::map<std::string, double>& GetCreditLimits() const { return m_mapCreditLimit; }
  const std::map<std::string, double>& GetMarginLimits() const { return m_mapMarginLimit; }
  client_info::PendingUpdates& GetPendingUpdates() { return m_Pending; }
  bool IsCellHidden(int flag) const { return m_abCellHidden[flag] != 0; }
  bool IsAccountTabFlagged() const { return m_bAccountTabFlagged; }
  // The tags of the information lists asked for and not yet answered, in the order sent.
  const std::set<int>& GetPendingInfoListTags() const { return m_setPendingInfoListTags; }

  // Tests: the rights the tab asks about, and the limit dialog.
  void SetRightTestForTesting(RightTest test) { m_RightTest = std::move(test); }
  void SetLimitDialogForTesting(LimitDialogRunner runner) { m_LimitDialog = std::move(runner); }
  // Applies the rights again, as the initial update does.
  void ApplyRights();
  // Editing of the shown account on or off: the seven lists, the values edited in place and
  // the comment box. On while an account's information is shown; the rights still decide
  // what may be edited.
  void EnableEditing(bool enable);
  // The lower lists and the contact selector follow the client width, never narrower than
  // the least layout width; returns the client width.
  int StretchControls(int cx, int cy);
  // Asks for the lists once for the current account.
  void RequestListsOnce();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnDelayedLayout(WPARAM wParam, LPARAM lParam);
  void OnTimer(UINT_PTR id);
  // The first time the tab shows for its account, the document asks for its lists.
  void OnShowWindow(BOOL show, UINT status);
  LRESULT OnStatePicked(WPARAM wParam, LPARAM lParam);
  LRESULT OnClientLimitEdit(WPARAM wParam, LPARAM lParam);
  LRESULT OnClientLimitView(WPARAM wParam, LPARAM lParam);
  LRESULT OnLoginChannelsChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnFieldCommittedMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnAccountRightMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnListCellMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnCreatePasswordMessage(WPARAM, LPARAM) {
    OnCreatePassword();
    return 0;
  }
  LRESULT OnEditCommissionClassesMessage(WPARAM, LPARAM) {
    OnEditCommissionClasses();
    return 0;
  }
  // The look and the input of the form (client_info_view_input.cpp): the bands behind the
  // headings and rows, the statics' colours, the hand over the state buttons and their
  // rights cell, a click that ends any edit, and the comment box's focus.
  BOOL OnEraseBkgnd(CDC* pDC);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnCommentSetFocus();
  void OnCommentKillFocus();
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Whether a screen point gets the hand cursor.
  bool ShowsHandAt(const CPoint& screen) const;
  DECLARE_MESSAGE_MAP()

 private:
  using InfoHolder = std::shared_ptr<CApiDataAccountInfo>;
  static std::array<int, 11> MakeListTags() {
    std::array<int, 11> tags{};
    tags.fill(-1);
    return tags;
  }

  CAccountDocument* Document() const;
  bool HasRight(int right) const;
  void InitLists();
  // The labels the tab names from its own texts, in the current language.
  void SetLabelTexts();
  static UINT MarketButton(int market) { return market == kFio ? kFioButton : market == kEo ? kEoButton : kGfioButton; }
  void InitSettingList(CGridNoSelList& list, UINT labels, bool limits);
  void SetRowLabels(CGridNoSelList& list, UINT labels);
  void SwitchMarket(int market);
  // The market's settings applied from its holder: optional cells, class lists, the row.
  void ShowMarket(int market, const InfoHolder& holder);
  void ShowAccountInformation(const AccountInfoRow* row);
  void ShowAccountActive(const CApiDataAccountInfo& rows);
  void RefreshAccountRightTexts();
  void ShowOptionalCells(int market);
  void ShowOptionalCell(int flag, bool hidden);
  void ShowClientFeeCell(bool hidden);
  void ShowEOMarketCells();
  void SetValueCell(CGridNoSelList& list, int row, int column, const CString& text, int flag = -1);
  // The account's tab in the AE frame around the tab: its flag draws it bold; its name's
  // colour is red, or the strip's own (`erase`). Nothing outside an AE frame.
  void FlagAccountTab(bool flag);
  void ColorAccountTab(const CString& name, bool erase);
  void ShowOnlineState(int count);
  void RequestClassLists(int market);
  void ResizeSettingColumns();
  void SetStateButton(ColorSetButton& button, int& member, bool show, int value, UINT on_text, UINT off_text);
  void ReleaseRecords();
  // The four lists of the lower part: set up once, emptied by ClearData.
  void InitRecordLists();
  void InitBankList();
  void InitLoginChannelList();
  void InitAssociatedClientList();
  void InitContactList();
  void SetBankListHeadings();
  void SetLoginChannelListHeadings();
  void SetContactLabels();
  void ClearRecordLists();
  void WriteLoginChannelDates(int row, const LoginChannelRow& channel);
  void ShowAssociatedClient(const ClientRow* client);
  // The associated client of the special row; null when none is shown.
  const ClientRow* ShownClient() const;
  void FitAssociatedClientColumns();
  // The bank rows' numbers (column 2) from `first` down to the entry row.
  void NumberBankRows(int first);
  // The contact chosen in the selector: any edit ends, the seven values show it.
  void OnContactPickedCommand();
  // The row actions (client_info_view_row_actions.cpp).
  bool ConfirmDelete();
  void AddBankAccount(int row);
  void DeleteBankAccount(int row);
  void DeleteLoginChannel(int row);
  void DeleteAssociatedClient(int row);
  void SendBankUpdate(int row, int column);
  // The bank ID of a name of the bank directory; empty for none.
  CString BankIdOfName(const CString& name) const;
  void ApplyInfoUpdate(const client_info::InfoUpdate& update);
  InfoHolder MarketHolder(int market) const;
  CString NoYes(int flag) const;
  // The edits' requests: an account information update of the shown market (null when the
  // account does not fit its field), and its sending with a pending entry under a new tag.
  boost::shared_ptr<CAPI_account_information_updateField> NewInfoUpdate();
  void SendInfoUpdate(const boost::shared_ptr<CAPI_account_information_updateField>& handle, int bit,
                      const CString& text);
  void SendClientUpdate(UINT control, int year);
  void SendContactUpdate(int row);
  void SendAccountTypeCell(int row, int column);
  void SendClientLimitCell(int row, int column);
  void PickHandlingAe();
  // A text refused as too long (or no number): says so and shows the stored values again.
  void RefuseEdit(UINT list, UINT text);

  CButton m_btnFIO;
  CButton m_btnEO;
  CButton m_btnGFIO;
  CGridNoSelList m_listAccountRight;
  CGridNoSelList m_listAccountType;
  CGridNoSelList m_listClientLimit;
  CGridHeaderList m_listBank;
  CGridHeaderList m_listLoginChannel;
  CGridHeaderList m_listAssociatedClient;
  CGridNoSelList m_listContact;
  CComboBox m_comboContact;
  CFont m_fontContactCombo;
  CPngImage m_imgFlag;
  CEdit m_editComment;
  // The account's names, assigned AE and open and close dates, edited in place.
  std::array<CEditStatic, 5> m_staticEdits;
  CComboStatic m_comboStaticNature;
  // The shown associated client: English and Chinese name, ID card, passport and broker
  // number, nationality and birthday.
  std::array<CEditStatic, 5> m_clientEdits;
  CComboStatic m_comboStaticNationality;
  CDateTimeStatic m_dateBirthday;
  ColorSetButton m_btnAccountActive{kAccountActiveButton};
  ColorSetButton m_btnTradeExecMail{kTradeExecMailButton};
  ColorSetButton m_btnClientNotice{kClientNoticeButton};
  ColorSetButton m_btnNoticeIncludeAE{kNoticeIncludeAeButton};
  ColorSetButton m_btnEKYC{kEkycButton};
  CFont m_fontTitle;
  CFont m_fontList;

  CGridColumnTraitTypeCombo* m_pTypeTrait = nullptr;
  CGridColumnTraitCommissionCombo* m_pCommissionTrait = nullptr;
  CGridColumnTraitLimitComboEdit* m_pLimitTrait1 = nullptr;
  CGridColumnTraitLimitComboEdit* m_pLimitTrait2 = nullptr;
  CGridColumnTraitCombo* m_pBankTrait = nullptr;
  CGridColumnTraitCombo* m_pCurrencyTrait = nullptr;
  CGridRowTraitSingleSpecial* m_pSpecialRowTrait = nullptr;

  int m_nMarket = kNoMarket;
  int m_nDisplayYear = 0;
  int m_nRequestTag = 0;
  int m_nBankRowSeq = 0;
  int m_nAccountTypeListTag = -1;
  std::array<int, 11> m_anLastListTag = MakeListTags();
  CString m_strSelectedClientId;
  CString m_strKeptEmails;
  int m_bStateButtonsShown = 0;
  int m_bAccountOnline = 0;
  int m_nAccountActive = 0;
  int m_nTradeExecMail = 0;
  int m_nClientNotice = 0;
  int m_nNoticeIncludeAE = 0;
  int m_nEKYC = 0;
  bool m_bCommentEditable = false;
  bool m_bCommentFocused = false;
  CBrush m_brushComment;
  CBrush m_brushCommentFocused;
  std::map<COLORREF, CBrush> m_mapBandBrushes;
  bool m_bInitialised = false;
  bool m_bAccountTabFlagged = false;
  // The tab has been shown (its lists are wanted), and they were asked for this account.
  bool m_bListsWanted = false;
  bool m_bListsAsked = false;
  std::set<int> m_setPendingInfoListTags;
  std::array<int, 3> m_abMarketOffered{};
  std::array<unsigned char, 12> m_abCellHidden{};
  std::map<CString, InfoHolder> m_mapMarketInfo;
  std::shared_ptr<CApiDataAccountTypeList> m_pAccountTypes;
  std::shared_ptr<CApiDataMarginclass> m_pMarginClasses;
  std::shared_ptr<CApiDataCommissionclass> m_pCommissionClasses;
  std::shared_ptr<CApiDataHandlingAEList> m_pHandlingAEs;
  std::shared_ptr<CApiDataClientsList> m_pClientsPage;
  std::shared_ptr<CApiDataAccountCommissionclass> m_pAccountCommissions;
  std::shared_ptr<CApiDataAssClient> m_pAssociatedClients;
  std::shared_ptr<CApiDataContactInfo> m_pContacts;
  std::shared_ptr<CApiDataAccountBankList> m_pAccountBanks;
  std::shared_ptr<CApiDataLoginChannel> m_pLoginChannels;
  std::shared_ptr<CApiDataBankList> m_pBanks;
  ServiceTypeMap m_mapServiceType;
  std::map<int, int> m_mapServiceTypeUse;
  // The shown login channels' (service type, name), in list order.
  std::vector<std::pair<int, CString>> m_vecServiceTypes;
  client_info::PendingUpdates m_Pending;
  // The last client values, by currency ("Total (HKD)" the margin limit shown).
  std::map<std::string, double> m_mapCreditLimit;
  std::map<std::string, double> m_mapMarginLimit;
  RightTest m_RightTest;
  LimitDialogRunner m_LimitDialog;
  DialogRunner m_DialogRunner;
  void OpenCreatePassword(bool from_list);
  void OpenChannelDetails(bool with_service_types);
  INT_PTR RunDialog(CDialog& dialog);
  // Cleared when the view goes, so that a late closure touches nothing.
  std::shared_ptr<CClientInfoView*> m_pSelf;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_CLIENT_INFO_VIEW_H_
