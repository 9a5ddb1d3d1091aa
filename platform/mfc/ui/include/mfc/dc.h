// CDC and the DCs of a window: CPaintDC (BeginPaint/EndPaint), CClientDC (GetDC),
// CWindowDC (GetWindowDC), and CMemDC, a memory DC that copies its bitmap onto the
// target DC when it goes away.
//
// A CDC made with CreateCompatibleDC deletes its DC; Attach takes one over and Detach gives
// it back. FromHandle answers a temporary object that lives until idle time
// (AfxDeleteTempMap). SelectObject answers the previous object as a temporary one. On the
// DC's thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_DC_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_DC_H_

#include "mfc/c_string.h"
#include "mfc/gdi_objects.h"
#include "mfc/geometry.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/text_draw.h"
#include "win32/window_paint.h"

class CWnd;
struct DOCINFOW;

class CDC : public CObject {
  DECLARE_DYNCREATE(CDC)

 public:
  CDC() = default;
  ~CDC() override;

  HDC m_hDC = nullptr;
  HDC m_hAttribDC = nullptr;
  operator HDC() const { return m_hDC; }
  HDC GetSafeHdc() const { return m_hDC; }

  static CDC* FromHandle(HDC hDC);
  BOOL Attach(HDC hDC);
  HDC Detach();
  BOOL CreateCompatibleDC(CDC* pDC);
  BOOL DeleteDC();
  int SaveDC();
  BOOL RestoreDC(int nSavedDC);

  CGdiObject* SelectStockObject(int nIndex);
  CPen* SelectObject(CPen* pPen);
  CBrush* SelectObject(CBrush* pBrush);
  CFont* SelectObject(CFont* pFont);
  CBitmap* SelectObject(CBitmap* pBitmap);
  CGdiObject* SelectObject(CGdiObject* pObject);
  CFont* GetCurrentFont() const;

  COLORREF SetTextColor(COLORREF crColor);
  COLORREF GetTextColor() const;
  COLORREF SetBkColor(COLORREF crColor);
  COLORREF GetBkColor() const;
  int SetBkMode(int nBkMode);
  int GetBkMode() const;
  UINT SetTextAlign(UINT nFlags);
  int SetROP2(int nDrawMode);
  int GetDeviceCaps(int nIndex) const;
  CPoint SetViewportOrg(int x, int y);
  CPoint SetWindowOrg(int x, int y);

  void FillRect(LPCRECT lpRect, CBrush* pBrush);
  void FillSolidRect(LPCRECT lpRect, COLORREF clr);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
  void FrameRect(LPCRECT lpRect, CBrush* pBrush);
  void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
  void DrawFocusRect(LPCRECT lpRect);
  BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
  BOOL Rectangle(int x1, int y1, int x2, int y2);
  BOOL Rectangle(LPCRECT lpRect);
  BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
  BOOL Ellipse(int x1, int y1, int x2, int y2);
  BOOL Polygon(const POINT* lpPoints, int nCount);
  BOOL Polyline(const POINT* lpPoints, int nCount);
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT point);
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT point);
  COLORREF SetPixel(int x, int y, COLORREF crColor);
  COLORREF GetPixel(int x, int y) const;

  BOOL TextOut(int x, int y, LPCWSTR lpszString, int nCount);
  BOOL TextOut(int x, int y, const CString& str);
  BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCWSTR lpszString, UINT nCount, LPINT lpDxWidths);
  int DrawText(LPCWSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
  int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
  CSize GetTextExtent(LPCWSTR lpszString, int nCount) const;
  CSize GetTextExtent(const CString& str) const;
  BOOL GetTextMetrics(LPTEXTMETRICW lpMetrics) const;

  BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
  BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth, int nSrcHeight,
                  DWORD dwRop);
  BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
  BOOL DrawIcon(int x, int y, HICON hIcon);
  // Printing on a printer DC (win32/printing.h, mfc/printing.h): a job number above 0
  // from StartDoc, above 0 from the others on success, SP_ERROR or below on failure.
  int StartDoc(LPCWSTR lpszDocName);
  int StartDoc(DOCINFOW* lpDocInfo);
  int StartPage();
  int EndPage();
  int EndDoc();
  int AbortDoc();

  int IntersectClipRect(int x1, int y1, int x2, int y2);
  int IntersectClipRect(LPCRECT lpRect);
  int ExcludeClipRect(LPCRECT lpRect);
  int GetClipBox(LPRECT lpRect) const;
};

class CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)

 public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;
  PAINTSTRUCT m_ps{};

 protected:
  HWND m_hWnd;
};

class CClientDC : public CDC {
  DECLARE_DYNAMIC(CClientDC)

 public:
  explicit CClientDC(CWnd* pWnd);
  ~CClientDC() override;

 protected:
  HWND m_hWnd;
};

class CWindowDC : public CDC {
  DECLARE_DYNAMIC(CWindowDC)

 public:
  explicit CWindowDC(CWnd* pWnd);
  ~CWindowDC() override;

 protected:
  HWND m_hWnd;
};

// Draws into a bitmap of `rect` (the target's clip box when null) and copies it onto
// `pDC` when destroyed; until then the target shows nothing new.
class CMemDC : public CDC {
 public:
  explicit CMemDC(CDC* pDC, const CRect* pRect = nullptr);
  ~CMemDC() override;
  CDC& GetDC() { return *this; }

 private:
  CDC* m_pTarget;
  CRect m_rect;
  CBitmap m_bitmap;
  HGDIOBJ m_oldBitmap = nullptr;
  CPoint m_oldOrigin;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_DC_H_
