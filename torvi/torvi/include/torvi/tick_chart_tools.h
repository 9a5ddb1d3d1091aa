// The tick chart's drawing tools, the frame's commands 30556 (Reset), 30557 (Move), 30558
// (Zoom In), 30559 (Zoom Out) and 30560 (Zoom Area). The frame keeps the selected tool
// (CMainFrame::m_nTickTool, an offset from 30556 or -1); choosing the selected tool again
// turns it off. The tool acts on the tick chart pane with the focus, else on the last
// visible floating one, else on a new one. UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_TICK_CHART_TOOLS_H_
#define TORVI_TORVI_INCLUDE_TORVI_TICK_CHART_TOOLS_H_

#include "win32/types.h"

class CCmdUI;
class CMainFrame;
class CTickDockPane;

namespace torvi {

inline constexpr UINT kFirstTickTool = 30556;
inline constexpr UINT kLastTickTool = 30560;

// The pane the tools act on, as above; null when none is there and none can be opened.
CTickDockPane* TickToolPane(CMainFrame& frame);
void OnTickChartTool(CMainFrame& frame, UINT command);
// Enabled while a tick chart pane exists; the selected tool checked.
void UpdateTickChartTool(const CMainFrame& frame, CCmdUI& command);

}  // namespace torvi

#endif  // TORVI_TORVI_INCLUDE_TORVI_TICK_CHART_TOOLS_H_
