// The STOCK HOLDING tab of an account window: StockHodingFrameView is the tab page, a scroll
// view that hosts StockHodingInnerFrame, whose client area is a two-row CTorviSplitter: the
// account's stock holdings (CStockHoldingView) on top and the client's instrument vouchers
// (ClientInstrumentVoucherView) below.
//
// CStockHoldingView lists the rows of the document's CStockHoldingModel: it asks for the
// holdings, follows their pushes and binds its grid to the model's grid mode. Column 9 is
// an empty filler kept at width 0. The page keeps the frame at least kMinFrameWidth wide
// and nudges the splitter's rows by a pixel after each size change, so that both panes lay
// themselves out again.
//
// UI thread; the model's reply and push callbacks run on the API thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_STOCK_HOLDING_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_STOCK_HOLDING_VIEW_H_

#include <boost/shared_ptr.hpp>

#include "account/torvi_splitter.h"
#include "mfc/frame_wnd.h"
#include "mfc/scroll_view.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/panes/base_views.h"

class CAccountDocument;
class CStockHoldingModel;
struct StockHoldingItem;

class CStockHoldingView : public CBaseFormView {
  DECLARE_DYNCREATE(CStockHoldingView)

 public:
  enum : UINT { kTemplate = 1060, kList = 1061, kHeadingsText = 1003 };
  static constexpr UINT kLayoutList = WM_USER + 210;
  static constexpr int kFillerColumn = 9;

  CStockHoldingView();
  ~CStockHoldingView() override;

  void OnInitialUpdate() override;
  void InitRegAndReq() override;
  void UnRegAndReq() override;
  void ClearData() override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  void OnCustomerSettingChange() override;

  // Columns 0 and 1 the stock code, 2 to 8 the holding's texts; others leave `text`.
  void GetCellText(boost::shared_ptr<const StockHoldingItem> row, int column, CString& text) const;
  // The model's update callback: repaints and hides the filler again.
  int OnModelUpdated(int row, bool);

  CMultipurposeGridListCtrl& GetListForTesting() { return m_wndList; }

 protected:
  void DoDataExchange(CDataExchange* exchange) override;
  void OnSize(UINT type, int cx, int cy);
  LRESULT OnLayoutList(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  CAccountDocument* Document() const;
  CStockHoldingModel* Model() const;
  void ApplyHeadings();
  void HideFiller();

  CMultipurposeGridListCtrl m_wndList;
  bool m_bInitialised = false;
};

class StockHodingInnerFrame : public CFrameWnd {
  DECLARE_DYNCREATE(StockHodingInnerFrame)

 public:
  StockHodingInnerFrame();
  ~StockHodingInnerFrame() override;

  CTorviSplitter& GetSplitter() { return m_wndSplitter; }
  bool IsClientCreated() const { return m_bClientCreated; }

 protected:
  BOOL OnCreateClient(LPCREATESTRUCT create, CCreateContext* context) override;
  void OnSize(UINT type, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  CTorviSplitter m_wndSplitter;
  bool m_bClientCreated = false;
};

class StockHodingFrameView : public CScrollView {
  DECLARE_DYNCREATE(StockHodingFrameView)

 public:
  static constexpr UINT kNudge = WM_USER + 210;
  static constexpr int kMinFrameWidth = 250;

  StockHodingFrameView();
  ~StockHodingFrameView() override;

  void OnInitialUpdate() override;
  void OnDraw(CDC*) override {}

  StockHodingInnerFrame* GetInnerFrame() const { return m_pFrame; }
  // The list in the upper row, or null before the frame made it.
  CStockHoldingView* GetHoldingView() const;
  bool GetNudgeDirection() const { return m_bNudgeUp; }

 protected:
  int OnCreate(LPCREATESTRUCT create);
  void OnDestroy();
  void OnSize(UINT type, int cx, int cy);
  LRESULT OnNudge(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  StockHodingInnerFrame* m_pFrame = nullptr;
  int m_nLastWidth = 0;
  bool m_bNudgeUp = true;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_STOCK_HOLDING_VIEW_H_
