// CPreviewMarginOrder: one hypothetical order of the margin preview, a row of the pane's
// order grid. It keeps the display texts of its grid columns and the values that are sent;
// a setter that changes a value rebuilds the text that shows it. Held by boost::shared_ptr
// and shared by the grid, the controller and pending requests; read and changed on the UI
// thread only.
//
// Every order goes with FIFO 1, OI 2 and OV 3 and without an expiry date: nothing changes
// those codes after construction.

#ifndef TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_PREVIEW_MARGIN_ORDER_H_
#define TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_PREVIEW_MARGIN_ORDER_H_

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"

struct client_trade_previewportfolio_row;

class CPreviewMarginOrder {
 public:
  // The longest symbol, wire price text and expiry date their fields hold (each field ends
  // with a terminator).
  static constexpr int kMaxSymbolLength = 49;
  static constexpr int kMaxPriceLength = 20;
  static constexpr int kMaxExpiryLength = 23;

  CPreviewMarginOrder();

  const CString& GetSymbol() const { return m_strSymbol; }
  const CString& GetPriceText() const { return m_strPrice; }
  const CString& GetQtyText() const { return m_strQty; }
  const CString& GetAOText() const { return m_strAO; }
  const CString& GetFIFOText() const { return m_strFIFO; }
  const CString& GetValidityText() const { return m_strValidity; }
  const CString& GetExpiryText() const { return m_strExpiry; }

  // The valid-symbol flag is left as it is.
  void SetSymbol(const CString& symbol) { m_strSymbol = symbol; }
  bool IsValidSymbol() const { return m_bValidSymbol; }
  void SetValidSymbol(bool valid) { m_bValidSymbol = valid; }

  double GetPrice() const { return m_dPrice; }
  void SetPrice(double price);
  int GetDecInPremium() const { return m_nDecInPremium; }
  void SetDecInPremium(int decimals);

  // The leading decimal digits of the quantity text; 0 when it does not start with one.
  int GetQty() const;
  void SetQty(int qty);
  void SetQtyText(const CString& text) { m_strQty = text; }

  // -1 no side chosen, 0 buy, 1 sell.
  int GetBuySell() const { return m_nBuySell; }
  void SetBuySell(int side) { m_nBuySell = side; }
  // 2 for a sell, else 1.
  int GetBuySellCode() const { return m_nBuySell == 1 ? 2 : 1; }

  int IsChecked() const { return m_nChecked; }
  void SetChecked(int checked) { m_nChecked = checked; }

  void SetExpiryDate(const COleDateTime& date);
  const char* GetExpiryDate() const { return m_szExpiryDate; }
  bool IsSpecificDateValidity() const { return m_nOV == 4; }

  // A confirmed symbol, a quantity above 0 and a side.
  bool IsCompleted() const;

  // Fills the zero-filled record from the order; false, and the record left as it was,
  // when the symbol or the wire price text is longer than its field holds.
  bool PackPreviewRow(client_trade_previewportfolio_row* row) const;

 private:
  void RebuildPriceText();

  CString m_strSymbol;
  CString m_strPrice;
  CString m_strQty;
  CString m_strAO;
  CString m_strFIFO;
  CString m_strValidity;
  CString m_strExpiry;
  int m_nChecked;
  int m_nBuySell;
  int m_nDecInPremium;
  bool m_bValidSymbol;
  int m_nFIFO;
  char m_szExpiryDate[24];
  double m_dPrice;
  int m_nOI;
  int m_nOV;
};

#endif  // TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_PREVIEW_MARGIN_ORDER_H_
