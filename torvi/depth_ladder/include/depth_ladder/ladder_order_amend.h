// LadderOrderAmend: amends and cancels the user's working orders of a pane's symbol by side
// and price rather than one by one: everything of a side or of the symbol, every order of a
// side at one price, a quantity taken off a price (newest orders first, the last one reached
// cut down), and the orders of a side moved from one price to another (oldest first). The
// orders come from the working orders of the column's current symbol data; the requests go
// out with the pane as their owner and nothing waits for their success: the new states
// arrive as order pushes. An error reply throws CAPIException, which the reply road reports
// (19033).
//
// Threads: the operations on the UI thread, the one writer of the working orders; the reply
// handlers on the API thread.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_AMEND_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_AMEND_H_

#include <functional>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "common_api/order_row/order_item.h"

class CAPITrait;
class LadderPriceColumn;

class LadderOrderAmend {
 public:
  enum Side { kBuy = 1, kSell = 2 };
  enum AmendKind { kAmendQty = 1, kAmendPrice = 2 };

  explicit LadderOrderAmend(LadderPriceColumn& column) : column_(column) {}

  // The owner of the requests, and the pane's confirmation: title resource and text, true
  // to go on. Asked only where the caller says the Confirm box is ticked.
  void* visitor = nullptr;
  std::function<bool(unsigned title_id, const std::u16string& text)> confirm;

  // Others' orders and held, inactive, finished or cancelling ones are never touched.
  static bool IgnoreOrder(const COrderItem& item);

  // One order; a working trigger order is cancelled as a trigger order. False when nothing
  // was sent.
  bool CancelOrder(const COrderItem& item);
  bool AmendOrder(const COrderItem& item, int kind, int qty, double price);

  // Every order of the symbol, or of one side (Cancel All, Bid, Ask); the number sent.
  int CancelAll();
  int CancelSide(int side);
  // Every order of `side` at exactly `price` (a right click), after the confirmation when
  // `ask`; the number sent.
  int CancelAtPrice(double price, const std::u16string& price_text, int side, bool ask);
  // Takes `qty` off the orders of `side` at `price`, newest first; the number of requests.
  int CancelOrderBy(double price, const std::u16string& price_text, int qty, int side, bool ask);
  // Moves the orders of `side` at `old_price` to `new_price`, oldest first; the number of
  // requests.
  int TogglePlacedOrder(double old_price, const std::u16string& old_text, double new_price,
                        const std::u16string& new_text, int side, bool ask);

  static void AmendOrderRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* out);
  static void CancelOrderRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* out);

 private:
  bool Confirmed(bool ask, unsigned title_id, const std::u16string& text) const;

  LadderPriceColumn& column_;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_AMEND_H_
