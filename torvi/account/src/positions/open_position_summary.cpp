#include "account/positions/open_position_summary.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "account/account_number_texts.h"
#include "account_record_text.h"
#include "common_api/symbol_position_summary.h"
#include "config_store/config_data.h"
#include "module/account_strings.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "win32/cursor.h"
#include "win32/system_metrics.h"

namespace {

constexpr UINT kHeadings = 1290;
constexpr UINT kHeadTexts[] = {1411, 1412, 1413};
const LPCWSTR kHeadCaptions[] = {u"SYMB", u"SIZE", u"INFO"};
constexpr int kColumnWidth = 100;

struct MarketTab {
  int flag;
  UINT label;
  const char16_t* profile;
};
constexpr MarketTab kMarketTabs[] = {{1, 1462, u"list\\OpenPositionFutureList"},
                                     {2, 1463, u"list\\OpenPositionStockList"},
                                     {4, 1464, u"list\\OpenPositionGFutureList"}};

int MarketSlot(int market) { return market == 1 ? 0 : market == 2 ? 1 : 2; }

}  // namespace

// --- CPositionSumaryWnd -------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPositionSumaryWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
END_MESSAGE_MAP()

CPositionSumaryWnd::CPositionSumaryWnd(int market)
    : m_nMarket(market),
      m_pMode(std::make_unique<GridMode>(new CGridTaskSynProcessStrategy)),
      m_pRows(boost::make_shared<PositionSummaries>()) {}

CPositionSumaryWnd::~CPositionSumaryWnd() = default;

BOOL CPositionSumaryWnd::Create(LPCWSTR name, DWORD style, const RECT& rect, CWnd* parent) {
  const LPCWSTR window_class = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_UPARROW),
                                                   reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr);
  return CWnd::Create(window_class, name, style, rect, parent, kWindowId);
}

int CPositionSumaryWnd::OnCreate(LPCREATESTRUCT create) {
  if (CWnd::OnCreate(create) == -1) return -1;
  if (!m_List.Create(WS_CHILD | WS_VISIBLE | LVS_OWNERDATA | LVS_REPORT, CRect(), this, kListId)) return -1;
  m_List.SetMode(m_pMode.get());
  m_pMode->SetGetItemTextFunc(
      [](PositionSummaryPtr row, int column) { return row ? CellText(*row, column) : CString(); });
  m_pMode->SetData(m_pRows);
  m_List.SetCellMargin(1.2);
  m_List.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_List.InsertHiddenLabelColumn();
  const CString headings = account::LoadOwnAccountString(kHeadings);
  if (!headings.IsEmpty()) {
    const std::vector<CString> names = account::SplitAccountText(headings);
    std::size_t next = 0;
    auto heading = [&]() { return next < names.size() ? names[next++] : CString(); };
    m_List.AddHead(0, kHeadCaptions[0]);
    if (const CString code = heading(); !code.IsEmpty()) m_List.AddColumn(0, code, LVCFMT_LEFT, kColumnWidth);
    m_List.AddHead(1, kHeadCaptions[1]);
    for (CString name = heading(); !name.IsEmpty(); name = heading()) {
      m_List.AddColumn(1, name, LVCFMT_RIGHT, kColumnWidth);
      if (name == u"Net") break;
    }
    m_List.AddHead(2, kHeadCaptions[2]);
    if (const CString average = heading(); !average.IsEmpty()) m_List.AddColumn(2, average, LVCFMT_RIGHT, kColumnWidth);
    if (m_nMarket == 2) {
      for (CString name = heading(); !name.IsEmpty(); name = heading())
        m_List.AddColumn(2, name, LVCFMT_RIGHT, kColumnWidth);
    }
  }
  m_List.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  const MarketTab& tab = kMarketTabs[MarketSlot(m_nMarket)];
  auto* profile = new CMultiGridListCtrlManagerProfile(CString(tab.profile));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  m_List.SetupColumnConfig(profile);
  for (int column = kCodeColumn; column < m_List.GetColumnCount(); ++column) {
    if (m_List.GetColumnWidth(column) < kColumnWidth) m_List.SetColumnWidth(column, kColumnWidth);
  }
  CConfigData* config = CConfigData::GetInstance();
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
  return 0;
}

void CPositionSumaryWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (m_List.GetSafeHwnd() != nullptr) m_List.MoveWindow(0, 0, cx, cy);
}

CString CPositionSumaryWnd::CellText(const SymbolPositionSummary& summary, int column) {
  switch (column) {
    case 0:
    case kCodeColumn:
      return account::WideOf(summary.get_symbol());
    case kPrevNetColumn:
      return CString(FormatQtyString(summary.get_pre_net_qty(), true));
    case kLongColumn:
      return CString(FormatQtyString(summary.get_long_qty(), true));
    case kShortColumn:
      return CString(FormatQtyString(summary.get_short_qty(), true));
    case kNetColumn:
      return CString(FormatQtyString(summary.get_net_qty(), true));
    case kAveragePriceColumn:
      return CString(CConfigData::GetInstance()->DoubleToFraction(
          summary.get_avg_price(), summary.get_ticks_per_point(), summary.get_decin_premium() + 2, false));
    case kCoveredColumn:
      return CString(FormatQtyString(summary.get_icovered(), true));
    default:
      return CString();
  }
}

void CPositionSumaryWnd::ReplaceRows(int type, const std::string& currency, const PositionSummaries& summaries) {
  auto rows = boost::make_shared<PositionSummaries>();
  for (const PositionSummaryPtr& row : *m_pRows) {
    if (row && (row->GetAccountType() != type || row->GetInputCurrency() != currency)) rows->push_back(row);
  }
  rows->insert(rows->end(), summaries.begin(), summaries.end());
  m_pRows = rows;
  Refresh();
}

void CPositionSumaryWnd::SetRows(const PositionSummaries& summaries) {
  m_pRows = boost::make_shared<PositionSummaries>(summaries);
  Refresh();
}

// The columns keep their widths: the grid's fit measures the rows alone and would cut the
// headings, which are wider than most quantities.
void CPositionSumaryWnd::Refresh() { m_pMode->SetData(m_pRows); }

void CPositionSumaryWnd::LoadHeadings(bool own) {
  const CString headings = own ? account::LoadOwnAccountString(kHeadings) : account::LoadAccountString(kHeadings);
  int start = 0;
  for (int column = kCodeColumn; column < m_List.GetColumnCount() && start < headings.GetLength(); ++column) {
    int end = headings.Find(u'|', start);
    if (end < 0) end = headings.GetLength();
    if (end == start) break;
    m_List.SetColumnHeading(column, headings.Mid(start, end - start));
    start = end + 1;
  }
}

void CPositionSumaryWnd::SetLang(int) {
  if (m_List.GetSafeHwnd() == nullptr) return;
  for (int head = 0; head < 3; ++head) {
    CString text = account::LoadAccountString(kHeadTexts[head]);
    if (text.IsEmpty()) text = kHeadCaptions[head];
    m_List.SetHeadText(head, text);
  }
  LoadHeadings(false);
  Refresh();
}

void CPositionSumaryWnd::SetFont(int size) {
  if (m_List.GetSafeHwnd() == nullptr) return;
  m_List.CreateViewListFont(size);
}

void CPositionSumaryWnd::OnCustomSettingChange() {
  if (m_List.GetSafeHwnd() != nullptr) m_List.OnCustomSettingChange();
}

// --- COpenPositionSummary -----------------------------------------------------------------

BEGIN_MESSAGE_MAP(COpenPositionSummary, CSimpleDockpane)
  ON_WM_CREATE()
  ON_WM_SIZE()
END_MESSAGE_MAP()

COpenPositionSummary::COpenPositionSummary() = default;

// The tab control destroys the market windows with itself; the objects go here.
COpenPositionSummary::~COpenPositionSummary() {
  for (CPositionSumaryWnd*& window : m_pWindows) {
    if (window != nullptr && window->GetSafeHwnd() != nullptr) window->DestroyWindow();
    delete window;
    window = nullptr;
  }
}

int COpenPositionSummary::OnCreate(LPCREATESTRUCT create) {
  if (CSimpleDockpane::OnCreate(create) == -1) return -1;
  if (!m_Tabs.Create(CMFCTabCtrl::STYLE_3D, CRect(), this, 1, CMFCTabCtrl::LOCATION_TOP, FALSE)) return -1;
  return 0;
}

void COpenPositionSummary::OnSize(UINT type, int cx, int cy) {
  CSimpleDockpane::OnSize(type, cx, cy);
  if (m_Tabs.GetSafeHwnd() != nullptr) {
    m_Tabs.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOACTIVATE | SWP_NOZORDER);
  }
}

int COpenPositionSummary::SlotOf(int flag) {
  if ((flag & 1) != 0) return 0;
  if ((flag & 2) != 0) return 1;
  if ((flag & 4) != 0) return 2;
  return -1;
}

CPositionSumaryWnd* COpenPositionSummary::GetMarketWindow(int flag) const {
  const int slot = SlotOf(flag);
  return slot < 0 ? nullptr : m_pWindows[slot];
}

void COpenPositionSummary::AddMarketTab(int flag) {
  const int slot = SlotOf(flag);
  if (slot < 0 || m_pWindows[slot] != nullptr || m_Tabs.GetSafeHwnd() == nullptr) return;
  const MarketTab& tab = kMarketTabs[slot];
  auto* window = new CPositionSumaryWnd(tab.flag);
  if (!window->Create(u"", WS_CHILD | WS_VISIBLE, CRect(), &m_Tabs)) {
    delete window;
    return;
  }
  m_pWindows[slot] = window;
  m_Tabs.AddTab(window, account::LoadAccountString(tab.label).GetString(), static_cast<UINT>(-1), TRUE);
}

void COpenPositionSummary::RemoveMarketTab(int flag) {
  const int slot = SlotOf(flag);
  if (slot < 0 || m_pWindows[slot] == nullptr) return;
  CPositionSumaryWnd* window = m_pWindows[slot];
  m_pWindows[slot] = nullptr;
  for (int index = 0; index < m_Tabs.GetTabsNum(); ++index) {
    if (m_Tabs.GetTabWnd(index) == window) {
      m_Tabs.RemoveTab(index);
      break;
    }
  }
  if (window->GetSafeHwnd() != nullptr) window->DestroyWindow();
  delete window;
}

void COpenPositionSummary::UpdateAllSummaries(korvane_common::MarginAccountTypeType type, const std::string& currency,
                                              PositionSummaries* summaries) {
  if (summaries == nullptr) return;
  switch (type) {
    case 0:
    case 3:
      if (m_pWindows[0] != nullptr) m_pWindows[0]->ReplaceRows(type, currency, *summaries);
      break;
    case 1:
    case 4:
      if (m_pWindows[1] != nullptr) m_pWindows[1]->ReplaceRows(type, currency, *summaries);
      break;
    case 2:
      if (currency.empty()) {
        if (m_pWindows[0] != nullptr) m_pWindows[0]->ReplaceRows(type, currency, *summaries);
      } else if (m_pWindows[2] != nullptr) {
        m_pWindows[2]->SetRows(*summaries);
      }
      break;
    default:
      break;
  }
}

void COpenPositionSummary::SetLang(int language) {
  CSimpleDockpane::SetLang(language);
  for (int index = 0; index < m_Tabs.GetTabsNum(); ++index) {
    for (int slot = 0; slot < 3; ++slot) {
      if (m_pWindows[slot] == nullptr || m_Tabs.GetTabWnd(index) != m_pWindows[slot]) continue;
      m_pWindows[slot]->SetLang(language);
      m_Tabs.SetTabLabel(index, account::LoadAccountString(kMarketTabs[slot].label));
    }
  }
}

void COpenPositionSummary::SetFont(int size) {
  for (CPositionSumaryWnd* window : m_pWindows) {
    if (window != nullptr) window->SetFont(size);
  }
}

void COpenPositionSummary::OnCustomerSettingChange() {
  for (CPositionSumaryWnd* window : m_pWindows) {
    if (window != nullptr) window->OnCustomSettingChange();
  }
}
