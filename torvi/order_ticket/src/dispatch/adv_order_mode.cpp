/*
 * Turns an order kind and a flag into one request record and passes it to the shared order sender.
 * Send picks the route, the matching builder member fills a fresh local record, and a
 * ConfirmAndSend call takes its address together with the confirm setting, owner window and option
 * text held by this object. The builder for a kind has to be set before that kind is sent. Results
 * come back as bool: a non-zero answer from the sender is true.
 */
#include "order_ticket/adv_order_mode.h"

#include "mfc/docking/dockable_pane.h"
#include "order_ticket/adv_order_obj.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"

CAdvanceOrderMode::CAdvanceOrderMode() : CAdvanceOrderMode(CAdvOrderObj::Instance()) {}

CAdvanceOrderMode::CAdvanceOrderMode(CAdvOrderObj& sender) : m_Sender(sender) {}

CAdvanceOrderMode::~CAdvanceOrderMode() = default;

// Kinds 1, 2 and 4 to 7 share one builder and are the only ones sent as condition orders. A kind
// without a case returns false before a record is built, so the sender is not called.
bool CAdvanceOrderMode::Send(int kind, BYTE flag) {
  switch (kind) {
    case kNormalOrder:
      return SendNormalOrder(flag);
    case kOco:
      return SendTriggerOrder(m_fnOco, flag, false);
    case kPingPong:
      return SendTriggerOrder(m_fnPingPong, flag, false);
    case kMarketMaking:
      return SendMarketMaking(flag);
    case kPingPong2:
      return SendTriggerOrder(m_fnPingPong2, flag, false);
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
      return SendTriggerOrder(m_fnCondition, flag, true);
    default:
      return false;
  }
}

// A non-zero plain_order overrides the kind: SendEx(kOco, flag, 1) runs m_fnOrder and leaves
// m_fnOco unused.
bool CAdvanceOrderMode::SendEx(int kind, BYTE flag, BYTE plain_order) {
  return plain_order ? SendNormalOrder(flag) : Send(kind, flag);
}

bool CAdvanceOrderMode::SendNormalOrder(BYTE flag) {
  tagCLIENT_ORDER_REQUESTCREATE record;
  m_fnOrder(record, flag);
  return m_Sender.ConfirmAndSendOrder(&record, m_bConfirm, m_pOwner, m_strOptionValue) != 0;
}

// Trigger and condition orders use the same record type; `condition` only selects which sender
// call receives it.
bool CAdvanceOrderMode::SendTriggerOrder(const TriggerBuilder& builder, BYTE flag, bool condition) {
  tagTRIGGER_ORDER_REQUESTCREATE record;
  builder(record, flag);
  const int sent = condition ? m_Sender.ConfirmAndSendConditionOrder(&record, m_bConfirm, m_pOwner, m_strOptionValue)
                             : m_Sender.ConfirmAndSendTriggerOrder(&record, m_bConfirm, m_pOwner, m_strOptionValue);
  return sent != 0;
}

// The builder fills source_names as well as the record, so it has to run before the sender reads
// them.
bool CAdvanceOrderMode::SendMarketMaking(BYTE flag) {
  tagMARKET_MAKING_REQUESTCREATE_FIELD record;
  SourceNames source_names;
  m_fnMarketMaker(record, flag, source_names);
  return m_Sender.ConfirmAndSendMarketMaking(&record, m_bConfirm, source_names, m_pOwner, m_strOptionValue) != 0;
}

double CAdvanceOrderMode::GetOptionValue(double price, int quantity) {
  return m_Sender.ComputeOptionValue(price, quantity);
}

// DYNAMIC_DOWNCAST yields null for a null window or one that is not a CDockablePane, and that null
// is what RemovePane then receives.
int CAdvanceOrderMode::RemoveOrderPane(CWnd* pane) {
  return m_Sender.RemovePane(DYNAMIC_DOWNCAST(CDockablePane, pane));
}

void CAdvanceOrderMode::RequestContractSize(const CString& symbol) { m_Sender.RequestContractSize(symbol); }
