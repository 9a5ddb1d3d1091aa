/*
 * Holds one order of the margin preview and turns it into texts for the grid and fields for a
 * request row. A new price or decimal count goes through RebuildPriceText, so the shown price
 * follows both values. The quantity is kept as text, and GetQty reads it back for the completeness
 * test and for packing.
 */
#include "margin_probe/preview_margin_order.h"

#include <cstring>
#include <string>

#include "module/probe_text.h"
#include "torviapi/requests/symbol_setting_requests.h"
#include "ui/widgets/format_double_string.h"

using margin_probe::Narrow;

namespace {

// Copies the whole text with its terminator; false, nothing copied, when it does not fit.
template <size_t N>
bool CopyWhole(char (&field)[N], const std::string& text) {
  // The terminator needs a place too: a field of 9 takes at most 8 characters.
  if (text.size() >= N) return false;
  std::memcpy(field, text.c_str(), text.size() + 1);
  return true;
}

}  // namespace

CPreviewMarginOrder::CPreviewMarginOrder()
    : m_strQty(u"1"),
      m_strAO(u"No"),
      m_strFIFO(u"Yes"),
      m_strValidity(u"Today"),
      m_strExpiry(u"--"),
      m_nChecked(1),
      m_nBuySell(-1),
      m_nDecInPremium(0),
      m_bValidSymbol(false),
      m_nFIFO(1),
      m_szExpiryDate{},
      m_dPrice(0),
      m_nOI(2),
      m_nOV(3) {}

void CPreviewMarginOrder::RebuildPriceText() {
  m_strPrice = CString(FormatDoubleString(m_dPrice, m_nDecInPremium, true, true).c_str());
}

void CPreviewMarginOrder::SetPrice(double price) {
  m_dPrice = price;
  RebuildPriceText();
}

void CPreviewMarginOrder::SetDecInPremium(int decimals) {
  m_nDecInPremium = decimals;
  RebuildPriceText();
}

int CPreviewMarginOrder::GetQty() const {
  // As _wtoi reads it: blanks, a sign, then digits; the value held to an int.
  const char16_t* text = m_strQty.GetString();
  while (*text == u' ' || *text == u'\t') ++text;
  bool negative = false;
  if (*text == u'+' || *text == u'-') negative = *text++ == u'-';
  long long value = 0;
  for (; *text >= u'0' && *text <= u'9'; ++text) {
    value = value * 10 + (*text - u'0');
    // Stops before the long long could overflow: "3000000000" gives 2147483647, and with a minus
    // sign the lowest int.
    if (value > 2147483647LL) return negative ? -2147483647 - 1 : 2147483647;
  }
  return static_cast<int>(negative ? -value : value);
}

void CPreviewMarginOrder::SetQty(int qty) { m_strQty.Format(u"%d", qty); }

void CPreviewMarginOrder::SetExpiryDate(const COleDateTime& date) {
  m_strExpiry = date.Format(u"%Y-%m-%d");
  const std::string narrow = Narrow(date.Format(u"%Y%m%d"));
  // Cleared first, so a date that does not fit leaves an empty field, not the former date.
  std::memset(m_szExpiryDate, 0, sizeof(m_szExpiryDate));
  CopyWhole(m_szExpiryDate, narrow);
}

bool CPreviewMarginOrder::IsCompleted() const { return m_bValidSymbol && GetQty() > 0 && m_nBuySell != -1; }

bool CPreviewMarginOrder::PackPreviewRow(client_trade_previewportfolio_row* row) const {
  if (row == nullptr) return false;
  // Fills a copy, so the caller's row is untouched when the symbol or the price does not fit;
  // fields not set here keep the caller's values.
  client_trade_previewportfolio_row packed = *row;
  const std::u16string price = FormatDoubleString(m_dPrice, m_nDecInPremium, true, false);
  if (!CopyWhole(packed.Symbol, Narrow(m_strSymbol))) return false;
  if (!CopyWhole(packed.Price, Narrow(CString(price.c_str())))) return false;
  packed.Qty = GetQty();
  packed.OI = m_nOI;
  packed.OV = m_nOV;
  packed.FIFO = m_nFIFO;
  packed.BuySell = GetBuySellCode();
  if (m_nOV == 4 && m_szExpiryDate[0] != '\0') CopyWhole(packed.ExpiryDate, std::string(m_szExpiryDate));
  *row = packed;
  return true;
}
