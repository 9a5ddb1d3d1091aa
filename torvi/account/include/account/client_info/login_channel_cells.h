// The check-box cells of the login channel lists of the login channel detail and create
// password dialogs: each row has a state of its own, drawn with the library's icon of that
// state, and a click hands the dialog (row, state shown), from which the dialog decides the
// new state. The states move with their rows when a row above is inserted or deleted (the
// dialog says so). Owned by the grid once inserted. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_LOGIN_CHANNEL_CELLS_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_LOGIN_CHANNEL_CELLS_H_

#include <map>

#include <boost/function.hpp>

#include "mfc/gdi_objects.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/traits/grid_column_trait_buttons.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"

// The check state of a login channel row.
enum LoginChannelCheckBox : int {
  kChannelUnticked = 0,
  kChannelTicked = 1,
  // A channel the account has, or one done; a click leaves it.
  kChannelGreyTick = 2,
  // A channel that cannot be ticked (offline).
  kChannelGreyBox = 3,
};

class CGridColumnTraitLoginChannelCheckBox : public CGridColumnTraitCheckBox {
 public:
  static constexpr UINT kUncheckedIcon = 11639;
  static constexpr UINT kTickedIcon = 11637;
  static constexpr UINT kGreyTickIcon = 11638;
  static constexpr UINT kGreyBoxIcon = 11719;
  using Callback = boost::function<void(int row, int state)>;

  // `last_icon`: the picture of state 3.
  explicit CGridColumnTraitLoginChannelCheckBox(UINT last_icon = kGreyBoxIcon) : m_nLastIcon(last_icon) {}
  static CGridColumnTraitLoginChannelCheckBox* CreateInstance() { return new CGridColumnTraitLoginChannelCheckBox; }

  // The four pictures as buttons 0 to 3; a click on button k calls `callback` (row, k).
  void Init(CGridListCtrlEx& owner, Callback callback);
  void SetCheckState(int row, int state) { m_mapStates[row] = state; }
  // The row's state; 0 for a row without one.
  int GetCheckState(int row) const;
  bool IsChecked(int row) const { return GetCheckState(row) == kChannelTicked; }
  void ClearCheckStates() { m_mapStates.clear(); }
  // A row deleted: the states below it move up with their rows.
  void RemoveRow(int row);

 private:
  int GetImageIndex(CGridListCtrlEx& /*owner*/, const int& nRow) override { return GetCheckState(nRow); }

  UINT m_nLastIcon;
  std::map<int, int> m_mapStates;
};

// The create password dialog's cells: state 3 shows the grey tick too.
class CGridColumnTraitCreatePasswordCheckBox : public CGridColumnTraitLoginChannelCheckBox {
 public:
  CGridColumnTraitCreatePasswordCheckBox() : CGridColumnTraitLoginChannelCheckBox(kGreyTickIcon) {}
  static CGridColumnTraitCreatePasswordCheckBox* CreateInstance() { return new CGridColumnTraitCreatePasswordCheckBox; }
};

// The ADD (column 3) and EMAIL (column 4) cells of the create password dialog's first row,
// drawn as buttons: a click on an enabled one sends its message to the grid's parent at
// once (lParam: the row, and the column in the high word). Other rows are plain text.
class CGridColumnTraitCreatePasswordAddOrEmailCell : public CGridColumnTraitText {
 public:
  explicit CGridColumnTraitCreatePasswordAddOrEmailCell(UINT message) : m_nMessage(message) {}

  void SetDisabled(bool disabled) { m_bDisabled = disabled; }
  bool IsDisabled() const { return m_bDisabled; }
  int GetPressedRow() const { return m_nPressedRow; }

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;

 private:
  UINT m_nMessage;
  bool m_bDisabled = false;
  int m_nPressedRow = -1;
  CFont m_font;
};

// The status column of the login channel detail dialog: "ONLINE" in dark blue, any other
// text in the column's colour.
class CGridColumnLoginStatusRowColorStrategy : public CGridColumnRowColorStrategy {
 public:
  static constexpr COLORREF kOnlineColor = RGB(0, 0, 0x8B);
  void ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text, COLORREF& back) override;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_LOGIN_CHANNEL_CELLS_H_
