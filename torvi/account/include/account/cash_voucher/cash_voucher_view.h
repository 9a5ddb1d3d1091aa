// CCashVoucherView: the account window's CASH BALANCE tab, a scroll view that holds one child
// frame, CCashVoucherFrame, laid out over its whole client area (at least 250 pixels wide,
// narrower tabs scroll). CCashVoucherFrame splits itself into two rows: the account's cash
// balance summary on top and its vouchers below. The frame owns the client cash voucher
// command the two views use, and keeps the height of its top row in the registry
// ("CashVoucher_Split_Pos" under the application's "Workspace"), restored when it has made
// its views.
//
// The two row views are made by run-time class: the classes registered with
// RegisterCashBalanceViews, or the cash balance summary and breakdown views. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_VIEW_H_

#include <memory>

#include "account/torvi_splitter.h"
#include "mfc/frame_wnd.h"
#include "mfc/scroll_view.h"

class CClientCashVoucherCmd;

// The summary and breakdown views' classes for the frames made from then on; null for the
// system's own view of that row.
void RegisterCashBalanceViews(CRuntimeClass* summary, CRuntimeClass* breakdown);

class CCashVoucherFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CCashVoucherFrame)

 public:
  CCashVoucherFrame();
  ~CCashVoucherFrame() override;

  CTorviSplitter& GetSplitterWnd() { return m_wndSplitter; }
  bool HasViews() const { return m_bViewsCreated; }
  CClientCashVoucherCmd* GetCommand() const { return m_pCommand.get(); }

  // Reads (`read` non-zero) and applies, or writes, row 0's height; false without a
  // registry key, a profile name, the views or a stored value.
  bool SplitPosition(int read);

 protected:
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
  void OnSize(UINT nType, int cx, int cy);
  void OnDestroy();

  DECLARE_MESSAGE_MAP()

 private:
  CTorviSplitter m_wndSplitter;
  bool m_bViewsCreated = false;
  std::unique_ptr<CClientCashVoucherCmd> m_pCommand;
};

class CCashVoucherView : public CScrollView {
  DECLARE_DYNCREATE(CCashVoucherView)

 public:
  // The view's own message after a resize: nudge the splitter rows by one pixel.
  static constexpr UINT kNudgeMessage = 1234;
  static constexpr int kMinimumWidth = 250;

  CCashVoucherView();
  ~CCashVoucherView() override;

  void OnInitialUpdate() override;
  CCashVoucherFrame* GetFrame() const { return m_pFrame; }

 protected:
  void OnDraw(CDC*) override {}
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnNudge(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  CCashVoucherFrame* m_pFrame = nullptr;
  int m_nLastWidth = 0;
  int m_bNudgeUp = 1;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_VIEW_H_
