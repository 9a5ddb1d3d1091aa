// CAdvOrderReflector: the main program's side of the order module. The order module reports
// through it every order it sends and the replies to them, and asks it for its panes. The
// main frame owns one from its construction (the make_order_reflector entry of the module
// hooks); constructing it binds it to the order module, destroying it unbinds it.
//
// Created orders are filed in the data cache (CCommData), so that the credit-check
// resubmission finds them again. A client order's reply joins its created order under the
// reply's order number only for as long as the reflector looks at it: the joined item is
// taken straight back out and freed. A trigger order's reply becomes a row of its account's
// trigger order list, through the open account document (add_created_trigger_row). The panes
// are made by the frame's pane factory (create_pane_by_class) with the control IDs, caption
// and icon of their kind.
//
// OnInsertOrder, OnInsertTriggerOrder, OnInsertTriggerOrderRsp and the pane operations run
// on the UI thread; OnInsertOrderRsp on the API thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_ADV_ORDER_REFLECTOR_H_
#define TORVI_TORVI_INCLUDE_TORVI_ADV_ORDER_REFLECTOR_H_

#include <memory>

#include "order_ticket/order_ticket.h"
#include "torviapi/replies/order_list_replies.h"

class CMainFrame;

class CAdvOrderReflector : public AdvanceOrderModule::IAdvanceOrderReflector {
 public:
  // What the frame's pane factory makes a pane of the module with.
  struct PaneLook {
    UINT first_id;
    UINT last_id;
    UINT text_id;
    UINT icon;
  };
  static constexpr PaneLook kCoverCallPane{41550, 41599, 44600, 57};
  static constexpr PaneLook kAdvancedPane{41500, 41599, 30461, 5};
  static constexpr PaneLook kQuickOrderPane{41200, 41299, 32139, 6};
  static constexpr PaneLook kMarketMakerPane{31003, 31004, 31001, 5};

  // `owner` makes the panes; without one, none is made.
  explicit CAdvOrderReflector(CMainFrame* owner);
  ~CAdvOrderReflector() override;

  // Nothing is written; 1.
  int WriteLog(LPCWSTR text) override;
  int OnInsertOrder(tagCLIENT_ORDER_REQUESTCREATE* request) override;
  int OnInsertOrderRsp(tagCLIENT_ORDER_REQUESTCREATE_RSP* reply, unsigned long reference) override;
  int OnInsertTriggerOrder(tagTRIGGER_ORDER_REQUESTCREATE* request) override;
  int OnInsertTriggerOrderRsp(tagTRIGGER_ORDER_REQUESTCREATE_RSP* reply, long reference) override;
  // A cover-call pane (kind 2) or an ordinary advanced pane.
  void CreateAdvOrderPane(CRuntimeClass* pane_class, CRCPaneDialog** pane,
                          korvane_common::FuturesOptionsType kind) override;
  void CreateQuickOrderPane(CRuntimeClass* pane_class, CRCPaneDialog** pane) override;
  void CreateMarketMakerOrderPane(CRuntimeClass* pane_class, CRCPaneDialog** pane) override;

  // The trigger order list's row of a new trigger order from its request and the server's
  // reply: the time of input is now, the handling AE the signed-on user.
  static tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream TriggerRow(const tagTRIGGER_ORDER_REQUESTCREATE& request,
                                                                     const tagTRIGGER_ORDER_REQUESTCREATE_RSP& reply);
  // A price text as a number, thousands separators removed; 0 for a text that is no number.
  static double PriceOfText(const char* text, std::size_t width);

 private:
  CRCPaneDialog* CreatePane(CRuntimeClass* pane_class, const PaneLook& look);

  CMainFrame* m_pOwner;
};

namespace torvi {

// The module hooks' make_order_reflector entry.
std::shared_ptr<void> MakeOrderReflector(CMainFrame& frame);

}  // namespace torvi

#endif  // TORVI_TORVI_INCLUDE_TORVI_ADV_ORDER_REFLECTOR_H_
