// A column whose cells show one image of a list, each image with an optional text: a click
// on a cell's image moves the cell on to the next image of the list (from the last back to
// the first) and, when that image's text differs, to its text. No editor window opens; the
// change reaches the grid as an end-of-edit notice, so the pane sees it as well.
// AppendStateImages gives a grid's check-box images for such a list. Owned by the grid
// once inserted. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_IMAGE_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_IMAGE_H_

#include <vector>

#include "mfc/c_string.h"
#include "ui/grid/grid_column_trait_text.h"

class CImageList;

class CGridColumnTraitImage : public CGridColumnTraitText {
 public:
  CGridColumnTraitImage();
  // The images first to first + count - 1, each without text.
  CGridColumnTraitImage(int nImageFirst, int nImageCount);
  CGridColumnTraitImage(const CGridColumnTraitImage&) = default;
  CGridColumnTraitImage& operator=(const CGridColumnTraitImage&) = default;

  static CGridColumnTraitImage* CreateInstance() { return new CGridColumnTraitImage; }
  static CGridColumnTraitImage* CreateInstance(int nImageFirst, int nImageCount) {
    return new CGridColumnTraitImage(nImageFirst, nImageCount);
  }

  void AddImageIndex(int nImageIdx);
  void AddImageIndex(int nImageIdx, const CString& text);
  // Replaces the image's text, or adds the image with it.
  void SetImageText(int nImageIdx, const CString& text);

  // Appends the grid's unchecked and checked box images to `imageList` (made 16 x 16 when it
  // has no list yet); the index of the first, or -1 when the grid has none to give.
  static int AppendStateImages(CGridListCtrlEx& owner, CImageList& imageList);

  bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) override;
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;

 protected:
  std::vector<int> m_ImageIndexes;
  std::vector<CString> m_ImageTexts;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_IMAGE_H_
