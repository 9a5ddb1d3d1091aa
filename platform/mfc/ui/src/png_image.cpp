#include "mfc/png_image.h"

#include <cstring>

#include "mfc/resources.h"
#include "win32/image_loader.h"
#include "win32/resource_table.h"

IMPLEMENT_DYNAMIC(CPngImage, CBitmap)

CPngImage::CPngImage() = default;
CPngImage::~CPngImage() = default;

bool CPngImage::IsPng(const void* data, std::size_t size) {
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return data != nullptr && size >= sizeof(kSignature) && std::memcmp(data, kSignature, sizeof(kSignature)) == 0;
}

BOOL CPngImage::Load(UINT uiResID, HINSTANCE hinstRes) { return Load(MAKEINTRESOURCEW(uiResID), hinstRes); }

BOOL CPngImage::Load(LPCWSTR lpszResourceName, HINSTANCE hinstRes) {
  DeleteObject();
  if (lpszResourceName == nullptr) return FALSE;
  HINSTANCE module = hinstRes != nullptr ? hinstRes : AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
  const void* data = nullptr;
  std::size_t size = 0;
  if (!win32::FindImageResource(module, lpszResourceName, IMAGE_BITMAP, &data, &size)) return FALSE;
  return LoadFromBuffer(static_cast<const BYTE*>(data), static_cast<UINT>(size));
}

BOOL CPngImage::LoadFromBuffer(const BYTE* lpBuffer, UINT uiSize) {
  DeleteObject();
  if (!IsPng(lpBuffer, uiSize)) return FALSE;
  HBITMAP bitmap = win32::CreateBitmapFromImageBytes(lpBuffer, uiSize);
  if (bitmap == nullptr) return FALSE;
  return Attach(bitmap);
}
