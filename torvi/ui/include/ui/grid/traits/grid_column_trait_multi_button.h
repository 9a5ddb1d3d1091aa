// Cells of small command buttons and of one image button, the row commands of the quote
// board and the depth panes.
//
//   CGridColumnTraitMultiButton    11 x 11 buttons 2 pixels apart from the cell's left edge,
//                                  vertically centred; a click on button i runs the command
//                                  added as button i for the row; no editor ever opens
//   CGridColumnTraitImageButton    one image per cell (image 1 on the last row when there
//                                  are two or more, image 0 elsewhere); a click posts 36025
//                                  (WM_APP + 0xCB9) to the grid's parent, wParam the grid's
//                                  control ID, lParam (column << 16) | row
//   CGridColumnTraitImageDelButton the same with image 0 on every row
//
// Owned by the grid once inserted; the commands are shared with the pane. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_MULTI_BUTTON_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_MULTI_BUTTON_H_

#include <map>

#include <boost/shared_ptr.hpp>

#include "mfc/image_list.h"
#include "ui/grid/grid_column_trait.h"
#include "win32/message.h"

class CBitmap;

inline constexpr UINT WM_GRID_IMAGE_BUTTON_CLICKED = WM_APP + 0xCB9;

class CGridColumnButtonCommand {
 public:
  virtual ~CGridColumnButtonCommand() = default;
  virtual void Execute(CGridListCtrlEx& grid, int row) = 0;
};

class CGridColumnTraitMultiButton : public CGridColumnTrait {
 public:
  CGridColumnTraitMultiButton() = default;
  CGridColumnTraitMultiButton(const CGridColumnTraitMultiButton&) = delete;
  CGridColumnTraitMultiButton& operator=(const CGridColumnTraitMultiButton&) = delete;

  static CGridColumnTraitMultiButton* CreateInstance() { return new CGridColumnTraitMultiButton; }

  // The button's index is the image count before the call; a command already stored under
  // it is replaced. Black is transparent in a bitmap; the caller keeps icon and bitmap.
  void AddButton(HICON hIcon, boost::shared_ptr<CGridColumnButtonCommand> command);
  void AddButton(CBitmap* pBitmap, boost::shared_ptr<CGridColumnButtonCommand> command);
  CImageList& GetImageList() { return m_ImageList; }

  // The button under `pt` (the grid's client coordinates) in the row's cell, or -1.
  int ImageHitTest(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt);

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  // Runs the button's command; never starts an edit.
  bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) override;

  // Whether the row shows buttons.
  virtual bool IsDrawButtonImage(int nRow) const;

 private:
  void EnsureImageList();

  std::map<int, boost::shared_ptr<CGridColumnButtonCommand>> m_Commands;
  CImageList m_ImageList;
};

class CGridColumnTraitImageButton : public CGridColumnTrait {
 public:
  CGridColumnTraitImageButton() = default;
  CGridColumnTraitImageButton(const CGridColumnTraitImageButton&) = delete;
  CGridColumnTraitImageButton& operator=(const CGridColumnTraitImageButton&) = delete;

  static CGridColumnTraitImageButton* CreateInstance() { return new CGridColumnTraitImageButton; }

  void AddButton(HICON hIcon);
  void AddButton(CBitmap* pBitmap);
  // Only before the first AddButton.
  void SetImageSize(const int& nWidth, const int& nHeight);
  CImageList& GetImageList() { return m_ImageList; }

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  // Posts the click to the grid's parent; no editor.
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;

  // The image the row shows.
  virtual int GetImageIndex(CGridListCtrlEx& owner, const int& nRow);

 private:
  void EnsureImageList();

  int m_nImageWidth = 17;
  int m_nImageHeight = 15;
  CImageList m_ImageList;
};

class CGridColumnTraitImageDelButton : public CGridColumnTraitImageButton {
 public:
  static CGridColumnTraitImageDelButton* CreateInstance() { return new CGridColumnTraitImageDelButton; }

  int GetImageIndex(CGridListCtrlEx& owner, const int& nRow) override;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_MULTI_BUTTON_H_
