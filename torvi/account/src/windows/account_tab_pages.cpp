/*
 * Keeps the fixed table of account tab pages and a registry from page kind to the runtime class of
 * its view. A page joins by constructing a registration object. Code that builds tabs walks the
 * table and looks each kind up, so a kind that was not registered yields null and gets no tab.
 */
#include "account/account_tab_pages.h"

#include <iterator>
#include <utility>

namespace {

constexpr AccountTabPage kPages[] = {
    {1, kTodayOrderTabPage, 1417, AccountTabShown::kAlways},
    {2, kPositionTabPage, 1418, AccountTabShown::kAlways},
    {3, kClientInfoTabPage, 1419, AccountTabShown::kNever},
    {4, kCashVoucherTabPage, 1420, AccountTabShown::kAlways},
    {5, kCoverCallTabPage, 1421, AccountTabShown::kStockOptionAccounts},
    {6, kStockHoldingTabPage, 1422, AccountTabShown::kStockOptionAccounts},
    {7, kStrategyTabPage, 1650, AccountTabShown::kStrategyAccounts},
};

// Kind 6 has a label but no page.
constexpr UINT kLabels[] = {1417, 1418, 1419, 1420, 1421, 1422, 1648, 1650};

// Built on first use, so that registrations made during static initialisation find it.
std::map<int, CRuntimeClass*>& Registry() {
  static std::map<int, CRuntimeClass*> registry;
  return registry;
}

}  // namespace

std::span<const AccountTabPage> AccountTabPageTable() { return kPages; }

UINT AccountTabPageLabel(int kind) {
  // A kind outside 0 to 7, such as -1 or 8, falls back to the first label, 1417.
  if (kind < 0 || kind >= static_cast<int>(std::size(kLabels))) return kLabels[0];
  return kLabels[kind];
}

CRuntimeClass* GetAccountTabPageClass(int kind) {
  const auto found = Registry().find(kind);
  return found != Registry().end() ? found->second : nullptr;
}

AccountTabPageRegistration::AccountTabPageRegistration(AccountTabPageKind kind, CRuntimeClass* view_class) {
  // A second registration of the same kind replaces the first.
  Registry()[kind] = view_class;
}

// Swaps the whole registry and keeps the old one for the destructor, so nested scopes must end in
// reverse order.
ScopedAccountTabPagesForTesting::ScopedAccountTabPagesForTesting(std::map<int, CRuntimeClass*> pages)
    : previous_(std::exchange(Registry(), std::move(pages))) {}

ScopedAccountTabPagesForTesting::~ScopedAccountTabPagesForTesting() { Registry() = std::move(previous_); }
