// The instrument transfer history pane: its list, REQUEST with its rest period, the answer,
// the context menu and the CSV file.
#include "account/fund_transfer/instrument_transfer_history_pane.h"
#include "shared_controls/fit_list_to_pane.h"

#include <memory>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "cash_voucher/cash_voucher_columns.h"
#include "config_store/config_data.h"
#include "fund_transfer/fund_transfer_ids.h"
#include "fund_transfer/voucher_pane_look.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "shared_controls/rows_menu.h"
#include "torviapi/api_handles.h"
#include "torviapi/requests/client_position_requests.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/panes/pane_messages.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/csv_export.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/timer.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using namespace fund_transfer_ids;

namespace {

// OnTimer offers each tick to m_Rest, which was given this id in the constructor. Another timer on
// this pane needs a different id.
constexpr UINT_PTR kRestTimer = 101;

// Numbers start at 1 and run without gaps, because InitListCtrl walks them in order and takes each
// heading from column - 1. kColumnEnd is 11 here, which gives ten data columns.
enum HistoryColumn {
  kClientCodeColumn = 1,
  kFromAccountColumn,
  kFromTypeColumn,
  kToAccountColumn,
  kToTypeColumn,
  kDateTimeColumn,
  kSymbolColumn,
  kQtyColumn,
  kExchangeColumn,
  kStatusColumn,
  kColumnEnd
};

// Order must follow HistoryColumn exactly. A column added to the enum without a text here would
// leave a null pointer at the end of the array. DoSetLang puts the translated headings over these.
constexpr const char16_t* kHeadings[kColumnEnd - 1] = {
    u"Client Code",
    u"From Account NO",
    u"From Account Type",
    u"To Account NO",
    u"To Account Type",
    u"Date Time",
    u"Symbol",
    u"Qty",
    u"Exchange",
    u"Status",
};

}  // namespace

// The record -----------------------------------------------------------------------------------

CInstrumentTransferHistoryData::CInstrumentTransferHistoryData(const Row& row)
    : m_strFromAccountNo(account::WideOf(row.FromAccountNo)),
      m_nFromAccountType(std::atoi(TextOf(row.FromAccountType).c_str())),
      m_strToAccountNo(account::WideOf(row.ToAccountNo)),
      m_nToAccountType(std::atoi(TextOf(row.ToAccountType).c_str())),
      m_strSymbol(account::WideOf(row.SymbolNo)),
      m_nQty(row.Qty),
      m_strExchange(account::WideOf(row.Exchange)),
      m_nStatus(row.RecordStatus) {
  // A time that does not parse keeps its record in the list, with the date marked invalid, so the
  // transfer still shows.
  if (!m_DateTime.ParseDateTime(account::WideOf(row.InputDateTime).GetString())) {
    m_DateTime.SetStatus(COleDateTime::invalid);
  }
}

// The record reads its types with atoi, so a blank or non-numeric type arrives as 0 and ends in
// the default case, as any other unlisted code does: the cell stays empty.
CString CInstrumentTransferHistoryData::AccountTypeText(int type) {
  switch (type) {
    case 1:
      return CString(u"Cash");
    case 2:
      return fund_transfer::PaneText(kMarginTypeText);
    case 3:
      return fund_transfer::PaneText(kFuturesTypeText);
    case 7:
      return fund_transfer::PaneText(kCollateralTypeText);
    default:
      return CString();
  }
}

// Codes 4 and 15 are the ones given a text; another status leaves the cell blank. StatusColour
// tests the same two codes, so change both together.
CString CInstrumentTransferHistoryData::StatusText(int status) {
  if (status == 4) return fund_transfer::PaneText(kSuccessText);
  if (status == 15) return fund_transfer::PaneText(kFailureText);
  return CString();
}

// The fallback is a value RGB() cannot produce, since RGB() leaves the top byte 0. It therefore
// cannot be mistaken for a real colour.
COLORREF CInstrumentTransferHistoryData::StatusColour(int status) {
  if (status == 4) return RGB(0, 0, 255);
  if (status == 15) return RGB(123, 123, 192);
  return static_cast<COLORREF>(0xFFFFFFFF);
}

// The pane -------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CInstrumentTransferHistoryPane, CRCPaneDialog)

BEGIN_MESSAGE_MAP(CInstrumentTransferHistoryPane, CRCPaneDialog)
  ON_MESSAGE(WM_INITDIALOG, &CInstrumentTransferHistoryPane::OnInitDialogMessage)
  ON_BN_CLICKED(1204, &CInstrumentTransferHistoryPane::OnRequestBtnClick)
  ON_UPDATE_COMMAND_UI(1204, &CInstrumentTransferHistoryPane::OnUpdateRequestButton)
  ON_NOTIFY(NM_RCLICK, 1076, &CInstrumentTransferHistoryPane::OnNMRClickList)
  ON_COMMAND(11583, &CInstrumentTransferHistoryPane::OnExportToCSV)
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_MESSAGE(WM_PANE_SETFONT, &CInstrumentTransferHistoryPane::OnSetFontSize)
END_MESSAGE_MAP()

CInstrumentTransferHistoryPane::CInstrumentTransferHistoryPane()
    : m_pGridMode(std::make_unique<GridMode>(new CGridTaskAsynProcessStrategy)),
      m_Rest(*this, kHistoryRequestButton, kRestTimer) {}

// Members go in reverse order of declaration once this body ends, so only the explicit reset puts
// the grid mode first. Its text function holds this pane's pointer.
CInstrumentTransferHistoryPane::~CInstrumentTransferHistoryPane() {
  // Before the date pickers and the request's rest declared after it.
  m_pGridMode.reset();
}

UINT CInstrumentTransferHistoryPane::GetDlgTemplateID() const { return kTransferHistoryTemplate; }

void CInstrumentTransferHistoryPane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kHistoryList, m_wndList);
  DDX_Control(pDX, kHistoryFromPicker, m_FromDate);
  DDX_Control(pDX, kHistoryToPicker, m_ToDate);
  DDX_Text(pDX, kHistoryClientEdit, m_strClientCode);
}

// The base handler runs first, then the columns are built, because SetLang renames their headings
// and SetFont fits their widths. The client code label and edit are hidden afterwards, yet
// UpdateData still reads the edit into m_strClientCode.
LRESULT CInstrumentTransferHistoryPane::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  InitListCtrl();
  SetLang(CConfigData::GetInstance()->GetLangue());
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  for (UINT id : {kClientCodeLabel, kHistoryClientEdit}) {
    if (CWnd* item = GetDlgItem(id)) item->ShowWindow(SW_HIDE);
  }
  if (CWnd* code = GetDlgItem(kHistoryClientEdit)) code->EnableWindow(FALSE);
  return 1;
}

void CInstrumentTransferHistoryPane::InitListCtrl() {
  // The list gets a plain pointer; m_pGridMode keeps ownership.
  m_wndList.SetMode(m_pGridMode.get());
  m_wndList.SetMultiColumnsSorter();
  // Cell text is made on demand from the record. GetValueAtText leaves text alone for an empty
  // record, so such a cell comes out as an empty string.
  m_pGridMode->SetGetItemTextFunc([this](Transfer transfer, int column) {
    CString text;
    GetValueAtText(transfer, column, text);
    return text;
  });
  m_wndList.SetCellMargin(1.2);
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  // Inserted ahead of the loop, which is why the data columns count from 1.
  m_wndList.InsertHiddenLabelColumn();
  const auto status =
      boost::make_shared<CGridInstrumentTransferHistoryColumnStrategy<CInstrumentTransferHistoryPane>>(this);
  // Column and heading index differ by one: kSymbolColumn is 7 and takes kHeadings[6], "Symbol".
  // Only the status column asks for a fixed width; the others pass -1 and are fitted below.
  for (int column = kClientCodeColumn; column < kColumnEnd; ++column) {
    CGridColumnTrait* trait = nullptr;
    CGridHeaderCtrlTrait* header = nullptr;
    int width = -1;
    if (column == kDateTimeColumn) {
      // The filter compares the record's COleDateTime, not the cell text, so it does not depend on
      // the date format chosen in the settings.
      auto* creator = new CGridHeaderTraitDateTimeExTaskCreator<CInstrumentTransferHistoryData>(
          [](boost::shared_ptr<CInstrumentTransferHistoryData> transfer) {
            return transfer ? transfer->GetDateTime() : COleDateTime();
          });
      header = CGridHeaderCtrlTraitDateFilter::CreateInstance(creator);
    }
    if (column == kStatusColumn) {
      trait = account::CashVoucherStatusCell(status);
      header = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
      width = 80;
    }
    m_wndList.InsertColumnTrait(column, kHeadings[column - 1], LVCFMT_LEFT, width, column - 1, trait, header, nullptr);
  }
  // Translated headings go in before FitAllColumns, so that the widths are measured on the texts
  // the user will see.
  DoSetLang();
  // Hidden, not left out, so the column numbers still agree with the enum and the headings.
  m_wndList.ShowColumn(kClientCodeColumn, FALSE);
  m_wndList.FitAllColumns(TRUE);
  account::SetupCashVoucherColumnProfile(m_wndList, u"list\\InstrumentTransferHistoryList");
}

boost::shared_ptr<const CInstrumentTransferHistoryData>
CInstrumentTransferHistoryPane::GetInstrumentTransferHistoryData(int row) const {
  // A row outside 0 to GetItemCount() - 1 gives an empty pointer, so callers must test the result
  // before using it.
  if (row < 0 || row >= m_pGridMode->GetItemCount()) return {};
  return m_pGridMode->GetItemAt(row);
}

// An empty record or an unknown column leaves text as the caller passed it.
void CInstrumentTransferHistoryPane::GetValueAtText(Transfer transfer, int column, CString& text) {
  if (!transfer) return;
  switch (column) {
    case kClientCodeColumn:
      // The records carry no client code. Every row shows the value that the last UpdateData took
      // from the edit.
      text = m_strClientCode;
      break;
    case kFromAccountColumn:
      text = transfer->GetFromAccountNo();
      break;
    case kFromTypeColumn:
      text = CInstrumentTransferHistoryData::AccountTypeText(transfer->GetFromAccountType());
      break;
    case kToAccountColumn:
      text = transfer->GetToAccountNo();
      break;
    case kToTypeColumn:
      text = CInstrumentTransferHistoryData::AccountTypeText(transfer->GetToAccountType());
      break;
    case kDateTimeColumn:
      text = CConfigData::GetInstance()->GetDateTimeStr(transfer->GetDateTime());
      break;
    case kSymbolColumn:
      text = transfer->GetSymbol();
      break;
    case kQtyColumn:
      text.Format(u"%d", transfer->GetQty());
      break;
    case kExchangeColumn:
      text = transfer->GetExchange();
      break;
    case kStatusColumn:
      text = CInstrumentTransferHistoryData::StatusText(transfer->GetStatus());
      break;
    default:
      break;
  }
}

// The request and its rest -------------------------------------------------------------------

void CInstrumentTransferHistoryPane::OnRequestBtnClick() {
  // Enter in the client code edit calls this method directly, past the enabled state of the
  // button, so the rest has to be tested here as well.
  if (m_Rest.IsResting()) return;
  // The answer does not end the rest: REQUEST rests its ten seconds.
  m_Rest.Begin();
  UpdateData(TRUE);
  COleDateTime from;
  COleDateTime to;
  m_FromDate.GetTime(from);
  m_ToDate.GetTime(to);
  RequestHistory(fund_transfer::Narrow(m_strClientCode), from, to);
}

// The client code is accepted but not sent; only the two dates limit the answer. They go out as
// eight digits with month and day padded, so month 3, day 5 ends in 0305.
void CInstrumentTransferHistoryPane::RequestHistory(const std::string& /*client_code*/, const COleDateTime& from,
                                                    const COleDateTime& to) {
  tagCLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST field;
  account::StoreText(field.StartDate, fund_transfer::Narrow(from.Format(u"%Y%m%d")));
  account::StoreText(field.EndDate, fund_transfer::Narrow(to.Format(u"%Y%m%d")));
  auto handle = CAPI_client_instrument_transfer_history_list_field::CreateInstance(field);
  // The same pointer that GetVistors reports for this pane.
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CInstrumentTransferHistoryPane::RequestHistory_RSP, this, _1, _2);
  handle->Request();
}

void CInstrumentTransferHistoryPane::OnTimer(UINT_PTR nIDEvent) {
  // Ticks that do not belong to the rest go on to the base class.
  if (!m_Rest.OnTimer(nIDEvent)) CRCPaneDialog::OnTimer(nIDEvent);
}

void CInstrumentTransferHistoryPane::OnUpdateRequestButton(CCmdUI* pCmdUI) { m_Rest.Update(pCmdUI); }

// Copies the reply into records of its own and leaves the list alone; the closure updates it
// later. The bound shared pointer keeps the records alive until then. An error throws before a
// closure is set, so the rows already shown stay.
void CInstrumentTransferHistoryPane::RequestHistory_RSP(const boost::shared_ptr<CAPITrait>& handle, Closure* closure) {
  if (!handle) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<tagCLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST_RSP>(handle);
  if (reply == nullptr || closure == nullptr) return;
  auto transfers = boost::make_shared<CAEInstrumentTransferHistoryContainer>();
  // A null Items counts as no rows whatever TotalItem says. The empty container is still passed
  // on, so an answer without transfers replaces the old rows.
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) {
    transfers->push_back(boost::make_shared<CInstrumentTransferHistoryData>(reply->Items[i]));
  }
  *closure = boost::bind(&CInstrumentTransferHistoryPane::OnHandleHistoryReply, this, transfers);
}

void CInstrumentTransferHistoryPane::OnHandleHistoryReply(
    boost::shared_ptr<CAEInstrumentTransferHistoryContainer> transfers) {
  if (!transfers) return;
  InstrumentVoucherListHandler(transfers);
  // Fitted after the new rows are in, because the widths depend on their texts.
  m_wndList.FitAllColumns(TRUE);
}

void CInstrumentTransferHistoryPane::InstrumentVoucherListHandler(
    boost::shared_ptr<CAEInstrumentTransferHistoryContainer> transfers) {
  m_pGridMode->SetData(transfers);
}

// The context menu and the CSV file ------------------------------------------------------------

void CInstrumentTransferHistoryPane::OnNMRClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  ShowRowsMenu(*this, pNMHDR, pResult, {{kHistoryCsvCommand, fund_transfer::PaneText(kExportCsvText)}});
}

// The range passed runs from 1 to 10, that is from the hidden client code column to kStatusColumn.
int CInstrumentTransferHistoryPane::MakeCSVFile(CString& text) {
  text = GridCsvText(m_wndList, u"Instrument Transfer History ", kClientCodeColumn, kColumnEnd - 1);
  return 1;
}

void CInstrumentTransferHistoryPane::OnExportToCSV() {
  // ExportCsv gets a function instead of a finished text, so the grid is read only when ExportCsv
  // calls it.
  ExportCsv(this, u"InstrumentTransferHistory", [this] {
    CString text;
    MakeCSVFile(text);
    return text;
  });
}

// Size, font and language --------------------------------------------------------------------

void CInstrumentTransferHistoryPane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  FitListToPane(*this, m_wndList);
}

// The font comes first, since the column widths are fitted to it.
void CInstrumentTransferHistoryPane::SetFont(int size) {
  m_wndList.CreateViewListFont(size);
  m_wndList.FitAllColumns(FALSE);
}

LRESULT CInstrumentTransferHistoryPane::OnSetFontSize(WPARAM wParam, LPARAM) {
  SetFont(static_cast<int>(wParam));
  return 0;
}

void CInstrumentTransferHistoryPane::OnCustomerSettingChange() { m_wndList.OnCustomSettingChange(); }

// The list adds its own entries before the pane adds itself.
void CInstrumentTransferHistoryPane::GetVistors(std::vector<void*>& visitors) {
  m_wndList.Close(visitors);
  visitors.push_back(this);
}

BOOL CInstrumentTransferHistoryPane::PreTranslateMessage(MSG* pMsg) {
  // Only Enter in the client code edit counts as REQUEST. Returning TRUE ends the message here, so
  // the dialog does not handle the key a second time.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN &&
      pMsg->hwnd == ::GetDlgItem(GetSafeHwnd(), static_cast<int>(kHistoryClientEdit))) {
    OnRequestBtnClick();
    return TRUE;
  }
  return CDockablePane::PreTranslateMessage(pMsg);
}

// The argument is not used; PaneText loads the texts by id alone. The headings are replaced before
// the list is told of the change.
void CInstrumentTransferHistoryPane::SetLang(int /*language*/) {
  fund_transfer::TranslatePaneControls(*this, {});
  DoSetLang();
  m_wndList.OnLangChange();
  SetWindowText(fund_transfer::PaneText(kHistoryCaptionText).GetString());
}

// One resource text supplies all the headings, and the count passed is ten. A new column needs its
// heading there too, besides the one in kHeadings.
void CInstrumentTransferHistoryPane::DoSetLang() {
  account::SetCashVoucherHeadings(m_wndList, fund_transfer::PaneText(kHistoryHeadingsText), kColumnEnd - 1);
}
