// CPngImage: a bitmap read from PNG bytes, from a module's pictures (the resource table's
// picture of that id or name, when its bytes are a PNG), from a file or from a buffer. The bitmap is
// a 32-bit DIB section with premultiplied alpha, as AlphaBlend draws it. A load replaces
// the bitmap held before; a failed one leaves none. Any thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_PNG_IMAGE_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_PNG_IMAGE_H_

#include <cstddef>

#include "mfc/gdi_objects.h"

class CPngImage : public CBitmap {
  DECLARE_DYNAMIC(CPngImage)

 public:
  CPngImage();
  ~CPngImage() override;

  // The PNG picture `uiResID` of `hinstRes`, or of the first module of the resource chain
  // that has one (null). FALSE for a missing picture or one that is not a PNG.
  BOOL Load(UINT uiResID, HINSTANCE hinstRes = nullptr);
  BOOL Load(LPCWSTR lpszResourceName, HINSTANCE hinstRes = nullptr);
  BOOL LoadFromBuffer(const BYTE* lpBuffer, UINT uiSize);
  // The PNG file at `lpszPath`; FALSE for a missing or unreadable file, or one that is not
  // a PNG.
  BOOL LoadFromFile(LPCWSTR lpszPath);

  // Whether the bytes begin with the PNG signature.
  static bool IsPng(const void* data, std::size_t size);
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_PNG_IMAGE_H_
