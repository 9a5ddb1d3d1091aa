/*
 * Holds one process-wide pointer that is swapped and read atomically, is null until set and is not
 * owned.
 */
#include "account/order_operator_visitor.h"

#include <atomic>

namespace account {
namespace {

std::atomic<void*> g_order_operator{nullptr};

}  // namespace

void SetOrderOperatorVisitor(void* order_operator) { g_order_operator = order_operator; }

void* GetOrderOperatorVisitor() { return g_order_operator; }

}  // namespace account
