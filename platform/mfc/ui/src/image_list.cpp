/*
 * Owns a common controls image list through m_hImageList and forwards image operations to the
 * ImageList_ functions. The Create methods end in Attach, and the destructor destroys whatever
 * handle is still attached; Detach hands it to the caller instead. FromHandle gives a temporary
 * wrapper for a list that exists elsewhere.
 */
#include "mfc/image_list.h"

#include <utility>

#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "mfc/resources.h"
#include "thread_state.h"
#include "win32/image_loader.h"

IMPLEMENT_DYNCREATE(CImageList, CObject)

CImageList::~CImageList() { DeleteImageList(); }

CImageList* CImageList::FromHandle(HIMAGELIST hImageList) {
  return mfc::detail::TemporaryWrapper(hImageList, &CImageList::m_hImageList);
}

BOOL CImageList::Attach(HIMAGELIST hImageList) { return mfc::detail::AttachHandle(m_hImageList, hImageList); }

HIMAGELIST CImageList::Detach() { return std::exchange(m_hImageList, nullptr); }

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
  return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask) {
  CBitmap bitmap;
  // The local CBitmap deletes its handle on return, which is fine because the image list copies
  // the pixels.
  if (!bitmap.LoadBitmap(nBitmapID)) return FALSE;
  const CSize size = bitmap.GetBitmapDimension();
  // Testing cx first keeps the division from running with zero. A 64 by 16 strip with cx 16 makes
  // a list of 16 by 16 images with room for 64 / 16 = 4.
  if (cx <= 0 || !Create(cx, size.cy, ILC_COLOR32 | ILC_MASK, size.cx / cx, nGrow)) return FALSE;
  return Add(&bitmap, crMask) >= 0;
}

BOOL CImageList::DeleteImageList() {
  if (m_hImageList == nullptr) return FALSE;
  // Detach empties the member first, so the destructor finds nothing left to destroy.
  return ImageList_Destroy(Detach());
}

int CImageList::GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
BOOL CImageList::SetImageCount(UINT uNewCount) { return ImageList_SetImageCount(m_hImageList, uNewCount); }
int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask) {
  // A null pointer is passed on as a null handle, which for the mask means that none is supplied.
  return ImageList_Add(m_hImageList, pbmImage != nullptr ? static_cast<HBITMAP>(*pbmImage) : nullptr,
                       pbmMask != nullptr ? static_cast<HBITMAP>(*pbmMask) : nullptr);
}
int CImageList::Add(CBitmap* pbmImage, COLORREF crMask) {
  return ImageList_AddMasked(m_hImageList, pbmImage != nullptr ? static_cast<HBITMAP>(*pbmImage) : nullptr, crMask);
}
int CImageList::Add(HICON hIcon) { return ImageList_AddIcon(m_hImageList, hIcon); }
BOOL CImageList::Remove(int nImage) { return ImageList_Remove(m_hImageList, nImage); }
BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask) {
  return ImageList_Replace(m_hImageList, nImage, pbmImage != nullptr ? static_cast<HBITMAP>(*pbmImage) : nullptr,
                           pbmMask != nullptr ? static_cast<HBITMAP>(*pbmMask) : nullptr);
}
// An index of -1 appends the icon instead of replacing one.
int CImageList::Replace(int nImage, HICON hIcon) { return ImageList_ReplaceIcon(m_hImageList, nImage, hIcon); }
// This makes a new icon, which the caller must release with DestroyIcon.
HICON CImageList::ExtractIcon(int nImage) { return ImageList_GetIcon(m_hImageList, nImage, 0); }
COLORREF CImageList::SetBkColor(COLORREF cr) { return ImageList_SetBkColor(m_hImageList, cr); }
COLORREF CImageList::GetBkColor() const { return ImageList_GetBkColor(m_hImageList); }
BOOL CImageList::GetIconSize(int* cx, int* cy) const { return ImageList_GetIconSize(m_hImageList, cx, cy); }
BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) {
  return pDC != nullptr && ImageList_Draw(m_hImageList, nImage, pDC->m_hDC, pt.x, pt.y, nStyle);
}
