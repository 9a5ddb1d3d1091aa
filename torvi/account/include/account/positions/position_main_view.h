// CPositionMainView: the OPEN POSITION tab of an account window. Along its top a strip of
// three market checks ("HKF FUTURES", "HKF STK OPTIONS", "Global FUTURES") and the Close
// button; below them a frame with a two-row splitter: the position summary view on top and
// the open position list under it, whose split is kept in the workspace
// ("Position_Split_Pos"). It owns the account's PositionControl, which links the two views,
// the frame's balance pane and its open position summary pane.
//
// The checks filter the summary view and always match the today-order tab's market checks,
// both ways; Close closes the net position of the symbol selected in the summary view.
//
// UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_POSITION_MAIN_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_POSITION_MAIN_VIEW_H_

#include <atomic>
#include <vector>

#include "account/account_view_roles.h"
#include "account/positions/position_control.h"
#include "mfc/controls.h"
#include "mfc/gdi_objects.h"
#include "ui/panes/base_views.h"

class CAccountBlanceDockPane;
class CAccountDocument;
class CEmbedFrameWnd;
class COpenPositionView;
class CPositionSummaryView;
class CSHBtnSplitter;

class CPositionMainView : public CBaseView, public IPositionMainView {
  DECLARE_DYNCREATE(CPositionMainView)

 public:
  enum Control : UINT {
    kFuturesCheck = 1414,
    kStockOptionsCheck = 1415,
    kGlobalFuturesCheck = 1567,
    kCloseButton = 1519,
    kSeparator = 0xFFFF,
  };
  // Posted by its own WM_SIZE: the splitter rows are nudged by one pixel.
  static constexpr UINT kNudge = WM_USER + 0xD2;
  static constexpr int kFrameTop = 30;
  static constexpr int kCreateFrameTop = 35;

  CPositionMainView();
  ~CPositionMainView() override;

  // IPositionMainView.
  void GetVistors(std::vector<void*>& visitors) override;
  void EnableControls(BOOL enable) override;
  bool GetFairPriceFlag() const override { return m_bFairPriceFlag; }
  void SetFairPrice(int value) override;
  void OnMarginCut(int first, int second, int third, CString text) override;

  // The three market options (1 shown): shown in the checks and passed to the summary view.
  void SetClassOptions(int futures, int stock_options, int global) override;
  void GetClassOptions(int& futures, int& stock_options, int& global) const;
  // The frame's balance pane, whose refresh thread then polls the hub (when the pane's
  // window exists) until the tab goes, and its open position summary pane.
  void SetSummaryWnd(CAccountBlanceDockPane* pane);
  void SetOwner(IOpenPositionSummaryPane* pane) { m_Hub.SetOwner(pane); }

  // Closes the net position of the symbol selected in the summary view.
  void ClosePosition();

  // CBaseRegAndReq.
  void InitRegAndReq() override;
  void ClearData() override;
  void OnCustomerSettingChange() override;

  void OnInitialUpdate() override;

  PositionControl& GetHub() { return m_Hub; }
  CEmbedFrameWnd* GetPositionFrame() const { return m_pFrame; }
  CSHBtnSplitter* GetSplitter() const;
  CPositionSummaryView* GetSummaryView() const;
  COpenPositionView* GetOpenPositionView() const;
  bool GetNudgeDirection() const { return m_bNudgeUp; }
  // Reads or writes "Position_Split_Pos".
  void SaveLoadSplitPos(bool load);

 protected:
  void DoDataExchange(CDataExchange* exchange) override;
  int OnCreate(LPCREATESTRUCT create);
  void OnSize(UINT type, int cx, int cy);
  void OnDestroy();
  BOOL OnEraseBkgnd(CDC* dc);
  HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind);
  LRESULT OnNudge(WPARAM, LPARAM);
  void OnMarketCheck();
  void OnClosePosition() { ClosePosition(); }

  DECLARE_MESSAGE_MAP()

 private:
  CAccountDocument* Document() const;
  void CreatePositionFrame();
  // Shows the options in the checks and hands the hide flags to the hub.
  void ApplyClassOptions();
  // The balance pane lets go of the hub.
  void UnlinkBalancePane();

  CButton m_FuturesCheck;
  CButton m_StockOptionsCheck;
  CButton m_GlobalFuturesCheck;
  CStatic m_Separator;
  CButton m_CloseButton;
  int m_nFutures = 0;
  int m_nStockOptions = 0;
  int m_nGlobalFutures = 0;
  CFont m_StripFont;
  CBrush m_StripBrush;
  CEmbedFrameWnd* m_pFrame = nullptr;
  PositionControl m_Hub;
  CAccountBlanceDockPane* m_pBalancePane = nullptr;
  int m_nLastWidth = 0;
  bool m_bNudgeUp = true;
  bool m_bInitialised = false;
  // The tab's own fair-price flag, which nothing sets: while it is clear the document's fair
  // price switches and its enabling pass the tab by.
  bool m_bFairPriceFlag = false;
  std::atomic<int> m_nFairPrice{0};
  CString m_strMarginCut;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_POSITION_MAIN_VIEW_H_
