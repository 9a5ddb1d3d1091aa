// Pictures from files, memory and module resources, as bitmaps and icons.
//
// PNG, BMP, JPEG, GIF (first frame) and ICO are read. A bitmap made here is a top-down
// 32-bit DIB section with premultiplied alpha, as AlphaBlend expects; a picture without
// alpha is opaque. A 32-bit BMP keeps its fourth byte as alpha unless every pixel has 0
// there (the common "unused" byte), in which case it is opaque. A BMP may also come as a
// packed DIB (a BITMAPINFOHEADER and its pixels, without the file header), the form of
// bitmap resources. Paths are Windows paths, mapped as the file layer maps them.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_IMAGE_LOADER_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_IMAGE_LOADER_H_

#include <cstddef>

#include "win32/gdi.h"

#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2

#define LR_DEFAULTCOLOR 0x00000000u
#define LR_MONOCHROME 0x00000001u
#define LR_COLOR 0x00000002u
#define LR_COPYRETURNORG 0x00000004u
#define LR_COPYDELETEORG 0x00000008u
#define LR_LOADFROMFILE 0x00000010u
#define LR_LOADTRANSPARENT 0x00000020u
#define LR_DEFAULTSIZE 0x00000040u
#define LR_VGACOLOR 0x00000080u
#define LR_LOADMAP3DCOLORS 0x00001000u
#define LR_CREATEDIBSECTION 0x00002000u
#define LR_COPYFROMRESOURCE 0x00004000u
#define LR_SHARED 0x00008000u

#ifndef MAKEINTRESOURCEW
#define IS_INTRESOURCE(r) ((reinterpret_cast<ULONG_PTR>(r) >> 16) == 0)
#define MAKEINTRESOURCEW(i) (reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define MAKEINTRESOURCEA(i) (reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define MAKEINTRESOURCE MAKEINTRESOURCEW
#endif

// IMAGE_BITMAP (an HBITMAP) or IMAGE_ICON/IMAGE_CURSOR (an HICON) from a file
// (LR_LOADFROMFILE, name is the path) or from a resource of hInst (see
// win32::SetImageResourceFinder). cx, cy 0: the picture's own size (LR_DEFAULTSIZE: the
// system icon size for icons); otherwise the picture is scaled. LR_LOADMAP3DCOLORS maps
// the greys 128, 192 and 223 onto the 3D shadow, face and light colours,
// LR_LOADTRANSPARENT the colour of the first pixel onto the window colour; the other
// flags change nothing (every bitmap is a 32-bit DIB section). Null on failure.
HANDLE LoadImageW(HINSTANCE hInst, LPCWSTR name, UINT type, int cx, int cy, UINT fuLoad);
inline HANDLE LoadImage(HINSTANCE hInst, LPCWSTR name, UINT type, int cx, int cy, UINT fuLoad) {
  return LoadImageW(hInst, name, type, cx, cy, fuLoad);
}
HBITMAP LoadBitmapW(HINSTANCE hInstance, LPCWSTR lpBitmapName);
inline HBITMAP LoadBitmap(HINSTANCE hInstance, LPCWSTR lpBitmapName) { return LoadBitmapW(hInstance, lpBitmapName); }

namespace win32 {

// How the resource layer gives this layer the bytes of a picture resource: returns false
// when `module` has no resource `name` (a string or MAKEINTRESOURCE id) of the kind
// `image_type` asks for (IMAGE_BITMAP: RT_BITMAP or a PNG resource, IMAGE_ICON: a
// complete .ico file). The bytes must stay valid while the module is loaded.
using ImageResourceFinder = bool (*)(HINSTANCE module, LPCWSTR name, UINT image_type, const void** data, size_t* size);
void SetImageResourceFinder(ImageResourceFinder finder);

// A bitmap from the bytes of a picture file (or a packed DIB); null when they are not a
// picture this layer reads.
HBITMAP CreateBitmapFromImageBytes(const void* data, size_t size);
HBITMAP CreateBitmapFromImageFile(LPCWSTR path);
// An icon from .ico bytes (the entry nearest to cx x cy; 0: the largest) or from any other
// picture (scaled to cx x cy when they are not 0).
HICON CreateIconFromImageBytes(const void* data, size_t size, int cx, int cy);
HICON CreateIconFromImageFile(LPCWSTR path, int cx, int cy);

}  // namespace win32

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_IMAGE_LOADER_H_
