#include "torvi/pane_table.h"

#include <algorithm>
#include <iterator>

#include "config_store/res_mgr.h"

namespace torvi {

namespace {

constexpr PaneRange kRanges[] = {
    kAdvPriceDepthPanes, kQuickOrderPanes,    kTickChartPanes,    kKChartPanes,
    kAdvancedOrderPanes, kCoverCallPanes,     kMarketPricePanes,  kOptionsPricePanes,
    kPriceDepthPanes,    kAdvKChartPanes,     kTickDataPanes,     kClientMessagePanes,
    kDepthOrderPanes,    kLadderOrderPanes,   kMarketMakerPanes,
};

using P = TorviPaneClasses;
constexpr PaneMaker kLib = PaneMaker::kLibrary;

constexpr SinglePane kSingles[] = {
    {32884, 32884, 4, false, kLib, &P::order_history},
    {32887, 32887, 24, false, kLib, &P::price_depth},
    {32888, 32888, 9, false, PaneMaker::kSystemMessage, nullptr},
    {32892, 32892, 25, false, kLib, &P::long_price_depth},
    {32900, 32900, 18, false, kLib, &P::user_master},
    {32905, 32905, 1, false, kLib, &P::cash_voucher},
    {32909, 32135, 44, false, kLib, &P::report_viewer},
    {32910, 32910, 45, false, kLib, &P::available_reports},
    {32913, 32913, 6, false, PaneMaker::kLateTrade, nullptr},
    {32914, 32914, 46, false, kLib, &P::preview_margin},
    {32916, 32916, 49, false, kLib, &P::option_info},
    {32917, 32917, 14, false, kLib, &P::account_balance},
    {32920, 32920, 49, false, kLib, &P::account_delta},
    {32921, 44621, 59, false, kLib, &P::email_config},
    {32922, 32922, 65, false, kLib, &P::instrument_voucher},
    {32923, 32923, 64, false, kLib, &P::instrument_approval},
    {32924, 44085, 39, false, kLib, &P::ae_message},
    {32926, 32926, 62, false, kLib, &P::server_connect_status},
    {44623, 44624, 60, false, kLib, &P::price_alert},
    {44682, 44682, 73, false, kLib, &P::client_account_setting},
    {44797, 44797, 20, false, kLib, &P::instrument_transfer},
    {44798, 44798, 4, false, kLib, &P::instrument_transfer_history},
    {44864, 44864, 74, false, kLib, &P::eas},
    {44911, 44912, 24, true, kLib, &P::auto_reverse},
};

// The captions of IDs that are neither in a range nor a single pane; the program's own
// text for 44690.
constexpr struct {
  UINT id;
  UINT text_id;
} kOtherTitles[] = {{32919, 129}};
constexpr UINT kVolatilityId = 44690;
constexpr UINT kVolatilityText = 44689;

// The icons of the remaining IDs.
constexpr struct {
  UINT id;
  int icon;
} kOtherIcons[] = {
    {32882, 2},  {32883, 3},  {32890, 10}, {32893, 22}, {32894, 23}, {32896, 27}, {44861, 27},
    {32897, 21}, {32898, 33}, {32899, 35}, {32901, 38}, {32902, 37}, {32904, 40},
    {44853, 40}, {44854, 40}, {44875, 40}, {32906, 41}, {32907, 42}, {32908, 43}, {32909, 44},
    {32915, 48}, {32918, 1},  {32919, 58}, {32925, 69}, {32927, 71}, {44006, 28},
    {44690, 54},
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
  const auto found = std::find_if(std::begin(kSingles), std::end(kSingles),
                                  [id](const SinglePane& pane) { return pane.id == id; });
  return found == std::end(kSingles) ? nullptr : found;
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
