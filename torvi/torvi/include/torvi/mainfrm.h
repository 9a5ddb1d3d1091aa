// CMainFrame: the one top-level window of Torvi, an MDI frame with the ribbon that hosts or
// floats every pane and receives the window messages of the other deliverables
// (torvi_messages.h).
//
// The application makes it after the sign-on. Its construction asks for the signed-on
// account's information and starts the keep-awake thread; OnCreate stores it as the data
// cache's and the modules' main window, builds the ribbon and the client account pane,
// registers it as the sessions' net-event window, makes the hidden "__DAZAROVA__" window
// and posts the messages that the sign-on data asks for. Workers run functions on the UI
// thread through 3237 (the sender waits); server errors (19033) and client notices (6356)
// are shown or queued here.
//
// Its parts, one source file each:
//   - the pane factory (mainfrm_pane_factory.cpp): control IDs, captions and icons from the
//     pane table (torvi/pane_table.h), the pane lists, the MDI children of panes and the
//     closing of a pane through the safe-close chain;
//   - the pane openers and queries (mainfrm_pane_opening.cpp);
//   - the ribbon and its texts per language (mainfrm_ribbon.cpp, ribbon_texts.cpp);
//   - the two window modes (floating panes over a ribbon strip, or MDI tabbed documents),
//     the looks, the restore of the stored panes and the default arrangement
//     (mainfrm_modes.cpp);
//   - the sign-on, log-out, updater, version, language and font events and the keep-awake
//     thread (mainfrm_events.cpp).
// The commands whose pane library or periphery handler is missing (empty module hooks) are
// not handled, so that their ribbon elements show disabled.
//
// Closing: with a forced exit or an exit without asking no question is asked; otherwise
// "Are you sure to exit?" must be confirmed and a running price alert may keep the program
// open. Then the timers stop, the order module and the stored pane list are saved, the
// hidden window goes and the safe-exit chain starts; the frame closes when that chain ends
// (3240).
//
// UI thread; the account-information answers arrive on the API thread and touch only the
// data cache, the new-version push arrives on the push thread and only reads the known
// version, and the keep-awake thread touches only its event.

#ifndef TORVI_TORVI_INCLUDE_TORVI_MAINFRM_H_
#define TORVI_TORVI_INCLUDE_TORVI_MAINFRM_H_

#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>

#include "mfc/array.h"
#include "mfc/mdi_ex.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/ribbon/ribbon_button.h"
#include "mfc/toolbar_images.h"
#include "torvi/ribbon_items.h"

namespace config_store {
class SetAsideWatch;
}

class CBasePane;
class ClientMessageData;
class CMFCRibbonCheckBox;
class CMFCRibbonLabel;
class CMFCRibbonPanel;
class CPaneFrameWnd;
class CRCPaneDialog;
class CTorviRLabel;
class CWndForNotifyUpgrade;
class ServerConnectStatus;
struct new_version_upgrade_push_rsp_t;

class CMainFrame : public CMDIFrameWndEx {
  DECLARE_DYNCREATE(CMainFrame)

 public:
  // The frame's title once it is made.
  static constexpr char16_t kTitle[] = u"TORVI CLIENT";
  // The order sounds of the ribbon's "Sound" panel, in the order of their flags: filled,
  // queue, cancelled, approved, credit-new, reject, amend, event alert.
  static constexpr int kSoundCount = 8;

  CMainFrame();
  ~CMainFrame() override;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
  void RecalcLayout(BOOL bNotify = TRUE) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  CMFCRibbonBar& GetRibbonBar() { return m_wndRibbonBar; }
  CMFCRibbonApplicationButton& GetMainButton() { return m_MainButton; }
  // Null when it could not be made.
  CDockablePane* GetClientAccountPane() const { return m_pClientAccountPane.get(); }
  CWndForNotifyUpgrade* GetUpgradeWindow() const { return m_pUpgradeWnd.get(); }
  // The host side of the order module (module hooks' make_order_reflector); null without one.
  void* GetOrderReflector() const { return m_AdvOrderReflector.get(); }

  // The server notices: the newest, how many wait, and whether the indicator blinks.
  boost::shared_ptr<ClientMessageData> GetLastNotice() const { return m_pLastNotice; }
  std::size_t GetQueuedNoticeCount() const { return m_NoticeQueue.size(); }
  BOOL IsNoticeWaiting() const { return m_bNoticeWaiting; }

  // The frame's height in floating mode: the ribbon's.
  int GetRibbonHeight() const { return m_nRibbonHeight; }
  BOOL IsFrameReady() const { return m_bFrameReady; }

  // The product's frame UI object sets them before the window exists.
  void SetHelpButton(UINT id, BOOL shown) { m_nHelpButtonId = id, m_bHelpButtonShown = shown; }
  void SetCompanyButton(UINT id, BOOL shown) { m_nCompanyButtonId = id, m_bCompanyButtonShown = shown; }

  // Ribbon -----------------------------------------------------------------------------------
  // Builds the application menu, the categories, the tab row and the quick access toolbar
  // on the frame's bar; -1 when the bar has no window.
  int BuildRibbon();
  // The ribbon's texts in `language` (0 English, 1 traditional, 2 simplified Chinese), and
  // the connection labels'.
  void ApplyRibbonLanguage(int language);
  void ApplyStatusLabelLanguage(int language);
  // The quick access toolbar: log out, login, help and about.
  void SetQuickAccessToolbar();
  // The Windows button's items: the visible panes, newest first, above the client account
  // pane. Nothing without the button.
  void RebuildOpenedWindowMenu();
  // The notice indicator shows the icon resource `icon`.
  void ShowNoticeIcon(UINT icon);
  // The connection labels of kinds 0 (trade), 1 (price) and 2 (chart); null for others.
  CTorviRLabel* GetConnectionLabel(int kind) const;
  MfcRibbonStatuMessageBarPane* GetNoticePane() const { return m_pNoticePane; }
  CMFCRibbonButton* GetWindowsButton() const { return m_pWindowsButton; }
  CMFCRibbonButton* GetStyleButton() const { return m_pStyleButton; }
  CMFCRibbonLabel* GetLanguageLabel() const { return m_pLanguageLabel; }
  // The category and panel title lists for the language change, in creation order.
  const CArray<UINT, UINT>& GetCategoryTitleIds() const { return m_arCategoryTitleIds; }
  const CArray<UINT, UINT>& GetPanelTitleIds() const { return m_arPanelTitleIds; }
  int GetLanguageIndex() const { return m_nLanguage; }
  // The flag of order sound `index` and its toggle counter.
  BOOL GetSoundFlag(int index) const { return m_bSoundFlags[index]; }
  int GetSoundCounter(int index) const { return m_nSoundCounters[index]; }
  // The preference controls: combos 44026, 44027, 44035, 44037, edits 44040-44042.
  CMFCRibbonComboBoxEx* GetPreferenceCombo(UINT id) const;
  CMFCRibbonEditEx* GetPreferenceEdit(UINT id) const;
  // The preferences into the ribbon's preference controls and sound flags.
  void ReadPreferenceControls();

  // Pane factory ---------------------------------------------------------------------------
  // A pane of `pane_class` (a CRCPaneDialog or CRCDockablePane class) with the first free ID
  // of first_id..last_id, its caption by the caption rule (`text_id` is not used) and `icon`;
  // floated, shown (tabbed in MDI mode); null when none was made.
  CBasePane* CreatePaneByClass(CRuntimeClass* pane_class, UINT first_id, UINT last_id, UINT text_id, int icon);
  // The pane with control ID `id` in either mode; null for none.
  CWnd* FindPaneByID(UINT id);
  // The single pane of `command` made and created, not yet floated or shown; null for
  // none.
  CWnd* CreatePaneByCommand(UINT command);
  BOOL CreatePaneDialogWindow(CRCPaneDialog* pane, UINT id);
  static CString GetPaneTitle(UINT id);
  static int GetPaneIconIndex(UINT id);
  // A new icon of the ID's pane icon (the pane destroys it when it closes); null for none.
  HICON CreatePaneIcon(UINT id);
  HICON CreatePaneIconAt(int index, bool second_list = false);
  // The visible panes of the two RC pane classes, unique by control ID, in list order; in
  // MDI mode the panes of the MDI children (also the hidden ones with `include_hidden`).
  std::vector<CDockablePane*> GetVisibleRcPanes(bool include_hidden = false);
  // The visible RC panes, then the visible K-line panes of the chart pane library, plain and
  // advanced: every pane a person has open besides the client account pane.
  std::vector<CDockablePane*> GetVisiblePanesWithCharts();
  // Every pane of `pane_class`: in MDI mode those of the MDI children in window order, in
  // floating mode the docking manager's.
  std::vector<CDockablePane*> GetPanesOfClass(CRuntimeClass* pane_class);
  CDockablePane* GetLastPaneOfClass(CRuntimeClass* pane_class);
  // The panes of the floating frames, each frame's pane once.
  std::vector<CBasePane*> GetMiniFramePanes();
  CMDIChildWndEx* ControlBarToTabbedDocument(CDockablePane* pBar) override;
  BOOL TabbedDocumentToControlBar(CMDIChildWndEx* pMDIChildWnd) override;
  BOOL OnCloseMiniFrame(CPaneFrameWnd* pWnd) override;
  // An MDI child of a pane closes (CPaneMDIChildWndEx): the pane closes.
  void OnCloseMDIChildPane(CMDIChildWndEx* child);
  // Closes `pane` in `container` (its floating frame or MDI child): at once without
  // visitors, after the safe-close chain with them.
  void ClosePane(CWnd* container, CWnd* pane);
  // The last step of a pane's closing, on the UI thread.
  void CloseContainerAfterSafeClose(std::vector<void*> visitors, CWnd* container);
  // The saved MDI placement of a pane (a K-line pane's, the one the frame kept) applied to
  // its MDI child; FALSE when there is none.
  BOOL RestoreMDIPlacement(CObject* pane, bool account_pane_only = false);
  // The tick chart pane (with `symbol` when not empty) and the K-line chart panes.
  CDockablePane* OpenTickChartPane(const CString& symbol);
  // The selected tick chart tool, an offset from 30556; -1 for none (tick_chart_tools.h).
  int m_nTickTool = -1;
  CDockablePane* OpenKChartPane(const CString& symbol, int chart_type, bool advanced);
  // Where a new pane floats: the middle of the screen, below the last popup caption frame,
  // the pane's saved rectangle when wanted, the advanced K-line chart's own size or a
  // pane dialog's template size.
  CRect DefaultFloatRect(CBasePane* pane, bool saved_rect_wanted);

  // Pane opening ----------------------------------------------------------------------------
  // Activates the pane with the ID or makes it (single panes).
  void OnShowPane(UINT id);
  void FloatPaneAtDefaultRect(CBasePane* pane);
  void ActivatePaneByID(UINT id);
  void ShowClientAccountPane();
  void ShowUserMasterDetail();
  // Every floating pane shown or hidden again as the user last left it.
  void ReshowFloatingPanes();

  // Window modes -----------------------------------------------------------------------------
  // Look 30069-30077 (the stored one at creation).
  void ApplyApplicationLook(UINT look);
  UINT GetApplicationLook() const { return m_nAppLook; }
  BOOL IsMDIMode() const { return m_bMDIMode; }
  BOOL IsConverting() const { return m_bConverting; }
  void SwitchToMDIMode();
  void SwitchToFloatingMode();
  // The stored panes, before the framework applies the saved layout.
  void RestoreBeforeLayout();
  void ArrangeDefaultLayout();
  // The default arrangement's K-line chart pane (control ID 41400) and market price pane,
  // floated at `rect` (the layout presets use them too); null when none was made.
  CDockablePane* MakeDefaultKChartPane(const CRect& rect);
  CBasePane* MakeDefaultMarketPricePane(const CRect& rect);
  // Makes the ribbon measure its texts again.
  void NudgeRibbonLayout();
  // Loads the application state from the layout file at `path`.
  void ApplyLayoutFile(const CString& path);
  // The frame restored before a layout file gives it the place it was saved with: a
  // maximised frame is restored where it stands, not to its smaller normal place, so that
  // no shrunken frame with the desktop beside it shows while the layout's panes are made.
  void RestoreForLayoutFile();
  // The stored pane list and, in MDI mode, the panes' own states.
  void SavePaneStates();
  // The preferences changed (options sheet): the panes re-read them, the mode is applied
  // again.
  void OnCustomerSettingChange();

  // Events --------------------------------------------------------------------------------------
  // Registers the frame for the new-version push.
  void RegisterNewVersionPush();
  // The new-version push (push thread): fills `closure` when the version is new to the user.
  void OnNewVersionPush(const new_version_upgrade_push_rsp_t* record, boost::function<void()>* closure);
  void AskToUpgrade(const CString& version);
  BOOL IsReconnectWaiting() const { return m_bReconnectWaiting; }
  LRESULT OnLanguageChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnFontChanged(WPARAM wParam, LPARAM lParam);
  // The connection labels show the statuses of the list; connected exactly at status 0.
  void ApplyConnectionStatus(ServerConnectStatus* status);

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnClose();
  void OnDestroy();
  void OnTimer(UINT_PTR nIDEvent);
  void OnSize(UINT nType, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* lpMMI);

  LRESULT OnApiError(WPARAM wParam, LPARAM lParam);
  LRESULT OnClientNotice(WPARAM wParam, LPARAM lParam);
  LRESULT OnRunOnUIThread(WPARAM wParam, LPARAM lParam);
  LRESULT OnSafeExitDone(WPARAM wParam, LPARAM lParam);
  LRESULT OnShowServerError(WPARAM wParam, LPARAM lParam);
  LRESULT OnShowLogonWarning(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetAsideNotice(WPARAM wParam, LPARAM lParam);
  LRESULT OnShowClientAccountMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetAccountPaneTitle(WPARAM wParam, LPARAM lParam);
  LRESULT OnPaneNotify(WPARAM wParam, LPARAM lParam);
  LRESULT OnPanesChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnIgnoredMessage(WPARAM, LPARAM) { return 0; }
  LRESULT OnClientIdChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnClientAccountNotify(WPARAM wParam, LPARAM lParam);
  // The pane commands show a check mark while their docked pane is visible; the activation
  // commands are always enabled.
  void OnUpdatePaneCommand(CCmdUI* pCmdUI);
  void OnUpdateTickChartTool(CCmdUI* pCmdUI);
  void OnUpdateActivationCommand(CCmdUI* pCmdUI);
  void OnShowClientAccount();
  void OnShowNextNotice();
  void OnNoEffect() {}
  void OnNoEffectRange(UINT) {}

  // Pane factory and openers.
  LRESULT OnCreateAdvOrderPane(WPARAM wParam, LPARAM lParam);
  LRESULT OnOpenAdvPriceDepth(WPARAM wParam, LPARAM lParam);
  LRESULT OnOpenKChart(WPARAM wParam, LPARAM lParam);
  LRESULT OnOpenAdvKChart(WPARAM wParam, LPARAM lParam);
  LRESULT OnOpenAdvKChartByKey(WPARAM wParam, LPARAM lParam);
  LRESULT OnOpenDepthOrder(WPARAM wParam, LPARAM lParam);
  LRESULT OnShowAvailableReport(WPARAM wParam, LPARAM lParam);
  LRESULT OnOpenTickChart(WPARAM wParam, LPARAM lParam);
  LRESULT OnOpenTickData(WPARAM wParam, LPARAM lParam);
  LRESULT OnOpenLadderOrder(WPARAM wParam, LPARAM lParam);
  LRESULT OnOpenPriceDepth(WPARAM wParam, LPARAM lParam);
  LRESULT OnSelectBalanceTab(WPARAM wParam, LPARAM lParam);
  LRESULT OnSelectDeltaTab(WPARAM wParam, LPARAM lParam);
  LRESULT OnOpenFundTransfer(WPARAM wParam, LPARAM lParam);
  LRESULT OnOpenAeMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnOpenUserDetail(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetPanesOfClass(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetLastPaneOfClass(WPARAM wParam, LPARAM lParam);
  LRESULT OnChangeClientAccount(WPARAM wParam, LPARAM lParam);
  LRESULT OnReshowAccountPane(WPARAM wParam, LPARAM lParam);
  LRESULT OnArrangeDefaultLayout(WPARAM wParam, LPARAM lParam);
  void OnShowPaneCommand(UINT id) { OnShowPane(id); }
  void OnActivatePaneCommand(UINT id) { ActivatePaneByID(id); }
  void OnShowClientAccountRange(UINT) { ShowClientAccountPane(); }
  void OnOpenAdvKChartCommand();
  void OnOpenAdvancedOrder();
  void OnOpenCoverCallOrder();
  void OnOpenMarketMakerOrder();
  void OnOpenQuickOrder();
  void OnOpenKChartCommand(UINT id);
  void OnOpenTickChartCommand();
  void OnOpenUserMaster();
  // The commands of the pane table (torvi/pane_table.h), routed as a message map row would
  // route them; RunPaneTableCommand is their handler for a look-up with handler information.
  BOOL OnPaneTableCommand(UINT id, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
  static BOOL RunPaneTableCommand(CCmdTarget* target, AFX_MSG_CALL& call);
  // Shows the command's single pane, or opens a new pane of the command's range.
  void OpenPaneOfCommand(UINT id);

  // Ribbon commands.
  void OnLanguageCommand(UINT id);
  void OnSoundCommand(UINT id);
  void OnUpdateSoundCommand(CCmdUI* pCmdUI);
  void OnShellCommand(UINT id);
  void OnOpenHelpAddress();
  void OnAboutCommand();
  void OnChangePassword();
  LRESULT OnPreferencesApplied(WPARAM wParam, LPARAM lParam);

  // Modes.
  void OnApplicationLook(UINT id);
  void OnUpdateApplicationLook(CCmdUI* pCmdUI);
  void OnSwitchToMDI();
  void OnSwitchToFloating();

  // Events.
  LRESULT OnMultipleLogin(WPARAM wParam, LPARAM lParam);
  LRESULT OnForcedLogout(WPARAM wParam, LPARAM lParam);
  LRESULT OnReconnectWaitStart(WPARAM wParam, LPARAM lParam);
  LRESULT OnReconnectWaitStop(WPARAM wParam, LPARAM lParam);
  LRESULT OnReconnectTimeout(WPARAM wParam, LPARAM lParam);
  LRESULT OnUpdaterRequestClose(WPARAM wParam, LPARAM lParam);
  LRESULT OnDataFeedConnected(WPARAM wParam, LPARAM lParam);
  LRESULT OnTradeDateChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnLanguageChangedMessage(WPARAM wParam, LPARAM lParam) { return OnLanguageChanged(wParam, lParam); }
  LRESULT OnFontChangedMessage(WPARAM wParam, LPARAM lParam) { return OnFontChanged(wParam, lParam); }
  void OnLogOut();

  DECLARE_MESSAGE_MAP()

 private:
  // The MDI placement the frame kept for the pane of `id`, taken out; false for none.
  bool TakeKeptMDIPlacement(UINT id, WINDOWPLACEMENT* placement);
  struct ElementText {
    CMFCRibbonBaseElement* element;
    UINT text_id;
  };

  void CreateRibbonBar();
  void CreateClientAccountPane();
  void PostSignOnMessages();
  void RunExitSteps();
  void ShowServerErrorText(int error_number);
  void BlinkNoticeIcon();
  void ShowNotice(const boost::shared_ptr<ClientMessageData>& notice);
  // The module hooks' Windows menu and notice icon (the ribbon's by default).
  void UpdateOpenedWindowMenu();
  void SetNoticeIcon(UINT icon);
  // Whether a command's handler is missing (see OnCmdMsg).
  bool IsCommandUnavailable(UINT id);
  // The ribbon's button of the ID that only opens its menu, or null.
  const CMFCRibbonButton* MenuOnlyButton(UINT id);
  // Whether a command of the menu (or of its sub-menus) is available and handled.
  bool HasAvailableCommand(HMENU menu);

  // Ribbon parts.
  void LoadRibbonImages();
  void BuildApplicationMenu();
  void BuildViewCategory();
  void BuildPreferenceCategory();
  void BuildTabRow();
  void SetStyleMenu(int language);
  CString InformationLine() const;
  void ConnectToServerStatus();

  // Pane factory parts.
  CDockablePane* MakeChartPane(CRuntimeClass* pane_class, UINT id, UINT text_id, int icon, const CSize& size);
  // Shows a pane that exists: its MDI child, or the pane itself with the focus.
  void BringPaneForward(CDockablePane* pane);
  // The pane's small icon is `icon` (the pane owns it).
  void SetPaneIcon(CWnd& pane, HICON icon);

  // Events parts.
  void CloseForced();
  static unsigned __stdcall KeepAwakeThreadProc(void* frame);

  CMFCRibbonBarEx m_wndRibbonBar;
  CMFCRibbonApplicationButton m_MainButton;
  CMFCToolBarImages m_PanelImages;
  CMFCToolBarImages m_PaneIcons;
  CMFCToolBarImages m_SecondPaneIcons;
  std::shared_ptr<void> m_AdvOrderReflector;
  std::unique_ptr<CDockablePane> m_pClientAccountPane;

  // Ribbon elements the frame keeps.
  CMFCRibbonButton* m_pLanguageButton = nullptr;
  CMFCRibbonLabel* m_pLanguageLabel = nullptr;
  CMFCRibbonButton* m_pWindowsButton = nullptr;
  CMFCRibbonButton* m_pStyleButton = nullptr;
  MfcRibbonStatuMessageBarPane* m_pNoticePane = nullptr;
  CMFCRibbonMainPanel* m_pMainPanel = nullptr;
  CTorviRLabel* m_pConnectionLabels[3] = {};
  CMFCRibbonPanel* m_pSoundPanel = nullptr;
  CMFCRibbonComboBoxEx* m_pDateFormatCombo = nullptr;
  CMFCRibbonComboBoxEx* m_pTimeFormatCombo = nullptr;
  CMFCRibbonComboBoxEx* m_pEventAlertCombo = nullptr;
  CMFCRibbonComboBoxEx* m_pUnderlyingCombo = nullptr;
  CMFCRibbonEditEx* m_pQtySpreadEdit = nullptr;
  CMFCRibbonEditEx* m_pMinQtyEdit = nullptr;
  CMFCRibbonEditEx* m_pMaxQtyEdit = nullptr;
  CMFCRibbonCheckBox* m_pSoundCheck = nullptr;
  // The preference controls that no panel shows; the frame owns them.
  std::vector<std::unique_ptr<CMFCRibbonBaseElement>> m_UnplacedElements;
  CArray<UINT, UINT> m_arCategoryTitleIds;
  CArray<UINT, UINT> m_arPanelTitleIds;
  std::vector<ElementText> m_arElementTexts;
  CString m_strPreferenceLabels[8];
  UINT m_nHelpButtonId = 0;
  BOOL m_bHelpButtonShown = FALSE;
  UINT m_nCompanyButtonId = 0;
  BOOL m_bCompanyButtonShown = FALSE;
  int m_nLanguage = 0;
  BOOL m_bSoundFlags[kSoundCount] = {};
  int m_nSoundCounters[kSoundCount] = {1, 1, 1, 1, 1, 1, 1, 1};
  boost::signals2::scoped_connection m_ConnectStatusConnection;

  boost::shared_ptr<ClientMessageData> m_pLastNotice;
  std::deque<boost::shared_ptr<ClientMessageData>> m_NoticeQueue;
  BOOL m_bNoticeWaiting = FALSE;
  // Which of the two icons the next blink shows.
  BOOL m_bNoticeBright = TRUE;
  HICON m_hNoticeIcon = nullptr;
  std::unique_ptr<CWndForNotifyUpgrade> m_pUpgradeWnd;
  // Pokes the frame, while it is there, each time a configuration file is set aside.
  std::unique_ptr<config_store::SetAsideWatch> m_pSetAsideWatch;
  HANDLE m_hKeepAwakeEvent = nullptr;
  HANDLE m_hKeepAwakeThread = nullptr;
  int m_nRibbonHeight = 0;
  int m_nFrameWidth = 0;
  int m_nLayoutWindows = 0;
  UINT m_nAppLook = 0;
  BOOL m_bMDIMode = FALSE;
  BOOL m_bConverting = FALSE;
  BOOL m_bFrameReady = FALSE;
  BOOL m_bReconnectWaiting = FALSE;
  // Set once the exit steps ran: a further close waits for the end of the safe-exit chain.
  BOOL m_bExiting = FALSE;
  // Set once the safe-exit chain closed every grid of the program's windows.
  BOOL m_bExitGridsClosed = FALSE;
  BOOL m_bMovingToOwnPlace = FALSE;
  // The size of the default arrangement's advanced order pane's frame.
  CSize m_sizeDefaultAdvOrder;
  // The MDI placement each pane without one of its own (a K-line pane of the chart library)
  // left Tabbed Windows with, by control ID, until it becomes a tabbed document again or
  // closes.
  std::map<UINT, WINDOWPLACEMENT> m_mdiPlacements;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_MAINFRM_H_
