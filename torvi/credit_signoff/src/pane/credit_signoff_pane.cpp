#include "credit_signoff/credit_signoff_pane.h"

#include <memory>
#include <string>
#include <utility>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "credit_fields.h"
#include "credit_signoff/credit_approve_button_cells.h"
#include "credit_signoff/credit_order_color_strategies.h"
#include "credit_signoff/credit_order_detail_dlg.h"
#include "credit_signoff/credit_order_detail_item.h"
#include "credit_signoff/credit_signoff_mode.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/credit_signoff_ids.h"
#include "module/credit_signoff_module_handle.h"
#include "pane/credit_grid_columns.h"
#include "shared_controls/approval_grid.h"
#include "shared_controls/fit_list_to_pane.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "ui/panes/pane_messages.h"
#include "ui/panes/popup_frames.h"
#include "win32/listview.h"
#include "win32/window.h"

using boost::placeholders::_1;
using namespace credit_signoff_ids;

namespace {

using Item = boost::shared_ptr<CAECreditOrderItem>;
using Pane = CCreditSignoffPane;

struct ColumnSetup {
  const char16_t* heading;
  int format;
};

// The built-in headings and alignments of columns 1 to 26.
constexpr ColumnSetup kColumns[Pane::kColumnCount - 1] = {
    {u"", LVCFMT_CENTER},           {u"", LVCFMT_CENTER},
    {u"Order No.", LVCFMT_RIGHT},   {u"Status", LVCFMT_CENTER},
    {u"Action", LVCFMT_CENTER},     {u"Account ID", LVCFMT_LEFT},
    {u"Account Name", LVCFMT_LEFT}, {u"Symbol", LVCFMT_LEFT},
    {u"Buy/Sell", LVCFMT_LEFT},     {u"Shortfall", LVCFMT_RIGHT},
    {u"Margin", LVCFMT_RIGHT},      {u"Price", LVCFMT_RIGHT},
    {u"Qty", LVCFMT_RIGHT},         {u"Validity", LVCFMT_LEFT},
    {u"CCY", LVCFMT_LEFT},          {u"Remark", LVCFMT_LEFT},
    {u"SalesRep", LVCFMT_LEFT},     {u"RequestBy", LVCFMT_LEFT},
    {u"HandlingAE", LVCFMT_LEFT},   {u"Input DateTime", LVCFMT_LEFT},
    {u"App/Rej By", LVCFMT_LEFT},   {u"App/Rej DateTime", LVCFMT_LEFT},
    {u"FromPrice", LVCFMT_LEFT},    {u"ToPrice", LVCFMT_LEFT},
    {u"FromQty", LVCFMT_LEFT},      {u"ToQty", LVCFMT_LEFT},
};

constexpr int kColumnWidth = 80;

CGridColumnTrait* DecisionButton(CCreditOrderControl* control, int action) {
  auto* trait = CGridColumnAECreditAPProveBtnTrait::CreateInstance();
  trait->SetCommand(boost::make_shared<CAECreditOrderHandleGridButtonCommand>(control, action));
  return approval_grid::StyleDecisionButton(trait, action == 1);
}

}  // namespace

// The controller --------------------------------------------------------------------------

CCreditOrderControl::CCreditOrderControl(CCreditSignoffPane* pane)
    : m_pMode(std::make_unique<CCreditSignoffMode>()), m_pPane(pane) {}

CCreditOrderControl::~CCreditOrderControl() = default;

boost::shared_ptr<const CAECreditOrderItem> CCreditOrderControl::GetItemAt(int row) const {
  return m_pPane != nullptr ? m_pPane->GetItemAt(row) : nullptr;
}

void CCreditOrderControl::ApproveOrReject(Row item, int action, const CString& comment) {
  if (!item) return;
  if (m_pDetailDlg != nullptr && m_pDetailDlg->GetSafeHwnd() != nullptr) m_pDetailDlg->ShowWindow(SW_HIDE);
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  const CString user = credit_fields::Wide(logon.AccountID);
  boost::shared_ptr<const CAECreditOrderItem> order = item;
  m_pMode->HandleCreditOrder(item, action, user, comment, [this, order](boost::function<void()>* closure) {
    if (closure != nullptr) *closure = [this, order] { RestoreOrderStatus(order); };
  });
  m_pPane->UpdateOrderRows(item, [](Row row) { return row->MarkHandling(); });
  if (action == CCreditSignoffMode::kApprove) CConfigData::GetInstance()->PlayOrderApprovalledSound();
}

void CCreditOrderControl::RestoreOrderStatus(boost::shared_ptr<const CAECreditOrderItem> item) {
  m_pPane->UpdateOrderRows(item, [](Row row) { return row->UnmarkHandling(); });
}

void CCreditOrderControl::OnListDblClk(CWnd* list, int row) {
  ShowOrderDetail(list, row);
  const auto item = GetItemAt(row);
  if (!item) return;
  CString account = item->GetAccountID();
  if (CWnd* main = CCommData::GetInstance()->GetMainWnd()) {
    main->SendMessage(kWmShowPane, kShowAccountPane, reinterpret_cast<LPARAM>(&account));
  }
}

void CCreditOrderControl::ShowOrderDetail(CWnd* list, int row) {
  const auto item = GetItemAt(row);
  if (!item || !item->IsPendingCredit()) return;
  if (m_pDetailDlg == nullptr) {
    auto dialog = std::make_unique<CCreditOrderDetailDlg>(this, list, nullptr);
    if (!dialog->Create(kDetailTemplate, nullptr)) return;
    m_pDetailDlg = std::move(dialog);
  }
  m_pCurrentOrder = item->Clone();
  CCreditOrderDetailDlg* dialog = m_pDetailDlg.get();
  m_pMode->RequestCreditOrderDetail(
      m_pCurrentOrder->Clone(),
      [dialog](const boost::shared_ptr<CCreditOrderDetailItem>& detail) { dialog->OnCreditOrderDetail(detail); });
  m_pDetailDlg->SetCreditOrder(m_pCurrentOrder);
  m_pDetailDlg->SetLang(CConfigData::GetInstance()->GetLangue());
}

void CCreditOrderControl::GetVistors(std::vector<void*>& visitors) { visitors.push_back(m_pMode.get()); }

// The pane ---------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CCreditSignoffPane, CPaneDialog)

BEGIN_MESSAGE_MAP(CCreditSignoffPane, CPaneDialog)
  ON_MESSAGE(WM_INITDIALOG, &CCreditSignoffPane::HandleInitDialog)
  ON_NOTIFY(NM_DBLCLK, kApprovalList, &CCreditSignoffPane::OnDblClkList)
  ON_WM_SIZE()
  ON_WM_CREATE()
  ON_WM_ERASEBKGND()
  ON_MESSAGE(WM_PANE_SETFONT, &CCreditSignoffPane::OnSetFontSize)
END_MESSAGE_MAP()

CCreditSignoffPane::CCreditSignoffPane()
    : m_pGridMode(std::make_unique<CAsynGridMode<CAECreditOrderList>>(new CGridTaskAsynProcessStrategy)),
      m_pControl(std::make_unique<CCreditOrderControl>(this)) {}

CCreditSignoffPane::~CCreditSignoffPane() = default;

BOOL CCreditSignoffPane::Create(LPCWSTR lpszCaption, CWnd* pParentWnd, UINT nStyle, UINT nID) {
  return CPaneDialog::Create(lpszCaption, pParentWnd, FALSE, kApprovalTemplate, nStyle, nID);
}

void CCreditSignoffPane::DoDataExchange(CDataExchange* pDX) {
  CPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kApprovalList, m_wndList);
}

int CCreditSignoffPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  return 0;
}

void CCreditSignoffPane::OnSize(UINT nType, int cx, int cy) {
  CBasePane::OnSize(nType, cx, cy);
  FitListToPane(*this, m_wndList);
}

BOOL CCreditSignoffPane::OnEraseBkgnd(CDC*) { return TRUE; }

LRESULT CCreditSignoffPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CPaneDialog::HandleInitDialog(wParam, lParam);
  BuildColumns();
  CCreditSignoffMode& mode = m_pControl->GetMode();
  mode.SetCreditOrderListHandler(boost::bind(&CCreditSignoffPane::OnCreditOrderList, this, _1));
  mode.SetCreditOrderPushHandler(boost::bind(&CCreditSignoffPane::OnCreditOrderPush, this, _1));
  mode.RequestPendingCreditOrders("");
  mode.RegisterCreditOrderPush();
  SetLang(CConfigData::GetInstance()->GetLangue());
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  return 1;
}

void CCreditSignoffPane::BuildColumns() {
  m_wndList.SetMode(m_pGridMode.get());
  m_pGridMode->SetData(boost::make_shared<CAECreditOrderList>());
  m_pGridMode->SetItemKeyFunc([](Item row) { return row ? row->GetOrderNo() : CString(); });
  approval_grid::PrepareList(m_wndList);
  const auto rows = boost::bind(&CCreditSignoffPane::GetItemAt, this, _1);
  for (int column = kApproveColumn; column < kColumnCount; ++column) {
    CGridColumnTrait* trait = nullptr;
    CGridHeaderCtrlTrait* header = nullptr;
    CGridSorter* sorter = nullptr;
    switch (column) {
      case kApproveColumn:
        trait = DecisionButton(m_pControl.get(), CCreditSignoffMode::kApprove);
        break;
      case kRejectColumn:
        trait = DecisionButton(m_pControl.get(), CCreditSignoffMode::kReject);
        break;
      case kStatusColumn:
        trait = approval_grid::ColouredCell(boost::make_shared<credit_signoff::CGridStatusColumnStrategy>(rows), false);
        header = credit_columns::CreditStatusFilter();
        break;
      case kActionColumn:
        trait = approval_grid::ColouredCell(boost::make_shared<credit_signoff::CGridActiveColumnStrategy>(rows), true);
        header = credit_columns::ActionFilter();
        break;
      case kBuySellColumn:
        trait = CGridColumnTraitStrategyRowColor<CGridColumnTraitText>::CreateInstance(
            boost::make_shared<credit_signoff::CGridBuyOrSellColumnStrategy>(rows));
        header = credit_columns::SideFilter();
        break;
      case kSymbolColumn:
      case kValidityColumn:
        trait = new CGridColumnTraitText;
        header = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
        break;
      case kAccountIDColumn:
      case kSalesRepColumn:
      case kRequestByColumn:
      case kHandlingAEColumn:
      case kAppRejByColumn:
        header = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
        break;
      case kInputDateTimeColumn:
        header = credit_columns::DateTimeFilter(&CAECreditOrderItem::GetInputDateTime);
        break;
      case kAppRejDateTimeColumn:
        header = credit_columns::DateTimeFilter(&CAECreditOrderItem::GetAppRejDateTime);
        break;
      case kShortfallColumn:
      case kPriceColumn:
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case kMarginColumn:
        sorter = CGridSorterPercent::CreateInstance();
        break;
      case kQtyColumn:
        sorter = CGridSorterQty::CreateInstance();
        break;
      default:
        break;
    }
    const ColumnSetup& setup = kColumns[column - 1];
    m_wndList.InsertColumnTrait(column, setup.heading, setup.format, kColumnWidth, column - 1, trait, header, sorter);
  }
  LoadColumnHeadings();
  m_wndList.FitAllColumns(TRUE);
  m_pGridMode->SetGetItemTextFunc([this](Item row, int column) {
    CString text;
    GetColumnText(row, column, text);
    return text;
  });
  m_pGridMode->SetItemMatchFunc(&CCreditSignoffPane::IsSameOrder);
  approval_grid::KeepColumnProfiles(m_wndList, CString(u"list\\CreditSignoffList"));
}

void CCreditSignoffPane::LoadColumnHeadings() {
  credit_columns::ApplyHeadings(m_wndList, credit_signoff::LoadText(kApprovalHeadingsText), kColumnCount - 1);
}

boost::shared_ptr<const CAECreditOrderItem> CCreditSignoffPane::GetItemAt(int row) const {
  return m_pGridMode->GetItemAt(row);
}

void CCreditSignoffPane::GetColumnText(Item item, int column, CString& text) const {
  if (!item) return;
  switch (column) {
    case kApproveColumn:
      text = item->IsPendingCredit() ? credit_signoff::LoadText(kApproveCaptionText) : CString();
      break;
    case kRejectColumn:
      text = item->IsPendingCredit() ? credit_signoff::LoadText(kRejectCaptionText) : CString();
      break;
    case kOrderNoColumn:
      text = item->GetOrderNo();
      break;
    case kStatusColumn:
      text = item->GetCreditStatusText();
      break;
    case kActionColumn:
      text = item->GetActionText();
      break;
    case kAccountIDColumn:
      text = item->GetAccountID();
      break;
    case kAccountNameColumn:
      text = item->GetAccountName();
      break;
    case kSymbolColumn:
      text = item->GetSymbol();
      break;
    case kBuySellColumn:
      text = item->GetBuySellText();
      break;
    case kShortfallColumn:
      text = item->GetMarginText();
      break;
    case kMarginColumn:
      text = item->GetMarginPercentText();
      break;
    case kPriceColumn:
      text = item->GetPriceText();
      break;
    case kQtyColumn:
      text = item->GetQtyText();
      break;
    case kValidityColumn:
      text = item->GetOVText();
      break;
    case kCurrencyColumn:
      text = item->GetCurrency();
      break;
    case kRemarkColumn:
      text = item->GetRemark();
      break;
    case kSalesRepColumn:
      text = item->GetSalesRep();
      break;
    case kRequestByColumn:
      text = item->GetRequestBy();
      break;
    case kHandlingAEColumn:
      text = item->GetHandlingAE();
      break;
    case kInputDateTimeColumn:
      text = item->GetInputDateTimeText();
      break;
    case kAppRejByColumn:
      text = item->GetAppRejBy();
      break;
    case kAppRejDateTimeColumn:
      text = item->GetAppRejDateTimeText();
      break;
    case kFromPriceColumn:
      text = item->GetFromPriceText();
      break;
    case kToPriceColumn:
      text = item->GetToPriceText();
      break;
    case kFromQtyColumn:
      text = item->GetFromQtyText();
      break;
    case kToQtyColumn:
      text = item->GetToQtyText();
      break;
    default:
      break;
  }
}

bool CCreditSignoffPane::IsSameOrder(const Item& row, const Item& item) {
  return row && item && row->GetOrderNo() == item->GetOrderNo();
}

void CCreditSignoffPane::OnCreditOrderList(boost::shared_ptr<CAECreditOrderList> list) {
  try {
    m_pGridMode->SetData(list);
  } catch (...) {
  }
}

bool CCreditSignoffPane::AcceptPushedOrder(Item item) {
  if (!item || !item->IsPendingCredit() || !CAECreditOrderList::PassesCreditLimitRule(*item)) return false;
  CConfigData::GetInstance()->PlayCreditOrderSound();
  return true;
}

int CCreditSignoffPane::MergePushedOrder(Item row, Item item) {
  try {
    row->UpdateByCreditOrderPush(item);
  } catch (...) {
    return 0;
  }
  CConfigData::GetInstance()->PlayCreditOrderSound();
  return 1;
}

void CCreditSignoffPane::OnCreditOrderPush(Item item) {
  if (!item) return;
  m_pGridMode->UpdateOrAddItem(item, &CCreditSignoffPane::IsSameOrder, &CCreditSignoffPane::MergePushedOrder,
                               &CCreditSignoffPane::AcceptPushedOrder);
}

void CCreditSignoffPane::UpdateOrderRows(boost::shared_ptr<const CAECreditOrderItem> order,
                                         boost::function<int(Item)> change) {
  if (!order) return;
  const CString number = order->GetOrderNo();
  m_pGridMode->UpdateItem([number](Item row) { return row && row->GetOrderNo() == number; },
                          [change](Item row) { return change(row) != 0; });
}

void CCreditSignoffPane::OnDblClkList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(header);
  if (activate != nullptr && activate->iItem >= 0) m_pControl->OnListDblClk(&m_wndList, activate->iItem);
}

void CCreditSignoffPane::SetLang(int) {
  const CString title = credit_signoff::LoadText(kApprovalTitleText);
  SetWindowText(title.GetString());
  LoadColumnHeadings();
  m_wndList.OnLangChange();
  CCreditOrderDetailDlg* dialog = m_pControl->GetDetailDlg();
  if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr) dialog->SetLang(CConfigData::GetInstance()->GetLangue());
}

void CCreditSignoffPane::SetFont(int size) {
  m_wndList.CreateViewListFont(size);
  m_wndList.FitAllColumns(FALSE);
}

LRESULT CCreditSignoffPane::OnSetFontSize(WPARAM wParam, LPARAM) {
  SetFont(static_cast<int>(wParam));
  return 0;
}

void CCreditSignoffPane::Refresh() { m_pControl->GetMode().RequestPendingCreditOrders(""); }

void CCreditSignoffPane::OnCustomerSettingChange() {
  try {
    m_wndList.OnCustomSettingChange();
  } catch (...) {
  }
}

void CCreditSignoffPane::GetVistors(std::vector<void*>& visitors) {
  m_pControl->GetVistors(visitors);
  m_wndList.Close(visitors);
}
