// The push elements of the trade port: an order's change, and an account's positions and
// margin values after a fill. Each is the ANSWER element of a DFReqReply document.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_TRADE_PUSHES_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_TRADE_PUSHES_H_

#include "testbroker/broker_model.h"
#include "testbroker/incoming_message.h"
#include "testbroker/reply_document.h"

namespace testbroker {

class BrokerContext;

// The Action of an order push: the order is new, changed, or gone from the working list.
enum OrderPushAction : int {
  ORDER_PUSH_ADDED = 1,
  ORDER_PUSH_CHANGED = 2,
  ORDER_PUSH_REMOVED = 3,
};

// What an order push's FillType says: an order change, a fill, an amendment's result, the
// order's rejection, a filled order's acknowledgement (which the terminal takes only with
// FillAckRetStatus 1), or a push the terminal ignores. A rejection is a kind of its own: the
// terminal takes an order change's status before it compares old and new, so only a
// rejection push makes it announce the rejection with the reason.
enum OrderFillType : int {
  FILL_TYPE_ORDER = 0,
  FILL_TYPE_FILL = 1,
  FILL_TYPE_AMENDMENT = 2,
  FILL_TYPE_REJECTION = 3,
  FILL_TYPE_FILL_ACK = 6,
  FILL_TYPE_IGNORED = 10,
};

AnswerElement OrderPushElement(BrokerContext& context, const OrderEvent& event);
// Whether a session of `user` registered for the AE code hears the order's events: the
// user's own code, for an account the AE handles or an order the AE entered
// (ae_order_pushes.cpp).
bool AeOrderPushWanted(const SeedData& seed, const SeedUser& user, const std::string& ae_code, const Order& order);
// The order push as the AE hears it, keyed by its AE code.
AnswerElement AeOrderPushElement(BrokerContext& context, const OrderEvent& event, const std::string& ae_code);
// `registration` is the key the terminal registered with (AccountID, MarginAccountType,
// Currency); the push answers in its terms.
AnswerElement MarginPositionPushElement(BrokerContext& context, const AccountBook& book,
                                        const IncomingMessage::Attributes& registration);
// Whether the account holds a position of the registration's margin type.
bool HoldsPositionsOf(BrokerContext& context, const AccountBook& book, const IncomingMessage::Attributes& registration);
// The rate of the currency (Currency) on the exchange (Exchange) of a FOREX_RATE_PUSH
// registration into the exchange's base currency; false for a pair the broker keeps no rate of.
bool ForexRatePushElement(const IncomingMessage::Attributes& registration, AnswerElement& push);
// The registration's figures in its currency (MarginAccountType, Currency; the futures USD
// part registers none): the positions of that margin type in classes of that currency, and
// the account's cash in its own currency.
AnswerElement MarginValuesPushElement(BrokerContext& context, const AccountBook& book,
                                      const IncomingMessage::Attributes& registration);
// The delta of the account's positions of one margin account type (0, 2, 3 the HK futures in
// HKD, USD and CNY; 1, 4 the stock options in HKD and CNY) by class, and their sum.
AnswerElement MarginDeltaPushElement(BrokerContext& context, const AccountBook& book,
                                     const IncomingMessage::Attributes& registration);
// The currency of a margin account type's figures: 2 USD, 3 and 4 CNY, the others HKD.
std::string MarginTypeCurrency(const std::string& type);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_TRADE_PUSHES_H_
