/*
 * Finds the tick chart pane that a tool should act on, switches the tool there and shows the
 * choice in the command's state. The shared state is the frame's m_nTickTool: the selected tool's
 * offset from kFirstTickTool, or -1 for none.
 */
#include "torvi/tick_chart_tools.h"

#include "mfc/cmd_target.h"
#include "quoteboard/tick_dock_pane.h"
#include "torvi/command_ids.h"
#include "torvi/mainfrm.h"

namespace torvi {

namespace {

constexpr UINT kResetTool = torvi::cmd::kFirstTickChartTool;
constexpr UINT kMoveTool = kResetTool + 1;
constexpr UINT kZoomAreaTool = torvi::cmd::kLastTickChartTool;
// The view's actions the tools turn on and off.
constexpr UINT kMoveAction = 3027;
constexpr UINT kResetAction = 3030;
constexpr UINT kZoomAreaAction = 3031;
// The floating tick chart panes' control IDs.
constexpr UINT kFirstFloatingTickPane = 41300;
constexpr UINT kLastFloatingTickPane = 41399;

}  // namespace

CTickDockPane* TickToolPane(CMainFrame& frame) {
  // The focused pane comes first, then a visible floating one, and only when neither exists is a
  // new pane opened.
  if (CTickDockPane* focused = CTickDockPane::m_pFocusPane) return focused;
  CTickDockPane* found = nullptr;
  for (CBasePane* pane : frame.GetMiniFramePanes()) {
    const UINT id = static_cast<UINT>(pane->GetDlgCtrlID());
    if (id < kFirstFloatingTickPane || id > kLastFloatingTickPane || !pane->IsVisible()) continue;
    // The search does not stop at a match, so the last visible tick pane in the list wins.
    if (auto* tick = DYNAMIC_DOWNCAST(CTickDockPane, pane)) found = tick;
  }
  if (found != nullptr) return found;
  return DYNAMIC_DOWNCAST(CTickDockPane, frame.OpenTickChartPane(CString()));
}

void OnTickChartTool(CMainFrame& frame, UINT command) {
  CTickDockPane* pane = TickToolPane(frame);
  if (pane == nullptr) return;
  frame.ShowPane(pane, TRUE, FALSE, TRUE);
  pane->SetActiveWindow();
  pane->SetFocus();
  // Choosing the selected tool again turns it off: with m_nTickTool at 1, the command
  // kFirstTickTool + 1 sends FALSE and stores -1. The test for 0 or more is needed because -1 cast
  // to unsigned would wrap round to the ID just before the first tool.
  const bool selected = command == kFirstTickTool + static_cast<UINT>(frame.m_nTickTool) && frame.m_nTickTool >= 0;
  const int on = selected ? FALSE : TRUE;
  if (command == kResetTool) pane->SetActionCommand(kResetAction, on);
  if (command == kMoveTool) pane->SetActionCommand(kMoveAction, on);
  if (command == kZoomAreaTool) pane->SetActionCommand(kZoomAreaAction, on);
  frame.m_nTickTool = selected ? -1 : static_cast<int>(command - kFirstTickTool);
}

void UpdateTickChartTool(const CMainFrame& frame, CCmdUI& command) {
  command.Enable(CTickDockPane::m_nTotalPane > 0);
  command.SetCheck(frame.m_nTickTool >= 0 && command.m_nID == kFirstTickTool + static_cast<UINT>(frame.m_nTickTool));
}

}  // namespace torvi
