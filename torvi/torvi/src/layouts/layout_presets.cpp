#include "torvi/layout_presets.h"

#include <vector>

#include "../mainfrm_internal.h"
#include "candle/kchart_panes.h"
#include "mfc/docking/dockable_pane.h"
#include "order_ticket/order_ticket_exports.h"
#include "torvi/mainfrm.h"
#include "torvi/module_hooks.h"
#include "torvi/pane_table.h"
#include "torvi/torvi_messages.h"

namespace torvi {
namespace {

// What the screen's bottom keeps free below the lower panes.
constexpr int kBottomMargin = 62;

void MoveFrameTo(CWnd* pane, const CRect& place) {
  CWnd* frame = pane != nullptr ? pane->GetParent() : nullptr;
  if (frame == nullptr || frame->GetSafeHwnd() == nullptr) return;
  frame->MoveWindow(place);
  frame->BringWindowToTop();
}

void CloseFrameOf(CWnd* pane, CMainFrame& main) {
  CWnd* frame = pane->GetParent();
  // A pane docked in the main frame itself has no frame of its own to close.
  if (frame != nullptr && frame != &main) frame->SendMessage(WM_CLOSE);
}

// One placed kind: its class, its place and the first pane found of it.
struct PlacedKind {
  CRuntimeClass* pane_class;
  CRect place;
  CWnd* first = nullptr;
};

}  // namespace

PresetPlaces PresetPlacesFor(LayoutPreset preset, CSize screen, int ribbon_height, bool mdi) {
  const int cx = screen.cx;
  const int cy = screen.cy;
  const int h = ribbon_height;
  PresetPlaces places;
  places.account = CRect(0, h, cx * 5 / 6, cy * 17 / 28);
  switch (preset) {
    case LayoutPreset::kFutures:
      places.market_price = CRect(cx * 2 / 7, cy * 11 / 14, cx, cy - kBottomMargin);
      places.kchart = CRect(0, cy * 17 / 28, cx * 2 / 7, cy - kBottomMargin);
      places.price_depth = CRect(cx * 2 / 7, cy * 17 / 28, cx, cy * 11 / 14);
      break;
    case LayoutPreset::kOptions:
      places.market_price = CRect(0, cy * 13 / 16, cx, cy);
      places.option_price = CRect(0, cy * 17 / 28, cx, cy * 13 / 16);
      break;
    case LayoutPreset::kGlobal:
      places.market_price = CRect(cx / 3, cy * 17 / 28, cx, cy - kBottomMargin);
      places.kchart = CRect(0, cy * 17 / 28, cx / 3, cy - kBottomMargin);
      break;
  }
  if (!mdi) return places;
  // The MDI client starts below the ribbon; the right-hand panes keep clear of its edge.
  for (CRect* place :
       {&places.account, &places.market_price, &places.kchart, &places.price_depth, &places.option_price}) {
    if (place->IsRectNull()) continue;
    place->top -= h;
    place->bottom -= h;
  }
  if (preset == LayoutPreset::kOptions) {
    places.market_price.right = places.market_price.left + cx - 30;
    places.option_price.right = places.option_price.left + cx - 30;
  } else {
    places.market_price.right = cx - 10;
    if (!places.price_depth.IsRectNull()) places.price_depth.right = cx - 10;
  }
  return places;
}

void ApplyLayoutPreset(CMainFrame& frame, LayoutPreset preset) {
  const CSize screen = frame::ScreenSize();
  const int h = frame.GetRibbonHeight();
  const bool mdi = frame.IsMDIMode() != FALSE;
  const PresetPlaces places = PresetPlacesFor(preset, screen, h, mdi);
  if (!mdi) {
    frame.MoveWindow(0, 0, screen.cx, h);
    frame.ShowWindow(SW_SHOW);
    frame.UpdateWindow();
  }
  // The K-line panes of the chart library, of both kinds, among the others.
  const std::vector<CDockablePane*> panes = frame.GetVisiblePanesWithCharts();
  CDockablePane* account = frame.GetClientAccountPane();
  if (account != nullptr && account->GetSafeHwnd() != nullptr) {
    if (!mdi) {
      account->FloatPane(places.account, DM_UNKNOWN, true);
      account->ShowPane(TRUE, FALSE, TRUE);
    }
    if (CWnd* parent = account->GetParent(); parent != nullptr && parent != &frame) {
      parent->MoveWindow(0, mdi ? 0 : h, screen.cx * 5 / 6, screen.cy * 17 / 28 - h);
    }
  }
  const TorviModuleHooks& hooks = ModuleHooks();
  // In the order the panes are told apart: market price, K-line chart or option price, price
  // depth.
  std::vector<PlacedKind> kinds;
  kinds.push_back({hooks.panes.market_price.runtime_class, places.market_price});
  if (!places.kchart.IsRectNull()) kinds.push_back({KChartM::GetKChartPane(), places.kchart});
  if (!places.option_price.IsRectNull())
    kinds.push_back({hooks.panes.options_price.runtime_class, places.option_price});
  if (!places.price_depth.IsRectNull()) kinds.push_back({hooks.panes.price_depth.runtime_class, places.price_depth});
  CRuntimeClass* const advanced_order = GetAdvOrderPaneRT();
  for (CDockablePane* pane : panes) {
    // The account pane has its place already.
    if (pane == account) continue;
    if (advanced_order != nullptr && pane->IsKindOf(advanced_order)) {
      if (CWnd* parent = pane->GetParent(); parent != nullptr && parent != &frame) parent->BringWindowToTop();
      continue;
    }
    PlacedKind* kind = nullptr;
    for (PlacedKind& candidate : kinds) {
      if (candidate.pane_class != nullptr && pane->IsKindOf(candidate.pane_class)) {
        kind = &candidate;
        break;
      }
    }
    if (kind != nullptr && kind->first == nullptr) {
      kind->first = pane;
      MoveFrameTo(pane, kind->place);
    } else {
      CloseFrameOf(pane, frame);
    }
  }
  // The kinds that had no pane, made in the preset's order.
  const auto missing = [&](CRuntimeClass* pane_class) {
    for (const PlacedKind& kind : kinds) {
      if (kind.pane_class == pane_class) return kind.first == nullptr;
    }
    return false;
  };
  if (missing(hooks.panes.price_depth.runtime_class)) {
    const PaneRange& range = kPriceDepthPanes;
    MoveFrameTo(frame.CreatePaneByClass(hooks.panes.price_depth.runtime_class, range.first_id, range.last_id,
                                        range.text_id, range.icon),
                places.price_depth);
  }
  if (missing(hooks.panes.market_price.runtime_class)) frame.MakeDefaultMarketPricePane(places.market_price);
  if (!places.kchart.IsRectNull() && missing(KChartM::GetKChartPane())) frame.MakeDefaultKChartPane(places.kchart);
  if (missing(hooks.panes.options_price.runtime_class)) {
    const PaneRange& range = kOptionsPricePanes;
    MoveFrameTo(frame.CreatePaneByClass(hooks.panes.options_price.runtime_class, range.first_id, range.last_id,
                                        range.text_id, range.icon),
                places.option_price);
  }
  // The Windows menu lists the panes as they now are.
  frame.SendMessage(WM_PANE_NOTIFY, kPaneOpened, 0);
}

}  // namespace torvi
