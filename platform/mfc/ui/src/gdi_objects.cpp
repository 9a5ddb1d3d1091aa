/*
 * Gives GDI handles C++ owners: the Create and Load methods make a handle with a Win32 or win32::
 * call and pass it to Attach, which stores it in the m_hObject held by the CGdiObject base. The
 * base destructor deletes that handle, so an owner's lifetime is the handle's lifetime unless
 * Detach takes it out first. The FromHandle methods go another way and ask for a temporary wrapper
 * around a handle that already exists.
 */
#include "mfc/gdi_objects.h"

#include <utility>

#include "mfc/dc.h"
#include "mfc/resources.h"
#include "thread_state.h"
#include "win32/image_loader.h"
#include "win32/system_metrics.h"

namespace {

template <typename T>
T* TemporaryGdi(HGDIOBJ handle) {
  // The member pointer tells the shared helper where T keeps its handle, so one template serves
  // the base class and its subclasses.
  return mfc::detail::TemporaryWrapper<T, HGDIOBJ>(handle, &T::m_hObject);
}

}  // namespace

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) { return TemporaryGdi<CGdiObject>(hObject); }

BOOL CGdiObject::Attach(HGDIOBJ hObject) { return mfc::detail::AttachHandle(m_hObject, hObject); }

HGDIOBJ CGdiObject::Detach() { return std::exchange(m_hObject, nullptr); }

BOOL CGdiObject::DeleteObject() {
  // Deleting an empty object returns FALSE, which also makes the destructor harmless after Detach
  // or an earlier delete.
  if (m_hObject == nullptr) return FALSE;
  // Detach clears m_hObject before GDI sees the handle, so a second call cannot delete it twice.
  // The object must not be selected into a device context at this point.
  return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const { return ::GetObjectW(m_hObject, nCount, lpObject); }

BOOL CGdiObject::CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }

// The BOOL from CreatePen is dropped, so the caller gets no direct report of a failure.
CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
  return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}
CPen* CPen::FromHandle(HPEN hPen) { return TemporaryGdi<CPen>(hPen); }

CBrush::CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }
BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor) { return Attach(::CreateHatchBrush(nIndex, crColor)); }
BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) {
  // The null test must come first, since *pBitmap is converted to its handle.
  return pBitmap != nullptr && Attach(::CreatePatternBrush(*pBitmap));
}
BOOL CBrush::CreateSysColorBrush(int nIndex) { return Attach(::GetSysColorBrush(nIndex)); }
CBrush* CBrush::FromHandle(HBRUSH hBrush) { return TemporaryGdi<CBrush>(hBrush); }

BOOL CFont::CreateFontIndirect(const LOGFONTW* lpLogFont) { return Attach(::CreateFontIndirectW(lpLogFont)); }
BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCWSTR lpszFacename) {
  return Attach(::CreateFontW(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline, cStrikeOut,
                              nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily, lpszFacename));
}
BOOL CFont::CreatePointFont(int nPointSize, LPCWSTR lpszFaceName, CDC* pDC) {
  return Attach(win32::CreatePointFont(nPointSize, lpszFaceName, pDC != nullptr ? pDC->m_hDC : nullptr));
}
BOOL CFont::CreatePointFontIndirect(const LOGFONTW* lpLogFont, CDC* pDC) {
  return Attach(win32::CreatePointFontIndirect(lpLogFont, pDC != nullptr ? pDC->m_hDC : nullptr));
}
int CFont::GetLogFont(LOGFONTW* pLogFont) const { return GetObject(sizeof(LOGFONTW), pLogFont); }
CFont* CFont::FromHandle(HFONT hFont) { return TemporaryGdi<CFont>(hFont); }

// Packs the number into a pointer so that numeric and named resources share one lookup.
BOOL CBitmap::LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCEW(nIDResource)); }
BOOL CBitmap::LoadBitmap(LPCWSTR lpszResourceName) {
  // LoadBitmapW searches just the module it is given, so the one holding the resource is found
  // first.
  HINSTANCE module = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
  return Attach(::LoadBitmapW(module, lpszResourceName));
}
BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
  // The format follows the DC: a new memory DC still holds a monochrome bitmap and gives a
  // monochrome result.
  return Attach(::CreateCompatibleBitmap(pDC != nullptr ? pDC->m_hDC : nullptr, nWidth, nHeight));
}
BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits) {
  return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}
int CBitmap::GetBitmap(BITMAP* pBitMap) const { return GetObject(sizeof(BITMAP), pBitMap); }
CSize CBitmap::GetBitmapDimension() const {
  BITMAP bitmap{};
  // The size is in pixels, read from the bitmap itself; if it cannot be read, a default CSize is
  // returned.
  if (GetBitmap(&bitmap) == 0) return CSize();
  return CSize(bitmap.bmWidth, bitmap.bmHeight);
}
CBitmap* CBitmap::FromHandle(HBITMAP hBitmap) { return TemporaryGdi<CBitmap>(hBitmap); }

// The right and bottom edges are outside the region: (0, 0, 10, 10) covers pixels 0 to 9 both
// ways.
BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateRectRgn(x1, y1, x2, y2)); }
BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) { return Attach(::CreateRectRgnIndirect(lpRect)); }
BOOL CRgn::CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3) {
  return Attach(::CreateRoundRectRgn(x1, y1, x2, y2, x3, y3));
}
CRgn* CRgn::FromHandle(HRGN hRgn) { return TemporaryGdi<CRgn>(hRgn); }
