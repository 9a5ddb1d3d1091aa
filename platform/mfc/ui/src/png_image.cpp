/*
 * Loads a PNG picture into a bitmap object from a resource, a memory buffer or a file. The loading
 * paths meet in LoadFromBuffer, which checks the signature, has the bytes decoded and attaches the
 * result. Each path drops the previous bitmap first, so a failed load returns FALSE and leaves the
 * object empty.
 */
#include "mfc/png_image.h"

#include <cstring>
#include <vector>

#include "mfc/resources.h"
#include "win32/file.h"
#include "win32/handle.h"
#include "win32/image_loader.h"
#include "win32/resource_table.h"

IMPLEMENT_DYNAMIC(CPngImage, CBitmap)

CPngImage::CPngImage() = default;
CPngImage::~CPngImage() = default;

bool CPngImage::IsPng(const void* data, std::size_t size) {
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The size test comes before the comparison, so shorter data is not read past its end.
  return data != nullptr && size >= sizeof(kSignature) && std::memcmp(data, kSignature, sizeof(kSignature)) == 0;
}

BOOL CPngImage::Load(UINT uiResID, HINSTANCE hinstRes) { return Load(MAKEINTRESOURCEW(uiResID), hinstRes); }

BOOL CPngImage::Load(LPCWSTR lpszResourceName, HINSTANCE hinstRes) {
  DeleteObject();
  if (lpszResourceName == nullptr) return FALSE;
  // Without a given module, the one holding the resource is looked up by name.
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
  // Attaching hands the bitmap to this object, which then deletes it.
  return Attach(bitmap);
}

BOOL CPngImage::LoadFromFile(LPCWSTR lpszPath) {
  DeleteObject();
  if (lpszPath == nullptr || *lpszPath == u'\0') return FALSE;
  HANDLE file =
      ::CreateFileW(lpszPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  LARGE_INTEGER size{};
  std::vector<BYTE> bytes;
  // A picture file larger than this is no flag or icon.
  constexpr LONGLONG kMaxBytes = 64LL * 1024 * 1024;
  // The limit of 67108864 bytes also fits a DWORD and a UINT, so the casts below lose nothing. An
  // empty file is refused.
  bool read = ::GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart <= kMaxBytes;
  if (read) {
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    DWORD got = 0;
    // A short read counts as a failure, so a partly filled buffer is not decoded.
    read = ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) && got == bytes.size();
  }
  ::CloseHandle(file);
  return read ? LoadFromBuffer(bytes.data(), static_cast<UINT>(bytes.size())) : FALSE;
}
