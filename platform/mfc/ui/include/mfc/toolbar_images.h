// CMFCToolBarImages: a strip of equally sized images cut from one bitmap resource, as the
// ribbon, its categories and the feature-pack buttons use them.
//
// SetImageSize before Load decides how the strip is cut (16 x 15 by default); Load finds
// the bitmap through the resource chain (or in `hinstRes`), and a missing resource leaves
// the list empty (FALSE). The transparent colour (RGB(192, 192, 192) unless set) is left
// out when images are drawn or extracted; a 32-bit bitmap keeps its own alpha. The object
// owns its images. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_TOOLBAR_IMAGES_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_TOOLBAR_IMAGES_H_

#include "mfc/geometry.h"
#include "mfc/image_list.h"
#include "mfc/object.h"

class CDC;

class CMFCToolBarImages : public CObject {
 public:
  CMFCToolBarImages();
  ~CMFCToolBarImages() override;
  CMFCToolBarImages(const CMFCToolBarImages&) = delete;
  CMFCToolBarImages& operator=(const CMFCToolBarImages&) = delete;

  // `bAdd` appends the bitmap's images to those already loaded.
  BOOL Load(UINT uiResID, HINSTANCE hinstRes = nullptr, BOOL bAdd = FALSE);
  void Clear();
  BOOL IsValid() const { return m_images.GetSafeHandle() != nullptr; }
  int GetCount() const;

  void SetImageSize(SIZE sizeImage, BOOL bUpdateCount = FALSE);
  CSize GetImageSize() const { return m_sizeImage; }
  COLORREF SetTransparentColor(COLORREF clrTransparent);

  // An icon of image `nIndex` that the caller destroys; null outside the list.
  HICON ExtractIcon(int nIndex);
  // Draws image `iImage` at (x, y), dimmed when `bDisabled`. FALSE outside the list.
  BOOL Draw(CDC* pDC, int x, int y, int iImage, BOOL bHilite = FALSE, BOOL bDisabled = FALSE);
  // Multiplies the colour channels of a 32-bit bitmap by its alpha (once; a bitmap whose
  // colours already fit under their alpha is left alone when `bAutoCheckPremlt`).
  static BOOL PreMultiplyAlpha(HBITMAP hbmp, BOOL bAutoCheckPremlt);

 private:
  CImageList m_images;
  CSize m_sizeImage{16, 15};
  COLORREF m_clrTransparent = RGB(192, 192, 192);
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_TOOLBAR_IMAGES_H_
