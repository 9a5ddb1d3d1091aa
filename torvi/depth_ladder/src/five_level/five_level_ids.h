// The five-level depth pane's templates, controls, texts, menu commands and messages.

#ifndef TORVI_DEPTH_LADDER_SRC_FIVE_LEVEL_FIVE_LEVEL_IDS_H_
#define TORVI_DEPTH_LADDER_SRC_FIVE_LEVEL_FIVE_LEVEL_IDS_H_

#include "win32/types.h"

namespace five_level_ids {

// The pane's dialog and its controls.
inline constexpr UINT kPaneTemplate = 8004;
inline constexpr UINT kTreeToggle = 8092;
inline constexpr UINT kQtyLabel = 8046;
inline constexpr UINT kQtyEdit = 8006;
inline constexpr UINT kQtySpin = 8041;
inline constexpr UINT kConfirmLabel = 8047;
inline constexpr UINT kConfirmYes = 8042;
inline constexpr UINT kConfirmNo = 8043;
inline constexpr UINT kQuoteRequest = 8031;
inline constexpr UINT kQuoteQtyLabel = 8048;
inline constexpr UINT kQuoteQtyEdit = 8033;
inline constexpr UINT kQuoteQtySpin = 8035;
inline constexpr UINT kTPlusLabel = 8096;
inline constexpr UINT kTPlusYes = 8097;
inline constexpr UINT kTPlusNo = 8098;
inline constexpr UINT kSeparator1 = 8002;
inline constexpr UINT kSeparator2 = 8003;
inline constexpr UINT kPlaceholder = 8040;
inline constexpr UINT kClearAllButton = 8032;
// The account executive's pane (8003): its account box and the labels it moves.
inline constexpr UINT kAEPaneTemplate = 8003;
inline constexpr UINT kAccountLabel = 8045;
inline constexpr UINT kAccountBox = 8050;
inline constexpr UINT kAETPlusLabel = 8100;

// The list view's form and list, the tree view's form and tree.
inline constexpr UINT kListTemplate = 8034;
inline constexpr UINT kList = 8011;
inline constexpr UINT kTreeTemplate = 8024;
inline constexpr UINT kTree = 8038;

// The row buttons' pictures.
inline constexpr UINT kMoveUpPicture = 8028;
inline constexpr UINT kMoveDownPicture = 8023;
inline constexpr UINT kRemovePicture = 8025;

// Texts.
inline constexpr UINT kHeadingsText = 8052;
inline constexpr UINT kQuoteRequestTitleText = 8066;
inline constexpr UINT kQuoteRequestText = 8067;
inline constexpr UINT kInvalidSymbolText = 8094;
inline constexpr UINT kSecondChartMenuText = 8105;
inline constexpr UINT kConfirmOffText = 47109;
inline constexpr UINT kConfirmOffCaption = 47110;

// Menu commands.
inline constexpr UINT kCmdAdvancedOrder = 1023;
inline constexpr UINT kCmdToggleTree = 1040;
inline constexpr UINT kCmdInsertSymbol = 1025;
inline constexpr UINT kCmdRemoveSymbol = 1026;
inline constexpr UINT kCmdMoveUp = 1027;
inline constexpr UINT kCmdMoveDown = 1028;
inline constexpr UINT kCmdClearAll = 1029;
inline constexpr UINT kCmdTickerData = 1030;
inline constexpr UINT kCmdTickerChart = 1031;

// Messages.
inline constexpr UINT WM_CHANGE_CLIENT_ACCOUNT = 21593;
inline constexpr UINT WM_OPEN_ADV_PRICE_DEPTH = 3254;
inline constexpr UINT WM_OPEN_TICK_CHART = 3255;
inline constexpr UINT WM_OPEN_KCHART = 3256;
inline constexpr UINT WM_OPEN_TICK_DATA = 3257;
inline constexpr UINT WM_OPEN_ADV_KCHART = 3258;
inline constexpr UINT WM_DEPTH_LIST_DROP = 40025;
// Inside the list view: the polling thread's depth update, to arm the repaint on the UI
// thread.
inline constexpr UINT WM_DEPTH_ARM_REFRESH = 0x8000 + 0x1F51;

inline constexpr UINT_PTR kRefreshTimer = 101;
inline constexpr UINT kRefreshDelayMs = 100;
inline constexpr int kFitWindowSeconds = 120;

}  // namespace five_level_ids

#endif  // TORVI_DEPTH_LADDER_SRC_FIVE_LEVEL_FIVE_LEVEL_IDS_H_
