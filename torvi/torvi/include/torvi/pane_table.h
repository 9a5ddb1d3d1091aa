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
// an empty entry leaves the row's commands without effect.
//
// The table also drives the frame: the commands that open a pane (a single pane's, or one
// that opens a new pane of a range) are dispatched from it, the message map shows a pane of
// a range again by the range's IDs, and the ribbon's plain buttons are its rows, group by
// group in the ribbon's order, a pane's button taking its text and image from the pane's
// row. UI thread for the language texts; the table itself is constant.
//
// Adding a pane takes, besides its library's code:
// - its entry in TorviPaneClasses (module_hooks.h) and its class in ProgramPaneClasses;
// - a single pane: its command in command_ids.h and its row in kSingles, whose ID, caption
//   text and icon the command, the caption rule and the button share;
// - a pane that opens many times: a PaneRange here, in kRanges, and a kRangeOpeners row for
//   the command that opens one; a range outside kFirstShownPaneId-kLastShownPaneId also
//   has an ON_COMMAND_RANGE in mainfrm.cpp, made of the range's IDs (the market-maker
//   panes' commands alone are taken and do nothing);
// - a button: a kRibbonButtons row, SinglePaneButton or RangeButton where it shows the
//   pane's caption and icon, and the row of its command in the ribbon's text table
//   (ribbon_texts.cpp) that gives the button its text again after a change of language.

#ifndef TORVI_TORVI_INCLUDE_TORVI_PANE_TABLE_H_
#define TORVI_TORVI_INCLUDE_TORVI_PANE_TABLE_H_

#include <optional>
#include <span>
#include <vector>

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

// The IDs whose commands show their pane again through one entry of the frame's message map,
// the ranges from the depth panes' to the client message panes' among them.
inline constexpr UINT kFirstShownPaneId = 41100;
inline constexpr UINT kLastShownPaneId = 43999;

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
  // The command has a handler of the frame's own (a right decides what it shows): the
  // table does not dispatch it.
  bool own_command = false;
};

std::span<const SinglePane> SinglePanes();
const SinglePane* FindSinglePane(UINT id);
// The control ID of the single pane that `library` makes; 0 when no row names it.
UINT SinglePaneId(PaneClassHooks TorviPaneClasses::*library);

// A command that opens a new pane of a range, made from the library's run-time class with
// the first free ID of the range, the caption text `text_id` and the icon `icon`.
struct RangeOpener {
  UINT command;
  const PaneRange* range;
  UINT text_id;
  int icon;
  PaneClassHooks TorviPaneClasses::*library;
};

const RangeOpener* FindRangeOpener(UINT command);

// Whether the table dispatches `command`: a single pane's command without a handler of the
// frame's own, or a range opener.
bool IsPaneTableCommand(UINT command);

// The ribbon's groups of plain buttons. A group is a run of buttons in one panel, or the
// hidden commands of one drop-down button's menu.
enum class RibbonGroup {
  kAccountMenu,     // View > Account: the client account button's hidden commands
  kTrades,          // View > Trades
  kOrderEntry,      // View > Order Entry
  kMarketPrices,    // View > Market, before the price depth button
  kPriceDepthMenu,  // the price depth button's hidden commands
  kMarketMessages,  // View > Market, after the price depth button
  kTickerMenu,      // View > Chart: the ticker button's hidden commands
  kTools,           // View > Tools
  kAutoReverse,     // Preference > Auto Reverse
  kSettings,        // Preference > Settings
};

// Where a button goes: a large button of the panel, a command of the category's hidden
// list (a drop-down menu's line), or a button of the panel at its own size.
enum class RibbonPlace { kLarge, kHidden, kSmall };

// A plain button: its command, its language text (or a fixed text) and its image. A row
// whose command the table does not dispatch keeps its handler in the frame.
struct RibbonButton {
  RibbonGroup group;
  RibbonPlace place;
  UINT command;
  UINT text_id;
  int image;
  const char16_t* fixed_text = nullptr;
};

// The buttons of `group`, in the ribbon's order.
std::vector<RibbonButton> RibbonButtonsOf(RibbonGroup group);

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
