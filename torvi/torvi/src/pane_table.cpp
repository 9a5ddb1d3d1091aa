#include "torvi/pane_table.h"

#include <algorithm>
#include <iterator>

#include "config_store/res_mgr.h"
#include "torvi/command_ids.h"
#include "torvi/torvi_messages.h"

namespace torvi {

namespace {

constexpr PaneRange kRanges[] = {
    kAdvPriceDepthPanes, kQuickOrderPanes,    kTickChartPanes,    kKChartPanes,      kAdvancedOrderPanes,
    kCoverCallPanes,     kMarketPricePanes,   kOptionsPricePanes, kPriceDepthPanes,  kAdvKChartPanes,
    kTickDataPanes,      kClientMessagePanes, kDepthOrderPanes,   kLadderOrderPanes, kMarketMakerPanes,
};

using P = TorviPaneClasses;
constexpr PaneMaker kLib = PaneMaker::kLibrary;

constexpr SinglePane kSingles[] = {
    {cmd::kOrderHistory, cmd::kOrderHistory, 4, false, kLib, &P::order_history},
    {cmd::kPriceDepth, cmd::kPriceDepth, 24, false, kLib, &P::price_depth},
    {cmd::kSystemMessage, cmd::kSystemMessage, 9, false, PaneMaker::kSystemMessage, nullptr},
    {cmd::kLongPriceDepth, cmd::kLongPriceDepth, 25, false, kLib, &P::long_price_depth},
    {ID_OPEN_USER_MASTER, ID_OPEN_USER_MASTER, 18, false, kLib, &P::user_master, true},
    {cmd::kCashVoucher, cmd::kCashVoucher, 1, false, kLib, &P::cash_voucher},
    {cmd::kReportViewer, 32135, 44, false, kLib, &P::report_viewer},
    {cmd::kAvailableReports, cmd::kAvailableReports, 45, false, kLib, &P::available_reports},
    {cmd::kLateTrade, cmd::kLateTrade, 6, false, PaneMaker::kLateTrade, nullptr},
    {cmd::kPreviewMargin, cmd::kPreviewMargin, 46, false, kLib, &P::preview_margin},
    {cmd::kOptionInfo, cmd::kOptionInfo, 49, false, kLib, &P::option_info},
    {cmd::kAccountBalance, cmd::kAccountBalance, 14, false, kLib, &P::account_balance},
    {cmd::kAccountDelta, cmd::kAccountDelta, 49, false, kLib, &P::account_delta},
    {cmd::kEmailConfig, 44621, 59, false, kLib, &P::email_config},
    {cmd::kInstrumentVoucher, cmd::kInstrumentVoucher, 65, false, kLib, &P::instrument_voucher},
    {cmd::kInstrumentApproval, cmd::kInstrumentApproval, 64, false, kLib, &P::instrument_approval},
    {cmd::kAeMessage, 44085, 39, false, kLib, &P::ae_message},
    {cmd::kServerConnectStatus, cmd::kServerConnectStatus, 62, false, kLib, &P::server_connect_status},
    {cmd::kPriceAlert, 44624, 60, false, kLib, &P::price_alert},
    {cmd::kClientAccountSetting, cmd::kClientAccountSetting, 73, false, kLib, &P::client_account_setting},
    {cmd::kInstrumentTransfer, cmd::kInstrumentTransfer, 20, false, kLib, &P::instrument_transfer},
    {cmd::kInstrumentTransferHistory, cmd::kInstrumentTransferHistory, 4, false, kLib, &P::instrument_transfer_history},
    {cmd::kEas, cmd::kEas, 74, false, kLib, &P::eas},
    {cmd::kAutoReverse, 44912, 24, true, kLib, &P::auto_reverse},
};

// The tick data pane takes its own icon, and the depth and ladder order panes their own
// captions, when a command opens them.
constexpr RangeOpener kRangeOpeners[] = {
    {cmd::kAdvPriceDepth, &kAdvPriceDepthPanes, kAdvPriceDepthPanes.text_id, kAdvPriceDepthPanes.icon,
     &P::adv_price_depth},
    {cmd::kMarketPrice, &kMarketPricePanes, kMarketPricePanes.text_id, kMarketPricePanes.icon, &P::market_price},
    {cmd::kOptionsPrice, &kOptionsPricePanes, kOptionsPricePanes.text_id, kOptionsPricePanes.icon, &P::options_price},
    {cmd::kTickData, &kTickDataPanes, kTickDataPanes.text_id, 27, &P::tick_data},
    {cmd::kDepthOrder, &kDepthOrderPanes, 44794, kDepthOrderPanes.icon, &P::depth_order},
    {cmd::kLadderOrder, &kLadderOrderPanes, cmd::kLadderOrder, kLadderOrderPanes.icon, &P::ladder_order},
};

// A command opens either its single pane or a new pane of a range.
constexpr bool RangeOpenersAreNotSinglePanes() {
  for (const RangeOpener& opener : kRangeOpeners) {
    for (const SinglePane& single : kSingles) {
      if (opener.command == single.id) return false;
    }
  }
  return true;
}
static_assert(RangeOpenersAreNotSinglePanes());

using G = RibbonGroup;
constexpr RibbonPlace kLarge = RibbonPlace::kLarge;
constexpr RibbonPlace kHidden = RibbonPlace::kHidden;
constexpr RibbonPlace kSmall = RibbonPlace::kSmall;

// A button that opens a single pane, with the pane's caption text and icon: the View
// category's large images are the pane icons, and the Preference category's the second
// list's.
constexpr RibbonButton SinglePaneButton(RibbonGroup group, RibbonPlace place, UINT command) {
  for (const SinglePane& single : kSingles) {
    if (single.id == command) return {group, place, command, single.text_id, single.icon};
  }
  throw "a single pane's button names no single pane";
}

// A button that opens a new pane of `range`, with the range's caption text and icon.
constexpr RibbonButton RangeButton(RibbonGroup group, RibbonPlace place, UINT command, const PaneRange& range) {
  return {group, place, command, range.text_id, range.icon};
}

constexpr RibbonButton kRibbonButtons[] = {
    {G::kAccountMenu, kHidden, ID_SHOW_CLIENT_ACCOUNT, 30500, -1},
    {G::kAccountMenu, kHidden, cmd::kAccountBalance, 44381, 14},
    {G::kTrades, kLarge, cmd::kOrderHistory, 30460, 4},
    RangeButton(G::kOrderEntry, kLarge, cmd::kAdvancedOrder, kAdvancedOrderPanes),
    {G::kOrderEntry, kLarge, cmd::kQuickOrder, 30462, 6},
    RangeButton(G::kOrderEntry, kLarge, cmd::kLadderOrder, kLadderOrderPanes),
    {G::kOrderEntry, kLarge, cmd::kCoverCall, 0, 57, u"Cover Call"},
    {G::kOrderEntry, kLarge, cmd::kPreviewMargin, 44364, 46},
    {G::kMarketPrices, kLarge, cmd::kMarketPrice, 30463, 22},
    {G::kMarketPrices, kLarge, cmd::kOptionsPrice, 30464, 23},
    {G::kPriceDepthMenu, kHidden, cmd::kPriceDepth, 30465, 24},
    {G::kPriceDepthMenu, kHidden, cmd::kLongPriceDepth, 30466, 25},
    {G::kPriceDepthMenu, kHidden, cmd::kAdvPriceDepth, 30467, 26},
    RangeButton(G::kPriceDepthMenu, kHidden, cmd::kDepthOrder, kDepthOrderPanes),
    {G::kMarketMessages, kLarge, cmd::kSystemMessage, 30468, 9},
    {G::kTickerMenu, kHidden, cmd::kTickData, 30497, 27},
    {G::kTickerMenu, kHidden, cmd::kTickChart, 30498, 28},
    SinglePaneButton(G::kTools, kLarge, cmd::kPriceAlert),
    SinglePaneButton(G::kTools, kLarge, cmd::kServerConnectStatus),
    {G::kTools, kLarge, cmd::kExchangeClock, 44094, 70},
    SinglePaneButton(G::kAutoReverse, kSmall, cmd::kAutoReverse),
    {G::kSettings, kSmall, cmd::kOptions, 44488, 4},
    {G::kSettings, kSmall, cmd::kClientAccountSetting, 44682, 16},
    {G::kSettings, kSmall, cmd::kChangeLoginId, 44684, 25},
    {G::kSettings, kSmall, cmd::kChangePassword, 44681, 25},
};

// The captions of IDs that are neither in a range nor a single pane; the program's own
// text for 44690.
constexpr struct {
  UINT id;
  UINT text_id;
} kOtherTitles[] = {{32919, 129}};
constexpr UINT kVolatilityId = cmd::kVolatility;
constexpr UINT kVolatilityText = 44689;

// The icons of the remaining IDs.
constexpr struct {
  UINT id;
  int icon;
} kOtherIcons[] = {
    {32882, 2},
    {32883, 3},
    {32890, 10},
    {cmd::kMarketPrice, 22},
    {cmd::kOptionsPrice, 23},
    {cmd::kTickData, 27},
    {44861, 27},
    {32897, 21},
    {32898, 33},
    {32899, 35},
    {32901, 38},
    {32902, 37},
    {32904, 40},
    {44853, 40},
    {44854, 40},
    {44875, 40},
    {32906, 41},
    {32907, 42},
    {32908, 43},
    {cmd::kReportViewer, 44},
    {32915, 48},
    {cmd::kFundTransfer, 1},
    {32919, 58},
    {32925, 69},
    {32927, 71},
    {cmd::kTickChart, 28},
    {cmd::kVolatility, 54},
};

const PaneRange* FindRange(UINT id) {
  const auto found = std::find_if(std::begin(kRanges), std::end(kRanges),
                                  [id](const PaneRange& range) { return id >= range.first_id && id <= range.last_id; });
  return found == std::end(kRanges) ? nullptr : found;
}

}  // namespace

std::span<const PaneRange> PaneRanges() { return kRanges; }

std::span<const SinglePane> SinglePanes() { return kSingles; }

const SinglePane* FindSinglePane(UINT id) {
  const auto found =
      std::find_if(std::begin(kSingles), std::end(kSingles), [id](const SinglePane& pane) { return pane.id == id; });
  return found == std::end(kSingles) ? nullptr : found;
}

UINT SinglePaneId(PaneClassHooks TorviPaneClasses::*library) {
  const auto found = std::find_if(std::begin(kSingles), std::end(kSingles),
                                  [library](const SinglePane& pane) { return pane.library == library; });
  return found == std::end(kSingles) ? 0 : found->id;
}

const RangeOpener* FindRangeOpener(UINT command) {
  const auto found = std::find_if(std::begin(kRangeOpeners), std::end(kRangeOpeners),
                                  [command](const RangeOpener& opener) { return opener.command == command; });
  return found == std::end(kRangeOpeners) ? nullptr : found;
}

bool IsPaneTableCommand(UINT command) {
  const SinglePane* single = FindSinglePane(command);
  return (single != nullptr && !single->own_command) || FindRangeOpener(command) != nullptr;
}

std::vector<RibbonButton> RibbonButtonsOf(RibbonGroup group) {
  std::vector<RibbonButton> buttons;
  std::copy_if(std::begin(kRibbonButtons), std::end(kRibbonButtons), std::back_inserter(buttons),
               [group](const RibbonButton& button) { return button.group == group; });
  return buttons;
}

UINT PaneTitleTextId(UINT id) {
  if (const PaneRange* range = FindRange(id)) return range->text_id;
  if (const SinglePane* single = FindSinglePane(id)) return single->text_id;
  for (const auto& other : kOtherTitles) {
    if (other.id == id) return other.text_id;
  }
  return id;
}

int PaneIconIndex(UINT id, bool* second_list) {
  if (second_list != nullptr) *second_list = false;
  if (const PaneRange* range = FindRange(id)) return range->icon;
  if (const SinglePane* single = FindSinglePane(id)) {
    if (second_list != nullptr) *second_list = single->second_icon_list;
    return single->icon;
  }
  for (const auto& other : kOtherIcons) {
    if (other.id == id) return other.icon;
  }
  return -1;
}

CString LanguageText(UINT id) {
  WCHAR text[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(id, text);
  return CString(text);
}

CString CaptionOf(const CString& text, bool remove_ampersands) {
  CString caption = text;
  const int line_break = caption.FindOneOf(u"\r\n");
  if (line_break >= 0) caption = caption.Left(line_break);
  caption.TrimLeft(u' ');
  if (remove_ampersands) caption.Remove(u'&');
  return caption;
}

CString PaneTitle(UINT id) {
  if (id == kVolatilityId) {
    CString own;
    own.LoadString(kVolatilityText);
    return CaptionOf(own);
  }
  return CaptionOf(LanguageText(PaneTitleTextId(id)));
}

}  // namespace torvi
