/*
 * Keeps one table from panel kind to maker for the whole program, beside the dialog template of
 * each kind. MakePanel calls the registered maker, or returns null when there is none.
 */
#include "advanced_order_pane/condition_panel.h"

namespace adv_order_panels {

namespace {

// Indexed by kind, so kind 7 gives 3204; entry 0 fills the place below the first kind.
constexpr UINT kTemplates[] = {0, 2006, 2006, 2269, 3146, 3206, 3205, 3204, 3335, 3337, 3383, 3299};

std::map<int, PanelMaker>& Makers() {
  static std::map<int, PanelMaker> makers;
  return makers;
}

bool IsPanelKind(int kind) { return kind >= 1 && kind <= kCoverCallPanel; }

}  // namespace

void RegisterPanel(int kind, PanelMaker maker) {
  if (!IsPanelKind(kind) || !maker) return;
  Makers()[kind] = maker;
}

void UnregisterPanel(int kind) { Makers().erase(kind); }

bool HasPanel(int kind) { return Makers().count(kind) != 0; }

IConditionPanel* MakePanel(int kind) {
  const auto found = Makers().find(kind);
  return found == Makers().end() ? nullptr : found->second();
}

UINT PanelTemplate(int kind) { return IsPanelKind(kind) ? kTemplates[kind] : 0; }

}  // namespace adv_order_panels
