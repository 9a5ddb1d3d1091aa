/*
 * Turns rows of the price column into cell texts and a bid or ask side, and manages the list's
 * headings, widths and scrolling. These functions keep no state of their own: column, book and
 * list are passed in. The settings functions fill one fixed-size record for both the fetch (action
 * 2) and the store (action 1) and send it under the visitor. Their reply callback does not call
 * the caller's function itself but places a closure in `out` that does.
 */
#include "order_panes/order_pane_shared.h"

#include <cfloat>
#include <cstdio>
#include <cstring>

#include <boost/pointer_cast.hpp>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "depth_ladder/ladder_order_book.h"
#include "depth_ladder/ladder_price_column.h"
#include "mfc/list_ctrl.h"
#include "mfc/wnd.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/symbol_system_replies.h"
#include "win32/code_page.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/window.h"

namespace order_panes {

// Indexed by list column, so the order has to match the case numbers in ColumnCellText and
// kPriceColumn.
const ColumnSetup kColumnSetups[kColumnCount] = {
    {u"", LVCFMT_LEFT, 0},       {u"", LVCFMT_CENTER, 10},    {u"OrderQty", LVCFMT_RIGHT, 70},
    {u"", LVCFMT_CENTER, 10},    {u"BQty", LVCFMT_RIGHT, 70}, {u"Price", LVCFMT_CENTER, 105},
    {u"AQty", LVCFMT_RIGHT, 65}, {u"", LVCFMT_CENTER, 10},    {u"AOrderQty", LVCFMT_RIGHT, 65},
    {u"", LVCFMT_CENTER, 10},
};

namespace {

// Zero gives a blank cell, not "0".
CString DepthQtyText(int qty) {
  CString text;
  if (qty != 0) text.Format(u"%d", qty);
  return text;
}

}  // namespace

CString ColumnCellText(const LadderPriceColumn& column, const LadderOrderBook& book, int row, int list_column) {
  if (column.IsStopping()) return CString();
  const PriceRowItem* item = column.FindItem(row);
  if (item == nullptr) return CString();
  const double price = item->price.load();
  switch (list_column) {
    case 1:
    case 9:
      return CString(u"-");
    case 3:
    case 7:
      return CString(u"+");
    case 2:
      return CString(book.GetBidOrderQtyFromMap(price).c_str());
    case 8:
      return CString(book.GetAskOrderQtyFromMap(price).c_str());
    case 4:
      return DepthQtyText(item->bid_qty.load());
    case 6:
      return DepthQtyText(item->ask_qty.load());
    case kPriceColumn: {
      char buffer[400];
      // Negative decimals count as 0. With 2 decimals, a price of 101.5 that is both high and open
      // reads "101.50 H O"; ReadRowPrice relies on the blank before the first marker to cut the
      // price out again.
      std::snprintf(buffer, sizeof(buffer), "%0.*f", column.GetDecimals() < 0 ? 0 : column.GetDecimals(), price);
      CString text(win32::MultiByteToWide(buffer, CP_ACP).c_str());
      const int markers = item->markers.load();
      if ((markers & kMarkerHigh) != 0) text += u" H";
      if ((markers & kMarkerLow) != 0) text += u" L";
      if ((markers & kMarkerPrevClose) != 0) text += u" C";
      if ((markers & kMarkerOpen) != 0) text += u" O";
      return text;
    }
    default:
      return CString();
  }
}

int PriceBidAskType(const LadderPriceColumn& column, int row) {
  const PriceRowItem* item = column.FindItem(row);
  if (item == nullptr) return -1;
  // Depth on the row itself decides first, bid before ask. The best prices are consulted just for
  // rows without any.
  if (item->bid_qty.load() > 0) return 0;
  if (item->ask_qty.load() > 0) return 1;
  const double price = item->price.load();
  const double bid = column.BestBid().load();
  const double ask = column.BestAsk().load();
  if (bid == DBL_MAX && ask == DBL_MAX) return -1;
  if (bid != DBL_MAX && ask != DBL_MAX) {
    // For a best bid of 100 and ask of 102, a row without depth at 101 is neither, 103 is ask and
    // 99 is bid. A price equal to either best also ends as -1.
    if (bid < price && price < ask) return -1;
    if (price > ask) return 1;
    if (price < bid) return 0;
    return -1;
  }
  // With one best price known, a row gets a side when it lies beyond it: above the ask or below
  // the bid.
  if (ask != DBL_MAX) return price > ask ? 1 : -1;
  return price < bid ? 0 : -1;
}

void FillDispInfo(NMLVDISPINFOW* info, const CString& text) {
  if ((info->item.mask & LVIF_TEXT) == 0 || info->item.pszText == nullptr || info->item.cchTextMax <= 0) return;
  const int limit = info->item.cchTextMax < 256 ? info->item.cchTextMax : 256;
  int i = 0;
  // Stops one short of the limit to leave room for the terminator: a cchTextMax of 4 copies three
  // characters and puts the null at index 3.
  for (; i < text.GetLength() && i + 1 < limit; ++i) info->item.pszText[i] = text[i];
  info->item.pszText[i] = 0;
}

void ApplyHeadings(CListCtrl& list, const CString& headings) {
  if (headings.IsEmpty() || list.GetSafeHwnd() == nullptr) return;
  int list_column = 1;
  int start = 0;
  // "A||B" heads column 1 with A, clears the heading of column 2 and heads column 3 with B.
  // Columns after the last text keep their headings, and texts beyond the ninth are ignored.
  while (list_column < kColumnCount) {
    const int end = headings.Find(u'|', start);
    const CString text = end < 0 ? headings.Mid(start) : headings.Mid(start, end - start);
    LVCOLUMNW heading{};
    heading.mask = LVCF_TEXT;
    heading.pszText = const_cast<LPWSTR>(text.GetString());
    list.SetColumn(list_column, &heading);
    ++list_column;
    if (end < 0) break;
    start = end + 1;
  }
}

void LayOutColumns(CListCtrl& list) {
  if (list.GetSafeHwnd() == nullptr) return;
  CRect rect;
  list.GetWindowRect(&rect);
  // The offsets below add up to 9, so the columns take 9k + 9 pixels. A list 924 wide gives k =
  // 100 and a total of 909, with a price column of 127.
  const int k = (rect.Width() - 24) / 9;
  const int widths[kColumnCount - 1] = {k - 18, k + 22, k - 13, k, k + 27, k, k - 13, k + 22, k - 18};
  for (int list_column = 1; list_column < kColumnCount; ++list_column) {
    list.SetColumnWidth(list_column, static_cast<short>(widths[list_column - 1]));
  }
}

void EnsureVisibleAround(CListCtrl& list, int row) {
  if (list.GetSafeHwnd() == nullptr) return;
  const int per_page = list.GetCountPerPage();
  const int last = list.GetItemCount() - 1;
  // An empty list has to leave here, because the clamp would otherwise yield row -1.
  if (last < 0) return;
  auto clamp = [last](int value) { return value < 0 ? 0 : (value > last ? last : value); };
  // EnsureVisible scrolls no further than it must, so asking for both ends of a page around the
  // row brings it near the middle. Row 100 with 20 rows per page asks for row 90, then row 110.
  list.EnsureVisible(clamp(row - per_page / 2), FALSE);
  list.EnsureVisible(clamp(row + per_page / 2), FALSE);
}

void ScrollToPrice(CListCtrl& list, const LadderPriceColumn& column, double price) {
  const int row = column.FindRow(price);
  EnsureVisibleAround(list, row >= 0 ? row : LadderSymbolData::kCentreRow);
}

void ScrollToPrices(CListCtrl& list, const LadderPriceColumn& column, double first, double second) {
  const int first_row = first == DBL_MAX ? -1 : column.FindRow(first);
  const int second_row = second == DBL_MAX ? -1 : column.FindRow(second);
  if (first_row >= 0 && second_row >= 0) {
    // Integer division rounds down: rows 40 and 47 centre on row 43.
    EnsureVisibleAround(list, (first_row + second_row) / 2);
  } else if (first_row >= 0 || second_row >= 0) {
    EnsureVisibleAround(list, first_row >= 0 ? first_row : second_row);
  } else {
    EnsureVisibleAround(list, LadderSymbolData::kCentreRow);
  }
}

bool HoldsFocus(const CWnd& pane) {
  // GetFocus answers for the calling thread, so it gives null while the focus is in another
  // thread's window.
  const HWND focus = ::GetFocus();
  const HWND window = pane.GetSafeHwnd();
  return focus != nullptr && window != nullptr && (focus == window || ::IsChild(window, focus));
}

bool TakeSpinStep(int low, int high, int position, long long qty, int delta) {
  // A step is tested against the end it moves towards. In a range of 0 to 10 with position 0 and
  // quantity 5, a delta of -1 is refused and +1 is taken; a delta of 0 passes both tests.
  const bool above_low = (position > low && qty > low) || delta >= 0;
  const bool below_high = (position < high && qty < high) || delta <= 0;
  return above_low && below_high;
}

int QtyAfterStep(long long qty, long long step) {
  // Added as long long, so the limits apply to the full sum before it is narrowed: 3 with a step
  // of -5 gives 0.
  const long long next = qty + step;
  return next < 0 ? 0 : static_cast<int>(next > 999999999 ? 999999999 : next);
}

CString WideText(const std::string& text) { return CString(win32::MultiByteToWide(text, CP_ACP).c_str()); }

std::string NarrowText(const CString& text) {
  return win32::WideToMultiByte(std::u16string_view(text.GetString(), static_cast<size_t>(text.GetLength())), CP_ACP);
}

bool ReadRowPrice(CString cell, double& price, CString& text) {
  // Both outputs are set whatever the cell holds. "101.50 H" leaves "101.50" in `text`; a cell
  // that begins with a blank is parsed whole.
  text = cell;
  price = DBL_MAX;
  if (!text.IsEmpty()) {
    const int blank = text.Find(u' ');
    const CString bare = blank >= 0 ? text.Left(blank) : text;
    if (!bare.IsEmpty()) text = bare;
    price = ParseLadderPriceText(std::u16string(text.GetString()));
  }
  return price != DBL_MAX;
}

bool FillUiSetting(tagUI_SETTING& record, int action, int form, const std::string& symbol, const std::string& text) {
  const auto& login = CCommData::GetInstance()->GetUserLogin();
  const std::string owner(login.AccountID, strnlen(login.AccountID, sizeof(login.AccountID)));
  // A text as long as its field is refused too, since the terminator needs a place. All three are
  // checked before the first write, so a refusal leaves the record unchanged.
  if (owner.size() >= sizeof(record.OwnerID) || symbol.size() >= sizeof(record.Symbol) ||
      text.size() >= sizeof(record.ParameterList)) {
    LOG(WARNING) << "The settings of form " << form << " for " << symbol
                 << " were not sent: a text is longer than its field";
    return false;
  }
  std::memcpy(record.OwnerID, owner.c_str(), owner.size() + 1);
  std::memcpy(record.Symbol, symbol.c_str(), symbol.size() + 1);
  std::memcpy(record.ParameterList, text.c_str(), text.size() + 1);
  record.ActionType = action;
  record.FormID = form;
  return true;
}

const tagUI_SETTING_RSP* SettingReply(const boost::shared_ptr<CAPITrait>& handle) {
  if (!boost::dynamic_pointer_cast<CAPI_ui_setting_field>(handle)) return nullptr;
  // Thrown as a pointer, so a handler has to catch CAPIException*. The handle's type is tested
  // before this, so an error on another kind of handle gives null instead.
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  return dynamic_cast<const tagUI_SETTING_RSP*>(handle->m_pAPIStruct);
}

CString SettingReplyText(const tagUI_SETTING_RSP& reply) {
  // The bounded length also reads a field that is filled to its end without a terminator.
  const std::string text(reply.ParameterList, strnlen(reply.ParameterList, sizeof(reply.ParameterList)));
  return CString(win32::MultiByteToWide(text, CP_ACP).c_str());
}

void RequestStoredSettings(void* visitor, int form, const std::string& symbol,
                           std::function<void(const CString& text)> apply) {
  tagUI_SETTING record;
  // When the record is refused, `apply` is never called.
  if (!FillUiSetting(record, 2, form, symbol, std::string())) return;
  auto request = CAPI_ui_setting_field::CreateInstance(record);
  request->m_pVistor = visitor;
  // The reply's text is copied into the closure, which therefore does not depend on the handle
  // when it runs later. An error reply throws out of this callback and leaves `out` unset.
  request->m_fnCallback = [apply = std::move(apply)](const boost::shared_ptr<CAPITrait>& handle,
                                                     boost::function<void()>* out) {
    const tagUI_SETTING_RSP* reply = SettingReply(handle);
    if (reply == nullptr || out == nullptr) return;
    *out = [apply, text = SettingReplyText(*reply)] { apply(text); };
  };
  request->Request();
}

void StoreSettings(void* visitor, int form, const std::string& symbol, const std::string& text,
                   std::function<void(int result)> answered) {
  tagUI_SETTING record;
  if (!FillUiSetting(record, 1, form, symbol, text)) return;
  auto request = CAPI_ui_setting_field::CreateInstance(record);
  request->m_pVistor = visitor;
  request->m_fnCallback = [answered = std::move(answered)](const boost::shared_ptr<CAPITrait>& handle,
                                                           boost::function<void()>* out) {
    // Takes the same path as the fetch, but only the Result number goes into the closure.
    const tagUI_SETTING_RSP* reply = SettingReply(handle);
    if (reply == nullptr || out == nullptr) return;
    *out = [answered, result = reply->Result] { answered(result); };
  };
  request->Request();
}

}  // namespace order_panes
