/*
 * Runs the market-maker panel in two modes: a manual order with its own bid and ask, or a strategy
 * that adds legs, spreads and settlement values. Construction asks the server for feeds and
 * strategies; the answers are copied into closures that run only while the panel lives. The
 * members are the working copy: Read() takes them from the controls, Show() writes them back, and
 * a method that changes them reads first so typed input is not lost. The legs are the exception,
 * as they follow the list only when RefreshLegs runs.
 */
#include "panels/market_maker_order.h"

#include <string>

#include <boost/bind/bind.hpp>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "module/order_ticket_module.h"
#include "order_ticket/price_text.h"
#include "panels/market_maker_setting.h"
#include "panels/panel_frame.h"
#include "panels/panel_ids.h"
#include "shared_controls/sel_symbol.h"
#include "texts/text_fields.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/replies/market_making_replies.h"
#include "torviapi/requests/market_making_requests.h"
#include "ui/grid/traits/grid_column_trait_combo.h"
#include "ui/grid/traits/grid_column_trait_multi_button.h"
#include "ui/grid/traits/grid_column_trait_xp_font.h"
#include "ui/widgets/format_double_string.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/commctrl.h"
#include "win32/message.h"

using namespace panel_ids;

IMPLEMENT_DYNAMIC(CMarketMakerOrder, CConditionPanelDlg)

BEGIN_MESSAGE_MAP(CMarketMakerOrder, CConditionPanelDlg)
  ON_WM_CTLCOLOR()
  ON_CBN_SELCHANGE(kMmStrategyList, &CMarketMakerOrder::OnStrategyChange)
  ON_BN_CLICKED(kMmAutoSettle, &CMarketMakerOrder::OnAutoSettle)
  ON_BN_CLICKED(kMmSettlePick, &CMarketMakerOrder::OnSettlePick)
  ON_BN_CLICKED(kMmSettlePick1, &CMarketMakerOrder::OnSettlePick1)
  ON_BN_CLICKED(kMmPreview, &CMarketMakerOrder::OnPreview)
  ON_BN_CLICKED(kMmSave, &CMarketMakerOrder::OnSave)
  ON_BN_CLICKED(kMmLoad, &CMarketMakerOrder::OnLoad)
  ON_NOTIFY(UDN_DELTAPOS, kMmBidQtySpin, &CMarketMakerOrder::OnDeltaposBidQtySpin)
  ON_NOTIFY(UDN_DELTAPOS, kMmAskQtySpin, &CMarketMakerOrder::OnDeltaposAskQtySpin)
  ON_NOTIFY(UDN_DELTAPOS, kMmBidPriceSpin, &CMarketMakerOrder::OnDeltaposBidPriceSpin)
  ON_NOTIFY(UDN_DELTAPOS, kMmAskPriceSpin, &CMarketMakerOrder::OnDeltaposAskPriceSpin)
  ON_MESSAGE(kWmMmLegButton, &CMarketMakerOrder::OnLegButton)
  ON_MESSAGE(kWmMmLegSymbolPick, &CMarketMakerOrder::OnLegSymbolPick)
END_MESSAGE_MAP()

namespace {

// The leg list's columns: the key column (hidden), the button, the symbol and its source.
constexpr int kButtonColumn = 1;
constexpr int kSymbolColumn = 2;
constexpr int kSourceColumn = 3;

// Shown only while a strategy is chosen.
constexpr UINT kStrategyControls[] = {
    kMmLegList,           kMmDescription,        kMmAdjustmentLabel,   kMmAdjustmentEdit,    kMmBidSpreadLabel,
    kMmBidSpreadEdit,     kMmAskSpreadLabel,     kMmAskSpreadEdit,     kMmBidSpread1Label,   kMmBidSpread1Edit,
    kMmAskSpread1Label,   kMmAskSpread1Edit,     kMmMinFairBidLabel,   kMmMinFairBidEdit,    kMmMaxFairAskLabel,
    kMmMaxFairAskEdit,    kMmThresholdLabel,     kMmThresholdEdit,     kMmSettlePick,        kMmSettleSymbolEdit,
    kMmSettleSourceLabel, kMmSettleSourceList,   kMmSettleSpreadLabel, kMmSettleSpreadEdit,  kMmAutoSettle,
    kMmThreshold1Label,   kMmThreshold1Edit,     kMmSettlePick1,       kMmSettleSymbol1Edit, kMmSettleSource1Label,
    kMmSettleSource1List, kMmSettleSpread1Label, kMmSettleSpread1Edit, kMmBoundSpreadLabel,  kMmBoundSpreadEdit,
    kMmExeQtyLabel,       kMmExeQtyEdit,         kMmAutoRegenLabel,    kMmAutoRegenEdit,     kMmPreview,
};
// Enabled only while auto settle is set.
constexpr UINT kSettleControls[] = {
    kMmSettlePick,         kMmSettleSymbolEdit,  kMmSettleSourceLabel, kMmSettleSourceList,   kMmSettleSpreadLabel,
    kMmSettleSpreadEdit,   kMmSettlePick1,       kMmSettleSymbol1Edit, kMmSettleSource1Label, kMmSettleSource1List,
    kMmSettleSpread1Label, kMmSettleSpread1Edit, kMmBoundSpreadLabel,  kMmBoundSpreadEdit,
};

// A feed's description reaches the grid through Wide and comes back through Thread as the key into
// m_FeedIds, so the two have to use the same code page or the lookup fails.
std::string Thread(const CString& text) { return std::string(CW2A(text.GetString(), CP_THREAD_ACP)); }
std::string Thread(const std::u16string& text) { return std::string(CW2A(text.c_str(), CP_THREAD_ACP)); }
CString Wide(const std::string& text) { return CString(CA2W(text.c_str(), CP_THREAD_ACP)); }

}  // namespace

// Both requests go out before the window exists, which is why the methods that apply the answers
// test GetSafeHwnd. m_pAlive is made in the initialiser list because the callbacks take a weak
// pointer to it.
CMarketMakerOrder::CMarketMakerOrder()
    : CConditionPanelDlg(Colours::kOpaqueButtons), m_pAlive(std::make_shared<int>(0)) {
  // Without the API there is nobody to ask: the stand-in strategies are offered.
  if (ContextAPIDelegate::s_ptr == nullptr) return;
  auto feeds = CAPI_mm_pricefeed_listall::CreateInstance();
  feeds->m_pVistor = static_cast<IConditionPanel*>(this);
  feeds->m_fnCallback = boost::bind(&CMarketMakerOrder::OnFeedsAnswer, std::weak_ptr<int>(m_pAlive), this,
                                    boost::placeholders::_1, boost::placeholders::_2);
  feeds->Request();
  auto strategies = CAPI_mm_strategy_listall::CreateInstance();
  strategies->m_pVistor = static_cast<IConditionPanel*>(this);
  strategies->m_fnCallback = boost::bind(&CMarketMakerOrder::OnStrategiesAnswer, std::weak_ptr<int>(m_pAlive), this,
                                         boost::placeholders::_1, boost::placeholders::_2);
  strategies->Request();
}

// A panel that goes outside its pane's safe close hears nothing more: its pending answers are
// dropped, and an answer already on its way to the UI thread finds it gone.
CMarketMakerOrder::~CMarketMakerOrder() {
  m_pAlive.reset();
  // The cast matches the one used for m_pVistor: a base class pointer can differ in address from
  // this, and the requests are looked up by the pointer they were given.
  CAPITraitManage::GetInstance()->RemoveAPIReq(static_cast<IConditionPanel*>(this));
}

// Wraps a call so that it does nothing once m_pAlive is gone. The raw panel pointer inside the
// call is touched only after that test. Test and call are two steps, so the closure has to run on
// the thread that destroys the panel.
boost::function<void()> CMarketMakerOrder::WhileAlive(const std::weak_ptr<int>& alive, boost::function<void()> call) {
  return [alive, call]() {
    if (!alive.expired()) call();
  };
}

void CMarketMakerOrder::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kMmStrategyList, m_StrategyList);
  DDX_Control(pDX, kMmSettleSourceList, m_SettleSourceList);
  DDX_Control(pDX, kMmSettleSource1List, m_SettleSourceList1);
  DDX_Control(pDX, kMmBidPriceEdit, m_BidPriceEdit);
  DDX_Control(pDX, kMmAskPriceEdit, m_AskPriceEdit);
  DDX_Control(pDX, kMmBidPriceSpin, m_BidPriceSpin);
  DDX_Control(pDX, kMmAskPriceSpin, m_AskPriceSpin);
  DDX_Control(pDX, kMmBidQtySpin, m_BidQtySpin);
  DDX_Control(pDX, kMmAskQtySpin, m_AskQtySpin);
  DDX_Control(pDX, kMmLegList, m_LegList);
  DDX_Control(pDX, kMmDescription, m_DescriptionButton);
  DDX_CBIndex(pDX, kMmStrategyList, m_nStrategyIndex);
  DDX_Text(pDX, kMmBidQtyEdit, m_nBidQty);
  DDX_Text(pDX, kMmAskQtyEdit, m_nAskQty);
  DDX_Text(pDX, kMmBidSpreadEdit, m_nBidSpread);
  DDX_Text(pDX, kMmAskSpreadEdit, m_nAskSpread);
  DDX_Text(pDX, kMmBidSpread1Edit, m_nBidSpread1);
  DDX_Text(pDX, kMmAskSpread1Edit, m_nAskSpread1);
  DDX_Check(pDX, kMmAutoSettle, m_bAutoSettle);
  DDX_Text(pDX, kMmSettleSymbolEdit, m_strSettleSymbol);
  DDX_Text(pDX, kMmSettleSymbol1Edit, m_strSettleSymbol1);
  DDX_CBIndex(pDX, kMmSettleSourceList, m_nSettleSource);
  DDX_CBIndex(pDX, kMmSettleSource1List, m_nSettleSource1);
  DDX_Text(pDX, kMmSettleSpreadEdit, m_nSettleSpread);
  DDX_Text(pDX, kMmSettleSpread1Edit, m_nSettleSpread1);
  DDX_Text(pDX, kMmBoundSpreadEdit, m_nSettleBoundSpread);
  DDX_Text(pDX, kMmExeQtyEdit, m_nExeQty2Cancel);
  DDX_Text(pDX, kMmAutoRegenEdit, m_nAutoRegen);
  const auto ReadNumber = [this](UINT id) {
    CString text;
    GetDlgItemText(id, text);
    return WStringToDoubleNoCommas(std::u16string(text.GetString(), static_cast<std::size_t>(text.GetLength())));
  };
  // The doubles go through their texts, in the decimals each shows.
  auto number = [&](UINT id, double& value, int decimals) {
    // Reading parses whatever text stands in the control, so a value shown and read back keeps
    // only the decimals shown: a threshold of 0.12345678 comes back with at most six places.
    if (pDX->m_bSaveAndValidate) {
      value = ReadNumber(id);
    } else {
      SetDlgItemText(id, FormatPriceText(value, decimals, true, false).c_str());
    }
  };
  number(kMmAdjustmentEdit, m_dAdjustment, 15);
  number(kMmMinFairBidEdit, m_dMinFairBid, m_nDecimals);
  number(kMmMaxFairAskEdit, m_dMaxFairAsk, m_nDecimals);
  number(kMmThresholdEdit, m_dThreshold, 6);
  number(kMmThreshold1Edit, m_dThreshold1, 6);
  // The two prices are read here but not written. Show() alone therefore leaves their edits
  // unchanged, and SetBidPrice and SetAskPrice have to be called to display a new price.
  if (pDX->m_bSaveAndValidate) {
    for (auto [id, value] : {std::pair{kMmBidPriceEdit, &m_dBidPrice}, std::pair{kMmAskPriceEdit, &m_dAskPrice}}) {
      *value = ReadNumber(id);
    }
  }
}

BOOL CMarketMakerOrder::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Brush.CreateSolidBrush(adv_order_panels::PanelBackground());
  m_DescriptionButton.SetWindowText(u"Description:");
  m_DescriptionButton.SetTooltipText(u"");
  m_BidPriceSpin.SetRange32(-100000, 100000);
  m_AskPriceSpin.SetRange32(-100000, 100000);
  m_BidQtySpin.SetRange32(0, 100000);
  m_AskQtySpin.SetRange32(0, 100000);
  m_BidPriceEdit.Reset();
  m_AskPriceEdit.Reset();
  for (CComboBox* list : {&m_SettleSourceList, &m_SettleSourceList1}) {
    list->ResetContent();
    for (const char* source : market_maker_setting::kSettleSources) list->AddString(Wide(source).GetString());
    list->SetCurSel(0);
  }
  // From here the order counts. The leg list needs its columns before a strategy choice works on
  // its rows, and FillStrategyList repeats for the combo what an early answer could only do for
  // the members. The price grid comes after both and ends with a refresh of all values.
  SetUpLegList();
  FillStrategyList();
  ApplyPriceGrid();
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

void CMarketMakerOrder::SetUpLegList() {
  m_LegList.SetCellMargin(1.2);
  m_LegList.SetBkColor(RGB(225, 225, 225));
  m_LegList.SetTextColor(RGB(182, 182, 182));
  m_LegList.SetTextBkColor(RGB(218, 218, 218));
  m_LegList.SetHeaderColors(RGB(102, 102, 102), RGB(255, 255, 255));
  m_LegList.InsertColumnTrait(0, u"", LVCFMT_LEFT, 0, 0, CGridColumnTraitText::CreateInstance());
  m_LegList.InsertColumnTrait(kButtonColumn, u"", LVCFMT_CENTER, 20, kButtonColumn,
                              CGridColumnTraitImageButton::CreateInstance());
  m_LegList.InsertColumnTrait(kSymbolColumn, u"Symbol", LVCFMT_LEFT, 128, kSymbolColumn,
                              CGridColumnTraitXpFontEdit::CreateInstance());
  m_pSourceTrait = CGridColumnTraitCombo::CreateInstance();
  m_pSourceTrait->SetStyle((m_pSourceTrait->GetStyle() & ~CBS_DROPDOWN) | CBS_DROPDOWNLIST);
  for (const auto& [src_id, feed] : m_Feeds) m_pSourceTrait->AddItem(src_id, Wide(feed.description));
  m_LegList.InsertColumnTrait(kSourceColumn, u"Source", LVCFMT_LEFT, 50, kSourceColumn, m_pSourceTrait);
  AddEmptyLegRow();
}

void CMarketMakerOrder::AddLegRow(const CString& symbol, const CString& source) {
  if (m_LegList.GetSafeHwnd() == nullptr) return;
  // Inserting at the item count appends the row. The text of column 0, the hidden key, stays
  // empty.
  const int row = m_LegList.InsertItem(m_LegList.GetItemCount(), u"");
  m_LegList.SetItemText(row, kSymbolColumn, symbol.GetString());
  m_LegList.SetItemText(row, kSourceColumn, source.GetString());
}

void CMarketMakerOrder::AddEmptyLegRow() { AddLegRow(CString(), CString()); }

void CMarketMakerOrder::SetPriceProperty(int decimals, int ticks_per_point, double tick) {
  m_nDecimals = decimals;
  m_nTicksPerPoint = ticks_per_point;
  m_dTickSize = tick;
  // Takes typed values into the members before ApplyPriceGrid writes them back. Without it the
  // refresh would restore older ones. Setting the new decimals first does no harm, as they matter
  // only when text is written.
  Read();
  ApplyPriceGrid();
}

void CMarketMakerOrder::ApplyPriceGrid() {
  if (GetSafeHwnd() == nullptr) return;
  m_BidPriceEdit.SetPriceProperty(m_nDecimals, m_nTicksPerPoint, m_dTickSize);
  m_AskPriceEdit.SetPriceProperty(m_nDecimals, m_nTicksPerPoint, m_dTickSize);
  Show();
  // Show() does not write the prices, so they are set again here to appear in the new number of
  // decimals.
  SetBidPrice(m_dBidPrice);
  SetAskPrice(m_dAskPrice);
}

void CMarketMakerOrder::SetSymbolAndExchange(const CString& symbol, const CString& exchange) {
  m_strSymbol = symbol;
  m_strExchange = exchange;
}

void CMarketMakerOrder::InitPanel() { Show(); }

void CMarketMakerOrder::SetLang(int /*language*/) {
  if (GetSafeHwnd() == nullptr) return;
  adv_order_panels::ApplyFixedTexts(this, {{kMarketMakerGroup, kMarketMakerGroup},
                                           {kMmBidPriceLabel, kMmBidPriceLabel},
                                           {kMmBidQtyLabel, kMmBidQtyLabel},
                                           {kMmAskPriceLabel, kMmAskPriceLabel},
                                           {kMmAskQtyLabel, kMmAskQtyLabel},
                                           {kMmAdjustmentLabel, kMmAdjustmentLabel},
                                           {kMmBidSpreadLabel, kMmBidSpreadLabel},
                                           {kMmAskSpreadLabel, kMmAskSpreadLabel},
                                           {kMmExeQtyLabel, kMmExeQtyLabel},
                                           {kMmAutoRegenLabel, kMmAutoRegenLabel}});
  Invalidate();
}

// The server's lists ------------------------------------------------------------------------

void CMarketMakerOrder::OnFeedsAnswer(const std::weak_ptr<int>& alive, CMarketMakerOrder* panel,
                                      const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure) {
  // Builds the work for the closure and touches no member of the panel, which may already be gone.
  // A refusal, a reply of another type or an empty list leaves the closure unset, and the feeds
  // known so far stay.
  if (!handle || closure == nullptr) return;
  if (handle->m_pRspError != nullptr) {
    LOG(WARNING) << "market maker: the price feeds were refused";
    return;
  }
  const auto* reply = dynamic_cast<const tagMM_PRICEFEED_LISTALL_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->TotalItem <= 0 || reply->Items == nullptr) return;
  std::vector<Feed> feeds;
  for (int i = 0; i < reply->TotalItem; ++i) {
    const auto& item = reply->Items[i];
    // The text is copied into a string of its own, and the bind below stores a copy of the vector,
    // so the closure does not depend on the reply's memory.
    feeds.push_back({item.Src_ID, item.MM_Feed_ID, std::string(order_ticket::FieldText(item.Description))});
  }
  *closure = WhileAlive(alive, boost::bind(&CMarketMakerOrder::ApplyFeeds, panel, feeds));
}

void CMarketMakerOrder::OnStrategiesAnswer(const std::weak_ptr<int>& alive, CMarketMakerOrder* panel,
                                           const boost::shared_ptr<CAPITrait>& handle,
                                           boost::function<void()>* closure) {
  if (!handle || closure == nullptr) return;
  if (handle->m_pRspError != nullptr) {
    LOG(WARNING) << "market maker: the strategies were refused";
    return;
  }
  const auto* reply = dynamic_cast<const tagMM_STRATEGY_LISTALL_RSP*>(handle->m_pAPIStruct);
  // An empty answer counts as no answer, so the strategies already offered are kept.
  if (reply == nullptr || reply->TotalItem <= 0 || reply->Items == nullptr) return;
  std::vector<Strategy> strategies;
  for (int i = 0; i < reply->TotalItem; ++i) {
    const auto& item = reply->Items[i];
    strategies.push_back({item.StrategyID, item.SymbolInUse, std::string(order_ticket::FieldText(item.StrategyDesc))});
  }
  *closure = WhileAlive(alive, boost::bind(&CMarketMakerOrder::ApplyStrategies, panel, strategies));
}

void CMarketMakerOrder::ApplyFeeds(const std::vector<Feed>& feeds) {
  if (feeds.empty()) return;
  m_Feeds.clear();
  m_FeedIds.clear();
  for (const Feed& feed : feeds) {
    // Two indexes over the same feeds: by source id for the combo's items, and by description for
    // turning a cell's text into a feed id. If two feeds share a description, the later one's id
    // is found.
    m_Feeds[feed.src_id] = feed;
    m_FeedIds[feed.description] = feed.feed_id;
  }
}

void CMarketMakerOrder::ApplyStrategies(const std::vector<Strategy>& strategies) {
  if (strategies.empty()) return;
  m_Strategies.clear();
  for (const Strategy& strategy : strategies) m_Strategies[strategy.strategy_id] = strategy;
  FillStrategyList();
}

void CMarketMakerOrder::FillStrategyList() {
  // Maps a combo position to a strategy id. Position 0 is the manual order with id 0. Each further
  // id takes the map's size as its position, so the first strategy gets 1. This holds only while
  // combo and map grow together and the combo keeps the order in which items are added.
  m_StrategyOfIndex.clear();
  m_StrategyOfIndex[0] = 0;
  if (m_StrategyList.GetSafeHwnd() != nullptr) {
    m_StrategyList.ResetContent();
    m_StrategyList.AddString(u"Manual Order");
  }
  auto add = [&](int strategy_id) {
    const int index = static_cast<int>(m_StrategyOfIndex.size());
    m_StrategyOfIndex[index] = strategy_id;
    if (m_StrategyList.GetSafeHwnd() != nullptr) {
      const std::u16string text = u"Auto Order " + FormatIntegerToString(strategy_id, true);
      m_StrategyList.AddString(text.c_str());
    }
  };
  if (m_Strategies.empty()) {
    // These ids have no entry in m_Strategies, so choosing one shows the strategy controls but
    // leaves the number of legs as it is.
    add(1);
    add(2);
  } else {
    for (const auto& [strategy_id, strategy] : m_Strategies) add(strategy_id);
  }
  m_nStrategyIndex = 0;
  if (m_StrategyList.GetSafeHwnd() != nullptr) m_StrategyList.SetCurSel(0);
  // The positions may now stand for other strategies, so the choice goes back to the manual order.
  // The -1 makes ApplyStrategyChoice run in full even if 0 was the index applied before.
  m_nAppliedIndex = -1;
  ApplyStrategyChoice();
}

// The strategy choice -----------------------------------------------------------------------

void CMarketMakerOrder::OnStrategyChange() { ApplyStrategyChoice(); }

// Brings legs and controls in line with the chosen strategy. A repeated choice of the same index
// returns early and so keeps the entered legs; callers that need the full run set m_nAppliedIndex
// to -1 first.
void CMarketMakerOrder::ApplyStrategyChoice() {
  Read();
  if (m_nStrategyIndex == m_nAppliedIndex) return;
  m_nAppliedIndex = m_nStrategyIndex;
  const int strategy_id = GetStrategyID();
  if (strategy_id == 0) {
    ShowStrategyControls(false);
    // A manual order has no legs. The rows of the list are left in place, merely hidden, and are
    // trimmed when a strategy is chosen again.
    m_nLegsInUse = 0;
    if (m_DescriptionButton.GetSafeHwnd() != nullptr) m_DescriptionButton.SetTooltipText(u"");
    m_LegSymbols.clear();
    m_LegSources.clear();
    return;
  }
  ShowStrategyControls(true);
  const auto found = m_Strategies.find(strategy_id);
  if (found != m_Strategies.end()) {
    // A negative count from the server becomes 0, because the vectors below are sized with a cast
    // to an unsigned type. Both get exactly one entry per leg, a size that GetLegSymbols,
    // GetLegSources and OnPreview test for.
    m_nLegsInUse = found->second.symbols_in_use > 0 ? found->second.symbols_in_use : 0;
    if (m_DescriptionButton.GetSafeHwnd() != nullptr) {
      m_DescriptionButton.SetTooltipText(Wide(found->second.description).GetString());
    }
    m_LegSymbols.assign(static_cast<std::size_t>(m_nLegsInUse), CString());
    m_LegSources.assign(static_cast<std::size_t>(m_nLegsInUse), -1);
  }
  // Trims the list to the legs in use plus one empty row: with 2 legs and 4 rows, rows 3 and 2 go
  // and an empty one is added, which leaves 3. Going from the bottom keeps the remaining indexes
  // valid. Rows that stay keep their text, and RefreshLegs reads it again later.
  if (m_LegList.GetSafeHwnd() != nullptr && m_LegList.GetItemCount() > m_nLegsInUse) {
    m_LegList.SetRedraw(FALSE);
    for (int row = m_LegList.GetItemCount() - 1; row >= m_nLegsInUse; --row) m_LegList.DeleteItem(row);
    AddEmptyLegRow();
    m_LegList.SetRedraw(TRUE);
    m_LegList.Invalidate();
  }
}

void CMarketMakerOrder::ShowStrategyControls(bool show) {
  if (GetSafeHwnd() == nullptr) return;
  for (UINT id : kStrategyControls) {
    if (CWnd* child = GetDlgItem(id)) child->ShowWindow(show ? SW_SHOW : SW_HIDE);
  }
  // Showing a control does not change whether it is enabled, so the settle controls are set again
  // from the check.
  if (show) EnableSettleControls(m_bAutoSettle != FALSE);
}

void CMarketMakerOrder::EnableSettleControls(bool enable) {
  for (UINT id : kSettleControls) {
    if (CWnd* child = GetDlgItem(id)) child->EnableWindow(enable ? TRUE : FALSE);
  }
}

void CMarketMakerOrder::ClearSettleValues() {
  m_nSettleSpread = 0;
  m_nSettleSpread1 = 0;
  m_strSettleSymbol.Empty();
  m_strSettleSymbol1.Empty();
  m_nSettleSource = 0;
  m_nSettleSource1 = 0;
  m_nSettleBoundSpread = 0;
}

void CMarketMakerOrder::OnAutoSettle() {
  Read();
  EnableSettleControls(m_bAutoSettle != FALSE);
  if (m_bAutoSettle == FALSE) {
    // Turning auto settle off discards the settle values. The Read() above took in everything
    // else, so the refresh does not undo other typing.
    ClearSettleValues();
    Show();
  }
}

// The legs ----------------------------------------------------------------------------------

int CMarketMakerOrder::FeedIdOf(const CString& description) const {
  const auto found = m_FeedIds.find(Thread(description));
  // The -1 stands for a blank cell as well as for an unknown name.
  return found != m_FeedIds.end() ? found->second : -1;
}

void CMarketMakerOrder::RefreshLegs() {
  if (m_LegList.GetSafeHwnd() == nullptr) return;
  const auto in_use = static_cast<std::size_t>(m_nLegsInUse);
  // All or nothing: with fewer rows than legs, or vectors of another size, the earlier leg values
  // stay. This also keeps the indexes in the loop within both vectors. Rows past the legs in use
  // are not read.
  if (m_LegList.GetItemCount() < m_nLegsInUse || m_LegSymbols.size() < in_use || m_LegSources.size() < in_use) return;
  for (int row = 0; row < m_nLegsInUse; ++row) {
    m_LegSymbols[static_cast<std::size_t>(row)] = m_LegList.GetItemText(row, kSymbolColumn);
    m_LegSources[static_cast<std::size_t>(row)] = FeedIdOf(m_LegList.GetItemText(row, kSourceColumn));
  }
}

LRESULT CMarketMakerOrder::OnLegButton(WPARAM /*wParam*/, LPARAM lParam) {
  // The row is the low word, read as signed: 0xFFFF becomes -1 and is turned away by the range
  // test.
  const int row = static_cast<short>(LOWORD(lParam));
  if (row < 0 || row >= m_LegList.GetItemCount()) return 0;
  const int rows = m_LegList.GetItemCount();
  // The last row's button adds and does not delete. A new row needs both cells of the last one
  // filled and no more rows than legs: with 2 legs the list can grow from 1 row to 3, and at 3 the
  // test 2 >= 3 fails.
  if (row == rows - 1) {
    if (!m_LegList.GetItemText(row, kSymbolColumn).IsEmpty() && !m_LegList.GetItemText(row, kSourceColumn).IsEmpty() &&
        m_nLegsInUse >= rows) {
      AddEmptyLegRow();
    }
    return 0;
  }
  const CString text = order_ticket::LoadOrderTicketString(kMmDeleteText);
  const CString caption = order_ticket::LoadOrderTicketString(kMmDeleteCaption);
  if (TrvMessageBox(this, caption.GetString(), text.GetString(), nullptr, CSize(229, 101), kTrvMessageBoxConfirm,
                    TRUE) == 1) {
    m_LegList.DeleteItem(row);
  }
  return 0;
}

// Both outputs are assigned only after OK, so a cancelled selection leaves the caller's values
// untouched.
bool CMarketMakerOrder::PickSymbol(const CPoint& at, CString& symbol, CString& exchange) {
  CSelSymbol selector(this, at);
  if (selector.DoModal() != IDOK) return false;
  symbol = selector.GetSymbolStr();
  exchange = selector.GetExchangeStr();
  return true;
}

LRESULT CMarketMakerOrder::OnLegSymbolPick(WPARAM /*wParam*/, LPARAM lParam) {
  const int row = static_cast<short>(LOWORD(lParam));
  if (row < 0 || row >= m_LegList.GetItemCount()) return 0;
  Read();
  CRect rect;
  m_LegList.GetWindowRect(&rect);
  CString symbol;
  CString exchange;
  if (!PickSymbol(CPoint(rect.right, rect.bottom), symbol, exchange)) return 0;
  // Only the cells change here. m_LegSymbols and m_LegSources take the pick over when CheckInput
  // or OnPreview calls RefreshLegs.
  m_LegList.SetItemText(row, kSymbolColumn, symbol.GetString());
  m_LegList.SetItemText(row, kSourceColumn, exchange.GetString());
  return 0;
}

void CMarketMakerOrder::PickSettle(UINT button, CString& symbol, int& source) {
  Read();
  CRect rect;
  GetDlgItem(button)->GetWindowRect(&rect);
  CString exchange;
  if (!PickSymbol(CPoint(rect.right, rect.bottom), symbol, exchange)) return;
  // This is an index into the source list, not the number that goes out: HKF gives 0, which
  // GetSettleSymbolSrc returns as 1, and another exchange gives 1, returned as 2.
  source = exchange == u"HKF" ? 0 : 1;
  Show();
}

void CMarketMakerOrder::OnSettlePick() { PickSettle(kMmSettlePick, m_strSettleSymbol, m_nSettleSource); }

void CMarketMakerOrder::OnSettlePick1() { PickSettle(kMmSettlePick1, m_strSettleSymbol1, m_nSettleSource1); }

// Spins ---------------------------------------------------------------------------------------

void CMarketMakerOrder::StepQty(CSpinButtonCtrl& spin, int& quantity, NMHDR* pNMHDR) {
  const auto* updown = reinterpret_cast<NMUPDOWN*>(pNMHDR);
  // Typed text is read first, so the step starts from the quantity on screen and Show() does not
  // overwrite other fields with old values.
  Read();
  int lower = 0;
  int upper = 0;
  spin.GetRange32(lower, upper);
  if (adv_order_panels::SpinStepTaken(lower, upper, updown->iPos, quantity, updown->iDelta)) {
    quantity += updown->iDelta;
    Show();
  }
  // The handlers return 1, which stops the control from moving by itself, so its position is set
  // here. This also brings it back in line when the step was not taken or the quantity had been
  // typed.
  spin.SetPos32(quantity);
}

void CMarketMakerOrder::OnDeltaposBidQtySpin(NMHDR* pNMHDR, LRESULT* pResult) {
  StepQty(m_BidQtySpin, m_nBidQty, pNMHDR);
  *pResult = 1;
}

void CMarketMakerOrder::OnDeltaposAskQtySpin(NMHDR* pNMHDR, LRESULT* pResult) {
  StepQty(m_AskQtySpin, m_nAskQty, pNMHDR);
  *pResult = 1;
}

void CMarketMakerOrder::OnDeltaposBidPriceSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  m_BidPriceEdit.HandleDeltaposSpinCtrlEvent(pNMHDR);
  *pResult = 1;
}

void CMarketMakerOrder::OnDeltaposAskPriceSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  m_AskPriceEdit.HandleDeltaposSpinCtrlEvent(pNMHDR);
  *pResult = 1;
}

// Checks and reset ----------------------------------------------------------------------------

bool CMarketMakerOrder::CheckInput() {
  Read();
  RefreshLegs();
  if (m_nStrategyIndex == 0) {
    // For a manual order one side is enough: a bid of 5 with an ask of 0 passes. A strategy needs
    // both, as tested at the end.
    if (m_nBidQty + m_nAskQty <= 0) {
      AfxMessageBox(order_ticket::LoadOrderTicketString(kMmQuantityText), MB_OK);
      return false;
    }
    return m_BidPriceEdit.IsPriceValid() != FALSE && m_AskPriceEdit.IsPriceValid() != FALSE;
  }
  // A leg left empty is refused like an unknown symbol. The first bad leg ends the check, by which
  // time the legs before it may already have been rewritten.
  for (int leg = 0; leg < m_nLegsInUse && leg < static_cast<int>(m_LegSymbols.size()); ++leg) {
    CString& symbol = m_LegSymbols[static_cast<std::size_t>(leg)];
    const auto details =
        symbol.IsEmpty() ? nullptr : CCommData::GetInstance()->GetSymboldetailDB(Thread(symbol).c_str());
    if (!details) {
      AfxMessageBox(order_ticket::LoadOrderTicketString(kMmInvalidSymbolText) + u" : " + symbol, MB_OK);
      return false;
    }
    // Replaces what was typed with the symbol as the details hold it, in the vector and in the
    // list. Code that fetches the legs after a passed check thus gets that form.
    symbol = order_ticket::WideFieldText(details->Symbol);
    if (m_LegList.GetSafeHwnd() != nullptr && leg < m_LegList.GetItemCount()) {
      m_LegList.SetItemText(leg, kSymbolColumn, symbol.GetString());
    }
  }
  if (m_nBidQty > 0 && m_nAskQty > 0) return true;
  AfxMessageBox(order_ticket::LoadOrderTicketString(kMmQuantityText), MB_OK);
  return false;
}

// Clears the order's values but keeps the account, the symbol with its exchange and the price
// grid, as well as the feeds and strategies already received.
void CMarketMakerOrder::ResetPanel() {
  m_dBidPrice = m_dAskPrice = 0;
  m_nBidQty = m_nAskQty = 0;
  if (m_LegList.GetSafeHwnd() != nullptr) {
    m_LegList.DeleteAllItems();
    AddEmptyLegRow();
  }
  m_LegSymbols.clear();
  m_LegSources.clear();
  m_nStrategyIndex = 0;
  m_nAppliedIndex = -1;
  m_dAdjustment = m_dMinFairBid = m_dMaxFairAsk = m_dThreshold = m_dThreshold1 = 0;
  m_nBidSpread = m_nAskSpread = m_nBidSpread1 = m_nAskSpread1 = 0;
  m_nExeQty2Cancel = m_nAutoRegen = 0;
  m_bAutoSettle = FALSE;
  ClearSettleValues();
  if (GetSafeHwnd() != nullptr) {
    EnableSettleControls(false);
    // The cleared members have to reach the controls before ApplyStrategyChoice below, which
    // starts with Read() and would otherwise bring the old entries back. The prices need their own
    // calls because Show() does not write them.
    Show();
    SetBidPrice(0);
    SetAskPrice(0);
  }
  ApplyStrategyChoice();
}

// Preview -------------------------------------------------------------------------------------

void CMarketMakerOrder::OnPreview() {
  if (ContextAPIDelegate::s_ptr == nullptr) return;
  Read();
  // Takes the cells into the leg vectors, since Read() does not cover the list.
  RefreshLegs();
  auto handle = CAPI_market_making_preview_fair_bidask::CreateInstance();
  tagMARKET_MAKING_PREVIEW_FAIR_BIDASK_FIELD& record = handle->GetData();
  const std::string account(CW2A(m_strAccount.GetString(), CP_ACP));
  const std::string symbol = Thread(m_strSymbol);
  const std::string user(order_ticket::FieldText(CCommData::GetInstance()->GetUserLogin().AccountID));
  // A key too long for its field would ask about another account or symbol.
  if (!order_ticket::PutWhole(record.AccountID, account) || !order_ticket::PutWhole(record.Symbol, symbol) ||
      !order_ticket::PutWhole(record.RequestBy, user)) {
    LOG(WARNING) << "market maker: a preview key does not fit its field; nothing asked";
    return;
  }
  record.StrategyID = GetStrategyID();
  const std::size_t legs = m_LegSymbols.size();
  // The legs are filled in only when both vectors match the number in use. Otherwise the request
  // goes out without them.
  if (legs == static_cast<std::size_t>(m_nLegsInUse) && m_LegSources.size() == legs) {
    bool fits = true;
    auto leg = [&](auto& field, int& source, std::size_t at) {
      // A strategy with fewer than three legs leaves the remaining fields as the new handle has
      // them. With 2 legs, Symbol_3 and its source are not touched.
      if (at >= legs) return;
      fits = fits && order_ticket::PutWhole(field, Thread(m_LegSymbols[at]));
      source = m_LegSources[at];
    };
    leg(record.Symbol_1, record.Symbol_1_Src, 0);
    leg(record.Symbol_2, record.Symbol_2_Src, 1);
    leg(record.Symbol_3, record.Symbol_3_Src, 2);
    if (!fits) {
      LOG(WARNING) << "market maker: a leg symbol does not fit its field; nothing asked";
      return;
    }
  }
  record.Adjustment = m_dAdjustment;
  record.BidSpread = m_nBidSpread;
  record.AskSpread = m_nAskSpread;
  record.BidSpread_1 = m_nBidSpread1;
  record.AskSpread_1 = m_nAskSpread1;
  // The thresholds and limits travel as text, in the bid edit's own number of places while it
  // exists and in m_nDecimals before that.
  const int decimals = m_BidPriceEdit.GetSafeHwnd() != nullptr ? m_BidPriceEdit.GetDecimalPlaces() : m_nDecimals;
  auto text = [&](double value) { return Thread(FormatPriceText(value, decimals, true, false)); };
  if (!order_ticket::PutWhole(record.Threshold, text(m_dThreshold)) ||
      !order_ticket::PutWhole(record.MinFairBid, text(m_dMinFairBid)) ||
      !order_ticket::PutWhole(record.MaxFairAsk, text(m_dMaxFairAsk)) ||
      !order_ticket::PutWhole(record.Threshold_1, text(m_dThreshold1))) {
    LOG(WARNING) << "market maker: a preview value does not fit its field; nothing asked";
    return;
  }
  handle->m_pVistor = static_cast<IConditionPanel*>(this);
  handle->m_fnCallback = boost::bind(&CMarketMakerOrder::OnPreviewAnswer, std::weak_ptr<int>(m_pAlive), this,
                                     boost::placeholders::_1, boost::placeholders::_2);
  // Sent last, so each early return above drops the handle with nothing asked.
  handle->Request();
}

void CMarketMakerOrder::OnPreviewAnswer(const std::weak_ptr<int>& alive, CMarketMakerOrder* panel,
                                        const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure) {
  if (!handle || closure == nullptr) return;
  if (handle->m_pRspError != nullptr) {
    LOG(WARNING) << "market maker: the preview was refused";
    return;
  }
  const auto* reply = dynamic_cast<const tagMARKET_MAKING_PREVIEW_FAIR_BIDASK_RSP*>(handle->m_pAPIStruct);
  // A reply of another type gives null from the dynamic_cast and is ignored, so the present prices
  // stay.
  if (reply == nullptr) return;
  *closure = WhileAlive(alive, boost::bind(&CMarketMakerOrder::ApplyFairBidAsk, panel, reply->FairBid, reply->FairAsk));
}

void CMarketMakerOrder::ApplyFairBidAsk(double fair_bid, double fair_ask) {
  // The previewed prices replace those in the edits, including anything typed while the request
  // was under way.
  SetBidPrice(fair_bid);
  SetAskPrice(fair_ask);
}

// Values --------------------------------------------------------------------------------------

void CMarketMakerOrder::SetBidPrice(double price) {
  // Sets the member and the edit together. Without a window only the member changes, and
  // ApplyPriceGrid shows it once the dialog is up.
  m_dBidPrice = price;
  if (m_BidPriceEdit.GetSafeHwnd() != nullptr) {
    m_BidPriceEdit.SetWindowText(FormatPriceText(price, m_nDecimals, true, true).c_str());
  }
}

void CMarketMakerOrder::SetAskPrice(double price) {
  m_dAskPrice = price;
  if (m_AskPriceEdit.GetSafeHwnd() != nullptr) {
    m_AskPriceEdit.SetWindowText(FormatPriceText(price, m_nDecimals, true, true).c_str());
  }
}

// The comma operator makes Read() run first, so the value returned is the one in the control now.
// The getters below follow the same pattern.
double CMarketMakerOrder::GetBidPrice() { return Read(), m_dBidPrice; }
double CMarketMakerOrder::GetAskPrice() { return Read(), m_dAskPrice; }
int CMarketMakerOrder::GetBidQty() { return Read(), m_nBidQty; }
int CMarketMakerOrder::GetAskQty() { return Read(), m_nAskQty; }

int CMarketMakerOrder::GetStrategyID() {
  Read();
  const auto found = m_StrategyOfIndex.find(m_nStrategyIndex);
  // An index without an entry, such as the -1 of an empty combo selection, counts as the manual
  // order.
  return found != m_StrategyOfIndex.end() ? found->second : 0;
}

std::vector<std::string> CMarketMakerOrder::GetLegSymbols() {
  Read();
  std::vector<std::string> symbols;
  // An empty result means no legs or vectors that do not match the strategy. The list's cells are
  // not read here, so the result is as fresh as the last RefreshLegs, which CheckInput performs.
  if (m_nLegsInUse == 0 || m_LegSymbols.size() != static_cast<std::size_t>(m_nLegsInUse)) return symbols;
  for (const CString& symbol : m_LegSymbols) symbols.push_back(Thread(symbol));
  return symbols;
}

std::vector<int> CMarketMakerOrder::GetLegSources() {
  Read();
  if (m_nLegsInUse == 0 || m_LegSources.size() != static_cast<std::size_t>(m_nLegsInUse)) return {};
  return m_LegSources;
}

void CMarketMakerOrder::FillLegDetails(FeedNames& feeds) {
  // Adds to the caller's map, keyed by the feed id that GetLegSources returns and not by the
  // source id used in m_Feeds.
  for (const auto& [src_id, feed] : m_Feeds) feeds[feed.feed_id] = feed.description;
}

double CMarketMakerOrder::GetAdjustment() { return Read(), m_dAdjustment; }
int CMarketMakerOrder::GetBidSpread() { return Read(), m_nBidSpread; }
int CMarketMakerOrder::GetAskSpread() { return Read(), m_nAskSpread; }
int CMarketMakerOrder::GetBidSpread1() { return Read(), m_nBidSpread1; }
int CMarketMakerOrder::GetAskSpread1() { return Read(), m_nAskSpread1; }
double CMarketMakerOrder::GetMinFairBid() { return Read(), m_dMinFairBid; }
double CMarketMakerOrder::GetMaxFairAsk() { return Read(), m_dMaxFairAsk; }
double CMarketMakerOrder::GetThreshold() { return Read(), m_dThreshold; }
double CMarketMakerOrder::GetThreshold1() { return Read(), m_dThreshold1; }
int CMarketMakerOrder::GetAutoSettle() { return Read(), m_bAutoSettle ? 1 : 0; }
// GetAutoSettle() performs the Read() for this group of getters. With the check off each gives a
// neutral value whatever the member still holds: an empty symbol, -1 as the source, 0 as a spread.
std::string CMarketMakerOrder::GetSettleSymbol() { return GetAutoSettle() ? Thread(m_strSettleSymbol) : std::string(); }
std::string CMarketMakerOrder::GetSettleSymbol1() {
  return GetAutoSettle() ? Thread(m_strSettleSymbol1) : std::string();
}
// Sources are counted from 1 for the caller and from 0 in the combo: index 0 gives 1.
int CMarketMakerOrder::GetSettleSymbolSrc() { return GetAutoSettle() ? m_nSettleSource + 1 : -1; }
int CMarketMakerOrder::GetSettleSymbol1Src() { return GetAutoSettle() ? m_nSettleSource1 + 1 : -1; }
int CMarketMakerOrder::GetSettleSpread() { return GetAutoSettle() ? m_nSettleSpread : 0; }
int CMarketMakerOrder::GetSettleSpread1() { return GetAutoSettle() ? m_nSettleSpread1 : 0; }
int CMarketMakerOrder::GetSettleBoundSpread() { return GetAutoSettle() ? m_nSettleBoundSpread : 0; }
int CMarketMakerOrder::GetExeQty2Cancel() { return Read(), m_nExeQty2Cancel; }
int CMarketMakerOrder::GetAutoRegen() { return Read(), m_nAutoRegen; }
