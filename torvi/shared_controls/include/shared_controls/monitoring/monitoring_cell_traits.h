// The cells the monitoring panes draw whole, in a bold 9-point "Arial" each trait makes on
// its first drawing and keeps:
// - CGridColumnTraitAccountID: an account number as a green button, white text centred.
// - CGridColumnTraitMarginCall: a margin call amount on dark red (an empty cell unfilled
//   with m_bNoFillWhenEmpty), white text at the right, sunken.
// - CGridColumnTraitTeamStatus: a team's status as a button, amber for item data 1, red
//   otherwise.
// - CGridColumnTraitColorNFText: text whose colour a callback picks by row (0 grey, 1 dark
//   blue, 2 dark red, other black; -1 leaves the cell to the plain text drawing), centred on
//   the row's background, or white on the highlight colour in a selected row.
// Each draws at the cell's sub-item pre-paint and skips the list's own drawing of it.
// A pane makes them with new and hands them to the grid, which owns them. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_MONITORING_MONITORING_CELL_TRAITS_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_MONITORING_MONITORING_CELL_TRAITS_H_

#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/traits/trait_font.h"

class CGridColumnTraitAccountID : public CGridColumnTraitText {
 public:
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

 private:
  CGridTraitFont m_font;
};

class CGridColumnTraitMarginCall : public CGridColumnTraitText {
 public:
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

  bool m_bNoFillWhenEmpty = false;

 private:
  CGridTraitFont m_font;
};

class CGridColumnTraitTeamStatus : public CGridColumnTraitText {
 public:
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

 private:
  CGridTraitFont m_font;
};

class CGridColumnTraitColorNFText : public CGridColumnTraitText {
 public:
  // The colour code of a row: -1, or 0 to 2 (see above).
  using ColorCallback = int (*)(const int& row, void* userData);

  CGridColumnTraitColorNFText(void* userData, ColorCallback callback) : m_pUserData(userData), m_pCallback(callback) {}

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

 private:
  void* m_pUserData;
  ColorCallback m_pCallback;
  CGridTraitFont m_font;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_MONITORING_MONITORING_CELL_TRAITS_H_
