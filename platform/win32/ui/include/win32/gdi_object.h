// GDI drawing objects: pens, brushes, fonts, bitmaps and regions share one handle table.
//
// A handle value is never reused within a process, so a stale handle is rejected
// (ERROR_INVALID_HANDLE) instead of reaching another object, and each call checks that
// the handle is of the kind it expects. Stock objects (GetStockObject) live for the whole
// process; DeleteObject on one does nothing and succeeds.
//
// As on Windows, DeleteObject on an object that is still selected into a DC (or kept by a
// SaveDC state) succeeds at once but frees the object only when the last DC lets go of it
// (a SelectObject of another object, RestoreDC or DeleteDC); until then the handle stays
// valid for that DC and for GetObject.
//
// Objects may be created and deleted on any thread; a DC and what is selected into it are
// used by one thread at a time, as Windows requires.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_GDI_OBJECT_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_GDI_OBJECT_H_

#include "win32/gdi.h"

HGDIOBJ GetStockObject(int i);
BOOL DeleteObject(HGDIOBJ ho);
// OBJ_PEN, OBJ_EXTPEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP, OBJ_REGION, OBJ_DC or OBJ_MEMDC;
// 0 with ERROR_INVALID_HANDLE for anything else.
DWORD GetObjectType(HGDIOBJ h);

// Copies the object's description: LOGPEN or EXTLOGPEN, LOGBRUSH, LOGFONTW, BITMAP or
// DIBSECTION (for a DIB section when the buffer is large enough). With a null buffer the
// size needed is returned. 0 for a bad handle or a buffer too small for the record.
int GetObjectW(HANDLE h, int c, LPVOID pv);
int GetObjectA(HANDLE h, int c, LPVOID pv);
inline int GetObject(HANDLE h, int c, LPVOID pv) { return GetObjectW(h, c, pv); }

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_GDI_OBJECT_H_
