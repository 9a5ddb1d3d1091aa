// CTickView: the window that hosts the tick chart module. It creates and registers the
// module in WM_CREATE and talks to it only by messages on its own window, which the chart
// sees first: 3032 the symbol, 3035 its price decimals, 3036 the language, 3026 a tick, 3033
// the tick under the cursor. The view subscribes to the ticker push of its one symbol; each
// push becomes one CTickerData posted to the window (freed by the view after the chart took
// it). A push whose time stamp is no valid date and time is dropped; a year below 1900 gives
// time 0. The chart's 3034 shows, moves and hides the tick pop-up (CTickerInfoDLG).
//
// Symbols are narrow texts of at most 49 bytes; a longer one is refused, never cut. The host
// passes the view to the safe-close chain as a visitor before destroying it. UI thread, but
// for OnTickerPush (DATA_FEED_TICKER) and the symbol details' reply (API thread).

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICK_VIEW_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICK_VIEW_H_

#include <memory>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/view.h"

namespace uiLayout {
class IUIModule;
}
struct BasePushRespond;
class CAPITrait;
class CTickerData;
class CTickerInfoDLG;
struct tagSYMBOL_TICKER_RSP;

class CTickView : public CView {
  DECLARE_DYNCREATE(CTickView)

 public:
  // Messages to the view (the chart's protocol numbers).
  static constexpr UINT kTickMessage = 3026;
  static constexpr UINT kSymbolMessage = 3032;
  static constexpr UINT kCurrentTickMessage = 3033;
  static constexpr UINT kTickTipMessage = 3034;
  static constexpr UINT kDecimalsMessage = 3035;
  static constexpr UINT kLanguageMessage = 3036;
  // Commands.
  static constexpr UINT kSelectSymbolCommand = 12608;
  static constexpr UINT kAdvancedOrderCommand = 12609;
  static constexpr UINT kQuickOrderCommand = 12610;
  // The bytes of a symbol block, terminator included.
  static constexpr int kSymbolBytes = 50;

  CTickView();
  ~CTickView() override;

  // A new zero-filled 50-byte block holding `symbol`; null for a symbol of 50 bytes or more.
  static char* NewSymbolBlock(const std::string& symbol);
  // The tick of a ticker push, or null when its time stamp is no valid date and time.
  static CTickerData* TickOf(const tagSYMBOL_TICKER_RSP& push);
  // Seconds since 1970 of the local date and time in a "%04d%02d%02d%02d%02d%02d%03d" stamp:
  // 0 for a year below 1900, -1 when the stamp is no valid date and time.
  static long long StampSeconds(const std::string& stamp);

  const std::string& GetSymbol() const { return m_szSymbol; }
  uiLayout::IUIModule* GetModule() const { return m_pModule.get(); }
  CTickerInfoDLG* GetInfoDlg() const { return m_pInfoDlg.get(); }

  // The ticker push callback (DATA_FEED_TICKER thread): posts the tick to the window.
  void OnTickerPush(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure);
  void UpdateCaption(const CString& text);

 protected:
  void OnDraw(CDC*) override {}
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  LRESULT OnTick(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetSymbol(WPARAM wParam, LPARAM lParam);
  LRESULT OnShowTickInfo(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void SetSymbol(const char* symbol);
  void LoadSymbolInfo();
  void OnSymbolDetailReply(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void SelectSymbol();
  void OpenAdvancedOrder();
  void QuickOrder();
  void ShowTickInfo(const void* record, BOOL show);

  std::unique_ptr<uiLayout::IUIModule> m_pModule;
  std::string m_szSymbol;
  std::unique_ptr<CTickerInfoDLG> m_pInfoDlg;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICK_VIEW_H_
