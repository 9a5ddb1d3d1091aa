// The module's default bodies of the host's callback interface.
#include <stdexcept>

#include "base/logging.h"
#include "mfc/c_string.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/order_ticket.h"
#include "texts/text_fields.h"

namespace AdvanceOrderModule {

namespace {

// Backs the three pane creators, which have no useful default: a host that lets panes be opened
// must override them, or the call ends in this exception.
[[noreturn]] void NotImplemented() { throw std::runtime_error("The method or operation is not implemented."); }

}  // namespace

// Exit runs while the sender can still hold this reflector, and only then is the sender told to
// forget it. The derived class is already destroyed at this point.
IAdvanceOrderReflector::~IAdvanceOrderReflector() {
  IOrderTicket::GetInstance()->Exit();
  CAdvOrderObj::Instance().ForgetReflector(this);
}

// The caller passes no size, so the buffer must have room for kLoadResStringChars characters. A
// null buffer or an unknown id returns 0 and leaves the buffer untouched.
int IAdvanceOrderReflector::LoadResString(unsigned id, WCHAR* buffer) {
  CString text;
  if (buffer == nullptr || !text.LoadString(id)) return 0;
  order_ticket::CopyWideText(buffer, kLoadResStringChars,
                             std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())));
  return 1;
}

int IAdvanceOrderReflector::WriteLog(LPCWSTR) { return 1; }

int IAdvanceOrderReflector::OnInsertOrder(tagCLIENT_ORDER_REQUESTCREATE*) { return 1; }

int IAdvanceOrderReflector::OnInsertLateTrade(tagCLIENT_TRADE_REQUESTCREATE*) { return 1; }

// The default answer here is 0, while the other default notifications return 1.
int IAdvanceOrderReflector::OnInsertOrderRsp(tagCLIENT_ORDER_REQUESTCREATE_RSP*, unsigned long) { return 0; }

int IAdvanceOrderReflector::OnInsertTriggerOrder(tagTRIGGER_ORDER_REQUESTCREATE*) { return 1; }

int IAdvanceOrderReflector::OnInsertTriggerOrderRsp(tagTRIGGER_ORDER_REQUESTCREATE_RSP*, long) { return 1; }

void IAdvanceOrderReflector::CreateAdvOrderPane(CRuntimeClass*, CRCPaneDialog**, korvane_common::FuturesOptionsType) {
  NotImplemented();
}

void IAdvanceOrderReflector::CreateQuickOrderPane(CRuntimeClass*, CRCPaneDialog**) { NotImplemented(); }

void IAdvanceOrderReflector::CreateMarketMakerOrderPane(CRuntimeClass*, CRCPaneDialog**) { NotImplemented(); }

// The ticket pointer is stored before the ticket's own init registers this reflector with the
// sender, so m_pAdvOrder is already set if that registration calls back.
void IAdvanceOrderReflector::init() {
  DCHECK(m_pAdvOrder == nullptr) << "a reflector binds itself once, from its constructor";
  m_pAdvOrder = IOrderTicket::GetInstance();
  m_pAdvOrder->init(this);
}

}  // namespace AdvanceOrderModule
