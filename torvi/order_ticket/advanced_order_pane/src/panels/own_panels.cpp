/*
 * Links each panel kind number to a function that creates the matching panel. The initialiser of
 * g_registered does this while the module's statics are set up, so no explicit start call is
 * needed.
 */
#include "panels/own_panels.h"

#include "advanced_order_pane/condition_panel.h"
#include "panels/bull_bear.h"
#include "panels/cover_call_dlg.h"
#include "panels/enhanced_stop.h"
#include "panels/market_maker_order.h"
#include "panels/oco_ctl.h"
#include "panels/ping_pong2_order.h"
#include "panels/ping_pong_order.h"
#include "panels/stop_limit.h"
#include "panels/time_to_send.h"
#include "panels/trigger_ctl.h"

namespace adv_order_panels {

namespace {

template <typename Panel>
PanelMaker MakerOf() {
  // The lambda captures nothing, and each call returns a new heap object, so two panes never share
  // a panel through it.
  return []() -> IConditionPanel* { return new Panel(); };
}

const bool g_registered = [] {
  RegisterOwnPanels();
  return true;
}();

}  // namespace

void RegisterOwnPanels() {
  // Kinds 1 and 2 use one class but still get separate objects.
  RegisterPanel(1, MakerOf<CTriggerCtl>());
  RegisterPanel(2, MakerOf<CTriggerCtl>());
  RegisterPanel(3, MakerOf<COcoCtl>());
  RegisterPanel(4, MakerOf<CStopLimit>());
  RegisterPanel(5, MakerOf<CEnhancedStop>());
  RegisterPanel(6, MakerOf<CTimeToSend>());
  RegisterPanel(7, MakerOf<CBullBear>());
  RegisterPanel(8, MakerOf<CPingPongOrder>());
  RegisterPanel(9, MakerOf<CMarketMakerOrder>());
  RegisterPanel(10, MakerOf<CPingPong2Order>());
  RegisterPanel(kCoverCallPanel, MakerOf<CCoverCallDlg>());
}

}  // namespace adv_order_panels
