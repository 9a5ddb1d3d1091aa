#include "torvi/module_hooks.h"

#include <utility>

TorviModuleHooks& ModuleHooks() {
  // The entries a library fills, one line each, in the order of the header, e.g.
  //   .save_order_state = [] { ... },
  static TorviModuleHooks hooks{};
  return hooks;
}

ScopedModuleHooksForTesting::ScopedModuleHooksForTesting(TorviModuleHooks hooks)
    : previous_(std::exchange(ModuleHooks(), std::move(hooks))) {}

ScopedModuleHooksForTesting::~ScopedModuleHooksForTesting() { ModuleHooks() = std::move(previous_); }
