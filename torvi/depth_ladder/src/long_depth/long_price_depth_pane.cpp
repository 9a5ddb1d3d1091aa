/*
 * Shows the price levels of one symbol in a grid, with lot size buckets around the bid and ask
 * prices, and starts orders from them. The mode object delivers data containers through a
 * callback. The newest one is kept in m_pData, and a short timer turns it into grid rows, so a
 * burst of updates costs one rebuild. A double click, the context menu or the price popup combine
 * a level's price with the pane's account, quantity and choices and pass them to the master. The
 * mode also holds the current symbol, which decides whether arriving data is accepted.
 */
#include "depth_ladder/long_price_depth_pane.h"

#include <algorithm>
#include <cfloat>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "common_api/i_master.h"
#include "common_api/symbol_detail_database.h"
#include "config_store/config_data.h"
#include "depth_ladder/depth_ladder_exports.h"
#include "depth_ladder/depth_records.h"
#include "depth_ladder/long_price_depth_mode.h"
#include "depth_ladder/price_depth_traits.h"
#include "long_depth/symbol_list_mode.h"
#include "mfc/data_exchange.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "module/depth_ladder_strings.h"
#include "module/order_price_text.h"
#include "module/pane_choices.h"
#include "order_ticket/picker_exports.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_torvi_list.h"
#include "ui/panes/pane_state_key.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/list_popup.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/controls.h"
#include "win32/listview.h"

namespace {

constexpr UINT kLongTemplate = 8091;
constexpr UINT kLongQtyEdit = 8006;
constexpr UINT kLongQtySpin = 8041;
constexpr UINT kConfirmYes = 8009;
constexpr UINT kConfirmNo = 8010;
constexpr UINT kTPlusYes = 8102;
constexpr UINT kBasic = 8057;
constexpr UINT kDistributed = 8022;
constexpr UINT kGrid = 8011;
// A symbol's menu command is this number plus its place in the symbol list, so 902 is the symbol
// at index 2.
constexpr UINT kFirstSymbolCommand = 900;
constexpr UINT kLastSymbolCommand = 1000;
constexpr UINT kCmdInsertSymbol = 1031;
constexpr UINT kCmdOrder = 1010;
constexpr UINT kCmdClearAll = 1011;
constexpr UINT kHeadingsText = 8051;
constexpr UINT kTitleText = 8095;
constexpr UINT kRefreshTimer = 101;
// The delay between the first update of a burst and the rebuild of the grid.
constexpr UINT kRefreshDelayMs = 100;
constexpr int kBidColumn = 5;
constexpr int kAskColumn = 6;

// Each entry holds a command, its menu text, the message to send and a period. The message also
// decides the place in the context menu: 3256 and 3258 each have a submenu, while 3257 and 3255
// sit in the main menu.
constexpr depth_ladder::ChartCommand kChartCommands[] = {
    {1012, 8072, 3257, 0},  {1013, 8073, 3255, 0}, {1015, 8074, 3256, 1},  {1016, 8075, 3256, 2}, {1017, 8076, 3256, 3},
    {1022, 8077, 3256, 23}, {1018, 8104, 3256, 4}, {1019, 8078, 3256, 5},  {1020, 8079, 3256, 6}, {1023, 8074, 3258, 1},
    {1024, 8075, 3258, 2},  {1025, 8076, 3258, 3}, {1026, 8077, 3258, 23}, {1027, 8104, 3258, 4}, {1028, 8078, 3258, 5},
    {1029, 8079, 3258, 6},  {1030, 8080, 3258, 7},
};

// Indexed by column number. Entry 0 stands for the hidden label column and is not used for a
// heading.
const struct {
  const char16_t* heading;
  int width;
} kLongColumns[] = {{u"", 0},     {u">50", 48},  {u"6-50", 48}, {u"1-5", 48},  {u"BQty", 48}, {u"Bid", 70},
                    {u"Ask", 70}, {u"AQty", 48}, {u"1-5", 48},  {u"6-50", 48}, {u">50", 48}};

// The strings from the data side are in the ANSI code page, while the controls take UTF-16.
CString Wide(const std::string& text) { return CString(win32::MultiByteToWide(text, CP_ACP).c_str()); }

// The ten texts of a level, by column.
CString LevelText(const CLongPriceDepth& level, int column) {
  // The columns run outward from the prices in the middle, so the bucket index falls on the bid
  // side (1, then 0) and rises on the ask side (0, then 1).
  switch (column) {
    case 1:
      return level.GetBidAbove50Text();
    case 2:
      return level.GetBidLotBucketText(1);
    case 3:
      return level.GetBidLotBucketText(0);
    case 4:
      return level.GetBidTotalText();
    case 5:
      return level.GetBidPriceCell().GetText();
    case 6:
      return level.GetAskPriceCell().GetText();
    case 7:
      return level.GetAskTotalText();
    case 8:
      return level.GetAskLotBucketText(0);
    case 9:
      return level.GetAskLotBucketText(1);
    // Column 10 ends up here, and so would a number outside 1 to 10.
    default:
      return level.GetAskAbove50Text();
  }
}

// A picked price: an order at it for the pane's account, quantity and choices, a sell from the
// bid column and a buy from the ask column; without an account the advanced order pane.
class CLongPriceDepthPriceSubMenuCmdHandle : public CSubMenuCommandHandle {
 public:
  CLongPriceDepthPriceSubMenuCmdHandle(CLongPriceDepthPane* pane, int buy) : m_pPane(pane), m_nBuy(buy) {}
  // The account, symbol and choices are read from the pane when a price is picked, not when the
  // handler is made, so later changes in the controls count.
  void DoCommand(CGridListCtrlEx*, int, int, double price) override {
    IMaster* master = DepthLadderModule::GetMaster();
    if (m_pPane == nullptr || master == nullptr) return;
    const CString account = m_pPane->GetClientCode();
    const CString symbol = m_pPane->GetSymbol();
    // GetQty may correct the quantity box, and it does so here even if the order then goes to the
    // advanced order pane.
    const unsigned quantity = m_pPane->GetQty();
    if (account.IsEmpty()) {
      master->CreateAdvOrderDlg(account.GetString(), symbol.GetString(), price, -1);
      return;
    }
    master->EnterOrder(account.GetString(), symbol.GetString(), m_pPane->GetTPlusStatus(), price, quantity, m_nBuy,
                       m_pPane->IsConfirmOrder(), 0, CString());
  }

 private:
  // A plain pointer that is not owned. The handler is held through the grid's column, and the grid
  // is a member of this same pane.
  CLongPriceDepthPane* m_pPane;
  int m_nBuy;
};

class CLongPriceDepthBidPriceSubMenuCmdHandle : public CLongPriceDepthPriceSubMenuCmdHandle {
 public:
  explicit CLongPriceDepthBidPriceSubMenuCmdHandle(CLongPriceDepthPane* pane)
      : CLongPriceDepthPriceSubMenuCmdHandle(pane, 0) {}
};

class CLongPriceDepthAskPriceSubMenuCmdHandle : public CLongPriceDepthPriceSubMenuCmdHandle {
 public:
  explicit CLongPriceDepthAskPriceSubMenuCmdHandle(CLongPriceDepthPane* pane)
      : CLongPriceDepthPriceSubMenuCmdHandle(pane, 1) {}
};

}  // namespace

IMPLEMENT_SERIAL(CLongPriceDepthPane, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CLongPriceDepthPane, CRCPaneDialog)
  ON_MESSAGE(WM_INITDIALOG, &CLongPriceDepthPane::OnInitDialogMessage)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_BN_CLICKED(kBasic, &CLongPriceDepthPane::OnBnClickedBasic)
  ON_BN_CLICKED(kDistributed, &CLongPriceDepthPane::OnBnClickedDistributed)
  ON_BN_CLICKED(kConfirmNo, &CLongPriceDepthPane::OnRadioBnNoClicked)
  ON_NOTIFY(NM_RCLICK, kGrid, &CLongPriceDepthPane::OnNMRClickList)
  ON_NOTIFY(NM_DBLCLK, kGrid, &CLongPriceDepthPane::OnNMDblclkList)
  ON_COMMAND_RANGE(kFirstSymbolCommand, kLastSymbolCommand, &CLongPriceDepthPane::OnSymbolMenu)
  ON_COMMAND(kCmdInsertSymbol, &CLongPriceDepthPane::OnInsertSymbol)
  ON_COMMAND(kCmdOrder, &CLongPriceDepthPane::OnOrderAtLevel)
  ON_COMMAND(kCmdClearAll, &CLongPriceDepthPane::OnClearAll)
  ON_COMMAND_RANGE(1012, 1030, &CLongPriceDepthPane::OnChartCommand)
  ON_MESSAGE(21593, &CLongPriceDepthPane::OnNotifyChangeAccountID)
END_MESSAGE_MAP()

CLongPriceDepthPane::CLongPriceDepthPane()
    : m_pGrid(std::make_unique<CGridTorviList>()),
      m_pMode(std::make_unique<CLongPriceDepthMode>()),
      m_pSymbolList(std::make_unique<CSymbolListMode>()),
      m_nTPlus(CConfigData::GetInstance()->EnableTPlusByDefault() ? 0 : 1) {}

// The symbol list and the mode go first, while the data their callbacks reach is still there.
CLongPriceDepthPane::~CLongPriceDepthPane() {
  m_pSymbolList.reset();
  m_pMode.reset();
}

UINT CLongPriceDepthPane::GetDlgTemplateID() const { return kLongTemplate; }

void CLongPriceDepthPane::DoDataExchange(CDataExchange* pDX) {
  // The grid object gets its window in this exchange, so code that touches the grid has to run
  // after it or check the handle.
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kGrid, *m_pGrid);
  DDX_Text(pDX, kLongQtyEdit, m_nQty);
  // The radio values are positions in the group: 0 is the first button, yes, and 1 is no. The
  // getters turn that round into 1 for yes.
  DDX_Radio(pDX, kConfirmYes, m_nConfirm);
  DDX_Radio(pDX, kTPlusYes, m_nTPlus);
}

int CLongPriceDepthPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // Returning -1 stops the creation of the window, and then neither the frame class is set nor the
  // symbol list requested.
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  // This frame class is used when the pane floats. SetPaneTitle tests for the same class to choose
  // which window carries the title.
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  m_pSymbolList->Request();
  return 0;
}

// Builds the dialog's contents in a fixed order: the exchange attaches the grid, SetupGrid adds
// its columns, and the data callback is connected after that, so data does not meet a grid without
// columns. Settings, language and font come last because they act on the finished grid.
LRESULT CLongPriceDepthPane::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  // Registers the pane. OnDestroy undoes this with ReleaseLongPriceDepth.
  SetLongPriceDepth(this);
  // Limits typing in the quantity box to six characters.
  SendDlgItemMessage(kLongQtyEdit, EM_LIMITTEXT, 6, 0);
  UpdateData(FALSE);
  SetupGrid();
  CheckDlgButton(kBasic, BST_UNCHECKED);
  CheckDlgButton(kDistributed, BST_CHECKED);
  m_nShowStyle = 0;
  SetDlgItemInt(kLongQtyEdit, 1, FALSE);
  SendDlgItemMessage(kLongQtySpin, UDM_SETRANGE32, CConfigData::GetInstance()->GetMinQty(),
                     CConfigData::GetInstance()->GetMaxQty());
  // The callback is bound to a plain pane pointer, so the mode must not outlive the pane's data.
  // The destructor takes care of that order.
  m_pMode->SetDetailCallback(boost::bind(&CLongPriceDepthPane::OnUpdateLPriceDepth, this, boost::placeholders::_1));
  OnCustomerSettingChange();
  SetLang(CConfigData::GetInstance()->GetLangue());
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  return TRUE;
}

void CLongPriceDepthPane::SetupGrid() {
  CGridTorviList& grid = *m_pGrid;
  // A grid that already has columns is left alone, so a second call adds nothing.
  if (grid.GetSafeHwnd() == nullptr || grid.GetColumnCount() > 0) return;
  grid.SetCellMargin(1.2);
  grid.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  // The hidden column takes number 0, which is why the visible ones count from 1 here and in
  // Rebuild.
  grid.InsertHiddenLabelColumn();
  for (int column = 1; column <= 10; ++column) {
    CGridColumnTrait* trait = nullptr;
    if (column == kBidColumn || column == kAskColumn) {
      auto* price = CGridColumnTraitTopRowPrice::CreateInstance();
      const bool bid = column == kBidColumn;
      // The price columns ask the pane for change state, tick size, decimals and ticks per point
      // through these callbacks, so they follow m_pData as it is replaced.
      price->SetGetPriceChangeState(boost::bind(&CLongPriceDepthPane::GetPriceChangeState, this,
                                                boost::placeholders::_1, boost::placeholders::_2));
      price->SetGetTickSize(boost::bind(&CLongPriceDepthPane::GetTickSize, this, boost::placeholders::_1));
      price->SetGetDecimals(boost::bind(&CLongPriceDepthPane::GetDecimals, this, boost::placeholders::_1));
      price->SetGetTicksPerPoint(boost::bind(&CLongPriceDepthPane::GetTicksPerPoint, this, boost::placeholders::_1));
      price->SetPopupColor(bid ? RGB(255, 192, 203) : RGB(153, 204, 255));
      price->SetSide(bid ? 0 : 1);
      if (bid) {
        // The handlers differ by side: a price picked in the bid column sells and one in the ask
        // column buys.
        price->SetCommandHandler(boost::make_shared<CLongPriceDepthBidPriceSubMenuCmdHandle>(this));
      } else {
        price->SetBidAskMode(CGridColumnTraitBidAsk::ASK_MODE);
        price->SetCommandHandler(boost::make_shared<CLongPriceDepthAskPriceSubMenuCmdHandle>(this));
      }
      trait = price;
    } else {
      trait = CGridColumnTraitText::CreateInstance();
    }
    grid.InsertColumnTrait(column, kLongColumns[column].heading, LVCFMT_RIGHT, kLongColumns[column].width, column,
                           trait);
  }
  // The profile is attached after the columns have been inserted, since it deals with their
  // layout.
  auto* profiles = new CGridColumnManagerProfile(CString(u"list\\LongPriceDepthList"));
  profiles->AddColumnProfile(u"Default");
  profiles->AddColumnProfile(u"Special");
  grid.SetupColumnConfig(profiles);
  // Replaces the fixed headings from kLongColumns with the loaded text.
  SetHeadings();
}

void CLongPriceDepthPane::SetHeadings() {
  // The count of 11 is the hidden column plus the ten visible ones. SetLang can get here before
  // the grid is set up, and then nothing happens.
  if (m_pGrid->GetSafeHwnd() == nullptr || m_pGrid->GetColumnCount() < 11) return;
  const CString headings = depth_ladder::LoadLadderString(kHeadingsText);
  int column = 1;
  int start = 0;
  // Splits one text at the bars and gives the parts to columns 1 to 10. For "Bid|Ask", the first
  // bar is at 3, column 1 gets "Bid", the next search starts at 4, finds no bar, and column 2 gets
  // "Ask".
  while (!headings.IsEmpty() && column <= 10 && start <= headings.GetLength()) {
    const int end = headings.Find(u'|', start);
    const CString part = end < 0 ? headings.Mid(start) : headings.Mid(start, end - start);
    // An empty part ends the loop, so the columns from there on keep the heading they have.
    if (part.IsEmpty()) break;
    m_pGrid->SetColumnHeading(column++, part);
    if (end < 0) break;
    start = end + 1;
  }
}

// Data -----------------------------------------------------------------------------------------

void CLongPriceDepthPane::OnUpdateLPriceDepth(boost::shared_ptr<CLongPriceDepthContain> container) {
  // Data can arrive after the user has moved to another symbol. It is dropped here, so it cannot
  // overwrite the new symbol's levels.
  if (!container || container->GetSymbol() != m_pMode->GetSymbol()) return;
  // The new container takes what it needs from the previous one, so this must come before m_pData
  // is replaced.
  if (m_pData) container->UpdateFrom(*m_pData);
  m_pData = std::move(container);
  // The first update starts the timer and clears the flag. Later ones just replace m_pData until
  // it fires: updates at 0, 30 and 80 ms give one rebuild at about 100 ms, showing the third.
  if (m_bRefreshAllowed && GetSafeHwnd() != nullptr) {
    SetTimer(kRefreshTimer, kRefreshDelayMs, nullptr);
    m_bRefreshAllowed = false;
  }
}

void CLongPriceDepthPane::OnTimer(UINT_PTR nIDEvent) {
  // Reopens the gate for the next update to start the timer again. Killing the timer makes it run
  // once per burst.
  m_bRefreshAllowed = true;
  KillTimer(kRefreshTimer);
  // OnClearAll may have dropped the data while the timer was pending.
  if (m_pData) Rebuild();
  CRCPaneDialog::OnTimer(nIDEvent);
}

// Replaces the grid's rows with the levels in m_pData, which must not be null; OnTimer checks this
// before the call. Row numbers equal positions in GetRows, and OnOrderAtLevel relies on that to
// find the clicked level.
void CLongPriceDepthPane::Rebuild() {
  CGridTorviList& grid = *m_pGrid;
  if (grid.GetSafeHwnd() == nullptr) return;
  // Drawing is off while rows are deleted and inserted, which avoids flicker. It has to be
  // switched on again before leaving.
  grid.SetRedraw(FALSE);
  grid.DeleteAllItems();
  int row = 0;
  for (const auto& level : m_pData->GetRows()) {
    grid.InsertItem(row, u"");
    for (int column = 1; column <= 10; ++column) grid.SetItemText(row, column, LevelText(*level, column));
    ++row;
  }
  grid.SetRedraw(TRUE);
  grid.FitAllColumns(TRUE);
}

CString CLongPriceDepthPane::GetSymbol() const { return Wide(m_pMode->GetSymbol()); }

// The row is ignored: the state comes from the first level, so it describes the best prices. Other
// columns, or no data, give 0.
int CLongPriceDepthPane::GetPriceChangeState(int, int column) const {
  if (!m_pData || m_pData->GetRows().empty()) return 0;
  const CLongPriceDepth& best = *m_pData->GetRows().front();
  if (column == kBidColumn) return best.GetBidPriceCell().GetChange();
  if (column == kAskColumn) return best.GetAskPriceCell().GetChange();
  return 0;
}

int CLongPriceDepthPane::GetDecimals(int) const { return m_pData ? m_pData->GetDecimals() : 0; }
int CLongPriceDepthPane::GetTicksPerPoint(int) const { return m_pData ? m_pData->GetTicksPerPoint() : 0; }
// Without data the tick size is 1.0 and not 0, so a division by it stays defined.
double CLongPriceDepthPane::GetTickSize(int) const { return m_pData ? m_pData->GetTickSize() : 1.0; }

// Order choices --------------------------------------------------------------------------------

unsigned CLongPriceDepthPane::GetQty() {
  // Takes over what the user has typed before it is checked. Without a window the member's last
  // value is used.
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  const int before = m_nQty;
  // CheckQty may change m_nQty, and the box is rewritten in that case, so the user sees the
  // quantity that is really sent.
  CConfigData::GetInstance()->CheckQty(m_nQty);
  if (m_nQty != before && GetSafeHwnd() != nullptr) SetDlgItemInt(kLongQtyEdit, static_cast<UINT>(m_nQty), FALSE);
  return static_cast<unsigned>(m_nQty);
}

int CLongPriceDepthPane::GetTPlusStatus() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  // Turns the radio position into a flag: position 0, yes, returns 1.
  return m_nTPlus == 0 ? 1 : 0;
}

int CLongPriceDepthPane::IsConfirmOrder() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_nConfirm == 0 ? 1 : 0;
}

// Puts the quantity back to the configured minimum. OnOrderAtLevel calls this after handing over
// an order, so the last size is not carried into the next one.
void CLongPriceDepthPane::ResetQty() {
  m_nQty = CConfigData::GetInstance()->GetMinQty();
  if (GetSafeHwnd() != nullptr) SetDlgItemInt(kLongQtyEdit, static_cast<UINT>(m_nQty), FALSE);
}

CString CLongPriceDepthPane::GetClientCode() {
  const auto& login = CCommData::GetInstance()->GetUserLogin();
  // The length is capped at 30 because the account is a character array that may fill up without a
  // closing zero.
  return Wide(std::string(login.AccountID, strnlen(login.AccountID, 30)));
}

// Switching confirmation off needs the user's agreement. If it is refused, the radio goes back to
// yes.
void CLongPriceDepthPane::OnRadioBnNoClicked() {
  UpdateData(TRUE);
  if (m_nConfirm != 1) return;
  if (!depth_ladder::ConfirmWithoutConfirmation()) {
    m_nConfirm = 0;
    UpdateData(FALSE);
  }
}

void CLongPriceDepthPane::OnCustomerSettingChange() {
  Invalidate();
  // This may change m_nConfirm, so the exchange that follows brings the radio buttons in line with
  // it.
  depth_ladder::ApplyConfirmationSetting(*this, kConfirmYes, kConfirmNo, m_nConfirm);
  if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
  if (m_pGrid->GetSafeHwnd() != nullptr) m_pGrid->OnCustomSettingChange();
}

// Style, symbol and layout ---------------------------------------------------------------------

void CLongPriceDepthPane::ShowBuckets(bool show) {
  // These six are the lot size columns. The totals and prices in columns 4 to 7 stay visible in
  // both styles.
  for (int column : {1, 2, 3, 8, 9, 10}) m_pGrid->ShowColumn(column, show ? TRUE : FALSE);
  m_pGrid->FitAllColumns(TRUE);
}

void CLongPriceDepthPane::OnBnClickedBasic() {
  // Style 1 is the basic view and 0 the distributed one. Clicking the style already in force
  // leaves the columns as they are.
  if (m_nShowStyle == 1) return;
  m_nShowStyle = 1;
  ShowBuckets(false);
}

void CLongPriceDepthPane::OnBnClickedDistributed() {
  if (m_nShowStyle == 0) return;
  m_nShowStyle = 0;
  ShowBuckets(true);
}

void CLongPriceDepthPane::LoadSymbol(const std::string& symbol) {
  // Clears first: OnClearAll also clears the mode, so calling it after SetLongDepthSymbol would
  // undo the new symbol.
  OnClearAll();
  m_strSymbol = symbol;
  m_pMode->SetLongDepthSymbol(symbol);
  SetPaneTitle();
}

void CLongPriceDepthPane::OnSymbolMenu(UINT id) {
  // Undoes the offset added when the menu was built. An empty symbol means there is nothing to
  // load.
  const std::string symbol = m_pSymbolList->GetSymbolAt(id - kFirstSymbolCommand);
  if (!symbol.empty()) LoadSymbol(symbol);
}

void CLongPriceDepthPane::OnInsertSymbol() {
  WCHAR buffer[128] = {};
  // A result of 0 means no symbol was picked, and the pane keeps the present one.
  if (GetInsertSymbol(buffer) == 0) return;
  CString symbol(buffer);
  // The lookup may rewrite the symbol in place, so it is tested for emptiness afterwards.
  CSymbolDetailDataBase::GetInstance()->SearchSymbolNameEx(symbol);
  if (!symbol.IsEmpty()) LoadSymbol(win32::WideToMultiByte(symbol.GetString(), CP_ACP));
}

void CLongPriceDepthPane::OnClearAll() {
  if (m_pGrid->GetSafeHwnd() != nullptr) m_pGrid->DeleteAllItems();
  m_pMode->Clear();
  // With m_pData gone, a rebuild still waiting on the timer is skipped and the price callbacks
  // return their defaults.
  m_pData.reset();
  if (GetSafeHwnd() != nullptr) SetWindowText(u"Long Price Depth");
}

// Builds the title with the symbol after a dash pair, as in "Title -- ABC", and puts it on the
// window that shows it: the floating caption frame if that is the parent, otherwise the pane
// itself.
void CLongPriceDepthPane::SetPaneTitle() {
  if (GetSafeHwnd() == nullptr) return;
  CString title = depth_ladder::LoadLadderString(kTitleText);
  const CString symbol = GetSymbol();
  if (!symbol.IsEmpty()) title += u" -- " + symbol;
  CWnd* parent = GetParent();
  const bool caption_frame = parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  if (caption_frame) {
    parent->SetWindowText(title);
  } else {
    SetWindowText(title);
  }
  // With MDI enabled, a parent of another kind gets the title as well as the pane.
  if (!caption_frame && parent != nullptr && CConfigData::GetInstance()->IsMDIEnable()) parent->SetWindowText(title);
}

void CLongPriceDepthPane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  // Sizing messages can arrive before the exchange has attached the grid.
  if (m_pGrid->GetSafeHwnd() == nullptr) return;
  CRect area;
  m_pGrid->GetWindowRect(&area);
  ScreenToClient(&area);
  // The grid keeps its top left corner and stretches to the pane's edges. If the pane is lower
  // than the grid's top, say 40 against 60, the height becomes 0 and not -20.
  m_pGrid->MoveWindow(area.left, area.top, std::max<int>(0, cx - area.left), std::max<int>(0, cy - area.top));
}

void CLongPriceDepthPane::OnDestroy() {
  // The timer belongs to the window, so it is stopped before the base class handles the
  // destruction.
  KillTimer(kRefreshTimer);
  CRCPaneDialog::OnDestroy();
  ReleaseLongPriceDepth();
}

// Adds plain pointers that the pane still owns, so they are valid no longer than the pane.
void CLongPriceDepthPane::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(m_pMode.get());
  visitors.push_back(m_pSymbolList.get());
}

void CLongPriceDepthPane::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  SetHeadings();
  if (m_pGrid->GetSafeHwnd() != nullptr) m_pGrid->OnLangChange();
  // The title is loaded text too, so it is rebuilt in the new language with the symbol kept.
  SetPaneTitle();
}

void CLongPriceDepthPane::SetFont(int size) {
  if (m_pGrid->GetSafeHwnd() == nullptr) return;
  m_pGrid->CreateViewListFont(size);
  // A new font changes the text widths, so the columns are fitted again.
  m_pGrid->FitAllColumns(TRUE);
}

// Loading and saving both build their section name here, so they meet at the same place.
CString CLongPriceDepthPane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  return widget_panes::PaneStateKey(*this, u"LongPriceDepthPane", lpszProfileName, nIndex, uiID);
}

BOOL CLongPriceDepthPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, FALSE);
  if (registry.CreateKey(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    // GetQty and IsConfirmOrder read the controls, so a quantity typed but not yet used is saved
    // in its checked form.
    registry.Write(u"Qty", static_cast<int>(GetQty()));
    registry.Write(u"Confirm", IsConfirmOrder());
    registry.Write(u"ShowStyle", m_nShowStyle);
    registry.Write(u"Symbol", GetSymbol().GetString());
  }
  return CRCPaneDialog::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CLongPriceDepthPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  // Opened read-only, as loading writes nothing. A missing section leaves the pane with its
  // present values.
  CSettingsStore& registry = store.Create(FALSE, TRUE);
  if (registry.Open(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    int quantity = 0;
    // The value goes into the box alone; GetQty later reads it from there and runs it through
    // CheckQty.
    if (registry.Read(u"Qty", quantity) && GetSafeHwnd() != nullptr) SetDlgItemInt(kLongQtyEdit, quantity, FALSE);
    int style = 0;
    if (registry.Read(u"ShowStyle", style)) {
      // The columns stay as the column profile left them until the user picks a style.
      m_nShowStyle = style != 0 ? 1 : 0;
      if (GetSafeHwnd() != nullptr) {
        CheckDlgButton(kBasic, m_nShowStyle == 1 ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(kDistributed, m_nShowStyle == 0 ? BST_CHECKED : BST_UNCHECKED);
      }
    }
    CString symbol;
    if (registry.Read(u"Symbol", symbol) && !symbol.IsEmpty()) {
      // Naming the symbol to the mode is enough here: levels reach the grid through the data
      // callback.
      m_pMode->SetLongDepthSymbol(win32::WideToMultiByte(symbol.GetString(), CP_ACP));
      SetPaneTitle();
    }
  }
  return CRCPaneDialog::LoadState(lpszProfileName, nIndex, uiID);
}

// Commands -------------------------------------------------------------------------------------

void CLongPriceDepthPane::OnNMRClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  // Stored for OnOrderAtLevel, which runs later from the menu command. A click beside the rows
  // stores -1, and the order pane then opens without a price.
  m_nSelectedRow = activate->iItem;
  m_nSelectedColumn = activate->iSubItem;
  const bool symbol = !m_pMode->GetSymbol().empty();
  auto text = [](UINT id) { return depth_ladder::LoadLadderString(id); };
  // Commands that need a symbol are grayed until there is one. The symbol entries and the insert
  // command stay available.
  const UINT state = MF_STRING | (symbol ? MF_ENABLED : MF_GRAYED);
  CMenu menu;
  menu.CreatePopupMenu();
  const std::vector<CString> symbols = m_pSymbolList->GetSymbols();
  // Limits how many symbols the menu lists; the loop numbers them in list order, matching
  // OnSymbolMenu.
  const size_t listed = std::min<size_t>(symbols.size(), kMenuSymbols);
  for (size_t i = 0; i < listed; ++i) menu.AppendMenu(MF_STRING, kFirstSymbolCommand + i, symbols[i]);
  menu.AppendMenu(MF_SEPARATOR, 0, static_cast<LPCWSTR>(nullptr));
  menu.AppendMenu(MF_STRING, kCmdInsertSymbol, text(8068));
  menu.AppendMenu(MF_SEPARATOR, 0, static_cast<LPCWSTR>(nullptr));
  menu.AppendMenu(state, kCmdOrder, text(8069));
  menu.AppendMenu(MF_SEPARATOR, 0, static_cast<LPCWSTR>(nullptr));
  menu.AppendMenu(state, kCmdClearAll, text(8071));
  menu.AppendMenu(MF_SEPARATOR, 0, static_cast<LPCWSTR>(nullptr));
  menu.AppendMenu(state, 1012, text(8072));
  menu.AppendMenu(state, 1013, text(8073));
  CMenu charts;
  charts.CreatePopupMenu();
  CMenu adv_charts;
  adv_charts.CreatePopupMenu();
  for (const depth_ladder::ChartCommand& command : kChartCommands) {
    // The submenu entries follow the order of the table, not of their command numbers, so 1022
    // comes right after 1017.
    if (command.message == 3256) charts.AppendMenu(MF_STRING, command.id, text(command.text));
    if (command.message == 3258) adv_charts.AppendMenu(MF_STRING, command.id, text(command.text));
  }
  // Detach hands the submenu to the main menu, which destroys it along with itself. Without it,
  // the CMenu object would destroy the same handle again.
  menu.AppendMenu(MF_POPUP | (symbol ? MF_ENABLED : MF_GRAYED), reinterpret_cast<UINT_PTR>(charts.Detach()),
                  text(8081));
  menu.AppendMenu(MF_POPUP | (symbol ? MF_ENABLED : MF_GRAYED), reinterpret_cast<UINT_PTR>(adv_charts.Detach()),
                  text(8105));
  CPoint point = activate->ptAction;
  // The click position is relative to the grid, while TrackPopupMenu expects screen coordinates.
  m_pGrid->ClientToScreen(&point);
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN, point.x, point.y, this);
}

void CLongPriceDepthPane::OnNMDblclkList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  // A double click beside the rows does nothing, unlike the menu command, which opens an order
  // pane for it.
  if (activate->iItem < 0) return;
  m_nSelectedRow = activate->iItem;
  m_nSelectedColumn = activate->iSubItem;
  OnOrderAtLevel();
}

void CLongPriceDepthPane::OnOrderAtLevel() {
  IMaster* master = DepthLadderModule::GetMaster();
  if (master == nullptr) return;
  const CString account = GetClientCode();
  const CString symbol = GetSymbol();
  // The rows may have changed since the click was stored, so the row is checked against the
  // present data. Without a usable level the advanced order pane opens with a price of 0.
  if (m_nSelectedRow < 0 || m_nSelectedColumn < 0 || !m_pData ||
      m_nSelectedRow >= static_cast<int>(m_pData->GetRows().size())) {
    master->CreateAdvOrderDlg(account.GetString(), symbol.GetString(), 0.0, -1);
    ResetQty();
    return;
  }
  // The level is read from the data as it is now, so the price may differ from the one shown when
  // the menu opened.
  const CLongPriceDepth& level = *m_pData->GetRows()[static_cast<size_t>(m_nSelectedRow)];
  // Columns 6 to 10 are the ask side and buy at the ask price; columns up to 5 sell at the bid
  // price.
  const bool buy = m_nSelectedColumn > kBidColumn;
  CString text = buy ? level.GetAskPriceCell().GetText() : level.GetBidPriceCell().GetText();
  // The cell text may group thousands, so "1,234.5" becomes "1234.5" before it is read as a price.
  text.Remove(u',');
  const double price = depth_ladder::OrderPriceOf(text);
  // A level without a price to trade at (empty, at auction) opens the order pane without one.
  if (account.IsEmpty() || price == DBL_MAX) {
    master->CreateAdvOrderDlg(account.GetString(), symbol.GetString(), price, -1);
  } else {
    master->EnterOrder(account.GetString(), symbol.GetString(), GetTPlusStatus(), price, GetQty(), buy ? 1 : 0,
                       IsConfirmOrder(), 0, CString());
  }
  ResetQty();
}

void CLongPriceDepthPane::OnChartCommand(UINT id) {
  // The command range is wider than the table: 1014 and 1021 have no entry, so nothing is sent for
  // them.
  if (const depth_ladder::ChartCommand* command = depth_ladder::FindChartCommand(kChartCommands, id)) {
    depth_ladder::SendChartMessage(command->message, m_pMode->GetSymbol(), command->period);
  }
}
