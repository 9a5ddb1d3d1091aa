// CTorviRLabel: a ribbon label with three states (0, 1, 2), each with its own text and
// icon, and a text colour of its own. The main frame puts three on the ribbon's tab row
// (Trade, Price, Chart) and switches them between connected and not connected.
//
// The visible text is always the current state's text followed by seven blanks. SetText
// takes the three state texts as one text separated by "|"; they show from the next
// SetState or UpdateText. UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_TORVI_RLABEL_H_
#define TORVI_TORVI_INCLUDE_TORVI_TORVI_RLABEL_H_

#include "mfc/ribbon/ribbon_elements.h"

class CTorviRLabel : public CMFCRibbonLabel {
  DECLARE_DYNCREATE(CTorviRLabel)

 public:
  static constexpr int kStateCount = 3;

  CTorviRLabel() = default;
  // The label made with `text`, on one line; `icon` is state 0's.
  CTorviRLabel(LPCWSTR text, HICON icon, int state);

  // The first three "|"-separated parts become the state texts; fewer than three parts
  // throw MFC's invalid-argument exception and keep the old texts.
  void SetText(LPCWSTR text) override;
  virtual void SetStateTexts(LPCWSTR text0, LPCWSTR text1, LPCWSTR text2);
  void SetStateIcons(HICON icon0, HICON icon1, HICON icon2);
  void SetTextColor(COLORREF color) { m_crText = color; }
  COLORREF GetTextColor() const { return m_crText; }
  // A state outside 0-2 shows the seven blanks alone; a change of state redraws the bar.
  void SetState(int state);
  int GetState() const { return m_nState; }
  // The visible text from the current state, without redrawing.
  void UpdateText();
  const CString& GetStateText(int state) const { return m_strStateText[state]; }
  HICON GetStateIcon(int state) const { return m_hStateIcon[state]; }

  // All three sizes are the label's with room for the icon.
  CSize GetIntermediateSize(CDC* pDC) override;
  CSize GetRegularSize(CDC* pDC) override;
  CSize GetCompactSize(CDC* pDC) override;
  void OnDraw(CDC* pDC) override;

 private:
  CString VisibleText() const;

  HICON m_hStateIcon[kStateCount] = {};
  int m_nState = 0;
  COLORREF m_crText = RGB(0, 0, 0);
  CString m_strStateText[kStateCount];
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_TORVI_RLABEL_H_
