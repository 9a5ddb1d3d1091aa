#include "account/positions/stock_holding_view.h"

#include <algorithm>
#include <iterator>

#include <boost/bind/bind.hpp>

#include "account/account_document.h"
#include "account/account_tab_pages.h"
#include "account/instrument_voucher/client_instrument_voucher_view.h"
#include "account/positions/stock_holding_model.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "module/account_strings.h"
#include "positions/position_view_support.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/api_helpers.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/requests/client_position_requests.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_sorter.h"
#include "win32/listview.h"
#include "win32/scroll_bar.h"
#include "win32/system_metrics.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

const AccountTabPageRegistration kStockHoldingPage(kStockHoldingTabPage, RUNTIME_CLASS(StockHodingFrameView));

struct HoldingColumn {
  LPCWSTR heading;
  int format;
  bool quantity;
};

// Columns 1 to 9; the last is the filler.
constexpr HoldingColumn kHoldingColumns[] = {
    {u"Stock Code", LVCFMT_LEFT, false},   {u"Stock Name", LVCFMT_LEFT, false}, {u"Ledger Qty", LVCFMT_RIGHT, true},
    {u"OnHand Qty", LVCFMT_RIGHT, true},   {u"Total Qty", LVCFMT_RIGHT, true},  {u"Covered Qty", LVCFMT_RIGHT, true},
    {u"Remained Qty", LVCFMT_RIGHT, true}, {u"Borrow Qty", LVCFMT_RIGHT, true}, {u"", LVCFMT_LEFT, false},
};
constexpr int kHoldingColumnWidth = 100;
constexpr int kInitialRows[] = {220, 100};

}  // namespace

// The holding list ---------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CStockHoldingView, CBaseFormView)

BEGIN_MESSAGE_MAP(CStockHoldingView, CBaseFormView)
  ON_WM_SIZE()
  ON_MESSAGE(CStockHoldingView::kLayoutList, &CStockHoldingView::OnLayoutList)
END_MESSAGE_MAP()

CStockHoldingView::CStockHoldingView() : CBaseFormView(kTemplate) {}

CStockHoldingView::~CStockHoldingView() {
  // The model outlives the tab: it must not call back into a view that is gone.
  if (CStockHoldingModel* model = Model()) model->m_fnUpdated.clear();
}

CAccountDocument* CStockHoldingView::Document() const { return dynamic_cast<CAccountDocument*>(m_pDocument); }

CStockHoldingModel* CStockHoldingView::Model() const {
  CAccountDocument* document = Document();
  return document != nullptr ? document->GetStockHoldingModel() : nullptr;
}

void CStockHoldingView::DoDataExchange(CDataExchange* exchange) {
  CBaseFormView::DoDataExchange(exchange);
  DDX_Control(exchange, kList, m_wndList);
}

void CStockHoldingView::OnInitialUpdate() {
  if (m_bInitialised) return;
  m_bInitialised = true;
  CBaseFormView::OnInitialUpdate();
  CStockHoldingModel* model = Model();
  if (model == nullptr || m_wndList.GetSafeHwnd() == nullptr) return;
  model->m_fnUpdated = boost::bind(&CStockHoldingView::OnModelUpdated, this, _1, _2);
  m_wndList.SetMode(model->m_pGridMode.get());
  m_wndList.SetCellMargin(1.2);
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.InsertHiddenLabelColumn();
  m_wndList.SetMultiColumnsSorter();
  model->m_pGridMode->SetGetItemTextFunc([this](boost::shared_ptr<const StockHoldingItem> row, int column) {
    CString text;
    GetCellText(row, column, text);
    return text;
  });
  for (int index = 0; index < static_cast<int>(std::size(kHoldingColumns)); ++index) {
    const HoldingColumn& column = kHoldingColumns[index];
    const bool filler = index + 1 == kFillerColumn;
    m_wndList.InsertColumnTrait(index + 1, column.heading, column.format, filler ? 0 : kHoldingColumnWidth, index,
                                nullptr, nullptr, column.quantity ? CGridSorterQty::CreateInstance() : nullptr);
  }
  m_wndList.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  ApplyHeadings();
  m_wndList.FitAllColumns(TRUE);
  HideFiller();
  account::SetupDefaultAndSpecialProfiles(m_wndList, CString(u"list\\Account_StockHoldingList"));
  CConfigData* config = CConfigData::GetInstance();
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
}

// Token k of string 1003 heads column k; the walk ends with the first empty token, which
// heads the column after the last named one.
void CStockHoldingView::ApplyHeadings() {
  const CString headings = account::LoadAccountString(kHeadingsText);
  if (headings.IsEmpty()) return;
  const std::vector<CString> tokens = account::SplitAccountText(headings);
  for (int column = 1; column < m_wndList.GetColumnCount(); ++column) {
    const std::size_t index = static_cast<std::size_t>(column - 1);
    const CString token = index < tokens.size() ? tokens[index] : CString();
    m_wndList.SetColumnHeading(column, token);
    if (token.IsEmpty()) break;
  }
}

void CStockHoldingView::HideFiller() {
  if (m_wndList.GetSafeHwnd() == nullptr || m_wndList.GetColumnCount() <= kFillerColumn) return;
  m_wndList.SendMessage(LVM_SETCOLUMNWIDTH, kFillerColumn, 0);
}

void CStockHoldingView::GetCellText(boost::shared_ptr<const StockHoldingItem> row, int column, CString& text) const {
  if (!row) return;
  const CString* fields[] = {&row->StockCode, &row->StockCode,  &row->StockName,   &row->LedgerQty, &row->OnHandQty,
                             &row->TotalQty,  &row->CoveredQty, &row->RemainedQty, &row->BorrowQty};
  if (column < 0 || column >= static_cast<int>(std::size(fields))) return;
  text = *fields[column];
}

int CStockHoldingView::OnModelUpdated(int, bool) {
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.Invalidate(TRUE);
  HideFiller();
  return 1;
}

// The account ------------------------------------------------------------------------------

void CStockHoldingView::InitRegAndReq() {
  CAccountDocument* document = Document();
  CStockHoldingModel* model = Model();
  if (model == nullptr) return;
  const std::string account = document->GetCurAccountID();
  // Without an account there is nothing to ask for, and a registration under an empty id
  // would never be withdrawn.
  if (account.empty()) return;
  auto handle = CAPI_client_stockholding_queryvalue_field::CreateInstance();
  SafeStrCopy(handle->GetData().AccountID, sizeof(handle->GetData().AccountID), account.c_str());
  handle->m_pVistor = model;
  handle->m_fnCallback = boost::bind(&CStockHoldingModel::API_client_stockholding_queryvalue_RSP, model, _1, _2);
  handle->Request();
  if (ContextAPIDelegate* delegate = ContextAPIDelegate::s_ptr) {
    delegate->GetBroadcastManageInstance()->RegClientStockHoldingPush(
        account, model, boost::bind(&CStockHoldingModel::OnRtn_client_stockholding_push, model, _1, _2));
  }
}

void CStockHoldingView::UnRegAndReq() {
  CStockHoldingModel* model = Model();
  const std::string account = model != nullptr ? Document()->GetCurAccountID() : std::string();
  if (!account.empty()) {
    if (ContextAPIDelegate* delegate = ContextAPIDelegate::s_ptr) {
      delegate->GetBroadcastManageInstance()->UnRegClientStockHoldingPush(account, model);
    }
  }
  CBaseFormView::UnRegAndReq();
}

void CStockHoldingView::ClearData() {
  if (CStockHoldingModel* model = Model()) model->Clear();
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.Invalidate(TRUE);
  HideFiller();
}

void CStockHoldingView::SetLang(int language) {
  CBaseFormView::SetLang(language);
  if (m_wndList.GetSafeHwnd() == nullptr || m_wndList.GetColumnCount() <= kFillerColumn) return;
  ApplyHeadings();
  m_wndList.OnLangChange();
  HideFiller();
}

void CStockHoldingView::SetFont(int size) {
  if (m_wndList.GetSafeHwnd() == nullptr || m_wndList.GetColumnCount() <= kFillerColumn) return;
  m_wndList.CreateViewListFont(size);
  m_wndList.FitAllColumns(TRUE);
  HideFiller();
}

void CStockHoldingView::OnCustomerSettingChange() {
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.OnCustomSettingChange();
}

void CStockHoldingView::OnSize(UINT type, int cx, int cy) {
  CBaseFormView::OnSize(type, cx, cy);
  if (m_wndList.GetSafeHwnd() != nullptr) PostMessage(kLayoutList, 0, 0);
}

LRESULT CStockHoldingView::OnLayoutList(WPARAM, LPARAM) {
  if (m_wndList.GetSafeHwnd() == nullptr) return 0;
  CRect client;
  GetClientRect(&client);
  m_wndList.MoveWindow(0, 0, client.Width(), client.Height(), TRUE);
  return 0;
}

// The inner frame ----------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(StockHodingInnerFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(StockHodingInnerFrame, CFrameWnd)
  ON_WM_SIZE()
END_MESSAGE_MAP()

StockHodingInnerFrame::StockHodingInnerFrame() = default;
StockHodingInnerFrame::~StockHodingInnerFrame() = default;

BOOL StockHodingInnerFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
  if (!m_wndSplitter.CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
  m_wndSplitter.m_bVertical = false;
  if (!m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CStockHoldingView), CSize(100, kInitialRows[0]), context) ||
      !m_wndSplitter.CreateView(1, 0, RUNTIME_CLASS(ClientInstrumentVoucherView), CSize(0, kInitialRows[1]), context)) {
    return FALSE;
  }
  m_bClientCreated = true;
  return TRUE;
}

void StockHodingInnerFrame::OnSize(UINT type, int cx, int cy) {
  CFrameWnd::OnSize(type, cx, cy);
  if (m_bClientCreated && m_wndSplitter.GetSafeHwnd() != nullptr) m_wndSplitter.RecalcLayout();
}

// The tab page -------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(StockHodingFrameView, CScrollView)

BEGIN_MESSAGE_MAP(StockHodingFrameView, CScrollView)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_MESSAGE(StockHodingFrameView::kNudge, &StockHodingFrameView::OnNudge)
END_MESSAGE_MAP()

StockHodingFrameView::StockHodingFrameView() = default;

// The frame is a child window that deletes itself when it is destroyed.
StockHodingFrameView::~StockHodingFrameView() = default;

int StockHodingFrameView::OnCreate(LPCREATESTRUCT create) {
  if (CScrollView::OnCreate(create) == -1) return -1;
  auto* context = static_cast<CCreateContext*>(create->lpCreateParams);
  CCreateContext own;
  if (context != nullptr) own = *context;
  own.m_pCurrentDoc = m_pDocument != nullptr ? m_pDocument : own.m_pCurrentDoc;
  own.m_pNewViewClass = RUNTIME_CLASS(CStockHoldingView);
  auto* frame = new StockHodingInnerFrame;
  if (!frame->Create(nullptr, u"Frame", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, nullptr, 0, &own)) {
    return 0;
  }
  m_pFrame = frame;
  ::EnableScrollBar(GetSafeHwnd(), SB_BOTH, ESB_DISABLE_BOTH);
  ::ShowScrollBar(GetSafeHwnd(), SB_BOTH, FALSE);
  return 0;
}

void StockHodingFrameView::OnInitialUpdate() {
  CScrollView::OnInitialUpdate();
  SetScrollSizes(MM_TEXT, CSize(0, 0));
}

void StockHodingFrameView::OnDestroy() {
  if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != nullptr) m_pFrame->DestroyWindow();
  m_pFrame = nullptr;
  CScrollView::OnDestroy();
}

CStockHoldingView* StockHodingFrameView::GetHoldingView() const {
  if (m_pFrame == nullptr || !m_pFrame->IsClientCreated()) return nullptr;
  return dynamic_cast<CStockHoldingView*>(m_pFrame->GetSplitter().GetPane(0, 0));
}

void StockHodingFrameView::OnSize(UINT type, int cx, int cy) {
  CScrollView::OnSize(type, cx, cy);
  if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr) return;
  const CPoint scrolled = GetScrollPosition();
  if (scrolled.x != 0) ScrollToPosition(CPoint(0, scrolled.y));
  const int width = cx > kMinFrameWidth ? cx : kMinFrameWidth;
  const int bar = ::GetSystemMetrics(SM_CXHSCROLL);
  int height = cy;
  if (cx <= kMinFrameWidth && m_nLastWidth >= kMinFrameWidth) {
    height = cy - bar;
  } else if (cx > kMinFrameWidth && m_nLastWidth <= kMinFrameWidth) {
    height = cy + bar;
  }
  m_pFrame->MoveWindow(0, 0, width, std::max(height, 0), TRUE);
  m_pFrame->RecalcLayout();
  m_nLastWidth = cx;
  PostMessage(kNudge, 0, 0);
}

LRESULT StockHodingFrameView::OnNudge(WPARAM, LPARAM) {
  if (m_pFrame == nullptr || !m_pFrame->IsClientCreated()) return 0;
  CTorviSplitter& splitter = m_pFrame->GetSplitter();
  if (splitter.GetSafeHwnd() == nullptr) return 0;
  splitter.NudgeRows(m_bNudgeUp ? 1 : -1);
  m_bNudgeUp = !m_bNudgeUp;
  return 0;
}
