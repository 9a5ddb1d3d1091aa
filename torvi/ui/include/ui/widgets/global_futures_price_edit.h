// CGlobalFuturesPriceEdit: the price entry of the order dialogs and the depth panes, a
// numeric kit edit (oxedit/ox_numeric_edit.h) that knows its symbol's decimal places,
// ticks per point and tick, steps its price with SymbolPriceDelta when the dialog's spin
// moves, shows fraction prices as "99 31/32" when the user chose fraction display, and
// checks a price against the tick grid before an order is sent.
//
// The owning dialog subclasses it onto an edit control, calls Reset in its dialog
// initialisation and SetPriceProperty whenever the symbol changes (then sets the price:
// the fraction mask clears what is shown). All keyboard and mouse handling is the kit
// edit's. On the UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_GLOBAL_FUTURES_PRICE_EDIT_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_GLOBAL_FUTURES_PRICE_EDIT_H_

#include "oxedit/ox_numeric_edit.h"

class CGlobalFuturesPriceEdit : public COXNumericEdit {
  DECLARE_DYNAMIC(CGlobalFuturesPriceEdit)

 public:
  // Reads whether the user chose fraction display.
  CGlobalFuturesPriceEdit();
  ~CGlobalFuturesPriceEdit() override;

  // The symbol's grid. With decimal places the tick becomes a whole count of units of
  // the last place (truncated); a tick below one unit keeps the previous tick size.
  void SetPriceProperty(int nDecimalPlaces, int nTicksPerPoint, double dTick);
  // 21 characters at most, no fraction digits, the separator of the price display, a
  // leading zero.
  void Reset();
  // The dialogs call it when the preferences change: follows a switch between decimal
  // and fraction display.
  void OnCustomSettingChange();

  // A spin's UDN_DELTAPOS (an NMUPDOWN) moves the price by its step count.
  void HandleDeltaposSpinCtrlEvent(NMHDR* pNMHDR);
  // The same for a count given directly; fraction prices step by the tick units within
  // one point.
  void HandleDeltaposSpinCtrlEventEx(int nCount);

  // Whether the edit's price (IsPriceValid) or the price given (IsTriggerPriceValid) lies
  // on the tick grid. An invalid price is corrected in this edit (moved towards 0 onto the
  // tick, keeping its sign; a price too large to count in ticks is left as it is), which
  // takes the focus, and a message box (text 9078, or 9085 for the trigger price) says
  // so. A tick of 0 units counts as 1 from then on.
  BOOL IsPriceValid();
  BOOL IsTriggerPriceValid(double dPrice);

  int GetTicksPerPoint() const { return m_nTicksPerPoint; }
  int GetTickUnits() const { return m_nTickUnits; }
  int GetDecimalPlaces() const { return m_nDecimalPlaces; }
  double GetTickSize() const { return m_dTickSize; }
  BOOL IsFractionDisplay() const { return m_bFractionDisplay; }

 private:
  void SetCtrlStyle();
  void StepBy(int nCount, double dStep);
  void AddTicks(int nCount);
  BOOL CheckPrice(double dPrice, UINT nMessageID);

  int m_nTicksPerPoint = 0;
  int m_nTickUnits = 0;
  int m_nDecimalPlaces = 0;
  double m_dTickSize = 0.0;
  BOOL m_bFractionDisplay;

  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_GLOBAL_FUTURES_PRICE_EDIT_H_
