// The market-maker panel's Save and Load buttons: the set-up to and from a setting file.
#include <string>
#include <vector>

#include "adv_order_pane_ids.h"
#include "common_api/comm_data.h"
#include "mfc/common_dialogs.h"
#include "mfc/file.h"
#include "mfc/file_exception.h"
#include "mfc/string_conversion.h"
#include "panels/market_maker_order.h"
#include "panels/market_maker_setting.h"
#include "panels/panel_ids.h"
#include "texts/text_fields.h"
#include "ui/widgets/csv_export.h"
#include "ui/widgets/export_file.h"

using namespace panel_ids;
namespace setting = market_maker_setting;

namespace {

constexpr char16_t kSettingExt[] = u"csv";
constexpr char16_t kSettingName[] = u"MarketMakerSetting";
constexpr char16_t kTooLongText[] = u"Invalid Market Maker Setting file!";

// The setting file holds text in the system's ANSI code page, so characters that page lacks do not
// survive a save and a load.
std::string Ansi(const CString& text) { return std::string(CW2A(text.GetString(), CP_ACP)); }
CString FromAnsi(const std::string& text) { return CString(CA2W(text.c_str(), CP_ACP)); }

}  // namespace

void CMarketMakerOrder::SaveSetting() {
  // The path is asked for before anything is read, so a cancelled dialog costs nothing and leaves
  // the members as they were.
  const CString path = AskCsvExportPath(this, kSettingName);
  if (path.IsEmpty()) return;
  Read();
  setting::Setup setup;
  setup.client_symbol = Ansi(m_strSymbol);
  setup.client_exchange = Ansi(m_strExchange);
  setup.decimals = m_nDecimals;
  setup.ticks_per_point = m_nTicksPerPoint;
  setup.tick_size = m_dTickSize;
  setup.strategy_id = GetStrategyID();
  setup.bid_price = m_dBidPrice;
  setup.bid_qty = m_nBidQty;
  setup.ask_price = m_dAskPrice;
  setup.ask_qty = m_nAskQty;
  // The legs come from the list's cells and not from m_LegSymbols, which follows the list only
  // when RefreshLegs runs. Each row goes in, an empty last one included, and the two vectors stay
  // parallel: entry n of both belongs to row n.
  for (int row = 0; m_LegList.GetSafeHwnd() != nullptr && row < m_LegList.GetItemCount(); ++row) {
    setup.leg_symbols.push_back(Ansi(m_LegList.GetItemText(row, 2)));
    setup.leg_sources.push_back(Ansi(m_LegList.GetItemText(row, 3)));
  }
  setup.adjustment = m_dAdjustment;
  setup.bid_spread = m_nBidSpread;
  setup.ask_spread = m_nAskSpread;
  setup.bid_spread1 = m_nBidSpread1;
  setup.ask_spread1 = m_nAskSpread1;
  setup.min_fair_bid = m_dMinFairBid;
  setup.max_fair_ask = m_dMaxFairAsk;
  setup.threshold = m_dThreshold;
  setup.threshold1 = m_dThreshold1;
  setup.auto_settle = m_bAutoSettle ? 1 : 0;
  setup.settle_symbol = Ansi(m_strSettleSymbol);
  setup.settle_source = m_nSettleSource;
  setup.settle_spread = m_nSettleSpread;
  setup.settle_symbol1 = Ansi(m_strSettleSymbol1);
  setup.settle_source1 = m_nSettleSource1;
  setup.settle_spread1 = m_nSettleSpread1;
  setup.settle_bound_spread = m_nSettleBoundSpread;
  setup.exe_qty_to_cancel = m_nExeQty2Cancel;
  setup.auto_regen = m_nAutoRegen;
  const std::string text = setting::Write(setup);
  // An empty text means there is nothing to write, and the chosen path is then left untouched.
  if (text.empty()) return;
  WriteExportFile(this, path, text);
}

void CMarketMakerOrder::LoadSetting() {
  CFileDialog dialog(TRUE, kSettingExt, kSettingName, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kCsvFileFilter, this);
  if (dialog.DoModal() != IDOK) return;
  CFile file;
  CFileException error;
  if (!file.Open(dialog.GetPathName(), CFile::modeRead, &error)) {
    error.ReportError();
    return;
  }
  const ULONGLONG length = file.GetLength();
  // Checked before the buffer is allocated, so an oversized file is refused without being read
  // into memory.
  if (length >= setting::kTooLongBytes) {
    AfxMessageBox(kTooLongText, MB_OK);
    return;
  }
  std::string bytes(static_cast<std::size_t>(length), '\0');
  // Read returns the number of bytes it really got; the second resize cuts the buffer to that, so
  // no zero padding reaches the parser.
  bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
  file.Close();
  const std::vector<setting::Field> fields = setting::Read(bytes);
  if (fields.empty()) return;
  // Brings typed values into the members first. A key absent from the file then keeps what the
  // user has on screen, because the refresh at the end writes the members back to the controls. It
  // comes after the empty check, so a file without fields changes nothing.
  Read();
  // The fields are applied in file order, and that order matters. StrategyID reads the controls
  // again and sets the number of legs, so it has to come before the values that have a control and
  // before Symbol and SymbolSource, as those are cut to that number.
  for (const auto& [key, value] : fields) ApplySettingField(key, value);
  // The grid is the loaded symbol's own when its details are known; the file's only without
  // them, and then held to a sound one.
  const auto details = CCommData::GetInstance()->GetSymboldetailDB(Ansi(m_strSymbol).c_str());
  setting::PriceGrid known;
  if (details) known = {details->DecInPremium, details->TicksPerPoint, details->TickSize};
  const setting::PriceGrid grid =
      setting::GridForLoad(static_cast<bool>(details), known, {m_nDecimals, m_nTicksPerPoint, m_dTickSize});
  m_nDecimals = grid.decimals;
  m_nTicksPerPoint = grid.ticks_per_point;
  m_dTickSize = grid.tick_size;
  // Called directly and not through SetPriceProperty, whose Read() would replace the loaded values
  // with what the controls still show. This call is also what brings the loaded members to the
  // screen.
  ApplyPriceGrid();
  CWnd* pane = GetParent();
  if (pane != nullptr) {
    // Sent once the grid is in place. SendMessage returns only after the pane has handled it, and
    // the two parameters are the addresses of the panel's own strings.
    pane->SendMessage(adv_order_ids::kWmPanelSymbol, reinterpret_cast<WPARAM>(&m_strSymbol),
                      reinterpret_cast<LPARAM>(&m_strExchange));
  }
}

// Puts one key's value into its member. Most branches leave the control alone and rely on
// LoadSetting's final refresh. Keys are compared exactly, and one that matches no branch and
// neither table is ignored.
void CMarketMakerOrder::ApplySettingField(const std::string& key, const std::string& value) {
  const auto integer = [&] { return setting::ReadInt(value); };
  const auto number = [&] { return setting::ReadDouble(value); };
  if (key == "ClientSymbol") {
    m_strSymbol = FromAnsi(value);
  } else if (key == "ClientSymbolExchange") {
    m_strExchange = FromAnsi(value);
  } else if (key == "DecInPremium") {
    m_nDecimals = integer();
  } else if (key == "TicksPerPoint") {
    m_nTicksPerPoint = integer();
  } else if (key == "TickSize") {
    m_dTickSize = number();
  } else if (key == "StrategyID") {
    const int strategy_id = integer();
    // An id that the strategy list does not offer matches no entry and leaves the present choice.
    // For a match the combo is set first, because ApplyStrategyChoice reads the index back from
    // it, and m_nAppliedIndex is cleared so that the legs are set up afresh even for the strategy
    // already chosen.
    for (const auto& [index, id] : m_StrategyOfIndex) {
      if (id != strategy_id) continue;
      m_nStrategyIndex = index;
      if (m_StrategyList.GetSafeHwnd() != nullptr) m_StrategyList.SetCurSel(index);
      m_nAppliedIndex = -1;
      ApplyStrategyChoice();
    }
  } else if (key == "BidPrice") {
    SetBidPrice(number());
  } else if (key == "AskPrice") {
    SetAskPrice(number());
  } else if (key == "Symbol") {
    const std::vector<std::string> words = setting::ReadWords(value);
    if (words.empty()) return;
    // Sized to the strategy's legs, not to the words in the file: with 2 legs in use and 3 words,
    // the third is dropped and the list gets 2 rows plus the empty one. Each row starts with HKF
    // as its source until SymbolSource replaces it.
    m_LegSymbols.assign(static_cast<std::size_t>(m_nLegsInUse), CString());
    if (m_LegList.GetSafeHwnd() != nullptr) m_LegList.DeleteAllItems();
    for (std::size_t at = 0; at < words.size() && at < static_cast<std::size_t>(m_nLegsInUse); ++at) {
      m_LegSymbols[at] = FromAnsi(words[at]);
      AddLegRow(m_LegSymbols[at], u"HKF");
    }
    AddEmptyLegRow();
    if (m_LegList.GetSafeHwnd() != nullptr) m_LegList.Invalidate();
  } else if (key == "SymbolSource") {
    const std::vector<std::string> words = setting::ReadWords(value);
    if (words.empty()) return;
    // Fills the source cells of the rows that the Symbol field made. A name that is not among the
    // known feeds is kept as -1 and shown as a blank cell, and legs without a word stay at -1.
    m_LegSources.assign(static_cast<std::size_t>(m_nLegsInUse), -1);
    for (std::size_t at = 0; at < words.size() && at < static_cast<std::size_t>(m_nLegsInUse); ++at) {
      const CString source = FromAnsi(words[at]);
      const int feed = FeedIdOf(source);
      m_LegSources[at] = feed;
      const int row = static_cast<int>(at);
      if (m_LegList.GetSafeHwnd() != nullptr && row < m_LegList.GetItemCount()) {
        m_LegList.SetItemText(row, 3, feed != -1 ? source.GetString() : u"");
      }
    }
  } else if (key == "AutoSettle") {
    m_bAutoSettle = integer() != 0 ? TRUE : FALSE;
    if (m_bAutoSettle && GetSafeHwnd() != nullptr) EnableSettleControls(true);
  } else if (key == "SettleSymbol") {
    m_strSettleSymbol = FromAnsi(value);
  } else if (key == "SettleSymbol_1") {
    m_strSettleSymbol1 = FromAnsi(value);
  } else if (key == "SettleSymbolSource") {
    m_nSettleSource = setting::SettleSourceIndex(value);
  } else if (key == "SettleSymbol_1_Source") {
    m_nSettleSource1 = setting::SettleSourceIndex(value);
  } else {
    struct IntField {
      const char* key;
      int CMarketMakerOrder::*field;
    };
    static constexpr IntField kIntFields[] = {
        {"BidQty", &CMarketMakerOrder::m_nBidQty},
        {"AskQty", &CMarketMakerOrder::m_nAskQty},
        {"BidSpread", &CMarketMakerOrder::m_nBidSpread},
        {"AskSpread", &CMarketMakerOrder::m_nAskSpread},
        {"BidSpread_1", &CMarketMakerOrder::m_nBidSpread1},
        {"AskSpread_1", &CMarketMakerOrder::m_nAskSpread1},
        {"SettleSpread", &CMarketMakerOrder::m_nSettleSpread},
        {"SettleSpread_1", &CMarketMakerOrder::m_nSettleSpread1},
        {"SettleBoundSpread", &CMarketMakerOrder::m_nSettleBoundSpread},
        {"ExeQty2Cancel", &CMarketMakerOrder::m_nExeQty2Cancel},
        {"AutoRegen", &CMarketMakerOrder::m_nAutoRegen},
    };
    struct DoubleField {
      const char* key;
      double CMarketMakerOrder::*field;
    };
    static constexpr DoubleField kDoubleFields[] = {
        {"Adjustment", &CMarketMakerOrder::m_dAdjustment},  {"MinFairBid", &CMarketMakerOrder::m_dMinFairBid},
        {"MaxFairAsk", &CMarketMakerOrder::m_dMaxFairAsk},  {"Threshold", &CMarketMakerOrder::m_dThreshold},
        {"Threshold_1", &CMarketMakerOrder::m_dThreshold1},
    };
    // The remaining keys are plain numbers, so each table pairs a key with a pointer to the member
    // it sets: "BidSpread_1" goes to m_nBidSpread1. A new numeric setting needs only a new row
    // here.
    for (const IntField& field : kIntFields) {
      if (key == field.key) this->*field.field = integer();
    }
    for (const DoubleField& field : kDoubleFields) {
      if (key == field.key) this->*field.field = number();
    }
  }
}
