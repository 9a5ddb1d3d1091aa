#include "tick_chart/tick_chart_module.h"

#include <new>

#include "layout/ui_module.h"
#include "tchart.h"

namespace {

// The module of one chart; deleting it destroys the chart.
class TickgraphModule : public uiLayout::IUIModule {
 public:
  explicit TickgraphModule(CTChart* chart) : uiLayout::IUIModule(chart) {}
  ~TickgraphModule() override = default;
};

}  // namespace

namespace TickGraphModule {

uiLayout::IUIModule* CreateTModule() {
  // Without a chart the module still comes, holding none.
  auto* chart = new (std::nothrow) CTChart;
  auto* module = new (std::nothrow) TickgraphModule(chart);
  if (module == nullptr) delete chart;
  return module;
}

}  // namespace TickGraphModule
