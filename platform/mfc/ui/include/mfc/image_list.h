// CImageList: an owner of one HIMAGELIST (win32/image_list.h). The object destroys its
// list when it goes away unless Detach gave it up; FromHandle answers a temporary object
// that does not own the list. On one thread at a time.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_IMAGE_LIST_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_IMAGE_LIST_H_

#include "mfc/geometry.h"
#include "mfc/object.h"
#include "win32/image_list.h"

class CBitmap;
class CDC;

class CImageList : public CObject {
  DECLARE_DYNCREATE(CImageList)

 public:
  CImageList() = default;
  ~CImageList() override;

  HIMAGELIST m_hImageList = nullptr;
  operator HIMAGELIST() const { return m_hImageList; }
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }

  static CImageList* FromHandle(HIMAGELIST hImageList);
  BOOL Attach(HIMAGELIST hImageList);
  HIMAGELIST Detach();

  BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
  // The bitmap resource (found through the resource chain) cut into images `cx` wide;
  // `crMask` marks the transparent colour.
  BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
  BOOL DeleteImageList();

  int GetImageCount() const;
  BOOL SetImageCount(UINT uNewCount);
  int Add(CBitmap* pbmImage, CBitmap* pbmMask);
  int Add(CBitmap* pbmImage, COLORREF crMask);
  int Add(HICON hIcon);
  BOOL Remove(int nImage);
  BOOL Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask);
  int Replace(int nImage, HICON hIcon);
  HICON ExtractIcon(int nImage);
  COLORREF SetBkColor(COLORREF cr);
  COLORREF GetBkColor() const;
  BOOL GetIconSize(int* cx, int* cy) const;
  BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_IMAGE_LIST_H_
