// Cells that are buttons: a click acts at once, through a function of the pane that gets
// the row, and no editor opens. A click counts as the grid counts an edit start (never
// with Ctrl or Shift held); EditCell from code clicks as well. Which button or state a row
// shows is asked of the pane (the derived trait) every time a cell is drawn or clicked.
//
//   CGridColumnTraitImageButtonEx     one image button per cell, out of the buttons added
//                                     (GetImageIndex: -1 for none, leaving the cell to the
//                                     list); drawn centred on the row's background
//   CGridColumnTraitCheckBox          the system's unchecked (0) and checked (1) boxes; a
//                                     click asks for the opposite state: (row, 1) or (row, 0)
//   CGridColumnTraitAddDelButton      an add (0) and a delete (1) image
//   CGridColumnTraitBuySellCheckButton a BUY half and a SELL half in each cell (GetButtonState:
//                                     -1 neither pressed, 0 BUY, 1 SELL, other none drawn);
//                                     a click on a half calls the handler with (row, side)
//
// Owned by the grid once inserted. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_BUTTONS_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_BUTTONS_H_

#include <vector>

#include <boost/function.hpp>

#include "mfc/c_string.h"
#include "mfc/image_list.h"
#include "ui/grid/grid_column_trait_text.h"

class CBitmap;
class CDC;

class CGridColumnTraitImageButtonEx : public CGridColumnTrait {
 public:
  CGridColumnTraitImageButtonEx() = default;
  CGridColumnTraitImageButtonEx(const CGridColumnTraitImageButtonEx&) = delete;
  CGridColumnTraitImageButtonEx& operator=(const CGridColumnTraitImageButtonEx&) = delete;

  static CGridColumnTraitImageButtonEx* CreateInstance() { return new CGridColumnTraitImageButtonEx; }

  // The caller keeps the icon.
  void AddButton(HICON hIcon, boost::function<void(int)> handler);
  // Black is transparent.
  void AddButton(CBitmap* pBitmap, boost::function<void(int)> handler);
  // Only before the first AddButton.
  void SetImageSize(const int& nWidth, const int& nHeight);
  int GetButtonCount() const { return static_cast<int>(m_Buttons.size()); }
  CImageList& GetImageList() { return m_ImageList; }

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;

 private:
  // The button the row shows, or -1.
  virtual int GetImageIndex(CGridListCtrlEx& owner, const int& nRow);
  void EnsureImageList();

  struct Button {
    int image;
    boost::function<void(int)> handler;
  };
  int m_nImageWidth = 17;
  int m_nImageHeight = 15;
  CImageList m_ImageList;
  std::vector<Button> m_Buttons;
};

class CGridColumnTraitCheckBox : public CGridColumnTraitImageButtonEx {
 public:
  static CGridColumnTraitCheckBox* CreateInstance() { return new CGridColumnTraitCheckBox; }

  // The grid's check-box images as buttons 0 and 1; `handler` gets (row, wanted state).
  void Init(CGridListCtrlEx& owner, boost::function<void(int, int)> handler);
};

class CGridColumnTraitAddDelButton : public CGridColumnTraitImageButtonEx {
 public:
  static CGridColumnTraitAddDelButton* CreateInstance() { return new CGridColumnTraitAddDelButton; }

  void Init(boost::function<void(int)> add, boost::function<void(int)> del);
};

class CGridColumnTraitBuySellCheckButton : public CGridColumnTraitText {
 public:
  enum { BUY_SIDE = 0, SELL_SIDE = 1 };

  static CGridColumnTraitBuySellCheckButton* CreateInstance() { return new CGridColumnTraitBuySellCheckButton; }

  void SetEditHandleFunc(boost::function<void(int, int)> handler) { m_Handler = handler; }

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;

  // The two halves of a cell from l to r: each (r - l) / 2 wide; an odd last pixel column
  // belongs to neither.
  static void SplitCell(const CRect& cell, CRect& buy, CRect& sell);

 private:
  virtual int GetButtonState(int nRow) const;
  void DrawButton(CDC& dc, const CRect& rect, const CString& text, COLORREF fill, bool pressed);

  boost::function<void(int, int)> m_Handler;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_BUTTONS_H_
