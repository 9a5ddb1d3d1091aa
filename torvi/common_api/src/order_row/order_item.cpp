/*
 * Holds one order row: the server's record, values derived from it and the texts of the list
 * columns. Construction copies the record, works out the filled quantities, applies the symbol's
 * details if asked and builds the texts last. The texts are stored apart from the record, so code
 * that changes a field must also renew its slot; MergeFill changes values only.
 */
#include "common_api/order_row/order_item.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "common_api/order_display_status.h"
#include "order_row/order_item_text_rules.h"

namespace {

using common_api::order_row::IsFinished;
using common_api::order_row::kStatusFilled;
using common_api::order_row::kStatusQueue;
using common_api::order_row::kStatusWorking;

// Reads at most `width` characters, so the source need not be terminated, and leaves the field
// terminated and zero-filled: "ABCD" in a field of 4 becomes "ABC".
template <std::size_t N>
void CopyText(char (&field)[N], const char* text, std::size_t width) {
  const std::size_t length = strnlen(text, width < N ? width : N);
  std::memset(field, 0, N);
  std::memcpy(field, text, length < N ? length : N - 1);
}

bool IsOneOf(int value, std::initializer_list<int> values) {
  for (int candidate : values) {
    if (candidate == value) return true;
  }
  return false;
}

// Weights each price by its quantity: 2 at 100 and 1 at 103 give 303 / 3 = 101. Weights that add
// up to 0 return the first price instead of dividing by zero.
double Weighted(double first, int first_weight, double second, int second_weight) {
  const int total = first_weight + second_weight;
  return total == 0 ? first : (first * first_weight + second * second_weight) / total;
}

// The average as the lists show it: formatted with one more decimal than the symbol's,
// that last digit dropped.
double CutToDecimals(double value, int decimals) {
  // With 2 decimals, 101.66666 is printed as "101.667" and cut to 101.66. With 0 decimals "101.7"
  // becomes "101.", which atof reads as 101.
  char text[64] = {};
  std::snprintf(text, sizeof(text), "%.*f", decimals + 1, value);
  const std::size_t length = std::strlen(text);
  if (length > 0) text[length - 1] = '\0';
  return std::atof(text);
}

}  // namespace

using common_api::order_row::Widen;

bool IsSamePrice(double first, double second) { return std::fabs(first - second) < 1e-7; }

// ApplyOrderDetail takes an acknowledgement only over a 0, so a row that starts with 1 keeps it.
COrderItem::COrderItem() { m_Record.AckStatus = 1; }

COrderItem::COrderItem(const Record& item, bool symbol_details) : m_Record(item) {
  m_nPriceDecimals = static_cast<int>(m_Record.DecInPremium);
  m_bMultiPriceFill = m_Record.MutlFillDifPri == 1;
  // Finished orders keep the quantities the server sent.
  if (!IsFinished(m_Record.Status)) {
    // An order for 10 with 4 left has 6 filled; the two legs of a market-making order are worked
    // out the same way.
    m_Record.FillQty = m_Record.Qty - m_Record.LeavesQty;
    m_nBidFillQty = m_Record.BidQty - m_Record.BidLeavesQty;
    m_nAskFillQty = m_Record.AskQty - m_Record.AskLeavesQty;
  }
  if (symbol_details) ApplySymbolDetails();
  BuildColumnTexts();
}

// Takes over the other row but keeps this row's account name when the other has none. Name and
// text are saved first because the copies below overwrite both.
COrderItem& COrderItem::operator=(const COrderItem& other) {
  if (this == &other) return *this;
  const bool keep_name = other.m_Record.AccountName[0] == '\0';
  char kept_name[sizeof(m_Record.AccountName)];
  std::memcpy(kept_name, m_Record.AccountName, sizeof(kept_name));
  const CString kept_name_text = m_ColumnTexts[kAccountNameSlot];
  m_Record = other.m_Record;
  m_nPendingAction = other.m_nPendingAction;
  m_nPriceDecimals = other.m_nPriceDecimals;
  m_nTicksPerPoint = other.m_nTicksPerPoint;
  m_dTickSize = other.m_dTickSize;
  m_dAveragePrice = other.m_dAveragePrice;
  m_nShowFlag = other.m_nShowFlag;
  m_dBidFillPrice = other.m_dBidFillPrice;
  m_dAskFillPrice = other.m_dAskFillPrice;
  m_nBidFillQty = other.m_nBidFillQty;
  m_nAskFillQty = other.m_nAskFillQty;
  m_strContractDate = other.m_strContractDate;
  m_ColumnTexts = other.m_ColumnTexts;
  m_bMultiPriceFill = other.m_bMultiPriceFill;
  m_bStatusSoundPlayed = other.m_bStatusSoundPlayed;
  // The date-time values and the option flag stay this row's.
  if (keep_name) {
    std::memcpy(m_Record.AccountName, kept_name, sizeof(kept_name));
    m_ColumnTexts[kAccountNameSlot] = kept_name_text;
  }
  return *this;
}

boost::shared_ptr<COrderItem> COrderItem::Clone() const { return boost::make_shared<COrderItem>(*this); }

// A filled row averages the fill prices by filled quantity; a row in another status averages the
// order prices by order quantity and takes the other's bid and ask as they are. Each quantity is
// added after its average, which needs the old weight.
void COrderItem::MergeFill(const COrderItem& other) {
  Record& mine = m_Record;
  const Record& theirs = other.m_Record;
  if (mine.Status == kStatusFilled) {
    mine.FillPrice = Weighted(mine.FillPrice, mine.FillQty, theirs.FillPrice, theirs.FillQty);
    mine.FillQty += theirs.FillQty;
    return;
  }
  // An average of 0 counts as not set and is not compared. The test must run before
  // m_dAveragePrice is replaced below.
  if (other.m_bMultiPriceFill ||
      (!m_bMultiPriceFill && !IsSamePrice(m_dAveragePrice, 0) && !IsSamePrice(m_dAveragePrice, theirs.Price))) {
    m_bMultiPriceFill = true;
  }
  const double average = Weighted(mine.Price, mine.Qty, theirs.Price, theirs.Qty);
  mine.Price = average;
  mine.Qty += theirs.Qty;
  mine.BidPrice = theirs.BidPrice;
  mine.BidQty = theirs.BidQty;
  mine.AskPrice = theirs.AskPrice;
  mine.AskQty = theirs.AskQty;
  m_dAveragePrice = CutToDecimals(average, m_nPriceDecimals);
}

// The order of the tests decides: filled wins over everything, and a trigger order with status 1
// gets 2 or 4 even if MMOrder is set. Market-making orders are judged by the fills of their legs,
// the others by FillQty.
int COrderItem::GetInerOrderState() const {
  const Record& r = m_Record;
  if (r.Status == kStatusFilled) return 1;
  if (r.TriggerOrder == 1 && IsOneOf(r.Status, {1, 20, 23, 24, 25, 26, 27, 32, 37})) return r.FillQty <= 0 ? 2 : 4;
  if (r.MMOrder != 0 && IsOneOf(r.Status, {3, 4, 14, 15})) return m_nBidFillQty > 0 || m_nAskFillQty > 0 ? 6 : 5;
  if (r.MMOrder != 0 && r.Status == 1) return 5;
  if (r.Status == kStatusQueue && r.FillQty > 0) return 3;
  return 0;
}

// For market-making orders only the queue status counts, with a fill on either leg; other orders
// may also be working.
bool COrderItem::HasFill() const {
  const Record& r = m_Record;
  if (r.Status == kStatusFilled) return true;
  if (r.MMOrder != 0) return r.Status == kStatusQueue && (m_nBidFillQty > 0 || m_nAskFillQty > 0);
  return (r.Status == kStatusQueue || r.Status == kStatusWorking) && r.FillQty > 0;
}

bool COrderItem::CanSplit() const {
  return m_Record.OthersOrder == 1 || m_ColumnTexts[kSymbolSlot].Find(u'/') >= 0 || m_Record.Status == kStatusFilled;
}

// The size limit ends the comparison at the field's edge if the text fills it without a
// terminator.
bool COrderItem::IsHKF() const { return std::strncmp(m_Record.Exchange, "HKF", sizeof(m_Record.Exchange)) == 0; }

// Returns 0 and changes nothing unless the order is finished, so the record's status must be up to
// date before the call.
int COrderItem::SetShowHide(int show, bool local_only) {
  if (!IsFinished(m_Record.Status)) return 0;
  m_nShowFlag = show;
  m_ColumnTexts[kShowHideSlot] = show ? u"Show" : u"Hidden";
  COrderDisplayStatus::GetInstance()->SetDisplayStatus(m_ColumnTexts[kOrderNoSlot], Widen(m_Record.AccountID),
                                                       Widen(m_Record.RequestBy), show, local_only);
  return 1;
}

void COrderItem::SetAccountName(const tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream* details_item) {
  if (!details_item) return;
  CopyText(m_Record.AccountName, details_item->AccountName, sizeof(details_item->AccountName));
  m_ColumnTexts[kAccountNameSlot] = Widen(m_Record.AccountName);
}

void COrderItem::ApplySymbolDetails() {
  if (const auto detail = CCommData::GetInstance()->GetSymboldetailDB(m_Record.Symbol)) ApplySymbolDetail(*detail);
}
