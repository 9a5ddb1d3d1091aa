// CTriggerGridMode: the grid mode of the order enquiry's trigger list. The order enquiry
// document makes it and fills it; once a removal leaves it without rows, it collapses the
// trigger row of the form view's splitter.
//
// Threads: as its asynchronous base; the removal hook runs where the mode's work runs and
// hands the collapse to the UI thread through the mode's strategy.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_TRIGGER_GRID_MODE_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_TRIGGER_GRID_MODE_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "common_api/order_row/order_item.h"
#include "ui/grid/modes/grid_mode.h"

class COrderQueryDocument;

class CTriggerGridMode : public CAsynGridMode<std::vector<boost::shared_ptr<COrderItem>>> {
 public:
  // Takes ownership of the strategy; `document` may be null, and then nothing collapses.
  CTriggerGridMode(COrderQueryDocument* document, CGridTaskProcessStrategy* strategy);
  ~CTriggerGridMode() override;

 protected:
  // With no row left, the document's form view collapses its trigger row.
  void OnItemRemoved() override;

 private:
  COrderQueryDocument* m_pDocument;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_TRIGGER_GRID_MODE_H_
