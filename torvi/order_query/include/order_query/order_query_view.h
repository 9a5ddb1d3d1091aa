// COrderQueryView: the order enquiry pane's form view. A strip of filter boxes at the top
// (whose orders: "By Me", "By Other AE", "By My Clients", "By Other Clients"; which
// markets; the Show and Hidden filters), a row of action buttons at the bottom, and
// between them a frame split into four stacked lists of the order enquiry document:
// trigger orders, market-making orders, working orders and filled orders. It owns the
// filter states the document requests and keeps orders by, lays its controls out, keeps
// the split position, and shows the order event pop-ups the document posts.
//
// The action buttons follow the selection of the list last clicked and act on it, and the
// three "All" buttons on the working, trigger and market-making lists' rows.
//
// UI thread.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_VIEW_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_VIEW_H_

#include <array>

#include "mfc/controls.h"
#include "order_query/order_query_view_roles.h"
#include "ui/panes/base_views.h"

class CEmbedFrameWnd;
class CEventInformationDlg;
class CSHBtnSplitter;
class COrderQueryDocument;
class COrderQueryFilledView;
class COrderQueryMMOrderView;
class COrderQueryTriggerView;
class COrderQueryUnFilledView;

class COrderQueryView : public CBaseFormView, public IOrderQueryMainView {
  DECLARE_DYNCREATE(COrderQueryView)

 public:
  static constexpr UINT kTemplateId = 7000;
  enum Control : UINT {
    kByMeCheck = 7003,
    kByOtherAECheck = 7005,
    kByMyClientsCheck = 7007,
    kByOtherClientsCheck = 4030,
    kFirstSeparator = 7081,
    kFuturesCheck = 7080,
    kStockOptionsCheck = 7079,
    kGlobalFuturesCheck = 7085,
    kSecondSeparator = 7082,
    kShowCheck = 7070,
    kHiddenCheck = 7072,
    kCancelButton = 7011,
    kAmendButton = 7009,
    kReleaseButton = 7013,
    kInactiveButton = 7015,
    kAckButton = 7062,
    kDeleteAllButton = 7017,
    kInactiveAllButton = 7019,
    kReleaseAllButton = 7025,
    kModeButton = 7021,
  };
  // The view's own deferred nudge of the row heights after a resize, and the selection
  // notice of the lists.
  static constexpr UINT kNudgeRows = 1234;
  static constexpr UINT kSelectionNotice = 3035;
  // The order event notices the document posts, lParam the record the pop-up takes over.
  static constexpr UINT kFilledEvent = 1379;
  static constexpr UINT kTriggerEvent = 1380;
  static constexpr UINT kMarketMakerEvent = 1383;
  // The height the trigger and market-making rows open at.
  static constexpr int kSideRowHeight = 100;

  COrderQueryView();
  ~COrderQueryView() override;

  BOOL Create(LPCWSTR class_name, LPCWSTR window_name, DWORD style, const RECT& rect, CWnd* parent, UINT id,
              CCreateContext* context) override;

  // IOrderQueryMainView.
  OrderQueryBoxes GetFilterBoxes() override;
  void EnableFilterBoxes(int by_me, int by_other_ae, int by_my_clients, int hk_futures, int stock_options,
                         int global_futures, int by_other_clients) override;
  void ShowTriggerAndMMPanes(bool trigger, bool market_maker) override;
  void ShowTriggerPane(bool show) override;
  void ShowSidePane(bool trigger) override;

  void GetByFilters(int& by_me, int& by_other_ae, int& by_my_clients, int& by_other_clients) const;
  int IsHKFuturesChecked() const { return m_nHKFutures; }
  int IsStockOptionsChecked() const { return m_nStockOptions; }
  int IsGlobalFuturesChecked() const { return m_nGlobalFutures; }
  // Reads the controls first. The order: By Me, By Other AE, By My Clients, HK futures,
  // stock options, global futures, Show, Hidden, By Other Clients.
  void GetFilterStates(int& by_me, int& by_other_ae, int& by_my_clients, int& hk_futures, int& stock_options,
                       int& global_futures, int& show, int& hidden, int& by_other_clients);
  // Puts the nine values into the boxes, has the document register and request with them,
  // and applies Show and Hidden to the working and filled lists.
  void SetFilterStates(int by_me, int by_other_ae, int by_my_clients, int hk_futures, int stock_options,
                       int global_futures, int show, int hidden, int by_other_clients);
  bool AreAEFiltersShown() const { return m_bAEFiltersShown; }
  // The action buttons.
  void OnBtnCancel();
  void OnBtnAmend();
  void OnBtnRelease();
  void OnBtnInactive();
  void OnBtnAck();
  void OnBtnDeleteAll();
  void OnBtnInactiveAll();
  void OnBtnReleaseAll();

  CSHBtnSplitter* GetSplitter() const;
  COrderQueryUnFilledView* GetUnFilledView() const;
  COrderQueryFilledView* GetFilledView() const;
  COrderQueryMMOrderView* GetMMOrderView() const;
  COrderQueryTriggerView* GetTriggerView() const;
  CEventInformationDlg* GetEventPopup(int kind) const;

  void SetLang(int language) override;
  void OnInitialUpdate() override;
  // The preferences' hot keys for cancel, inactivate, amend, release and acknowledge act on
  // the active list (the first that matches) and are consumed.
  BOOL PreTranslateMessage(MSG* message) override;

 protected:
  void DoDataExchange(CDataExchange* exchange) override;
  void OnSize(UINT type, int cx, int cy);
  void OnDestroy();
  LRESULT OnNudgeRows(WPARAM, LPARAM);
  LRESULT OnLeaderNotice(WPARAM shown, LPARAM);
  LRESULT OnSelectionNotice(WPARAM list, LPARAM detail);
  LRESULT OnFilledEvent(WPARAM, LPARAM record);
  LRESULT OnTriggerEvent(WPARAM, LPARAM record);
  LRESULT OnMarketMakerEvent(WPARAM, LPARAM record);
  void OnOwnerBox();
  void OnMarketBox();
  void OnShowBox();
  void OnHiddenBox();

  DECLARE_MESSAGE_MAP()

 private:
  enum EventKind { kOrderPopup, kTriggerPopup, kMarketMakerPopup, kPopupKinds };

  COrderQueryDocument* Document() const;
  void CreateListFrame();
  void LayOut(int cx, int cy);
  void RestoreSplitPosition();
  void SaveSplitPosition();
  CEventInformationDlg* EventPopup(EventKind kind);
  void PlacePopup(EventKind kind);
  void SaveEventPlaces();
  void DropQueuedEvents();
  // Moves the controls from the first separator on so that the separator starts at `left`.
  void MoveMarketBoxes(int left);
  void EnableButton(UINT id, int enable);
  // The working list when it is the list the selection notices last named.
  COrderQueryUnFilledView* ActiveWorkingList() const;
  COrderQueryMMOrderView* ActiveMMOrderList() const;
  COrderQueryTriggerView* ActiveTriggerList() const;
  // Inactive All (3) and Release All (1).
  void ChangeAllStatuses(UINT question, int to_status);

  int m_nByMe = 1;
  int m_nByOtherAE = 0;
  int m_nByMyClients = 0;
  int m_nByOtherClients = 0;
  int m_nHKFutures = 1;
  int m_nStockOptions = 1;
  int m_nGlobalFutures = 1;
  int m_nShowShown = 1;
  int m_nShowHidden = 0;
  bool m_bAEFiltersShown = true;
  bool m_bInitialised = false;
  bool m_bNudgeUp = false;
  // The list of the last selection notice (1 working, 2 filled, 3 trigger, 4 market-making),
  // 0 while none has a selection.
  int m_nActiveList = 0;
  CEmbedFrameWnd* m_pFrame = nullptr;
  std::array<CButton, 9> m_Buttons;
  std::array<CEventInformationDlg*, kPopupKinds> m_Popups = {};
  std::array<HWND, kPopupKinds> m_PopupWindows = {};
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_VIEW_H_
