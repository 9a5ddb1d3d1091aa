/*
 * Keeps the record behind one quote row and turns incoming price records into cell texts, which go
 * to the model the row is attached to. An update first checks that its record is newer, then marks
 * price directions and sends texts by comparing with the stored values, and stores the new values
 * last; storing earlier would hide the changes. Bid, ask, last, previous close and the price flags
 * are written and read through atomic references, because two threads use them. A row without a
 * model takes no price updates and sends no cells.
 */
#include "quoteboard/quote_board_item.h"

#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>

#include "common_api/comm_data.h"
#include "common_api/exchange_status.h"
#include "config_store/config_data.h"
#include "order_ticket/price_text.h"
#include "quoteboard/quote_board_model.h"
#include "win32/code_page.h"
#include "win32/time_ticks.h"

namespace {

using namespace quote_columns;

// Marks a price that is absent, as distinct from a price of 0. It must be tested before arithmetic
// or a cast to int.
constexpr double kNoPrice = DBL_MAX;

// A field of the row's record that the refresh thread stores while the UI thread reads it.
template <class T>
T LoadShared(const T& field) {
  // atomic_ref needs a non-const object, hence the cast; the load itself changes nothing. Relaxed
  // order makes a single field whole but promises nothing between fields, so a reader may see a
  // new bid beside an old ask.
  return std::atomic_ref<T>(const_cast<T&>(field)).load(std::memory_order_relaxed);
}

template <class T, class Value>
void StoreShared(T& field, Value value) {
  std::atomic_ref<T>(field).store(static_cast<T>(value), std::memory_order_relaxed);
}

template <std::size_t N>
void CopyText(char (&target)[N], const char* source) {
  // strncpy writes no terminator when the source fills the space, so the last byte is set by hand
  // and longer text is cut.
  std::strncpy(target, source, N - 1);
  target[N - 1] = '\0';
}

template <std::size_t N, std::size_t M>
void CopyWide(WCHAR (&target)[N], const WCHAR (&source)[M]) {
  std::size_t i = 0;
  // The limit on M lets a source field that is full and has no terminator be read without running
  // past its end.
  for (; i + 1 < N && i < M && source[i] != 0; ++i) target[i] = source[i];
  target[i] = 0;
}

// A price record's TimeStamp read as a number; a text that is no number reads 0.
int64_t StampOf(const char (&stamp)[24]) {
  // The stamp may fill its 24 characters with no terminator; the extra zero byte is where strtoll
  // stops.
  char digits[25] = {};
  std::memcpy(digits, stamp, sizeof(stamp));
  return std::strtoll(digits, nullptr, 10);
}

bool IsPowerOfTen(int value) {
  // Zero has to leave here, since 0 % 10 is 0 and the loop below would never end. 1, 10 and 100
  // pass; 32 and 64 do not.
  if (value <= 0) return false;
  while (value % 10 == 0) value /= 10;
  return value == 1;
}

// The price as a count of 1/ticks_per_point: the whole part stays and the digits after the
// point, as many as `decimals`, are ticks.
long long TicksOf(double price, int ticks_per_point, int decimals) {
  const double whole = std::trunc(price);
  char text[64];
  // Printing rounds to six places before the digits are read. For 110.16 with two decimals the
  // product can be a hair under 16, which a plain cast would cut to 15; the text gives 16. With 32
  // ticks a point the result is 110 * 32 + 16 = 3536. For a negative price trunc leaves both parts
  // negative, so they still add up.
  std::snprintf(text, sizeof(text), "%f", (price - whole) * std::pow(10.0, decimals));
  const long long ticks = std::atoll(text);
  return static_cast<long long>(whole) * ticks_per_point + ticks;
}

CString Quantity(int value, bool show_zero) { return CString(FormatIntegerToString(value, show_zero).c_str()); }

CString Decimal(double value, int places) { return CString(FormatPriceText(value, places, true, true).c_str()); }

}  // namespace

// Thresholds are tested from the largest down: 999 stays 999, 1000 gives 1.000K and 1234567 gives
// 1.235M. A negative volume fits no threshold and is printed as a plain number.
CString FormatQuoteVolume(int volume) {
  CString text;
  if (volume >= 1000000000) {
    text.Format(u"%.3lfB", volume / 1e9);
  } else if (volume >= 1000000) {
    text.Format(u"%.3lfM", volume / 1e6);
  } else if (volume >= 1000) {
    text.Format(u"%.3lfK", volume / 1e3);
  } else {
    text.Format(u"%d", volume);
  }
  return text;
}

double QuotePriceChange(double last, double previous_close, int ticks_per_point, int decimals) {
  // With decimal ticks, or none given, the digits after the point are an ordinary fraction and
  // plain subtraction is right.
  if (ticks_per_point == 0 || IsPowerOfTen(ticks_per_point)) return last - previous_close;
  // The digits after the point count ticks here, so both prices become ticks first. With 32 ticks
  // and two decimals, 110.16 against 109.30 is 3536 - 3518 = 18 ticks; the common divisor 2 makes
  // it 9/16 = 0.5625, where plain subtraction would give 0.86.
  const long long numerator =
      TicksOf(last, ticks_per_point, decimals) - TicksOf(previous_close, ticks_per_point, decimals);
  const long long divisor = std::gcd(std::llabs(numerator), static_cast<long long>(ticks_per_point));
  if (divisor == 0) return 0;
  return static_cast<double>(numerator / divisor) / static_cast<double>(ticks_per_point / divisor);
}

// Zeroing leaves the texts empty and the prices 0, and MarkDirection takes a stored 0 as no
// earlier price. The record must stay plain data for memset to be allowed.
CQuoteBoardItem::CQuoteBoardItem() { std::memset(&m_Data, 0, sizeof(m_Data)); }

CQuoteBoardItem::CQuoteBoardItem(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& detail) : CQuoteBoardItem() {
  CopyText(m_Data.symbol, detail.Symbol);
  CopyText(m_Data.exchange, detail.Exchange);
  CopyText(m_Data.expiryDate, detail.ExpiryDate);
  CopyText(m_Data.contractTradeDate, detail.ContractTradeDate);
  CopyText(m_Data.atsCode, detail.ATSCode);
  m_Data.decimals = detail.DecInPremium;
  m_Data.ticksPerPoint = detail.TicksPerPoint;
  // A tick size that is practically zero is replaced by one unit of the last decimal: three
  // decimals give 0.001.
  m_Data.tickSize = std::fabs(detail.TickSize) < 1e-7 ? std::pow(0.1, detail.DecInPremium) : detail.TickSize;
  m_Data.strikePrice = detail.StrikePrice;
  m_Data.previousClose = detail.ClosePrice;
  m_Data.callPut = SymbolCache::GetCallPut(detail.StatusFlag);
  m_Data.futuresOptionsType = SymbolCache::GetFutureOptionType(detail.StatusFlag);
  CopyWide(m_Data.simplifiedName, detail.CName);
  CopyWide(m_Data.traditionalName, detail.Tname);
  // The English name arrives as multi-byte text, unlike the two Chinese names, and may fill its
  // field without a terminator, so its length is bounded before the conversion.
  const std::u16string english = win32::MultiByteToWide(
      std::string_view(detail.EName, strnlen(detail.EName, sizeof(detail.EName))), CP_THREAD_ACP);
  std::size_t i = 0;
  for (; i + 1 < std::size(m_Data.englishName) && i < english.size(); ++i) m_Data.englishName[i] = english[i];
  m_Data.englishName[i] = 0;
  // The spread flag is flag character 1, as everywhere else the flags are read.
  m_bSpread = SymbolCache::IsSpread(detail.StatusFlag);
}

CQuoteBoardItem::~CQuoteBoardItem() = default;

int CQuoteBoardItem::GetChangeMark(int kind, DWORD& stamp) const {
  // An unknown kind returns before stamp is written, so the caller's value is left as it was.
  if (kind < kBidMark || kind > kLastMark) return kNoMark;
  stamp = m_nMarkStamp[kind].load();
  return m_nMark[kind].load();
}

void CQuoteBoardItem::SetChangeMark(int kind, int direction, DWORD stamp) {
  if (kind < kBidMark || kind > kLastMark) return;
  m_nMarkStamp[kind].store(stamp);
  m_nMark[kind].store(direction);
}

double CQuoteBoardItem::GetPrice(int kind) const {
  switch (kind) {
    case kBidMark:
      return LoadShared(m_Data.bid);
    case kAskMark:
      return LoadShared(m_Data.ask);
    case kLastMark:
      return LoadShared(m_Data.last);
  }
  return 0;
}

double CQuoteBoardItem::GetPreviousClose() const { return LoadShared(m_Data.previousClose); }

int32_t CQuoteBoardItem::GetPriceFlags() const { return LoadShared(m_Data.priceFlags); }

void CQuoteBoardItem::NotifyCell(int column, const CString& text) {
  // The pointer is read once into a local, because the model can detach the row between the test
  // and the call. shared_from_this requires the row to be owned by a shared pointer, which also
  // lets the receiver keep the row alive.
  CQuoteBoardModel* model = m_pModel.load();
  if (model == nullptr) return;
  model->NotifyCellText(shared_from_this(), column, text);
}

void CQuoteBoardItem::SetPosition(int quantity) {
  m_nPosition = quantity;
  NotifyCell(kPosition, Quantity(quantity, false));
}

void CQuoteBoardItem::MarkDirection(int kind, double stored, double incoming) {
  // Must run before the incoming price is stored. From 25.10 to 25.15 marks up, back to 25.10
  // marks down, and an equal price leaves the earlier mark and its stamp alone.
  if (stored == kNoPrice || stored == 0) return;
  if (stored > incoming) {
    SetChangeMark(kind, kDown, GetTickCount());
  } else if (incoming > stored) {
    SetChangeMark(kind, kUp, GetTickCount());
  }
}

CString CQuoteBoardItem::PriceText(double value, bool show_zero) const {
  return CString(
      CConfigData::GetInstance()->DoubleToFraction(value, m_Data.ticksPerPoint, m_Data.decimals, show_zero).c_str());
}

void CQuoteBoardItem::UpdateBidAsk(const tagSYMBOL_PRICEINFO_BIDASK_RSP& record) {
  // Returns before the stamp is taken, so the same record can still be applied once the row has a
  // model.
  if (m_pModel.load() == nullptr) return;
  const int64_t stamp = StampOf(record.TimeStamp);
  // The refresh reads the same cached record again until a newer one arrives; an equal or older
  // stamp ends the work here. Bid/ask and price records keep separate stamps, so neither kind
  // holds back the other.
  if (stamp <= m_nBidAskStamp) return;
  m_nBidAskStamp = stamp;
  m_Data.bidAskFlags = record.AOFlags;
  std::memcpy(m_Data.bidAskTime, record.TimeStamp, sizeof(m_Data.bidAskTime));
  MarkDirection(kBidMark, m_Data.bid, record.BidPremium);
  MarkDirection(kAskMark, m_Data.ask, record.AskPremium);
  NotifyCell(kBidQty, Quantity(record.BidDemand, false));
  // Quantity decides first: below 1 the cell is blank even with the auction flag set. Then flag
  // 0x2 shows AO for the bid, 0x4 for the ask, and otherwise the price is shown.
  NotifyCell(kBid, record.BidDemand < 1     ? CString()
                   : (record.AOFlags & 0x2) ? CString(u"AO")
                                            : PriceText(record.BidPremium, true));
  NotifyCell(kAskQty, Quantity(record.AskDemand, false));
  NotifyCell(kAsk, record.AskDemand < 1     ? CString()
                   : (record.AOFlags & 0x4) ? CString(u"AO")
                                            : PriceText(record.AskPremium, true));
  StoreShared(m_Data.bid, record.BidPremium);
  StoreShared(m_Data.ask, record.AskPremium);
  m_Data.bidQty = record.BidDemand;
  m_Data.askQty = record.AskDemand;
}

void CQuoteBoardItem::UpdatePriceInfo(const tagSYMBOL_PRICEINFO_PRICE_RSP& record) {
  if (m_pModel.load() == nullptr) return;
  const int64_t stamp = StampOf(record.TimeStamp);
  if (stamp <= m_nPriceStamp) return;
  m_nPriceStamp = stamp;
  MarkDirection(kLastMark, m_Data.last, record.LastPrice);
  const bool last_at_auction = (record.AOFlags & 0x1) != 0;
  // The AO flag is part of what the Last cell shows, so a change of it alone is sent too.
  if (record.LastPrice != m_Data.last || last_at_auction != ((m_Data.priceFlags & 0x1) != 0)) {
    NotifyCell(kLast, last_at_auction ? CString(u"AO") : PriceText(record.LastPrice, false));
  }
  if (record.LastQty != m_Data.lastQty) NotifyCell(kLastQty, Quantity(record.LastQty, false));
  if (record.HighPrice != m_Data.high) NotifyCell(kHigh, PriceText(record.HighPrice, false));
  if (record.LowPrice != m_Data.low) NotifyCell(kLow, PriceText(record.LowPrice, false));
  if (record.Volume != m_Data.volume) NotifyCell(kVolume, FormatQuoteVolume(record.Volume));
  if (record.EquPrice != m_Data.equilibriumPrice) NotifyCell(kEquilibrium, PriceText(record.EquPrice, false));
  // The cell starts from the symbol's closing price; the first record writes it whatever it
  // holds, later ones when it changes.
  if (!m_bPriceApplied || record.PrevClosePrice != m_Data.previousClose) {
    NotifyCell(kPreviousClose, PriceText(record.PrevClosePrice, false));
  }
  if (record.OpenPrice != m_Data.open) NotifyCell(kOpen, PriceText(record.OpenPrice, false));
  if (!record.HasOpenBalance) {
    NotifyCell(kOpenInterest, CString());
  } else if (record.OpenBalance != m_Data.openInterest) {
    // The absent value is far outside the range of int, so it is replaced by 0 before the cast.
    const int interest = record.OpenBalance == kNoPrice ? 0 : static_cast<int>(record.OpenBalance);
    NotifyCell(kOpenInterest, Quantity(interest, true));
  }
  // The change cells are worked out from the incoming record and not from the stored prices, which
  // still hold the old values at this point.
  SendChange(record);
  StoreShared(m_Data.priceFlags, record.AOFlags);
  StoreShared(m_Data.last, record.LastPrice);
  m_Data.lastQty = record.LastQty;
  m_Data.high = record.HighPrice;
  m_Data.low = record.LowPrice;
  m_Data.volume = record.Volume;
  m_Data.equilibriumPrice = record.EquPrice;
  StoreShared(m_Data.previousClose, record.PrevClosePrice);
  m_bPriceApplied = true;
  m_Data.openInterest = record.OpenBalance;
  m_Data.open = record.OpenPrice;
}

void CQuoteBoardItem::SendChange(const tagSYMBOL_PRICEINFO_PRICE_RSP& record) {
  const double last = record.LastPrice;
  const double previous = record.PrevClosePrice;
  // For a spread, a last price of 0 counts as missing only when the last quantity is 0 too; with a
  // quantity, 0 is used as a price.
  if (last == kNoPrice || previous == kNoPrice || (m_bSpread && last == 0 && record.LastQty == 0)) {
    NotifyCell(kChange, u"   ");
    NotifyCell(kChangePercent, u"   ");
    return;
  }
  const double change = QuotePriceChange(last, previous, m_Data.ticksPerPoint, m_Data.decimals);
  if (change == 0) {
    NotifyCell(kChange, u"   0");
    NotifyCell(kChangePercent, u"   0.00%");
    return;
  }
  // The sign is drawn by the change cells from last against previous close.
  NotifyCell(kChange, CString(u"   ") + Decimal(std::fabs(change), m_Data.decimals));
  // A last of 102 against 100 gives 2 * 100 / 100, shown as 2.00%. A previous close of 0 leaves
  // the percentage blank, as there is nothing to divide by.
  NotifyCell(kChangePercent,
             previous == 0 ? CString(u"  ") : CString(u"  ") + Decimal(std::fabs(change) * 100 / previous, 2) + u"%");
}

void CQuoteBoardItem::UpdateExchangeStatus(const tagSYMBOL_EXCHANGESTATUS_RSP::_ItemDataStream* item) {
  if (item == nullptr || item->StateNumber == m_Data.exchangeState) return;
  m_Data.exchangeState = item->StateNumber;
  NotifyCell(kStatus, CExchangeStatus::GetStateNumberStr(item->StateNumber));
}
