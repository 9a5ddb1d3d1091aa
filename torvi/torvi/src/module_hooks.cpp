#include "torvi/module_hooks.h"

#include <utility>

#include "order_ticket/order_ticket.h"
#include "order_ticket/order_ticket_exports.h"
#include "torvi/adv_order_reflector.h"

TorviModuleHooks& ModuleHooks() {
  // The entries a library fills, one line each, in the order of the header, e.g.
  //   .save_order_state = [] { ... },
  static TorviModuleHooks hooks{
      .make_order_reflector = &torvi::MakeOrderReflector,
      .save_order_state = [] { AdvanceOrderModule::IOrderTicket::GetInstance()->SaveState(); },
      .show_api_error = [](int error_number, CWnd* owner) { APIErroMsgBox(error_number, nullptr, nullptr, owner); },
  };
  return hooks;
}

ScopedModuleHooksForTesting::ScopedModuleHooksForTesting(TorviModuleHooks hooks)
    : previous_(std::exchange(ModuleHooks(), std::move(hooks))) {}

ScopedModuleHooksForTesting::~ScopedModuleHooksForTesting() { ModuleHooks() = std::move(previous_); }
