// Image lists: equal-sized images, each with an optional mask, drawn by index.
//
// Images are kept as 32-bit images whatever colour depth ILC_COLORn asks for. With
// ILC_COLOR32 an image that carries per-pixel alpha is blended with it; otherwise, with
// ILC_MASK, the mask decides which pixels are drawn (ILD_TRANSPARENT, or ILD_NORMAL when
// the list's background colour is CLR_NONE). ILD_SELECTED (ILD_BLEND50) and ILD_FOCUS
// (ILD_BLEND25) blend the image with the highlight colour (or rgbFg of ImageList_DrawEx).
// Overlay images and drag images are not supported. Lists are used on one thread at a time.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_IMAGE_LIST_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_IMAGE_LIST_H_

#include "win32/gdi.h"

#define ILC_MASK 0x00000001u
#define ILC_COLOR 0x00000000u
#define ILC_COLORDDB 0x000000FEu
#define ILC_COLOR4 0x00000004u
#define ILC_COLOR8 0x00000008u
#define ILC_COLOR16 0x00000010u
#define ILC_COLOR24 0x00000018u
#define ILC_COLOR32 0x00000020u

#define ILD_NORMAL 0x00000000u
#define ILD_TRANSPARENT 0x00000001u
#define ILD_BLEND25 0x00000002u
#define ILD_FOCUS ILD_BLEND25
#define ILD_BLEND50 0x00000004u
#define ILD_SELECTED ILD_BLEND50
#define ILD_BLEND ILD_BLEND50
#define ILD_MASK 0x00000010u
#define ILD_IMAGE 0x00000020u
#define ILD_ROP 0x00000040u
#define ILD_OVERLAYMASK 0x00000F00u
#define ILD_PRESERVEALPHA 0x00001000u
#define ILD_SCALE 0x00002000u
#define ILD_DPISCALE 0x00004000u

#ifndef CLR_NONE
#define CLR_NONE 0xFFFFFFFFu
#endif
#ifndef CLR_DEFAULT
#define CLR_DEFAULT 0xFF000000u
#endif

// cInitial and cGrow are accepted; the list grows as needed.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow);
BOOL ImageList_Destroy(HIMAGELIST himl);
int ImageList_GetImageCount(HIMAGELIST himl);
BOOL ImageList_SetImageCount(HIMAGELIST himl, UINT uNewCount);
BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy);
// Changes the size and removes every image.
BOOL ImageList_SetIconSize(HIMAGELIST himl, int cx, int cy);
COLORREF ImageList_SetBkColor(HIMAGELIST himl, COLORREF clrBk);
COLORREF ImageList_GetBkColor(HIMAGELIST himl);

// The bitmap is cut into images of the list's width, left to right; hbmMask (1 =
// transparent) is used when the list has ILC_MASK. Returns the index of the first new
// image, -1 on failure. The bitmaps are copied and stay the caller's.
int ImageList_Add(HIMAGELIST himl, HBITMAP hbmImage, HBITMAP hbmMask);
// The mask comes from the colour crMask, and those pixels become black in the image,
// as on Windows.
int ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbmImage, COLORREF crMask);
BOOL ImageList_Replace(HIMAGELIST himl, int i, HBITMAP hbmImage, HBITMAP hbmMask);
// i -1 appends; the icon is scaled to the list's size. Returns the index or -1.
int ImageList_ReplaceIcon(HIMAGELIST himl, int i, HICON hicon);
inline int ImageList_AddIcon(HIMAGELIST himl, HICON hicon) { return ImageList_ReplaceIcon(himl, -1, hicon); }
// i -1 removes every image.
BOOL ImageList_Remove(HIMAGELIST himl, int i);
inline BOOL ImageList_RemoveAll(HIMAGELIST himl) { return ImageList_Remove(himl, -1); }
// A new icon the caller destroys.
HICON ImageList_GetIcon(HIMAGELIST himl, int i, UINT flags);

BOOL ImageList_Draw(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, UINT fStyle);
// dx, dy 0: the whole image (a smaller size draws its top-left part); rgbBk CLR_DEFAULT
// takes the list's background colour, CLR_NONE draws transparently; rgbFg is the blend
// colour (CLR_DEFAULT: the highlight colour).
BOOL ImageList_DrawEx(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, int dx, int dy, COLORREF rgbBk, COLORREF rgbFg,
                      UINT fStyle);

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_IMAGE_LIST_H_
