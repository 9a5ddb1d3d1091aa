#include "order_query/trigger_grid_mode.h"

#include "order_query/order_query_document.h"
#include "order_query/order_query_view_roles.h"

CTriggerGridMode::CTriggerGridMode(COrderQueryDocument* document, CGridTaskProcessStrategy* strategy)
    : CAsynGridMode(strategy), m_pDocument(document) {}

CTriggerGridMode::~CTriggerGridMode() = default;

void CTriggerGridMode::OnItemRemoved() {
  if (m_pDocument == nullptr || RowCount() != 0) return;
  // The views are the UI thread's: the form view is looked for there, while this thread
  // waits.
  COrderQueryDocument* document = m_pDocument;
  GetProcessStrategy().fireGridUIDataChange([document] {
    if (IOrderQueryMainView* main = document->GetMainView()) main->ShowTriggerPane(false);
  });
}
