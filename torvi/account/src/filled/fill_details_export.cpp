// The filled list's FillOrderDetails export: every fill of the orders the list showed, each
// line with its order's own data, fetched from the server order by order. The answers reach
// the UI thread, where the export's state lives; each export has a number, and answers of an
// export that a later one replaced are dropped.
#include <memory>
#include <string>
#include <unordered_set>

#include <boost/bind/bind.hpp>

#include "account/account_number_texts.h"
#include "account/filled/list_panel_down_view.h"
#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/common_dialogs.h"
#include "mfc/ole_date_time.h"
#include "module/account_strings.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/order_amendment_execution_replies.h"
#include "torviapi/replies/order_detail_split_replies.h"
#include "ui/widgets/trv_message_box.h"
#include "unfilled/unfilled_csv_export.h"
#include "win32/code_page.h"

namespace {

// An export runs in stages: a right click snapshots the listed orders, the save dialog starts a
// numbered run that asks for the detail of each order, a good detail leads to a request for that
// order's executions, and the executions become CSV lines. The stages share m_Export. An order is
// counted where its chain ends, after a failed detail or after its executions, and the last count
// writes the file. The reply callbacks only copy fields into values and hand back a closure; it is
// the closures that read and change m_Export.
constexpr UINT kExportTitleText = 11792;
constexpr UINT kWithoutFillsText = 11793;

using Handle = boost::shared_ptr<CAPITrait>;
using Closure = boost::function<void()>;

std::string Narrow(const CString& text) { return win32::WideToMultiByte(text.GetString(), CP_ACP); }

CString Quantity(int value) { return CString(FormatQtyString(value, true).c_str()); }

// Hashable form of an order number. The duplicate check and m_Export.places both use it, so they
// agree on which texts are the same order.
std::u16string KeyOf(const CString& order_no) {
  return std::u16string(order_no.GetString(), static_cast<size_t>(order_no.GetLength()));
}

}  // namespace

// Takes order numbers and statuses in grid order. Without a mode the row count is 0 and the list
// ends up empty, which still exports a file with the heading line.
void CListPanelDownView::RebuildExportOrders() {
  m_ExportOrders.clear();
  CAccountDocument::OrderGridMode* mode = Mode();
  const int rows = mode ? mode->GetItemCount() : 0;
  std::unordered_set<std::u16string> listed;
  for (int row = 0; row < rows; ++row) {
    FillExportOrder order;
    order.order_no = mode->GetCellText(row, kOrderNoColumn);
    // insert() gives false in second for a number already seen, so rows A, B, A leave the two
    // entries A and B, with the status of the first A. Unique numbers let an answer be matched to
    // a single place.
    if (order.order_no.IsEmpty() || !listed.insert(KeyOf(order.order_no)).second) continue;
    order.status = mode->GetCellText(row, kStatusColumn);
    m_ExportOrders.push_back(order);
  }
}

// Returns the new export's number, or 0 when the dialog is cancelled; a cancel leaves an export
// still under way untouched.
int CListPanelDownView::ExportFillOrderDetails() {
  const CString name = u"FillOrderDetails" + COleDateTime::GetCurrentTime().Format(u"%Y%m%d%H%M%S");
  CFileDialog dialog(FALSE, u"csv", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     u"Excel files (*.csv)|*.csv|All Files (*.*)|*.*||", this);
  if (dialog.DoModal() != IDOK) return 0;
  // Read before the reset below, which replaces the whole state. When export 3 gives way to export
  // 4, closures still carrying 3 no longer match and do nothing.
  const int number = m_Export.number + 1;
  m_Export = FillExport();
  m_Export.number = number;
  m_Export.path = dialog.GetPathName();
  // A copy, so that another right click, which rebuilds m_ExportOrders, cannot disturb the running
  // export.
  m_Export.orders = m_ExportOrders;
  for (size_t place = 0; place < m_Export.orders.size(); ++place) {
    m_Export.places.emplace(KeyOf(m_Export.orders[place].order_no), place);
  }
  m_Export.text = account::unfilled::CsvLine({u"Order No", u"Order Symbol", u"Order QTY", u"Order Price", u"Status",
                                              u"Input DateTime", u"Buy/Sell", u"Filled Symbol", u"Filled Price",
                                              u"Filled QTY", u"Filled DateTime", u"Clear Date"});
  // With no orders there is no answer to finish the export, so it is finished here: 0 answered is
  // not below 0 orders, and the heading line alone is written.
  if (m_Export.orders.empty()) CountFillExportAnswer(CString(), true);
  for (const FillExportOrder& order : m_Export.orders) {
    auto handle = CAPI_simple_order_detail_list::CreateInstance();
    handle->SetOrderNo(Narrow(order.order_no));
    handle->m_pVistor = this;
    const CString order_no = order.order_no;
    // order_no is captured because a failed answer brings no detail to read the number from.
    handle->m_fnCallback = [this, number, order_no](const Handle& answer, Closure* closure) {
      if (closure == nullptr) return;
      std::shared_ptr<FillExportOrder> detail;
      // A handle of another type, an error or an empty item list all leave detail null, and the
      // order then counts as one without fills.
      const auto* reply = account::IsHandle<CAPI_simple_order_detail_list>(answer) && answer->m_pRspError == nullptr
                              ? account::ReplyOf<tagSIMPLE_ORDER_DETAIL_LIST_RSP>(answer)
                              : nullptr;
      if (reply != nullptr && reply->TotalItem > 0 && reply->Items != nullptr) {
        const auto& item = reply->Items[0];
        detail = std::make_shared<FillExportOrder>();
        detail->order_no = account::WideOf(item.OrderNo);
        detail->account = account::WideOf(item.AccountID);
        detail->symbol = account::WideOf(item.Symbol);
        detail->side = item.Side;
        detail->price = item.Price;
        detail->order_qty = item.OrderQty;
        detail->leaves_qty = item.LeavesQty;
        detail->input_time = account::WideOf(item.InputDateTime);
      }
      *closure = [this, number, order_no, detail] { OnFillExportDetail(number, order_no, detail); };
    };
    handle->Request();
  }
  return number;
}

void CListPanelDownView::OnFillExportDetail(int export_number, const CString& order_no,
                                            const std::shared_ptr<const FillExportOrder>& detail) {
  if (export_number != m_Export.number || m_Export.written) return;
  FillExportOrder* entry = FindExportOrder(order_no);
  if (entry == nullptr) return;
  // The chain ends here without an executions request. The order must still be counted, or the
  // total would never be reached and no file written.
  if (!detail || detail->order_no != order_no) {
    CountFillExportAnswer(order_no, false);
    return;
  }
  // The callback does not fill in a status, so assigning the whole entry would lose the text taken
  // from the grid; it is saved and put back.
  const CString status = entry->status;
  *entry = *detail;
  entry->status = status;
  auto handle = CAPI_client_order_listexecutions_field::CreateInstance();
  account::StoreText(handle->GetData().OrderNo, Narrow(order_no));
  handle->m_pVistor = this;
  handle->m_fnCallback = [this, export_number, order_no](const Handle& answer, Closure* closure) {
    if (closure == nullptr) return;
    std::vector<FillExportRow> rows;
    const auto* reply =
        account::IsHandle<CAPI_client_order_listexecutions_field>(answer) && answer->m_pRspError == nullptr
            ? account::ReplyOf<tagCLIENT_ORDER_LISTEXECUTIONS_RSP>(answer)
            : nullptr;
    // Without a usable reply the loop does not run and rows stays empty, so an error ends the same
    // way as an order with no executions.
    for (int index = 0; reply != nullptr && reply->Items != nullptr && index < reply->TotalItem; ++index) {
      const auto& item = reply->Items[index];
      FillExportRow row;
      row.order_no = account::WideOf(item.OrderNo);
      row.trade_no = account::WideOf(item.TradeNo);
      row.seq_no = item.SeqNo;
      row.fill_qty = item.FillQty;
      row.fill_price = item.FillPrice;
      row.fill_date_time = account::WideOf(item.FillDateTime);
      row.exchange_order_no = account::WideOf(item.ExchangeOrderNo);
      row.exchange_seq_no = item.ExchangeSeqNo;
      row.deal_no = item.DealNo;
      row.fill_symbol = account::WideOf(item.FillSymbol);
      row.split_qty = item.SplitQty;
      row.buy_sell = item.BuySell;
      row.clear_date = account::WideOf(item.ClearDate);
      rows.push_back(row);
    }
    *closure = [this, export_number, order_no, rows] { AppendFillDetails(export_number, order_no, rows); };
  };
  handle->Request();
}

// Lines are added as the answers arrive, so the orders can stand in the file in another sequence
// than in the list.
void CListPanelDownView::AppendFillDetails(int export_number, const CString& order_no,
                                           const std::vector<FillExportRow>& rows) {
  if (export_number != m_Export.number || m_Export.written) return;
  CCommData* data = CCommData::GetInstance();
  CConfigData* config = CConfigData::GetInstance();
  int ticks_per_point = 0;
  int decimals = 0;
  // One price format serves the whole answer, taken from the symbol of its first fill; if no
  // detail is found for it, both numbers stay 0.
  if (!rows.empty()) {
    if (const auto detail = data->GetSymboldetailDB(Narrow(rows.front().fill_symbol).c_str())) {
      ticks_per_point = detail->TicksPerPoint;
      decimals = detail->DecInPremium;
    }
  }
  auto price = [&](double value) {
    return CString(config->DoubleToFraction(value, ticks_per_point, decimals, true).c_str());
  };
  for (const FillExportRow& row : rows) {
    // Looked up by the fill's own order number, not the requested one; for a number outside the
    // export the order columns come from the default entry.
    const FillExportOrder* order = FindExportOrder(row.order_no);
    const FillExportOrder none;
    const FillExportOrder& of = order != nullptr ? *order : none;
    // Twelve values in the sequence of the heading line, so a column must be added to both at the
    // same place. Buy/Sell is taken from the fill, not from the order.
    account::unfilled::AppendCsvLine(
        m_Export.text, {row.order_no, of.symbol, Quantity(of.order_qty), price(of.price), of.status, of.input_time,
                        data->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(row.buy_sell)), row.fill_symbol,
                        price(row.fill_price), Quantity(row.fill_qty), row.fill_date_time, row.clear_date});
  }
  CountFillExportAnswer(order_no, !rows.empty());
}

// The result points into m_Export.orders and holds only until that vector is resized or the export
// is replaced.
CListPanelDownView::FillExportOrder* CListPanelDownView::FindExportOrder(const CString& order_no) {
  const auto found = m_Export.places.find(KeyOf(order_no));
  return found == m_Export.places.end() ? nullptr : &m_Export.orders[found->second];
}

void CListPanelDownView::CountFillExportAnswer(const CString& order_no, bool has_fills) {
  if (!order_no.IsEmpty()) {
    ++m_Export.answered;
    if (!has_fills) m_Export.without_fills.push_back(order_no);
  }
  // With three orders the first two answers return here, at 1 and 2 below 3, and the third goes on
  // to write.
  if (m_Export.answered < m_Export.orders.size() || m_Export.written) return;
  // Set before the file is written and the message box opens, so a closure that runs meanwhile
  // finds the export finished.
  m_Export.written = true;
  const CString title = account::LoadAccountString(kExportTitleText);
  if (!account::unfilled::WriteCsvFile(this, m_Export.path, m_Export.text)) return;
  if (m_Export.without_fills.empty()) return;
  CString message = account::LoadAccountString(kWithoutFillsText);
  for (const CString& missing : m_Export.without_fills) message += u"\r\n" + missing;
  TrvMessageBox(this, title.GetString(), message.GetString(), nullptr, CSize(0, 0), kTrvMessageBoxOk, 1);
}
