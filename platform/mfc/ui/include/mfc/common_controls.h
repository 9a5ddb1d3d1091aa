// The MFC classes of the common controls (win32/commctrl.h, win32/richedit.h): progress
// bar, up-down, date-time picker, link, tooltip and rich edit, thin CWnd wrappers over the
// controls' messages. On the control's thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_COMMON_CONTROLS_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_COMMON_CONTROLS_H_

#include "mfc/c_string.h"
#include "mfc/c_time.h"
#include "mfc/ole_date_time.h"
#include "mfc/wnd.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/richedit.h"

class CProgressCtrl : public CWnd {
  DECLARE_DYNAMIC(CProgressCtrl)

 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  void SetRange(short nLower, short nUpper);
  void SetRange32(int nLower, int nUpper);
  void GetRange(int& nLower, int& nUpper) const;
  int SetPos(int nPos);
  int GetPos() const;
  int OffsetPos(int nPos);
  int SetStep(int nStep);
  int StepIt();
  COLORREF SetBarColor(COLORREF clrBar);
  COLORREF SetBkColor(COLORREF clrNew);
};

class CSpinButtonCtrl : public CWnd {
  DECLARE_DYNAMIC(CSpinButtonCtrl)

 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  CWnd* SetBuddy(CWnd* pWndBuddy);
  CWnd* GetBuddy() const;
  void SetRange(short nLower, short nUpper);
  void SetRange32(int nLower, int nUpper);
  void GetRange(int& lower, int& upper) const;
  void GetRange32(int& lower, int& upper) const;
  int SetPos(int nPos);
  int GetPos() const;
  int SetPos32(int nPos);
  // The position; *lpbError (may be null) is TRUE when the buddy's text is not a number
  // in the range.
  int GetPos32(LPBOOL lpbError = nullptr) const;
  BOOL SetAccel(int nAccel, UDACCEL* pAccel);
  int SetBase(int nBase);
};

class CDateTimeCtrl : public CWnd {
  DECLARE_DYNAMIC(CDateTimeCtrl)

 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  // Win32 date-time format strings ("yyyy-MM-dd HH:mm"); null restores the style's format.
  BOOL SetFormat(LPCWSTR pstrFormat);
  // GDT_VALID, or GDT_NONE for a DTS_SHOWNONE control without a date.
  DWORD GetTime(LPSYSTEMTIME pTimeDest) const;
  BOOL GetTime(COleDateTime& timeDest) const;
  BOOL SetTime(const SYSTEMTIME* pTimeNew = nullptr);
  BOOL SetTime(const COleDateTime& timeNew);
  BOOL SetRange(const COleDateTime* pMinRange, const COleDateTime* pMaxRange);
  DWORD GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const;
  // The same on CTime, a moment in local time. A time the picker holds none of (GDT_NONE)
  // or that CTime cannot hold leaves timeDest as it was and answers GDT_NONE or
  // GDT_ERROR.
  DWORD GetTime(CTime& timeDest) const;
  // A CTime that cannot be broken down clears a DTS_SHOWNONE picker and fails otherwise.
  BOOL SetTime(const CTime* pTimeNew);
  BOOL SetTime(const CTime& timeNew) { return SetTime(&timeNew); }
  // A null bound, or one CTime cannot break down, leaves that side open.
  BOOL SetRange(const CTime* pMinRange, const CTime* pMaxRange);
  DWORD GetRange(CTime* pMinRange, CTime* pMaxRange) const;
};

class CDataExchange;
// Shows the value in picker nIDC, or reads it back. A picker without a date (DTS_SHOWNONE
// unticked) reads as a null COleDateTime and leaves a CTime as it was.
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, CTime& value);
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, COleDateTime& value);

class CLinkCtrl : public CWnd {
  DECLARE_DYNAMIC(CLinkCtrl)

 public:
  BOOL Create(LPCWSTR lpszLinkMarkup, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  BOOL SetItem(PLITEM pItem);
  BOOL GetItem(PLITEM pItem) const;
  int GetIdealHeight() const;
};

class CToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolTipCtrl)

 public:
  // A pop-up owned by `pParentWnd`.
  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
  // A tool for a window (nIDTool 0: the window itself, TTF_IDISHWND) or for a rectangle of
  // it; the text may be LPSTR_TEXTCALLBACK (TTN_NEEDTEXT asks for it).
  BOOL AddTool(CWnd* pWnd, LPCWSTR lpszText = LPSTR_TEXTCALLBACKW, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
  BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
  void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
  void UpdateTipText(LPCWSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
  void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect);
  void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
  int GetToolCount() const;
  void Activate(BOOL bActivate);
  void RelayEvent(LPMSG lpMsg);
  void SetDelayTime(UINT nDelay);
  void SetDelayTime(DWORD dwDuration, int iTime);
  int SetMaxTipWidth(int iWidth);
  void SetTipBkColor(COLORREF clr);
  void SetTipTextColor(COLORREF clr);
  void Pop();
  void Update();

 private:
  void FillInToolInfo(TOOLINFOW& ti, CWnd* pWnd, UINT_PTR nIDTool) const;
};

class CRichEditCtrl : public CWnd {
  DECLARE_DYNAMIC(CRichEditCtrl)

 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  void SetSel(long nStartChar, long nEndChar);
  void GetSel(long& nStartChar, long& nEndChar) const;
  void ReplaceSel(LPCWSTR lpszNewText, BOOL bCanUndo = FALSE);
  CString GetSelText() const;
  BOOL SetSelectionCharFormat(CHARFORMAT2W& cf);
  BOOL SetDefaultCharFormat(CHARFORMAT2W& cf);
  DWORD GetSelectionCharFormat(CHARFORMAT2W& cf) const;
  // The format of text typed where nothing else applies; answers its dwMask.
  DWORD GetDefaultCharFormat(CHARFORMATW& cf) const;
  DWORD GetDefaultCharFormat(CHARFORMAT2W& cf) const;
  COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr);
  DWORD SetEventMask(DWORD dwEventMask);
  DWORD GetEventMask() const;
  void LimitText(long nChars = 0);
  long GetTextLength() const;
  int GetLineCount() const;
  void HideSelection(BOOL bHide, BOOL bPerm);
  BOOL SetReadOnly(BOOL bReadOnly = TRUE);
  void Clear();
  void Copy();
};

// Makes the rich edit control "RichEdit20W" available (loads "RICHED20.DLL" once);
// TRUE when it is.
BOOL AfxInitRichEdit2();

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_COMMON_CONTROLS_H_
