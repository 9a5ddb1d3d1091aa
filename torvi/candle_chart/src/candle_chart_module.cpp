#include "candle_chart/candle_chart_module.h"

#include <new>

#include "layout/ui_module.h"
#include "stock_graph.h"

namespace {

// The module of one chart; deleting it destroys the chart.
class CCandleChartModule : public uiLayout::IUIModule {
 public:
  explicit CCandleChartModule(CStockGraph* graph) : uiLayout::IUIModule(graph) {}
  ~CCandleChartModule() override = default;
};

}  // namespace

namespace CandleChartModule {

uiLayout::IUIModule* CreateKModule() {
  auto* graph = new (std::nothrow) CStockGraph;
  if (graph == nullptr) return nullptr;
  auto* module = new (std::nothrow) CCandleChartModule(graph);
  if (module == nullptr) delete graph;
  return module;
}

}  // namespace CandleChartModule
