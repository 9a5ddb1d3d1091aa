#include "credit_signoff/credit_signoff_history_pane.h"

#include <memory>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "credit_signoff/credit_order_color_strategies.h"
#include "credit_signoff/credit_signoff_mode.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/credit_signoff_ids.h"
#include "module/credit_signoff_module_handle.h"
#include "pane/credit_grid_columns.h"
#include "shared_controls/approval_grid.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/listview.h"
#include "win32/window.h"

using boost::placeholders::_1;
using namespace credit_signoff_ids;

namespace {

using Item = boost::shared_ptr<CAECreditOrderItem>;
using HistoryPane = CCreditSignoffHistoryPane;

struct HistoryColumnSetup {
  const char16_t* heading;
  int format;
  int width;
};

// The built-in headings, alignments and widths (-1: fitted) of columns 1 to 22.
constexpr HistoryColumnSetup kHistoryColumns[HistoryPane::kColumnCount - 1] = {
    {u"Order No.", LVCFMT_LEFT, -1},       {u"Status", LVCFMT_CENTER, 80},     {u"Action", LVCFMT_CENTER, -1},
    {u"Account ID", LVCFMT_LEFT, -1},      {u"Account Name", LVCFMT_LEFT, -1}, {u"Symbol", LVCFMT_LEFT, -1},
    {u"Buy/Sell", LVCFMT_LEFT, -1},        {u"Price", LVCFMT_RIGHT, -1},       {u"Qty", LVCFMT_RIGHT, -1},
    {u"FromPrice", LVCFMT_LEFT, -1},       {u"ToPrice", LVCFMT_LEFT, -1},      {u"From Qty", LVCFMT_LEFT, -1},
    {u"To Qty", LVCFMT_LEFT, -1},          {u"Validity", LVCFMT_LEFT, -1},     {u"RequestBy", LVCFMT_LEFT, -1},
    {u"Remark", LVCFMT_LEFT, -1},          {u"SalesRep", LVCFMT_LEFT, -1},     {u"HandlingAE", LVCFMT_LEFT, -1},
    {u"Input Date Time", LVCFMT_LEFT, -1}, {u"App/Rej By", LVCFMT_LEFT, -1},   {u"App/Rej Date Time", LVCFMT_LEFT, -1},
    {u"App/Rej Comment", LVCFMT_LEFT, -1},
};

}  // namespace

IMPLEMENT_DYNAMIC(CCreditSignoffHistoryPane, CDatedHistoryPane)

BEGIN_MESSAGE_MAP(CCreditSignoffHistoryPane, CDatedHistoryPane)
  ON_MESSAGE(WM_INITDIALOG, &CCreditSignoffHistoryPane::HandleInitDialog)
  ON_BN_CLICKED(kHistoryRequest, &CCreditSignoffHistoryPane::OnBnClickedRequest)
  ON_UPDATE_COMMAND_UI(kHistoryRequest, &CCreditSignoffHistoryPane::OnUpdateRequest)
END_MESSAGE_MAP()

CCreditSignoffHistoryPane::CCreditSignoffHistoryPane()
    : CDatedHistoryPane(
          {kHistoryTemplate, kHistoryList, kHistoryDateFrom, kHistoryDateTo, kHistoryRequest, kHistoryCountdownTimer}),
      m_pGridMode(std::make_unique<CAsynGridMode<CAECreditOrderList>>(new CGridTaskAsynProcessStrategy)),
      m_pRequester(std::make_unique<CCreditSignoffMode>()) {}

CCreditSignoffHistoryPane::~CCreditSignoffHistoryPane() = default;

void CCreditSignoffHistoryPane::DoDataExchange(CDataExchange* pDX) {
  CDatedHistoryPane::DoDataExchange(pDX);
  DDX_Control(pDX, kHistoryRequestBy, m_editRequestBy);
}

LRESULT CCreditSignoffHistoryPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CPaneDialog::HandleInitDialog(wParam, lParam);
  m_wndList.SetMode(m_pGridMode.get());
  approval_grid::PrepareList(m_wndList);
  const auto rows = boost::bind(&CCreditSignoffHistoryPane::GetRowItem, this, _1);
  for (int column = kOrderNoColumn; column < kColumnCount; ++column) {
    CGridColumnTrait* trait = nullptr;
    CGridHeaderCtrlTrait* header = nullptr;
    CGridSorter* sorter = nullptr;
    switch (column) {
      case kStatusColumn:
        trait = approval_grid::ColouredCell(boost::make_shared<credit_signoff::CGridStatusColumnStrategy>(rows), false);
        header = credit_columns::CreditStatusFilter();
        break;
      case kActionColumn:
        trait = approval_grid::ColouredCell(boost::make_shared<credit_signoff::CGridActiveColumnStrategy>(rows), true);
        header = credit_columns::ActionFilter();
        break;
      case kBuySellColumn:
        header = credit_columns::SideFilter();
        break;
      case kSymbolColumn:
      case kValidityColumn:
      case kRequestByColumn:
      case kSalesRepColumn:
      case kHandlingAEColumn:
      case kAppRejByColumn:
      case kAppRejCommentColumn:
        header = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
        break;
      case kInputDateTimeColumn:
        header = credit_columns::DateTimeFilter(&CAECreditOrderItem::GetInputDateTime);
        break;
      case kAppRejDateTimeColumn:
        header = credit_columns::DateTimeFilter(&CAECreditOrderItem::GetAppRejDateTime);
        break;
      case kPriceColumn:
      case kFromPriceColumn:
      case kToPriceColumn:
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case kQtyColumn:
      case kFromQtyColumn:
      case kToQtyColumn:
        sorter = CGridSorterQty::CreateInstance();
        break;
      default:
        break;
    }
    const HistoryColumnSetup& setup = kHistoryColumns[column - 1];
    m_wndList.InsertColumnTrait(column, setup.heading, setup.format, setup.width, column - 1, trait, header, sorter);
  }
  LoadHeadings();
  m_wndList.FitAllColumns(TRUE);
  m_pGridMode->SetGetItemTextFunc([this](Item row, int column) {
    CString text;
    GetCellText(row, column, text);
    return text;
  });
  approval_grid::KeepColumnProfiles(m_wndList, CString(u"list\\CreditSignoffHistoryList"));
  m_pRequester->SetCreditOrderListHandler(boost::bind(&CCreditSignoffHistoryPane::OnCreditOrderHistory, this, _1));
  SetLang(CConfigData::GetInstance()->GetLangue());
  ApplyConfiguredFont();
  return 1;
}

void CCreditSignoffHistoryPane::LoadHeadings() {
  // Runs of separators count as one here.
  CString text = credit_signoff::LoadText(kHistoryHeadingsText);
  while (text.Replace(u"||", u"|") > 0) {
  }
  credit_columns::ApplyHeadings(m_wndList, text, kColumnCount - 1);
}

void CCreditSignoffHistoryPane::GetCellText(Item row, int column, CString& text) const {
  if (!row) return;
  switch (column) {
    case kOrderNoColumn:
      text = row->GetOrderNo();
      break;
    case kStatusColumn:
      text = row->GetCreditStatusText();
      break;
    case kActionColumn:
      text = row->GetActionText();
      break;
    case kAccountIDColumn:
      text = row->GetAccountID();
      break;
    case kAccountNameColumn:
      text = row->GetAccountName();
      break;
    case kSymbolColumn:
      text = row->GetSymbol();
      break;
    case kBuySellColumn:
      text = row->GetBuySellText();
      break;
    case kPriceColumn:
      text = row->GetPriceText();
      break;
    case kQtyColumn:
      text = row->GetQtyText();
      break;
    case kFromPriceColumn:
      text = row->GetFromPriceText();
      break;
    case kToPriceColumn:
      text = row->GetToPriceText();
      break;
    case kFromQtyColumn:
      text = row->GetFromQtyText();
      break;
    case kToQtyColumn:
      text = row->GetToQtyText();
      break;
    case kValidityColumn:
      text = row->GetOVText();
      break;
    case kRequestByColumn:
      text = row->GetRequestBy();
      break;
    case kRemarkColumn:
      text = row->GetRemark();
      break;
    case kSalesRepColumn:
      text = row->GetSalesRep();
      break;
    case kHandlingAEColumn:
      text = row->GetHandlingAE();
      break;
    case kInputDateTimeColumn:
      text = row->GetInputDateTimeText();
      break;
    case kAppRejByColumn:
      text = row->GetAppRejBy();
      break;
    case kAppRejDateTimeColumn:
      text = row->GetAppRejDateTimeText();
      break;
    case kAppRejCommentColumn:
      text = row->GetAppRejComment();
      break;
    default:
      break;
  }
}

boost::shared_ptr<const CAECreditOrderItem> CCreditSignoffHistoryPane::GetRowItem(int index) const {
  return m_pGridMode->GetItemAt(index);
}

void CCreditSignoffHistoryPane::OnBnClickedRequest() {
  COleDateTime from;
  COleDateTime to;
  GetPickedDates(from, to);
  CString requestBy;
  m_editRequestBy.GetWindowText(requestBy);
  if (!m_pRequester->RequestCreditOrderHistory(requestBy, from, to)) {
    const CString text = credit_signoff::LoadText(kRequestByTooLongText);
    TrvMessageBox(this, credit_signoff::LoadText(kHistoryTitleText).GetString(), text.GetString(), nullptr,
                  CSize(230, 100), kTrvMessageBoxOk, TRUE);
    return;
  }
  m_Rest.Begin();
}

void CCreditSignoffHistoryPane::OnCreditOrderHistory(boost::shared_ptr<CAECreditOrderList> list) {
  m_Rest.End();
  try {
    m_pGridMode->SetData(list);
  } catch (...) {
  }
}

void CCreditSignoffHistoryPane::SetLang(int) {
  // The window may not carry its control number yet while its dialog initialises.
  const int id = GetDlgCtrlID() != 0 ? GetDlgCtrlID() : static_cast<int>(kHistoryTemplate);
  const CString caption = credit_signoff::LoadText(static_cast<UINT>(id));
  SetWindowText(caption.GetString());
  credit_signoff::LabelChildren(*this);
  LoadHeadings();
  m_wndList.OnLangChange();
}

void CCreditSignoffHistoryPane::OnCustomerSettingChange() {
  try {
    m_wndList.OnCustomSettingChange();
  } catch (...) {
  }
}

void CCreditSignoffHistoryPane::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(m_pRequester.get());
  m_wndList.Close(visitors);
}
