// CTodayOrderView: the first tab ("TODAY ORDERS") of an account window. Four stacked
// lists in a splitter (trigger, market-maker, unfilled, filled; the first two only while
// they hold orders), the filter bar above them (the unfilled list's Show and Hidden
// switches, the three market checks) and the action bar (Cancel, Amend, Release, Inactive,
// Ack and the three "All" actions) with the action hot keys. It registers the account's
// order pushes for the document and sends the three order-list requests, files the orders
// the document creates, and keeps the splitter's place and the filter state.
//
// UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_TODAY_ORDERS_TODAY_ORDER_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_TODAY_ORDERS_TODAY_ORDER_VIEW_H_

#include <array>

#include "account/account_document.h"
#include "account/account_view_roles.h"
#include "account/today_orders/today_order_list.h"
#include "mfc/controls.h"
#include "mfc/menu.h"
#include "ui/panes/base_views.h"

class CEmbedFrameWnd;
class CEventInformationDlg;
class CSHBtnSplitter;
class CListPanelUpView;

class CTodayOrderView : public CBaseFormView, public ITodayOrderView {
  DECLARE_DYNCREATE(CTodayOrderView)

 public:
  static constexpr UINT kTemplateId = 1008;
  // The controls of the form.
  enum Control : UINT {
    kCancelButton = 1015,
    kAmendButton = 1016,
    kReleaseButton = 1017,
    kInactiveButton = 1018,
    kCancelAllButton = 1019,
    kReleaseAllButton = 1020,
    kInactiveAllButton = 1022,
    // Hidden, and without the menu that would choose its mode.
    kModeButton = 1023,
    kAckButton = 1380,
    kShowCheck = 1381,
    kHiddenCheck = 1383,
    kFuturesCheck = 1441,
    kStockOptionsCheck = 1442,
    kGlobalFuturesCheck = 1576,
  };
  // Messages: a list's selection notice (wParam the list code), a created order to file
  // (wParam the row, handed over; lParam its inner state), the sub-pane update, the data
  // feed's reconnection, the collapse button's notice, and the tab's own deferred layout.
  static constexpr UINT kSelectionNotice = 3035;
  static constexpr UINT kFileNewOrder = 3527;
  static constexpr UINT kUpdateSubPanes = 3526;
  static constexpr UINT kReconnected = 3126;
  static constexpr UINT kCollapseNotice = 3224;
  static constexpr UINT kLayout = 1234;
  static constexpr UINT kFilterBarCommand = 11740;
  // The height the trigger and market-maker rows open at.
  static constexpr int kSubPaneHeight = 100;

  CTodayOrderView();
  ~CTodayOrderView() override;

  BOOL Create(LPCWSTR class_name, LPCWSTR window_name, DWORD style, const RECT& rect, CWnd* parent, UINT id,
              CCreateContext* context) override;

  // ITodayOrderView.
  void GetPanelFlags(bool& futures, bool& stock_options, bool& global) override;
  void UpdateSubPanes() override;
  void LoadFilterState(CSettingsStore* store) override;
  void SaveFilterState(CSettingsStore* store) override;

  // Sets the three market filters, shows them and has the document re-file its orders.
  void SetMarketFilter(bool futures, bool stock_options, bool global) override;
  // The filled, trigger, rejected and market-maker pop-ups that exist show their prices
  // again in the user's current price format.
  void UpdateEventPriceFormat();

  // The order event pop-ups, one per kind, made on the first event of the kind: filled,
  // trigger, rejected, error, market-maker. Null before, and once its window has gone.
  enum EventKind { kFilledEvent, kTriggerEvent, kRejectedEvent, kErrorEvent, kMarketMakerEvent, kEventKinds };
  CEventInformationDlg* GetEventPopup(EventKind kind) const;
  // The order events the document posts, lParam the record the pop-up takes over.
  static constexpr UINT kFilledEventMessage = 1379;

  // CBaseRegAndReq.
  void InitRegAndReq() override;
  void UnRegAndReq() override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  void OnCustomerSettingChange() override;

  void OnInitialUpdate() override;
  BOOL PreTranslateMessage(MSG* message) override;

  CEmbedFrameWnd* GetListFrame() const { return m_pListFrame; }
  CSHBtnSplitter* GetSplitter() const;
  // The row's list, or null for a placeholder row.
  ITodayOrderList* GetList(TodayOrderRow row) const;
  CListPanelUpView* GetUnfilledList() const;
  bool IsFilterBarShown() const { return m_nFilterBarShown != 0; }

 protected:
  void DoDataExchange(CDataExchange* exchange) override;
  int OnCreate(LPCREATESTRUCT create);
  void OnSize(UINT type, int cx, int cy);
  void OnDestroy();
  void OnRButtonUp(UINT flags, CPoint point);
  LRESULT OnSelectionNotice(WPARAM list, LPARAM detail);
  LRESULT OnFileNewOrder(WPARAM row, LPARAM state);
  LRESULT OnUpdateSubPanesMessage(WPARAM, LPARAM);
  LRESULT OnReconnected(WPARAM, LPARAM);
  LRESULT OnCollapseNotice(WPARAM, LPARAM) { return 0; }
  LRESULT OnLayout(WPARAM, LPARAM);
  LRESULT OnFilledEvent(WPARAM, LPARAM record);
  LRESULT OnTriggerEvent(WPARAM, LPARAM record);
  LRESULT OnRejectedEvent(WPARAM, LPARAM record);
  LRESULT OnErrorEvent(WPARAM, LPARAM record);
  LRESULT OnMarketMakerEvent(WPARAM, LPARAM record);
  void OnCancel();
  void OnAmend();
  void OnRelease();
  void OnInactive();
  void OnAck();
  void OnCancelAll();
  void OnReleaseAll();
  void OnInactiveAll();
  void OnShowSwitch();
  void OnHiddenSwitch();
  void OnMarketCheck();
  void OnFilterBarCommand();

  DECLARE_MESSAGE_MAP()

 private:
  CAccountDocument* Document() const;
  void CreateListFrame();
  void LayOut();
  void SendListRequests();
  void ApplySplitterPlace();
  void SaveSplitterPlace();
  // The row of the splitter's active pane, or -1.
  int ActiveRow() const;
  void EnableActions(bool single[4], bool ack, bool all);
  // The market filters into the check boxes and back.
  void ShowMarketFilters();
  void ReadMarketFilters();
  // Cancel All's, Inactive All's and Release All's question; true to go on.
  bool ConfirmAll(UINT text);
  // The kind's pop-up, made, put in its mode and placed on first use.
  CEventInformationDlg* EventPopup(EventKind kind);
  // Shows the pop-up when hidden; makes it topmost unless `quietly`; flashes the main
  // frame's caption.
  void Announce(CEventInformationDlg* popup, bool keep_behind);
  // The saved place "TriggerEventRect" (trigger) or "OrderEventRect" given to the first
  // pop-up that exists of the trigger (for a trigger place only), filled and rejected ones.
  void RestoreEventPlace(bool trigger_place);
  void SaveEventPlaces();
  // The pop-ups delete themselves with their windows, whoever destroys them.
  void DestroyEventPopups();
  // Events posted but not yet taken would go with the window, their records never freed.
  void DropQueuedEvents();

  std::array<CButton, 8> m_ActionButtons;
  CButton m_ModeButton;
  CButton m_ShowCheck;
  CButton m_HiddenCheck;
  CEmbedFrameWnd* m_pListFrame = nullptr;
  bool m_bInitialised = false;
  int m_nFutures = 1;
  int m_nStockOptions = 1;
  int m_nGlobalFutures = 1;
  int m_nLastWidth = 0;
  int m_nFilterBarShown = 1;
  CMenu m_ContextMenu;
  std::array<CEventInformationDlg*, kEventKinds> m_EventPopups = {};
  std::array<HWND, kEventKinds> m_EventPopupWindows = {};
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_TODAY_ORDERS_TODAY_ORDER_VIEW_H_
