// CADVOrderDlg: the advanced order pane of the order module: one order ticket for one
// symbol, on template 3260, in which the user picks an order kind; every kind but the plain
// order shows its condition panel (condition_panel.h) below the "Option" band.
//
//   state and kinds     the ticket's values, the kind list and the kind change with its
//                       panel swap (adv_order_dlg.cpp)
//   layout              the compact arrangement made at initialisation, the pane growing
//                       with a panel or the date row, the zoomed-out layout (adv_order_layout.cpp)
//   rules               symbol details, price grid, quantity, AO, T+1, validity lists,
//                       options value, reference price (adv_order_rules.cpp)
//   keys                the key table: Enter, Tab, the hot keys and the '+'/'-' arming
//                       (adv_order_keys.cpp, its actions in adv_order_key_actions.cpp)
//   submission          the checks before sending and the request records (adv_order_submit.cpp)
//
// The host makes the pane from its run-time class (GetAdvOrderPaneRT), fills it
// (SetAccountSymbol, SetAccountSymbolPrice, ...) and shows it; the pane sends through its
// CAdvanceOrderMode, which posts 6357 (WM_ORDER_ACCEPTED) to the pane after the reply, and
// the pane clears itself. The order module reads the price, quantity and price grid through
// IAdvOrderPane.
//
// UI thread; the price query's reply comes on the API thread and only hands a closure to
// the UI thread.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_INCLUDE_ADVANCED_ORDER_PANE_ADV_ORDER_DLG_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_INCLUDE_ADVANCED_ORDER_PANE_ADV_ORDER_DLG_H_

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "advanced_order_pane/condition_panel.h"
#include "mfc/afxwin.h"
#include "mfc/common_controls.h"
#include "mfc/gdi_objects.h"
#include "order_ticket/adv_order_mode.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket/order_pane_roles.h"
#include "order_ticket/png_button.h"
#include "oxedit/ox_numeric_edit.h"
#include "shared_controls/search_account_edit.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "ui/panes/rc_pane_dialog.h"
#include "ui/widgets/global_futures_price_edit.h"

class CAPITrait;
class CAdvOrderClientStrategy;
struct tagCLIENT_ORDER_REQUESTCREATE;
struct tagCLIENT_SYMBOL_QUERYPRICE;
struct tagMARKET_MAKING_REQUESTCREATE_FIELD;
struct tagTRIGGER_ORDER_REQUESTCREATE;

class CADVOrderDlg : public CRCPaneDialog, public IAdvOrderPane, public IAdvOrderPaneFill {
  DECLARE_SERIAL(CADVOrderDlg)

 public:
  using DetailPtr = boost::shared_ptr<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>;

  // Validity indices (the validity list's item data) and the codes sent for them.
  enum Validity { kFok = 0, kFak = 1, kGtc = 2, kToday = 3, kDate = 4 };
  static int ValidityCode(int validity);
  // Directions: buy 0, sell 1, none -1 (after an arming is cancelled).
  static constexpr int kBuy = 0;
  static constexpr int kSell = 1;
  static constexpr int kNoDirection = -1;
  static constexpr int kLastKind = 10;

  CADVOrderDlg();
  ~CADVOrderDlg() override;

  UINT GetDlgTemplateID() const override;

  // IAdvOrderPane -----------------------------------------------------------------------
  CWnd& GetPaneWindow() override { return *this; }
  CGlobalFuturesPriceEdit& GetPriceEdit() override { return m_PriceEdit; }
  double GetPrice() const override { return m_dPrice; }
  void SetPrice(double price) override { m_dPrice = price; }
  int GetQty() const override { return m_nQty; }
  void SetQty(int quantity) override { m_nQty = quantity; }
  CString GetSymbolText() const override { return m_strSymbol; }
  int GetPriceDecimals() const override { return m_nDecimals; }
  int GetTicksPerPoint() const override { return m_nTicksPerPoint; }
  double GetTickSize() const override { return m_dTickPrice; }
  void SetTickSize(double tick_size) override { m_dTickPrice = tick_size; }
  int GetFuturesOptionsType() const override { return m_nFuturesOptionsType; }
  // Mode 2 selects the market-making kind when the kind list offers it.
  void SetMarketMakerMode(int mode) override;
  void PrepareMarketMakerEntry() override;

  // Host calls (IAdvOrderPaneFill) -------------------------------------------------------
  void SetAccountSymbol(const CString& account, const CString& symbol) override;
  // DBL_MAX: no price.
  void SetAccountSymbolPrice(const CString& account, const CString& symbol, double price) override;
  void SelectMarketMakingKind(double bid_price, double ask_price) override;
  void SelectStopLimitKind(double stop_price) override;
  void SetQuantity(int quantity) override;
  void SetSeedDialogBind(const std::string& text) { m_strSeedDialogBind = text; }
  bool IsSeedDialogBind(const std::string& text) const { return m_strSeedDialogBind == text; }
  bool HasBindKey(const std::string& key) const override { return IsSeedDialogBind(key); }
  void SetBindKey(const std::string& key) override { SetSeedDialogBind(key); }
  void ResetExternalSetFlags() override;
  void RefreshOptionValue() override { UpdateOptionsValue(); }
  // Mode 2 only: cover-call mode.
  void SetCoverCallMode(int mode) override;
  void SetNormalOrderOnly();
  bool IsFilledByHost() const { return m_bFilledByHost; }
  bool IsDetailsRequested() const { return m_bDetailsRequested; }

  // Pane base hooks ----------------------------------------------------------------------
  void ClearData() override;
  void SetLang(int language) override;
  void SetFont(int) override {}
  void InitClientProductDialog() override;
  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  void GetMDIPlacement(WINDOWPLACEMENT* placement) override;
  BOOL OnBeforeFloat(CRect& rect, AFX_DOCK_METHOD dock_method) override;
  BOOL LoadState(LPCWSTR profile = nullptr, int index = -1, UINT id = static_cast<UINT>(-1)) override;
  BOOL SaveState(LPCWSTR profile = nullptr, int index = -1, UINT id = static_cast<UINT>(-1)) override;
  // The section of the saved layout the state stands under (ui/panes/pane_state_key.h).
  CString StateKey(LPCWSTR profile, int index, UINT id) const;
  void Serialize(CArchive& archive) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The ticket, read by the tests and the host ----------------------------------------
  int GetCurrentKind() const { return m_nCurrentKind; }
  // The kind at `index` of the kind list; 0 for an empty list, a negative or missing index.
  int KindOfIndex(int index) const;
  const std::map<int, int>& GetKindMap() const { return m_mapKinds; }
  int GetValidity() const { return m_nValidity; }
  int GetDirection() const { return m_nDirection; }
  double GetReferencePrice() const { return m_dReferencePrice; }
  bool IsReady() const { return m_bReady; }
  bool IsZoomedOut() const { return m_bZoomedOut; }
  bool IsCoverCallMode() const { return m_nCoverCallMode != 0; }
  const CString& GetOptionsValueText() const { return m_strOptionsValue; }
  const CString& GetExchangeCode() const { return m_strExchange; }
  IConditionPanel* GetPanel(int kind) const;
  IConditionPanel* GetCoverCallPanel() const { return m_pCoverCallPanel.get(); }
  CAdvanceOrderMode& GetOrderMode() { return *m_pOrderMode; }

  // Rules the host and the keys reach ---------------------------------------------------
  void OnSymbolChanged();
  // True when the record is the pane's symbol.
  bool OnSymbolDetail(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record);
  // The price query's answer; DBL_MAX: no price.
  void OnReferencePrice(double price, const CString& symbol);
  void CancelArming();
  void SubmitOrder(bool buy);
  // Zoom commands 9000 (100%) and 9001 (200%).
  void ZoomTo(bool zoomed_out);

  // The request fillers bound into the order sender (adv_order_submit.cpp).
  void FillOrderRequest(tagCLIENT_ORDER_REQUESTCREATE& record, BYTE buy);
  void FillTriggerRequest(tagTRIGGER_ORDER_REQUESTCREATE& record, BYTE buy);
  void FillOcoRequest(tagTRIGGER_ORDER_REQUESTCREATE& record, BYTE buy);
  void FillPingPongRequest(tagTRIGGER_ORDER_REQUESTCREATE& record, BYTE buy);
  void FillPingPong2Request(tagTRIGGER_ORDER_REQUESTCREATE& record, BYTE buy);
  void FillMarketMakingRequest(tagMARKET_MAKING_REQUESTCREATE_FIELD& record, BYTE buy,
                               CAdvanceOrderMode::SourceNames& sources);

 protected:
  // Seams: where the pane hands its order on and sends its price query. The tests record.
  virtual void SendOrderOfKind(int kind, bool buy);
  virtual void SendPriceQuery(const tagCLIENT_SYMBOL_QUERYPRICE& query, const CString& symbol);
  // The options value of a price and quantity (the order sender's), and the server's
  // contract size of the pane's option symbol asked for it.
  virtual double OptionValueOf(double price, int quantity);
  virtual void AskContractSize();
  // Where BUY's and SELL's images are: the installation's "CommonRes\" (the program folder's
  // "..\CommonRes\").
  virtual CString ButtonImageFolder() const;

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog();
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  void OnClose();
  void OnDestroy();
  BOOL OnEraseBkgnd(CDC* pDC);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnOrderAccepted(WPARAM, LPARAM);
  LRESULT OnLanguageMessage(WPARAM wParam, LPARAM);
  LRESULT OnFontMessage(WPARAM, LPARAM) { return 0; }
  LRESULT OnIgnored(WPARAM, LPARAM) { return 0; }
  LRESULT OnMdiSize(WPARAM, LPARAM);
  LRESULT OnPriceSelectAll(WPARAM, LPARAM);
  LRESULT OnPanelCancelArming(WPARAM, LPARAM);
  LRESULT OnEnhancedStopPrice(WPARAM, LPARAM);
  LRESULT OnPanelSymbol(WPARAM wParam, LPARAM lParam);
  void OnAccountNotification(NMHDR* notification, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  friend class CADVOrderDlgLayout;

  // Panel slots: kinds 1 and 2 share slot 1.
  static int SlotOfKind(int kind) { return kind == 2 ? 1 : kind; }
  bool IsPanelShown(int kind) const;

  // adv_order_dlg.cpp: lifecycle, kinds and panels.
  void InitOrderPane();
  void BuildFullKindList();
  void RebuildKindList(const CString& symbol);
  void FillKindCombo();
  void FillCoverCallKinds();
  void OnOrderKindChange();
  void ShowKindPanel(int kind, bool show);
  IConditionPanel* EnsurePanel(int kind);
  void ShowPanel(int kind, bool show);
  void ShowCoverCallPanel(bool show);
  void UseDirectionRadios(bool show);
  void OnKeepBox(UINT id);
  void OnReset();
  void OnSymbolButton();
  void OnDirectionRadio();
  void FillFromHost(const CString& account, const CString& symbol, double price, bool with_price);
  void EnterCoverCallMode();
  bool NormaliseSymbolText();
  void SetPaneTitle(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record);
  CString DefaultTitle() const;
  void ShowMessage(UINT text_id);

  // adv_order_layout.cpp.
  void HideClientRow();
  void HideValidityExtras();
  void ApplyCompactLayout();
  void MakeFonts();
  void GrowPane(int dy, bool with_labels);
  // Makes the pane's frame, and the pane within it, dy taller.
  void GrowFrame(int dy);
  void MoveLowerControls(int dy, bool with_labels);
  void PlacePanel(CWnd& panel);
  void PlaceShownPanels();
  // Stretches the pane to the client area of its frame, when the pane has one of its own.
  void FillFrame(CWnd& frame);
  void ShowDateRow(bool show);
  void ZoomOut();
  void ZoomIn();
  void RecordLayout();
  void ApplyFonts(bool zoomed);
  CWnd* PaneFrame();
  CRect ItemRect(UINT id);
  void PlaceItem(UINT id, const CRect& rect);
  void MoveItem(UINT id, int dx, int dy, int grow_x = 0, int grow_y = 0);
  void ShowItem(UINT id, bool show);
  int TriggerPanelHeight() const;

  // adv_order_rules.cpp.
  void ApplySymbolText();
  void RequestReferencePrice();
  void OnQueryPriceReply(const boost::shared_ptr<CAPITrait>& handle, const CString& symbol,
                         boost::function<void()>* closure);
  void ApplyPriceProperty(int option_flag);
  void FillClientTypeList(int option_flag, bool keep_selection);
  void UpdateAOState();
  void ApplyAOState();
  void SetTriggerRules(bool show);
  void UpdateOptionsValue();
  void UpdateOptionsValueVisibility();
  void UpdateEnhancedStopPrice(int mode);
  void OnValidityChange();
  void FillValidityList(int mode);
  void FillDefaultValidityList();
  void FillPlainValidityList();
  void RefreshValidityForSymbol(int mode);
  void FillValidityEntries(const std::vector<int>& validities, int select);
  void SelectValidityEntry(int validity);
  bool CheckCoverCallQty(int first, int second);
  void OnPriceKillFocus();
  void OnPriceChange();
  void OnQtyChange();
  void StepPrice(int direction);
  // A step of the price as the person asks for it (a step button, an arrow key): down,
  // the "HKF" rule against a negative price follows.
  void StepPriceBy(int direction);
  void StepQty(int direction);
  void KeepPriceNonNegative();
  void UpdateExchangeName();
  void ApplyTPlusOneRule(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& record);
  void EnablePriceSteps();
  // Whether the person typed into the price edit with `msg`, or changed the price text from
  // `before` by a step.
  bool IsPriceTyping(const MSG& msg) const;
  void NotePriceStep(const CString& before);
  CString PriceText() const;
  // True when an order of `kind` would go at a zero price the person never gave: the
  // kinds that send the pane's price, without AO.
  bool LeavesPriceUnsaid(int kind) const;
  DetailPtr FindDetail(const CString& symbol) const;

  // adv_order_keys.cpp: the pane's keys are a table of rules tried in order; the first rule
  // whose action uses the key or leaves it to the focused control ends the search.
  enum class KeyOutcome { kUsed, kToControl, kToLaterRules };
  struct KeyPress {
    MSG* msg;
    WPARAM key;  // as it came: an action may rewrite msg->wParam for the control
    UINT focus;
  };
  struct KeyRule;
  bool HandleKey(MSG* pMsg);
  bool HandleHotKey(MSG* pMsg, bool system_key);
  void ArmDirection(int direction);
  void FocusAndSelect(UINT id);
  UINT FocusedId() const;
  bool IsHkfSymbol() const;
  bool InStandardKeyMode() const;
  bool InHotKeyMode() const;
  void ResetPriceToZero();

  // adv_order_key_actions.cpp: the key table's actions.
  KeyOutcome RefuseOrArmHkfMinus(const KeyPress& press);
  KeyOutcome CancelArmingOnEscape(const KeyPress& press);
  KeyOutcome EndFreshPriceSelection(const KeyPress& press);
  KeyOutcome FocusNextEntryField(const KeyPress& press);
  KeyOutcome ResetShortPriceOnDelete(const KeyPress& press);
  KeyOutcome EditPriceOnBackspace(const KeyPress& press);
  KeyOutcome RestoreMinimumQtyOnBackspace(const KeyPress& press);
  KeyOutcome ArmBuyByKey(const KeyPress& press);
  KeyOutcome ArmSellByKey(const KeyPress& press);
  KeyOutcome SendByHotKey(const KeyPress& press);
  KeyOutcome SendBySystemHotKey(const KeyPress& press);
  KeyOutcome FocusAccountAfterSell(const KeyPress& press);
  KeyOutcome ApplySymbolOnEnter(const KeyPress& press);
  KeyOutcome SendFocusedSideOnEnter(const KeyPress& press);
  KeyOutcome PassEnterOnAsTab(const KeyPress& press);
  KeyOutcome PickSymbolByKey(const KeyPress& press);
  KeyOutcome LeaveKeyToControl(const KeyPress& press);
  KeyOutcome KeepFieldOnSpace(const KeyPress& press);
  KeyOutcome FocusPreviousOnBackQuote(const KeyPress& press);
  KeyOutcome StepQtyOnArrow(const KeyPress& press);
  KeyOutcome StepPriceOnArrow(const KeyPress& press);

  // adv_order_submit.cpp.
  void FillCommonTrigger(tagTRIGGER_ORDER_REQUESTCREATE& record, BYTE buy);
  std::string ExpiryDateText(int code);
  std::string DatePickerText();

  // Ticket values.
  CString m_strSymbol;
  CString m_strLastSymbol;
  CString m_strExchange;
  CString m_strExchangeName;
  CString m_strAccount;
  CString m_strValidatedAccount;
  double m_dPrice = 0;
  int m_nQty = 1;
  double m_dReferencePrice = 0;
  int m_nDecimals = 0;
  int m_nTicksPerPoint = 0;
  double m_dTickPrice = 0;
  int m_bKeepAccount = 0;
  int m_bKeepSymbol = 0;
  int m_bKeepPrice = 0;
  int m_bKeepQty = 0;
  int m_bAO = 0;
  int m_bInactive = 0;
  int m_bTPlusOne = 0;
  int m_bFifo = 1;
  int m_bOpen = 1;
  int m_bConfirm = 0;
  int m_bKeepKind = 0;
  int m_nConfirmChoice = 0;
  int m_nValidity = kToday;
  int m_nDirection = kBuy;
  int m_nCurrentKind = 0;
  int m_nKindIndex = 0;
  int m_nClientType = 0;
  int m_nClientTypeIndex = 0;
  std::map<int, int> m_mapKinds;
  int m_nFuturesOptionsType = 0;
  int m_bOption = 0;
  int m_bSpread = 0;
  int m_bTPlusOneAllowed = 0;
  int m_bAOAllowed = 0;
  DetailPtr m_pKindListDetail;
  int m_nCoverCallMode = 0;
  bool m_bCompact = false;
  bool m_bZoomedOut = false;
  bool m_bReady = false;
  bool m_bClosing = false;
  bool m_bApplyingSymbol = false;
  bool m_bFilledByHost = false;
  bool m_bDetailsRequested = false;
  bool m_bPriceFreshlySelected = false;
  // The person typed the price, or stepped it, since the pane last put one there itself (a
  // new symbol's 0, a host's price, a clearing).
  bool m_bPriceEntered = false;
  bool m_bMinusArmed = false;
  bool m_bPriceEditable = true;
  bool m_bDateRowShown = false;
  CString m_strOptionsValue;
  std::string m_strSeedDialogBind;

  // Panels, by slot (1-10) and the cover-call panel.
  std::array<std::unique_ptr<IConditionPanel>, kLastKind + 1> m_Panels;
  std::array<int, kLastKind + 1> m_PanelHeights{};
  std::array<bool, kLastKind + 1> m_PanelShown{};
  // The trigger panel's own size, which it has again after the zoomed-out layout.
  CSize m_szTriggerPanel;
  std::unique_ptr<IConditionPanel> m_pCoverCallPanel;
  int m_nCoverCallHeight = 0;
  bool m_bCoverCallShown = false;

  boost::shared_ptr<CAdvanceOrderMode> m_pOrderMode;
  std::unique_ptr<CAdvOrderClientStrategy> m_pStrategy;

  // Controls.
  CSearchAccountEdit m_AccountEdit;
  CEdit m_SymbolEdit;
  CGlobalFuturesPriceEdit m_PriceEdit;
  COXNumericEdit m_QtyEdit;
  CComboBox m_KindCombo;
  CComboBox m_ValidityCombo;
  CComboBox m_ClientTypeCombo;
  CDateTimeCtrl m_DatePicker;
  CPngButton m_BuyButton;
  CPngButton m_SellButton;
  CToolTipCtrl m_ToolTip;

  // Layout: fonts, colours and the recorded 100% layout.
  CFont m_LabelFont;
  CFont m_PriceFont;
  CFont m_NameFont;
  CFont m_NormalFont;
  CFont m_NormalCaptionFont;
  CFont m_ZoomedFont;
  CFont m_ZoomedCaptionFont;
  CBrush m_BackgroundBrush;
  std::map<UINT, CRect> m_mapRecordedRects;
  CRect m_rcRecordedFrame;
  bool m_bLayoutRecorded = false;
};

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_INCLUDE_ADVANCED_ORDER_PANE_ADV_ORDER_DLG_H_
