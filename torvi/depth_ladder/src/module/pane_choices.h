// What the depth panes share around their windows: the symbol kept in a pane's layout section,
// the chart commands of their menus, the chart and ticker messages to the host's main window,
// and the order confirmation choice that follows the preferences and asks before it is turned off. UI thread.

#ifndef TORVI_DEPTH_LADDER_SRC_MODULE_PANE_CHOICES_H_
#define TORVI_DEPTH_LADDER_SRC_MODULE_PANE_CHOICES_H_

#include <span>
#include <string>

#include "mfc/c_string.h"
#include "win32/types.h"

class CSettingsStore;
class CWnd;

namespace depth_ladder {

// The symbol a pane's section keeps ("SymbolHistory") as the symbol table names it now;
// empty when the section keeps none or the table knows it under no name.
CString ReadSymbolHistory(CSettingsStore& registry);
// A chart command of a depth pane's menu: its id, the text of its item, and the host's
// message with the period it asks for.
struct ChartCommand {
  UINT id;
  UINT text;
  UINT message;
  LPARAM period;
};
// The command of `id` among `commands`; null for another id.
const ChartCommand* FindChartCommand(std::span<const ChartCommand> commands, UINT id);
// The title of `pane` on its parent (the frame or tab it is docked or floats in), or on the
// pane itself without one; nothing before the pane has its window.
void ShowPaneTitle(CWnd& pane, const CString& title);
// Sends `message` to the application's main window with the symbol (as wide text, valid
// during the call) and the period; nothing without a main window.
void SendChartMessage(UINT message, const std::string& symbol, LPARAM period);
// The confirmation radios (`yes`, `no`) of `pane` follow the preferences: with order
// confirmation on both are enabled and the choice becomes Yes (0); otherwise it becomes No (1)
// and both are disabled.
void ApplyConfirmationSetting(CWnd& pane, UINT yes, UINT no, int& choice);
// Asked when the user picks No: true when the user confirms sending without confirmation.
bool ConfirmWithoutConfirmation();

}  // namespace depth_ladder

#endif  // TORVI_DEPTH_LADDER_SRC_MODULE_PANE_CHOICES_H_
