// The command IDs of the main frame's ribbon and message map, grouped as the ribbon groups
// them. A command's ID is also the control ID of the single pane it opens, and the element
// ID the ribbon's text table looks up. Constant data; any thread.
//
// The frame's older names (ID_LOG_OUT, ID_SHOW_CLIENT_ACCOUNT, ID_OPEN_USER_MASTER, ...)
// stay in torvi/torvi_messages.h, where the pane libraries read them.

#ifndef TORVI_TORVI_INCLUDE_TORVI_COMMAND_IDS_H_
#define TORVI_TORVI_INCLUDE_TORVI_COMMAND_IDS_H_

#include "win32/types.h"

namespace torvi::cmd {

// The application menu.
inline constexpr UINT kLogin = 30529;
inline constexpr UINT kLanguageMenu = 30571;
inline constexpr UINT kMenuEnglish = 44352;
inline constexpr UINT kMenuSimplifiedChinese = 44353;
inline constexpr UINT kMenuTraditionalChinese = 44354;
inline constexpr UINT kPreference = 30533;
inline constexpr UINT kHelp = 30534;
inline constexpr UINT kAbout = 30535;
inline constexpr UINT kCompany = 30539;
// The application looks.
inline constexpr UINT kFirstLook = 30069;
inline constexpr UINT kLastLook = 30077;

// View > Account.
inline constexpr UINT kClientAccountMenu = 30518;
inline constexpr UINT kFirstClientAccount = 30517;
inline constexpr UINT kLastClientAccount = 30524;
inline constexpr UINT kAccountBalance = 32917;
inline constexpr UINT kInstrumentTransfer = 44797;
inline constexpr UINT kInstrumentTransferHistory = 44798;

// View > Trades.
inline constexpr UINT kOrderHistory = 32884;

// View > Order Entry.
inline constexpr UINT kAdvancedOrder = 32885;
inline constexpr UINT kQuickOrder = 32139;
inline constexpr UINT kLadderOrder = 44962;
inline constexpr UINT kCoverCall = 44601;
inline constexpr UINT kPreviewMargin = 32914;
inline constexpr UINT kMarketMakerOrder = 31002;

// View > Market, with the price depth button's menu.
inline constexpr UINT kMarketPrice = 32893;
inline constexpr UINT kOptionsPrice = 32894;
inline constexpr UINT kPriceDepthMenu = 30575;
inline constexpr UINT kPriceDepth = 32887;
inline constexpr UINT kLongPriceDepth = 32892;
inline constexpr UINT kAdvPriceDepth = 30545;
inline constexpr UINT kDepthOrder = 44795;
inline constexpr UINT kSystemMessage = 32888;

// View > Chart, with the ticker and K-line buttons' menus.
inline constexpr UINT kTickerMenu = 30576;
inline constexpr UINT kTickData = 32896;
inline constexpr UINT kTickChart = 44006;
inline constexpr UINT kKChartMenu = 30577;
inline constexpr UINT kFirstKChart = 30546;
inline constexpr UINT kLastKChart = 30552;
inline constexpr UINT kMonthlyKChart = 32874;
inline constexpr UINT kAdvKChart = 32993;

// View > Tools.
inline constexpr UINT kPriceAlert = 44623;
inline constexpr UINT kServerConnectStatus = 32926;
inline constexpr UINT kExchangeClock = 44005;

// View > Windows: the Layout button's menu (ID_WINDOWS_BUTTON and ID_LAYOUT_BUTTON are the
// buttons).
inline constexpr UINT kSaveLayout = 44448;
inline constexpr UINT kLoadLayout = 44449;
inline constexpr UINT kFuturesView = 44437;
inline constexpr UINT kOptionsView = 44438;
inline constexpr UINT kGlobalView = 44439;

// Preference > Language.
inline constexpr UINT kEnglish = 44043;
inline constexpr UINT kTraditionalChinese = 44044;
inline constexpr UINT kSimplifiedChinese = 44045;

// Preference > Auto Reverse.
inline constexpr UINT kAutoReverse = 44911;

// Preference > Date Time Format, and the edits that no panel shows.
inline constexpr UINT kDateFormat = 44026;
inline constexpr UINT kTimeFormat = 44027;
inline constexpr UINT kEventAlertTime = 44035;
inline constexpr UINT kUnderlyingTime = 44037;
inline constexpr UINT kQtySpread = 44040;
inline constexpr UINT kMinQty = 44041;
inline constexpr UINT kMaxQty = 44042;

// Preference > Sound.
inline constexpr UINT kFilledSound = 44029;
inline constexpr UINT kQueueSound = 44030;
inline constexpr UINT kCancelledSound = 44031;
inline constexpr UINT kEventAlertSound = 44032;
inline constexpr UINT kCreditNewSound = 44398;
inline constexpr UINT kRejectSound = 44432;
inline constexpr UINT kAmendSound = 44409;

// Preference > Settings.
inline constexpr UINT kOptions = 44488;
inline constexpr UINT kClientAccountSetting = 44682;
inline constexpr UINT kChangeLoginId = 44684;
inline constexpr UINT kChangePassword = 44681;

// The tab row's connection labels: trade, price and chart.
inline constexpr UINT kFirstConnectionLabel = 44673;

// Commands of the shell's periphery that no button shows: the product scope and the tick
// chart tools.
inline constexpr UINT kFirstProductScope = 30553;
inline constexpr UINT kLastProductScope = 30555;
inline constexpr UINT kFirstTickChartTool = 30556;
inline constexpr UINT kLastTickChartTool = 30560;

// Single panes that no button opens (the stored pane list, other panes' messages and old
// menus reach them by their IDs).
inline constexpr UINT kCashVoucher = 32905;
inline constexpr UINT kReportViewer = 32909;
inline constexpr UINT kAvailableReports = 32910;
inline constexpr UINT kLateTrade = 32913;
inline constexpr UINT kOptionInfo = 32916;
inline constexpr UINT kFundTransfer = 32918;
inline constexpr UINT kAccountDelta = 32920;
inline constexpr UINT kEmailConfig = 32921;
inline constexpr UINT kInstrumentVoucher = 32922;
inline constexpr UINT kInstrumentApproval = 32923;
inline constexpr UINT kAeMessage = 32924;
inline constexpr UINT kEas = 44864;

// Commands that are taken and do nothing.
inline constexpr UINT kVolatility = 44690;
inline constexpr UINT kUnusedCommand = 44973;

}  // namespace torvi::cmd

#endif  // TORVI_TORVI_INCLUDE_TORVI_COMMAND_IDS_H_
