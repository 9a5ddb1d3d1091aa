// The company position pane's window, requests and answers; the tree it builds from them
// is in company_position_nodes.cpp.
#include "monitor/company_position.h"

#include <algorithm>
#include <string>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "monitor/monitoring_texts.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/format_date_time_by_type.h"
#include "torviapi/packed_fields.h"
#include "torviapi/replies/position_value_replies.h"
#include "ui/panes/popup_frames.h"
#include "win32/input.h"
#include "win32/system_metrics.h"

namespace {

// The headings' texts, and their English forms the tree starts with.
constexpr UINT kHeadingTexts[CCompanyPositionTree::kColumnCount] = {
    44014, 44833, 44834, 44832, 44015, 44016, 44018, 44835, 44836, 44017, 44837,
};
constexpr const char16_t* kTreeHeadings[CCompanyPositionTree::kColumnCount] = {
    u"CATEGORY",    u"PREVLONG",  u"PREVSHORT",  u"PREVNET", u"LONG",        u"SHORT",
    u"TODAY RATIO", u"TOTALLONG", u"TOTALSHORT", u"NET",     u"TOTAL RATIO",
};
constexpr DWORD kCategoryFormat = 0x104144;
constexpr DWORD kNumberFormat = 0x104244;
constexpr DWORD kTreeStyle = 0x858F85;
constexpr COLORREF kHeaderBack = RGB(95, 117, 122);
// The ratio bars' columns, in pixels.
constexpr int kRatioWidth = 200;

// The first "&" doubled, so that the control shows it rather than underlining.
CString ShowAmpersand(CString text) {
  const int at = text.Find(u'&');
  // "S&P" becomes "S&&P"; a second ampersand further on stays single.
  if (at >= 0) text.Insert(at, u'&');
  return text;
}

}  // namespace

IMPLEMENT_SERIAL(CCompanyPosition, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CCompanyPosition, CRCPaneDialog)
  ON_NOTIFY(TVN_ITEMEXPANDED, CCompanyPosition::kTree, &CCompanyPosition::OnItemExpanded)
  ON_WM_SIZE()
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &CCompanyPosition::OnInitDialog)
END_MESSAGE_MAP()

CCompanyPosition::CCompanyPosition() : m_Sender([](const Handle& handle) { handle->Request(); }) {}

CCompanyPosition::~CCompanyPosition() = default;

void CCompanyPosition::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTree, m_Tree);
}

int CCompanyPosition::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CRCPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  return 0;
}

LRESULT CCompanyPosition::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  HandleInitDialog(wParam, lParam);
  ClearTree();
  // Inserts the columns, so it must run before SetLang, which renames them and fits their widths.
  SetUpTree();
  SendRequests();
  CConfigData* config = CConfigData::GetInstance();
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
  return TRUE;
}

void CCompanyPosition::SetUpTree() {
  CFont font;
  // The size is in tenths of a point, so 85 is 8.5 points. The CFont serves only to work out the
  // LOGFONT, which is what the tree is given; the font itself ends with this function.
  if (font.CreatePointFont(85, u"Arial")) {
    LOGFONTW logFont{};
    font.GetLogFont(&logFont);
    m_Tree.SetFont(logFont);
    m_Tree.SetItemHeight(20);
  }
  m_Tree.SetHeaderTxtColor(RGB(255, 255, 255));
  m_Tree.SetHeaderBkGndColor(kHeaderBack);
  m_Tree.SetBkColor(GetSysColor(COLOR_BTNFACE), -1);
  m_Tree.SetStyle(kTreeStyle);
  for (int column = 0; column < CCompanyPositionTree::kColumnCount; ++column) {
    m_Tree.InsertColumn(kTreeHeadings[column], column == 0 ? kCategoryFormat : kNumberFormat, 0, -1, 0, 0);
    m_Tree.SetColumnModify(column, FALSE);
    m_Tree.SetColumnWidth(column, TLSCW_AUTOSIZE_USEHEADER, 0, 0);
  }
}

void CCompanyPosition::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  // The language can be set before the tree has a window; SetLang runs again at the end of
  // OnInitDialog.
  if (m_Tree.GetSafeHwnd() == nullptr) return;
  for (int column = 0; column < CCompanyPositionTree::kColumnCount; ++column) {
    const CString heading = monitor::LanguageText(kHeadingTexts[column]);
    // A library without the text keeps the heading it has.
    if (!heading.IsEmpty()) m_Tree.SetColumnText(column, heading);
  }
  // The widths were fitted to the headings of the language before: a longer heading is cut
  // until the next answer unless they are fitted again.
  FitColumns();
}

void CCompanyPosition::FitColumns() {
  for (int column = 0; column < CCompanyPositionTree::kColumnCount; ++column) {
    const bool ratio =
        column == CCompanyPositionTree::kTodayRatioColumn || column == CCompanyPositionTree::kTotalRatioColumn;
    // The ratio columns get a fixed width because SetCellTexts writes no text into them that a
    // width could be fitted to.
    m_Tree.SetColumnWidth(column, ratio ? kRatioWidth : TLSCW_AUTOSIZE_USEHEADER, 0, 0);
  }
}

// Does nothing: the tree keeps the font that SetUpTree gave it, whatever size is configured.
void CCompanyPosition::SetFont(int) {}

BOOL CCompanyPosition::PreTranslateMessage(MSG* pMsg) {
  // The key still goes on to the base class after the refresh, so this does not swallow it.
  if (pMsg != nullptr && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F5) Refresh();
  return CRCPaneDialog::PreTranslateMessage(pMsg);
}

// Empties the tree and asks both markets again. ClearTree leaves m_setExpanded alone, which is how
// ReopenNodes can open the same nodes once the new rows are in.
void CCompanyPosition::Refresh() {
  // A second F5 while busy is ignored rather than queued.
  if (m_bBusy) return;
  ClearTree();
  m_Tree.Invalidate();
  SendRequests();
}

void CCompanyPosition::SendRequests() {
  SendRequest(true);
  SendRequest(false);
}

// Sends one market's request and marks that market as pending. The handle's callback carries the
// market and the number, the two things an answer needs to find its place.
void CCompanyPosition::SendRequest(bool hkf) {
  // One counter serves both markets, while each market remembers its own latest number: the first
  // load gives HKF 1 and NHK 2, and a refresh gives 3 and 4.
  const int number = ++m_nRequests;
  (hkf ? m_nHKFRequest : m_nNHKRequest) = number;
  (hkf ? m_bHKFPending : m_bNHKPending) = true;
  m_bBusy = true;
  auto handle = CAPI_company_position_queryvalue::CreateInstance();
  CompanyPositionQueryValueField& record = handle->GetData();
  record = CompanyPositionQueryValueField{};
  const char* exchange = hkf ? "HKF" : "NHK";
  // Four bytes are the three letters and their terminating zero.
  std::copy(exchange, exchange + 4, record.Exchange);
  handle->m_pVistor = this;
  handle->m_fnCallback = [this, hkf, number](const Handle& answered, Closure* out) {
    OnResponse(answered, hkf, number, out);
  };
  if (m_Sender) m_Sender(handle);
}

// Names the category node a row belongs under. An empty result means the row has no place in the
// tree, and InsertRow drops it: symbol type 2 with stock flag 1 is STOCK OPTIONS for HKF but
// nothing for NHK.
CString CCompanyPosition::CategoryOf(bool hkf, int symbolType, int stockFlag) {
  if (symbolType == 1 && stockFlag == 0) return u"INDEX FUTURES";
  if (symbolType == 2 && stockFlag == 0) return u"INDEX OPTIONS";
  if (!hkf || stockFlag != 1) return CString();
  if (symbolType == 1) return u"STOCK FUTURES";
  if (symbolType == 2) return u"STOCK OPTIONS";
  return CString();
}

// Copies the reply into rows of its own, so that the tree can be filled later without the reply.
// The HKF class text and the NHK class and group come from the common data cache.
CompanyPositionRows CCompanyPosition::LoadRows(const tagCOMPANY_POSITION_QUERYVALUE_RSP& reply, bool hkf) {
  CompanyPositionRows rows;
  if (reply.Items == nullptr) return rows;
  CCommData* cache = CCommData::GetInstance();
  for (int i = 0; i < reply.TotalItem; ++i) {
    const auto& item = reply.Items[i];
    auto row = boost::make_shared<CompanyPositionData>();
    const std::string symbol = TextOf(item.Symbol);
    row->m_strSymbol = monitor::WideText(symbol);
    row->m_Totals.prevNet = item.PrevNet;
    row->m_Totals.prevLong = item.PrevLong;
    row->m_Totals.prevShort = item.PrevShort;
    row->m_Totals.totalLong = item.TotalLong;
    row->m_Totals.totalShort = item.TotalShort;
    row->m_Totals.longQty = item.LongQty;
    row->m_Totals.shortQty = item.ShortQty;
    row->m_nSymbolType = item.SymbolType;
    row->m_nStockFlag = item.StockSymbol;
    row->m_nCallFlag = item.CallOptions;
    row->m_strClass = monitor::WideText(TextOf(item.SymbolClass));
    row->m_strExpiry = FormatDateTimeByType(monitor::WideText(TextOf(item.ExpiryDate)).GetString(), 1);
    if (hkf) {
      const auto* classItem = cache->GetMarketClassItem(row->m_strClass);
      // Only stock rows get the longer class text, built from the cached item's SymbolNo and
      // Class; index rows keep the class as delivered.
      if (classItem != nullptr && row->m_nStockFlag == 1) {
        row->m_strClass.Format(u"%s %s", monitor::WideText(TextOf(classItem->SymbolNo)).GetString(),
                               monitor::WideText(TextOf(classItem->Class)).GetString());
      }
    } else if (const auto details = cache->GetSymboldetailDB(symbol.c_str())) {
      // These replace the reply's class. A symbol without cached details keeps an empty group, and
      // InsertRow then leaves its row out.
      row->m_strClass = monitor::WideText(TextOf(details->Class));
      row->m_strGroup = monitor::WideText(TextOf(details->Market));
    }
    // Must come after the cache lookups, which need the class and symbol as delivered, without a
    // doubled ampersand.
    row->m_strClass = ShowAmpersand(row->m_strClass);
    row->m_strSymbol = ShowAmpersand(row->m_strSymbol);
    rows.push_back(row);
  }
  return rows;
}

// Works in two stages: the reply is read here, while the tree is touched only in the closure. An
// error, an empty reply or one of another type leaves the first closure in place, which just marks
// the market as answered.
void CCompanyPosition::OnResponse(const Handle& handle, bool hkf, int number, Closure* out) {
  if (!handle) return;
  // Whatever the answer, the market has answered: F5 must not stay dead after an error or
  // an empty answer.
  if (out != nullptr) *out = [this, hkf, number] { MarketAnswered(hkf, number); };
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagCOMPANY_POSITION_QUERYVALUE_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->TotalItem <= 0 || out == nullptr) return;
  // Shared, because the closure runs after this function has returned and must still own the rows.
  auto rows = boost::make_shared<CompanyPositionRows>(LoadRows(*reply, hkf));
  *out = [this, hkf, number, rows] {
    // An answer overtaken by a refresh must not add a second market node to the tree.
    if (number != (hkf ? m_nHKFRequest : m_nNHKRequest)) return;
    UpdateMarket(hkf, *rows);
    MarketAnswered(hkf, number);
  };
}

// Ends the pending state of one market, unless the number is an old one. If HKF fails while NHK is
// still out, m_bHKFPending drops but the pane stays busy until NHK answers.
void CCompanyPosition::MarketAnswered(bool hkf, int number) {
  if (number != (hkf ? m_nHKFRequest : m_nNHKRequest)) return;
  (hkf ? m_bHKFPending : m_bNHKPending) = false;
  if (!m_bHKFPending && !m_bNHKPending) m_bBusy = false;
}

void CCompanyPosition::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  // Sizing can start before the data exchange has bound the tree; afterwards the tree fills the
  // whole client area.
  if (m_Tree.GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  m_Tree.MoveWindow(&client);
}

// The pane is the visitor named in the requests of both markets, so it is the one entry needed.
void CCompanyPosition::GetVistors(std::vector<void*>& visitors) { visitors.push_back(this); }
