// The order module's own condition panels, registered with the pane's panel factory when
// the module loads: the trigger panel (kinds 1 and 2), OCO, stop limit, enhanced stop, time
// to send, bull and bear, the two ping-pong panels, market making and the cover-call panel.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_OWN_PANELS_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_OWN_PANELS_H_

namespace adv_order_panels {

// Registers them again (replacing what is registered for those kinds); tests that swap in
// fakes put them back with it.
void RegisterOwnPanels();

}  // namespace adv_order_panels

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_OWN_PANELS_H_
