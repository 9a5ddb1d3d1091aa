/*
 * Holds one process-wide runtime class for the advanced order pane, null until
 * SetAdvOrderPaneClass gives it a value.
 */
#include "order_ticket/adv_order_pane.h"

namespace order_ticket {

namespace {

CRuntimeClass* g_adv_order_pane_class = nullptr;

}  // namespace

void SetAdvOrderPaneClass(CRuntimeClass* pane_class) { g_adv_order_pane_class = pane_class; }

CRuntimeClass* GetAdvOrderPaneClass() { return g_adv_order_pane_class; }

}  // namespace order_ticket
