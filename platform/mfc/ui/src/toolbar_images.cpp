/*
 * Keeps toolbar pictures in an image list that is created by the first successful bitmap load, at
 * the size set beforehand. Drawing and icon extraction check the index against the current count,
 * which is 0 while there is no list. PreMultiplyAlpha stands apart: it works on a caller's bitmap
 * and leaves the list alone.
 */
#include "mfc/toolbar_images.h"

#include <vector>

#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "mfc/resources.h"
#include "win32/bitmap.h"
#include "win32/gdi.h"
#include "win32/gdi_object.h"
#include "win32/image_loader.h"
#include "win32/window_paint.h"

CMFCToolBarImages::CMFCToolBarImages() = default;
CMFCToolBarImages::~CMFCToolBarImages() = default;

BOOL CMFCToolBarImages::Load(UINT uiResID, HINSTANCE hinstRes, BOOL bAdd) {
  if (!bAdd) Clear();
  LPCWSTR name = MAKEINTRESOURCEW(uiResID);
  HINSTANCE module = hinstRes != nullptr ? hinstRes : AfxFindResourceHandle(name, RT_BITMAP);
  CBitmap bitmap;
  // The image list copies the pixels, so the bitmap may go when this local does.
  if (!bitmap.Attach(LoadBitmapW(module, name))) return FALSE;
  if (!IsValid() && !m_images.Create(m_sizeImage.cx, m_sizeImage.cy, ILC_COLOR32 | ILC_MASK, 0, 8)) {
    return FALSE;
  }
  return m_images.Add(&bitmap, m_clrTransparent) >= 0;
}

void CMFCToolBarImages::Clear() { m_images.DeleteImageList(); }

int CMFCToolBarImages::GetCount() const { return IsValid() ? m_images.GetImageCount() : 0; }

// Takes effect when the next list is created; a list that already exists keeps its size until
// Clear.
void CMFCToolBarImages::SetImageSize(SIZE sizeImage, BOOL) { m_sizeImage = sizeImage; }

COLORREF CMFCToolBarImages::SetTransparentColor(COLORREF clrTransparent) {
  const COLORREF previous = m_clrTransparent;
  m_clrTransparent = clrTransparent;
  return previous;
}

HICON CMFCToolBarImages::ExtractIcon(int nIndex) {
  if (nIndex < 0 || nIndex >= GetCount()) return nullptr;
  return m_images.ExtractIcon(nIndex);
}

BOOL CMFCToolBarImages::Draw(CDC* pDC, int x, int y, int iImage, BOOL, BOOL bDisabled) {
  if (pDC == nullptr || iImage < 0 || iImage >= GetCount()) return FALSE;
  return m_images.Draw(pDC, iImage, CPoint(x, y), bDisabled ? ILD_TRANSPARENT | ILD_BLEND50 : ILD_TRANSPARENT);
}

BOOL CMFCToolBarImages::PreMultiplyAlpha(HBITMAP hbmp, BOOL bAutoCheckPremlt) {
  BITMAP info{};
  if (hbmp == nullptr || GetObjectW(hbmp, sizeof(info), &info) == 0 || info.bmBitsPixel != 32) {
    return FALSE;
  }
  BITMAPINFO header{};
  header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  header.bmiHeader.biWidth = info.bmWidth;
  // A negative height asks for top-down rows. At 32 bits a pixel they need no padding, so the
  // buffer is width * height * 4.
  header.bmiHeader.biHeight = -info.bmHeight;
  header.bmiHeader.biPlanes = 1;
  header.bmiHeader.biBitCount = 32;
  header.bmiHeader.biCompression = BI_RGB;
  std::vector<BYTE> pixels(static_cast<size_t>(info.bmWidth) * info.bmHeight * 4);
  HDC screen = GetDC(nullptr);
  const int lines =
      GetDIBits(screen, hbmp, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &header, DIB_RGB_COLORS);
  BOOL done = FALSE;
  if (lines == info.bmHeight) {
    bool premultiplied = bAutoCheckPremlt;
    for (size_t i = 0; premultiplied && i < pixels.size(); i += 4) {
      const BYTE alpha = pixels[i + 3];
      // Premultiplied colour cannot exceed its alpha, so one larger channel proves the bitmap is
      // not converted yet. Alpha 128 with red 200 does so, and red becomes 200 * 128 / 255 = 100.
      // Without the check, a second call would darken the pixels again.
      premultiplied = pixels[i] <= alpha && pixels[i + 1] <= alpha && pixels[i + 2] <= alpha;
    }
    if (!premultiplied) {
      for (size_t i = 0; i < pixels.size(); i += 4) {
        for (size_t c = 0; c < 3; ++c) pixels[i + c] = static_cast<BYTE>(pixels[i + c] * pixels[i + 3] / 255);
      }
      SetDIBits(screen, hbmp, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &header, DIB_RGB_COLORS);
    }
    done = TRUE;
  }
  ReleaseDC(nullptr, screen);
  return done;
}
