#include "amendment/dialog_answers.h"

#include <utility>

#include "torviapi/api_trait.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/delivery_gate.h"

namespace order_amendment {

DialogAnswers::DialogAnswers(void* visitor) : visitor_(visitor), gate_(std::make_shared<DeliveryGate>()) {}

DialogAnswers::~DialogAnswers() { Drop(); }

void DialogAnswers::Send(const boost::shared_ptr<CAPITrait>& handle, Handler handler) {
  if (!handle || !gate_->CallIfOpen([] {})) return;
  handle->m_pVistor = visitor_;
  handle->m_fnCallback = [gate = gate_, handler = std::move(handler)](const boost::shared_ptr<CAPITrait>& answer,
                                                                      boost::function<void()>* closure) {
    // The handler runs inside the gate, so that a dialog going meanwhile waits for it; its
    // closure reaches the UI thread, where the dialog goes, and there looks at the gate again.
    // A handler that refuses the answer by throwing may have built its closure first: it
    // goes to the UI thread all the same.
    boost::function<void()> then;
    const auto hand_over = [&] {
      if (closure != nullptr && !then.empty()) *closure = [gate, then] { gate->CallIfOpen(then); };
    };
    try {
      gate->CallIfOpen([&] { handler(answer, closure != nullptr ? &then : nullptr); });
    } catch (...) {
      hand_over();
      throw;
    }
    hand_over();
  };
  handle->Request();
}

void DialogAnswers::Drop() {
  CAPITraitManage::GetInstance()->RemoveAPIReq(visitor_);
  gate_->Close();
}

}  // namespace order_amendment
