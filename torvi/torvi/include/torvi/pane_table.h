// The one table of the main frame's panes: the control ID ranges of the pane kinds that open
// many times, the single panes that a command opens with its own ID, and the caption and
// icon every ID gets. The control ID names a pane everywhere: its caption, its icon, its
// saved state and the command that shows it again.
//
// Captions are language texts (CResMgr) of the row's text ID, cut at the first line break,
// without leading blanks and without "&"; icons are indexes into the frame's 32 x 32 pane
// icon list, or the second list for the auto-reverse pane.
//
// The pane classes behind the rows belong to the pane libraries: each row names the entry
// of the module hooks (TorviModuleHooks::panes) through which its library makes the pane;
// an empty entry leaves the row's commands without effect. UI thread for the language texts;
// the table itself is constant.

#ifndef TORVI_TORVI_INCLUDE_TORVI_PANE_TABLE_H_
#define TORVI_TORVI_INCLUDE_TORVI_PANE_TABLE_H_

#include <optional>
#include <span>

#include "mfc/c_string.h"
#include "torvi/module_hooks.h"
#include "win32/types.h"

namespace torvi {

// A kind of pane that opens many times: the first free ID of its range is its control ID.
struct PaneRange {
  UINT first_id;
  UINT last_id;
  UINT text_id;
  int icon;
};

inline constexpr PaneRange kAdvPriceDepthPanes{41100, 41199, 32895, 26};
inline constexpr PaneRange kQuickOrderPanes{41200, 41299, 32139, 6};
inline constexpr PaneRange kTickChartPanes{41300, 41399, 44006, 28};
inline constexpr PaneRange kKChartPanes{41400, 41499, 32890, 10};
inline constexpr PaneRange kAdvancedOrderPanes{41500, 41599, 30461, 5};
inline constexpr PaneRange kCoverCallPanes{41550, 41599, 44600, 57};
inline constexpr PaneRange kMarketPricePanes{41600, 41699, 32893, 22};
inline constexpr PaneRange kOptionsPricePanes{41700, 41799, 32894, 23};
inline constexpr PaneRange kPriceDepthPanes{41800, 41899, 32887, 24};
inline constexpr PaneRange kAdvKChartPanes{41900, 41999, 30591, 66};
inline constexpr PaneRange kTickDataPanes{42000, 42199, 32896, 0};
inline constexpr PaneRange kClientMessagePanes{42200, 42299, 44085, 0};
inline constexpr PaneRange kDepthOrderPanes{44694, 44793, 44796, 26};
inline constexpr PaneRange kLadderOrderPanes{44914, 44961, 44963, 26};
inline constexpr PaneRange kMarketMakerPanes{31003, 31004, 31001, 5};

// The ranges in the order the caption and icon rules look them up.
std::span<const PaneRange> PaneRanges();

// How a single pane is made: by the pane library's entry of the module hooks, or by the
// main program itself.
enum class PaneMaker {
  kLibrary,        // TorviModuleHooks::panes.*library
  kSystemMessage,  // the program's CMessageDockPane
  kLateTrade,      // the host services object (right 18)
};

// A pane that one command opens; its control ID is the command's ID.
struct SinglePane {
  UINT id;
  UINT text_id;
  int icon;
  bool second_icon_list;
  PaneMaker maker;
  PaneClassHooks TorviPaneClasses::*library;
};

std::span<const SinglePane> SinglePanes();
const SinglePane* FindSinglePane(UINT id);

// The language text of a caption rule's text ID.
UINT PaneTitleTextId(UINT id);
// The icon of the ID, -1 for none; `second_list` tells which list holds it.
int PaneIconIndex(UINT id, bool* second_list = nullptr);

// The language text `id` (empty when there is none).
CString LanguageText(UINT id);
// A text as a caption: cut at its first line break, leading blanks removed, and every "&"
// removed when `remove_ampersands`.
CString CaptionOf(const CString& text, bool remove_ampersands = true);
// The caption rule (CMainFrame::GetPaneTitle).
CString PaneTitle(UINT id);

}  // namespace torvi

#endif  // TORVI_TORVI_INCLUDE_TORVI_PANE_TABLE_H_
