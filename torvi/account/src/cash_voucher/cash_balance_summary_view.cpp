/*
 * Shows an account's cash balances as a tree, with a row for each market group and child rows for
 * its currencies. A language change or the first update leads to InitRegAndReq, which looks up the
 * account's details; HandleACDetails then sends the balance request, and OnCashBalance rebuilds
 * the tree from the answer. Rows carry raw pointers into the stored result, and OnTreeSelChanged
 * reads them to tell the command object which account type and currency were picked. The session
 * is replaced at each new lookup, so it has to exist before details arrive.
 */
#include "account/cash_voucher/cash_balance_summary_view.h"

#include <string>

#include "account/account_document.h"
#include "account_record_text.h"
#include "base/bind.h"
#include "base/logging.h"
#include "cash_voucher/cash_voucher_columns.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "torviapi/context/context_api.h"
#include "torviapi/context/context_api_session.h"
#include "torviapi/context/currency_cash_balance.h"
#include "torviapi/context/market_amount_cash_balance.h"
#include "torviapi/context/market_amount_cash_balance_container.h"
#include "torviapi/replies/symbol_system_replies.h"
#include "ui/widgets/format_double_string.h"
#include "win32/gdi.h"
#include "win32/scroll_bar.h"
#include "win32/system_metrics.h"

namespace {

enum Column {
  kMarket,
  kCurrency,
  kPrevBalance,
  kUnsettled,
  kTodayIo,
  kAvailable,
  kUnpresented,
  kFxRate,
  kEquivalentHkd
};

// InitColumns inserts one column per entry, in this order, so the entries must stay in step with
// the Column enum, whose values are used as column indexes. LoadColumnHeadings later puts the
// language's texts over them.
constexpr const char16_t* kHeadings[] = {u"Account Type",         u"CCY",       u"Prev.Bal",
                                         u"Unsettled Withdrawal", u"Today I/O", u"Available",
                                         u"Unpresented Deposit",  u"FX Rate",   u"quivalent(HKD)"};

constexpr COLORREF kOddChild = RGB(225, 231, 232);
constexpr COLORREF kEvenChild = RGB(183, 196, 198);
constexpr COLORREF kMarketWithChildren = RGB(132, 154, 159);

CString Amount(double value) { return CString(FormatDoubleString(value, 2, true, true)); }
CString Rate(double value) { return CString(FormatDoubleString(value, 4, false, false)); }

// Type 0 and any number other than 1 or 2 take the default name.
UINT MarketNameText(int type) {
  switch (type) {
    case 1:
      return CCashBalanceSummaryView::kStockOptionsText;
    case 2:
      return CCashBalanceSummaryView::kGlobalFuturesText;
    default:
      return CCashBalanceSummaryView::kHkFuturesText;
  }
}

// Gives a currency row the same numbering that a market row gets from market_margin_account_type:
// "EO" is 1, "GFIO" is 2, and any other text, an empty one included, is 0.
int AccountTypeOf(const std::string& account_type) {
  if (account_type == "EO") return 1;
  if (account_type == "GFIO") return 2;
  return 0;
}

// A cell's text, noted by the tree for its column's width: a market row's bold text with the
// wide margin.
void PutText(CCashBalanceSummaryTree& tree, CTreeListItem* row, int column, const CString& text) {
  // The row must already be in the tree, because its parent decides the margin: directly under the
  // root it gets 20 pixels, deeper down 10.
  tree.SetItemText(row, text, column);
  tree.RecordColumnTextWidth(column, text, row->GetParent() == tree.GetRootItem());
}

// Columns 1 to 7, which a market row and a currency row fill alike.
template <typename Figures>
void FillFigures(CCashBalanceSummaryTree& tree, CTreeListItem* row, const Figures& figures) {
  PutText(tree, row, kCurrency, account::WideOf(figures.currency()));
  PutText(tree, row, kPrevBalance, Amount(figures.prev_balance()));
  PutText(tree, row, kUnsettled, Amount(figures.unsettled_withdrawal()));
  PutText(tree, row, kTodayIo, Amount(figures.today_io()));
  PutText(tree, row, kAvailable, Amount(figures.available()));
  PutText(tree, row, kUnpresented, Amount(figures.unpresented_deposit()));
  PutText(tree, row, kFxRate, Rate(figures.fx_rate()));
}

// Serves as the plain function for base::Bind: the caller's Deliver is bound as the first
// argument, and the reply supplies the second.
void RunDeliver(const CCashBalanceSummaryView::Deliver& deliver,
                boost::shared_ptr<const MarketAmountCashBalanceContainer> result) {
  deliver(std::move(result));
}

}  // namespace

IMPLEMENT_DYNCREATE(CCashBalanceSummaryView, CBaseFormView)

BEGIN_MESSAGE_MAP(CCashBalanceSummaryView, CBaseFormView)
  ON_WM_SIZE()
  ON_NOTIFY(TVN_SELCHANGED, CCashBalanceSummaryView::kTree, &CCashBalanceSummaryView::OnTreeSelChanged)
END_MESSAGE_MAP()

CCashBalanceSummaryView::CCashBalanceSummaryView() : CBaseFormView(kTemplate) {
  // The request is held in a member callable, and HandleACDetails goes through it. The lambda
  // dereferences m_pSession without a test, so the caller has to check that a session exists. The
  // untyped details pointer must be an _ItemDataStream, as the cast cannot verify it.
  m_fnRequest = [this](const std::string& account, const void* details, Deliver deliver) {
    system_general_settings_list_t settings;
    CCommData* data = CCommData::GetInstance();
    settings.MaintainMarginPercent =
        data->GetMaintainMarginPercent(static_cast<korvane_common::MarginAccountTypeType>(0));
    settings.MaintainMarginPercent_EO =
        data->GetMaintainMarginPercent(static_cast<korvane_common::MarginAccountTypeType>(1));
    settings.MaintainMarginPercent_GFIO =
        data->GetMaintainMarginPercent(static_cast<korvane_common::MarginAccountTypeType>(2));
    ContextAPI::Get()->RequestCashBalanceWithACDetails(
        account, static_cast<const tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream*>(details), &settings,
        m_pSession->AsWeakPtr(), FROM_HERE, base::Bind(&RunDeliver, std::move(deliver)));
  };
}

CCashBalanceSummaryView::~CCashBalanceSummaryView() {
  // The registered callback captures this view, so it is withdrawn before the object goes.
  CCommData::GetInstance()->RemoveFindAccountDetailFinal(this);
  // The command's pointer is cleared only while it still names this view; if another summary view
  // has taken the place, that registration stays.
  if (CClientCashVoucherCmd* command = Command(); command != nullptr && command->GetSummaryView() == this) {
    command->SetSummaryView(nullptr);
  }
}

// Gives null when there is no document or it is of another class; InitRegAndReq then stops after
// clearing the rows.
CAccountDocument* CCashBalanceSummaryView::Document() const { return dynamic_cast<CAccountDocument*>(m_pDocument); }

CClientCashVoucherCmd* CCashBalanceSummaryView::Command() const { return account::ClientCashVoucherCmdOf(m_pDocument); }

void CCashBalanceSummaryView::DoDataExchange(CDataExchange* pDX) {
  CBaseFormView::DoDataExchange(pDX);
  DDX_Control(pDX, kTree, m_wndTree);
}

void CCashBalanceSummaryView::GetVistors(std::vector<void*>& visitors) {
  if (CClientCashVoucherCmd* command = Command()) command->GetVistors(visitors);
}

void CCashBalanceSummaryView::OnInitialUpdate() {
  // Later calls return at once, so the columns are inserted a single time and the command is given
  // this view once.
  if (m_bInitialised) return;
  m_bInitialised = true;
  CBaseFormView::OnInitialUpdate();
  if (CClientCashVoucherCmd* command = Command()) command->SetSummaryView(this);
  ::EnableScrollBar(GetSafeHwnd(), SB_BOTH, ESB_DISABLE_BOTH);
  ::ShowScrollBar(GetSafeHwnd(), SB_BOTH, FALSE);
  // The tree fills the client area, so the form itself is given a nominal one-pixel extent and has
  // nothing to scroll.
  SetScrollSizes(MM_TEXT, CSize(1, 1));
  if (m_wndTree.GetSafeHwnd() == nullptr) return;
  InitColumns();
  CRect client;
  GetClientRect(&client);
  m_wndTree.MoveWindow(0, 0, client.Width(), client.Height());
  CConfigData* config = CConfigData::GetInstance();
  // This does more than translate: SetLang calls InitRegAndReq and so starts the first balance
  // lookup. The columns must be in place by now, since the headings are written into them.
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
}

void CCashBalanceSummaryView::InitColumns() {
  CFont font;
  // The size is in tenths of a point, so 85 means 8.5 points. The CFont serves only to obtain the
  // LOGFONTW passed to the tree and ends with this method.
  font.CreatePointFont(85, u"Arial");
  LOGFONTW logFont = {};
  font.GetLogFont(&logFont);
  m_wndTree.SetFont(logFont);
  m_wndTree.SetItemHeight(20);
  m_wndTree.SetHeaderTxtColor(RGB(255, 255, 255));
  m_wndTree.SetHeaderBkGndColor(RGB(95, 117, 122));
  m_wndTree.SetBkColor(::GetSysColor(COLOR_BTNFACE));
  m_wndTree.SetStyle(TLC_TREELIST | TLC_HEADER | TLC_HGRID | TLC_VGRID | TLC_BUTTON | TLC_SHOWSELALWAYS);
  for (int column = 0; column < static_cast<int>(std::size(kHeadings)); ++column) {
    m_wndTree.InsertColumn(kHeadings[column], column == kMarket ? TLF_TEXTALIGN_LEFT : TLF_TEXTALIGN_RIGHT);
    m_wndTree.SetColumnModify(column, FALSE);
    m_wndTree.SetColumnWidth(column, TLSCW_AUTOSIZE_USEHEADER);
  }
  LoadColumnHeadings();
}

void CCashBalanceSummaryView::LoadColumnHeadings() {
  if (m_wndTree.GetSafeHwnd() == nullptr) return;
  int column = 0;
  for (const CString& token : account::SplitAccountText(account::LoadAccountString(kHeadingsText))) {
    // Stops at the first empty token or when the columns run out. With nine columns and seven
    // tokens, columns 7 and 8 keep their present headings.
    if (token.IsEmpty() || column >= m_wndTree.GetColumnCount()) break;
    m_wndTree.SetColumnText(column, token);
    // Recorded widths never shrink, so after a language change a column stays at least as wide as
    // its longest earlier heading or cell.
    m_wndTree.RecordColumnTextWidth(column, token, false);
    ++column;
  }
  m_wndTree.FitColumnWidths(true);
}

void CCashBalanceSummaryView::OnSize(UINT nType, int cx, int cy) {
  CBaseFormView::OnSize(nType, cx, cy);
  // A size message can arrive before the tree control is attached, hence the test of its handle.
  if (m_wndTree.GetSafeHwnd() != nullptr) m_wndTree.MoveWindow(0, 0, cx, cy);
}

void CCashBalanceSummaryView::ClearData() {
  if (m_wndTree.GetSafeHwnd() != nullptr) m_wndTree.DeleteAllItems();
}

// Starts a fresh lookup for the document's current account. The session is created before the
// callback is registered, because HandleACDetails sends nothing without one, and the previous
// registration is removed first so that the view does not wait for an earlier account as well.
void CCashBalanceSummaryView::InitRegAndReq() {
  ClearData();
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  m_strAccount = document->GetCurAccountID();
  // Answers to the earlier session are dropped from here on.
  m_pSession = std::make_unique<ContextAPISession>();
  CCommData* data = CCommData::GetInstance();
  data->RemoveFindAccountDetailFinal(this);
  data->FindAccountDetailFinal(this, m_strAccount, [this](void* detail) { return HandleACDetails(detail); });
  // The summary account is passed on here only if its detail record is already available; the
  // balance request does not depend on this branch.
  if (const auto* record = data->GetAccountDetail(m_strAccount)) {
    if (CClientCashVoucherCmd* command = Command()) {
      command->SetSummaryAccount(m_strAccount, record->AccountTypeFlag);
    }
  }
}

bool CCashBalanceSummaryView::HandleACDetails(void* detail) {
  if (detail == nullptr || m_pSession == nullptr) return true;
  // The answer holds only a weak pointer, so one that arrives after the view is destroyed does
  // nothing. The return value is true whether or not a request was sent.
  m_fnRequest(m_strAccount, detail, [weak = m_WeakFactory.GetWeakPtr()](Result result) {
    if (weak) weak->OnCashBalance(std::move(result));
  });
  return true;
}

void CCashBalanceSummaryView::SetLang(int language) {
  CBaseFormView::SetLang(language);
  // The market names are language texts: the tree comes again.
  InitRegAndReq();
  LoadColumnHeadings();
}

void CCashBalanceSummaryView::OnCashBalance(Result container) {
  // Kept in a member because the rows store raw group and currency pointers, while the shared
  // pointers in the local vectors end with this call. An empty result leaves the tree without
  // rows.
  m_pResult = std::move(container);
  if (m_wndTree.GetSafeHwnd() == nullptr) return;
  m_wndTree.DeleteAllItems();
  m_wndTree.SendMessage(WM_SETREDRAW, 0, 0);
  std::vector<boost::shared_ptr<const MarketAmountCashBalance>> groups;
  if (m_pResult) m_pResult->GetContainer(&groups);
  for (const auto& group : groups) {
    if (!group) continue;
    const int type = static_cast<int>(group->market_margin_account_type());
    const CString name = account::LoadAccountString(MarketNameText(type));
    CTreeListItem* market = m_wndTree.InsertItem(name);
    FillFigures(m_wndTree, market, *group);
    PutText(m_wndTree, market, kEquivalentHkd, Amount(group->equivalent_hkd()));
    m_wndTree.SetItemData(market, reinterpret_cast<DWORD_PTR>(group.get()));
    std::vector<boost::shared_ptr<const CurrencyCashBalance>> rows;
    group->GetCurrencyCashBalances(&rows);
    // InsertItem set the name without PutText, so its width is recorded separately. It gets the
    // wide margin only when the group lists more than one currency entry.
    m_wndTree.RecordColumnTextWidth(kMarket, name, rows.size() > 1);
    int index = 0;
    for (const auto& row : rows) {
      if (!row) continue;
      CTreeListItem* child = m_wndTree.InsertItem(u"", market);
      FillFigures(m_wndTree, child, *row);
      m_wndTree.SetItemData(child, reinterpret_cast<DWORD_PTR>(row.get()));
      // The counter moves only for rows actually inserted, so a skipped null does not disturb the
      // alternation: the first child takes kOddChild, the second kEvenChild, the third kOddChild
      // again.
      child->m_crBkColor = index++ % 2 == 0 ? kOddChild : kEvenChild;
    }
    // A group without any inserted child takes the lighter child colour instead of the parent one.
    market->m_crBkColor = index > 0 ? kMarketWithChildren : kEvenChild;
    m_wndTree.Expand(market, TLE_EXPAND);
  }
  m_wndTree.FitColumnWidths(true);
  m_wndTree.SendMessage(WM_SETREDRAW, 1, 0);
  m_wndTree.Invalidate(TRUE);
}

bool CCashBalanceSummaryView::HasSelection() const {
  return m_wndTree.GetSafeHwnd() != nullptr && m_wndTree.GetSelectedCount() != 0;
}

void CCashBalanceSummaryView::OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  if (pResult != nullptr) *pResult = 0;
  CClientCashVoucherCmd* command = Command();
  const auto* notice = reinterpret_cast<const NMTREELIST*>(pNMHDR);
  CTreeListItem* item = notice != nullptr ? notice->pItem : nullptr;
  if (item == nullptr) {
    // No item selected is reported as 3, a value AccountTypeOf never returns, with an empty
    // currency.
    if (command != nullptr) command->NotifyBreakdownView(3, std::string());
    return;
  }
  const DWORD_PTR data = m_wndTree.GetItemData(item);
  DCHECK(data != 0);
  if (data == 0) return;
  // The item data is untyped, so the level decides the cast: 1 is a market row holding a group, 2
  // a currency row. A currency row of "GFIO" in USD reports 2 and "USD", while a market row
  // reports its type with an empty currency. A change in how OnCashBalance nests rows or sets
  // their data must be matched here.
  if (item->GetLevel() == 1) {
    const auto* group = reinterpret_cast<const MarketAmountCashBalance*>(data);
    if (command != nullptr)
      command->NotifyBreakdownView(static_cast<int>(group->market_margin_account_type()), std::string());
  } else if (item->GetLevel() == 2) {
    const auto* row = reinterpret_cast<const CurrencyCashBalance*>(data);
    if (command != nullptr) command->NotifyBreakdownView(AccountTypeOf(row->account_type()), row->currency());
  } else {
    DCHECK(false);
  }
}
