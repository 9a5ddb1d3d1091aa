// CAdvanceOrderMode: sends the advanced order pane's order for one of its eleven order kinds.
// The pane supplies one request builder per kind it offers; Send makes the empty record of
// the kind, lets the kind's builder fill it, and hands it to the order sender's
// confirm-then-send road for the kind:
//
//   kind                               builder            road
//   0 normal order                     SetOrderBuilder    ConfirmAndSendOrder
//   1, 2, 4, 5, 6, 7 condition orders  SetConditionBuilder ConfirmAndSendConditionOrder
//   3 OCO                              SetOcoBuilder      ConfirmAndSendTriggerOrder
//   8 ping-pong                        SetPingPongBuilder ConfirmAndSendTriggerOrder
//   9 market making                    SetMarketMakerBuilder ConfirmAndSendMarketMaking
//   10 ping-pong 2                     SetPingPong2Builder ConfirmAndSendTriggerOrder
//
// A builder never set throws boost::bad_function_call out of Send. UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ADV_ORDER_MODE_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ADV_ORDER_MODE_H_

#include <array>
#include <map>
#include <string>

#include <boost/function.hpp>

#include "mfc/c_string.h"
#include "win32/types.h"

class CAdvOrderObj;
class CWnd;
struct tagCLIENT_ORDER_REQUESTCREATE;
struct tagMARKET_MAKING_REQUESTCREATE_FIELD;
struct tagTRIGGER_ORDER_REQUESTCREATE;

class CAdvanceOrderMode {
 public:
  // The names of a market-making order's price sources, by source number.
  using SourceNames = std::map<int, std::string>;
  using OrderBuilder = boost::function<void(tagCLIENT_ORDER_REQUESTCREATE&, BYTE)>;
  using TriggerBuilder = boost::function<void(tagTRIGGER_ORDER_REQUESTCREATE&, BYTE)>;
  using MarketMakerBuilder = boost::function<void(tagMARKET_MAKING_REQUESTCREATE_FIELD&, BYTE, SourceNames&)>;

  static constexpr int kNormalOrder = 0;
  static constexpr int kOco = 3;
  static constexpr int kPingPong = 8;
  static constexpr int kMarketMaking = 9;
  static constexpr int kPingPong2 = 10;
  static constexpr int kLastKind = 10;

  // Sends through the module's order sender.
  CAdvanceOrderMode();
  // Sends through `sender` (the sender's own mode, and tests).
  explicit CAdvanceOrderMode(CAdvOrderObj& sender);
  virtual ~CAdvanceOrderMode();

  void SetConfirm(BYTE confirm) { m_bConfirm = confirm; }
  void SetOwner(CWnd* owner) { m_pOwner = owner; }
  void SetOptionValue(const CString& option_value) { m_strOptionValue = option_value; }

  void SetOrderBuilder(const OrderBuilder& builder) { m_fnOrder = builder; }
  void SetConditionBuilder(const TriggerBuilder& builder) { m_fnCondition = builder; }
  void SetOcoBuilder(const TriggerBuilder& builder) { m_fnOco = builder; }
  void SetPingPongBuilder(const TriggerBuilder& builder) { m_fnPingPong = builder; }
  void SetMarketMakerBuilder(const MarketMakerBuilder& builder) { m_fnMarketMaker = builder; }
  void SetPingPong2Builder(const TriggerBuilder& builder) { m_fnPingPong2 = builder; }

  // Builds and sends the order of `kind`, `flag` going to the builder unchanged: true when
  // the road answered non-zero (the trigger roads after sending; the normal-order and
  // market-making roads never), false for a kind above 10.
  bool Send(int kind, BYTE flag);
  // With `plain_order` set, a normal order whatever the kind; otherwise Send.
  bool SendEx(int kind, BYTE flag, BYTE plain_order);

  // The order sender's pane registry, for the pane: the option value of the price and
  // quantity (contract size x price x quantity), the pane's removal (1 when it was in the
  // list), and the fetch of an option symbol's contract size.
  double GetOptionValue(double price, int quantity);
  int RemoveOrderPane(CWnd* pane);
  void RequestContractSize(const CString& symbol);

 private:
  bool SendNormalOrder(BYTE flag);
  bool SendTriggerOrder(const TriggerBuilder& builder, BYTE flag, bool condition);
  bool SendMarketMaking(BYTE flag);

  CAdvOrderObj& m_Sender;
  BYTE m_bConfirm = 0;
  CWnd* m_pOwner = nullptr;
  CString m_strOptionValue;
  OrderBuilder m_fnOrder;
  TriggerBuilder m_fnCondition;
  TriggerBuilder m_fnOco;
  TriggerBuilder m_fnPingPong;
  MarketMakerBuilder m_fnMarketMaker;
  TriggerBuilder m_fnPingPong2;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ADV_ORDER_MODE_H_
