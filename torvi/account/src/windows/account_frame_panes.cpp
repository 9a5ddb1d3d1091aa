/*
 * Holds one replaceable factory for the panes, so that the frames need not know the concrete pane
 * classes; until one is set, MakeAccountFramePanes returns null.
 */
#include "account/account_frame_panes.h"

#include <utility>

namespace {

AccountFramePanesFactory& Factory() {
  static AccountFramePanesFactory factory;
  return factory;
}

}  // namespace

void SetAccountFramePanesFactory(AccountFramePanesFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<IAccountFramePanes> MakeAccountFramePanes() { return Factory() ? Factory()() : nullptr; }

ScopedAccountFramePanesForTesting::ScopedAccountFramePanesForTesting(AccountFramePanesFactory factory)
    : previous_(std::exchange(Factory(), std::move(factory))) {}

// Puts back the factory found at construction, so nested scopes must end in reverse order.
ScopedAccountFramePanesForTesting::~ScopedAccountFramePanesForTesting() { Factory() = std::move(previous_); }
