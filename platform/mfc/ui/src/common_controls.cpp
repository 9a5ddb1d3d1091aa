/*
 * Wraps six common controls as thin window classes: a call packs its arguments into a control
 * message, sends it and unpacks the reply. The control's own window holds the state, so it has to
 * exist before the other methods are used. The date picker methods convert CTime and COleDateTime
 * to and from SYSTEMTIME, and the DDX functions at the end of that group use them to move values
 * between dialog data and pickers. The tooltip methods share one helper that builds a tool's
 * identity, so the window and id given when adding a tool must be given again to change or remove
 * it.
 */
#include "mfc/common_controls.h"

#include "mfc/data_exchange.h"
#include "mfc/exception.h"
#include "mfc/resources.h"
#include "win32/window.h"

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CLinkCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)
IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

// CProgressCtrl
BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(PROGRESS_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}
// Both limits travel in one LPARAM as 16-bit halves, so limits outside the short range need
// SetRange32.
void CProgressCtrl::SetRange(short nLower, short nUpper) { SendMessage(PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper)); }
void CProgressCtrl::SetRange32(int nLower, int nUpper) {
  SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper);
}
// The FALSE argument just selects which limit the message returns, and that result is dropped;
// both limits come back through the PBRANGE structure at full 32-bit width.
void CProgressCtrl::GetRange(int& nLower, int& nUpper) const {
  PBRANGE range{};
  SendMessage(PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
  nLower = range.iLow;
  nUpper = range.iHigh;
}
// Returns the position held before the call, not the new one.
int CProgressCtrl::SetPos(int nPos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(nPos))); }
int CProgressCtrl::GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
int CProgressCtrl::OffsetPos(int nPos) {
  return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(nPos)));
}
int CProgressCtrl::SetStep(int nStep) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(nStep))); }
// Advances by the amount set with SetStep and starts again from the lower limit once the upper one
// is passed, so it suits work of unknown length.
int CProgressCtrl::StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }
// The previous colour is returned; passing CLR_DEFAULT goes back to the system colour.
COLORREF CProgressCtrl::SetBarColor(COLORREF clrBar) {
  return static_cast<COLORREF>(SendMessage(PBM_SETBARCOLOR, 0, static_cast<LPARAM>(clrBar)));
}
COLORREF CProgressCtrl::SetBkColor(COLORREF clrNew) {
  return static_cast<COLORREF>(SendMessage(PBM_SETBKCOLOR, 0, static_cast<LPARAM>(clrNew)));
}

// CSpinButtonCtrl
BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(UPDOWN_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}
// The reply is the handle of the former buddy, which FromHandle turns into a CWnd pointer.
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy) {
  return FromHandle(
      reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(AfxSafeHwnd(pWndBuddy)))));
}
CWnd* CSpinButtonCtrl::GetBuddy() const { return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }
// The message wants the upper limit in the low word and the lower limit in the high word, hence
// the swapped arguments. SetRange(-10, 100) sends 100 low and 0xFFF6 high. An upper limit below
// the lower one is allowed and reverses the direction of the arrows.
void CSpinButtonCtrl::SetRange(short nLower, short nUpper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(nUpper, nLower)); }
void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) {
  SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper);
}
// Undoes the packing of SetRange. The casts to short restore the sign: a high word of 0xFFF6
// becomes -10 instead of 65526.
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
  const DWORD range = static_cast<DWORD>(SendMessage(UDM_GETRANGE));
  lower = static_cast<short>(HIWORD(range));
  upper = static_cast<short>(LOWORD(range));
}
// Here the control writes through both pointers, so no words are unpacked and the full int range
// survives.
void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}
// Carries a 16-bit position; the cast to short gives the previous position its sign back. Use
// SetPos32 for larger values.
int CSpinButtonCtrl::SetPos(int nPos) {
  return static_cast<short>(LOWORD(SendMessage(UDM_SETPOS, 0, MAKELPARAM(nPos, 0))));
}
int CSpinButtonCtrl::GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS)); }
int CSpinButtonCtrl::SetPos32(int nPos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, nPos)); }
// The control stores nonzero through lpbError when the value could not be read, for example when
// the buddy's text is not a valid number; a null pointer skips that report.
int CSpinButtonCtrl::GetPos32(LPBOOL lpbError) const {
  return static_cast<int>(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(lpbError)));
}
// nAccel is the number of elements in the pAccel array, which should be sorted by rising nSec.
BOOL CSpinButtonCtrl::SetAccel(int nAccel, UDACCEL* pAccel) {
  return static_cast<BOOL>(SendMessage(UDM_SETACCEL, static_cast<WPARAM>(nAccel), reinterpret_cast<LPARAM>(pAccel)));
}
// Accepts 10 or 16 and returns the previous base, or zero when nBase is neither.
int CSpinButtonCtrl::SetBase(int nBase) {
  return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(nBase)));
}

// CDateTimeCtrl
BOOL CDateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(DATETIMEPICK_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}
// A null format brings back the default display for the control's style.
BOOL CDateTimeCtrl::SetFormat(LPCWSTR pstrFormat) {
  return static_cast<BOOL>(SendMessage(DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(pstrFormat)));
}
// The reply is a GDT_ code, not a truth value: GDT_VALID is zero, so compare against it by name.
DWORD CDateTimeCtrl::GetTime(LPSYSTEMTIME pTimeDest) const {
  return static_cast<DWORD>(SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(pTimeDest)));
}
// Unlike the raw overload, this one returns TRUE on success. An unchecked picker gives FALSE and
// marks timeDest null, so an old date cannot be taken for the current one.
BOOL CDateTimeCtrl::GetTime(COleDateTime& timeDest) const {
  SYSTEMTIME time{};
  if (GetTime(&time) != GDT_VALID) {
    timeDest.SetStatus(COleDateTime::null);
    return FALSE;
  }
  timeDest = COleDateTime(time);
  return TRUE;
}
// A null pointer sends GDT_NONE, which unticks the picker's check box; the control accepts that
// just with the DTS_SHOWNONE style.
BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* pTimeNew) {
  return static_cast<BOOL>(
      SendMessage(DTM_SETSYSTEMTIME, pTimeNew != nullptr ? GDT_VALID : GDT_NONE, reinterpret_cast<LPARAM>(pTimeNew)));
}
BOOL CDateTimeCtrl::SetTime(const COleDateTime& timeNew) {
  SYSTEMTIME time{};
  if (timeNew.GetStatus() != COleDateTime::valid || !timeNew.GetAsSystemTime(time)) {
    // The cast picks the SYSTEMTIME overload; a bare nullptr would be ambiguous with the one
    // taking a CTime pointer. A date that is not valid or cannot be converted thus clears the
    // picker.
    return SetTime(static_cast<const SYSTEMTIME*>(nullptr));
  }
  return SetTime(&time);
}
// Either bound may be null. A bound that is null or fails to convert leaves its flag clear, which
// tells the control to ignore that array slot: with just a maximum, flags is GDTR_MAX and range[0]
// goes unused.
BOOL CDateTimeCtrl::SetRange(const COleDateTime* pMinRange, const COleDateTime* pMaxRange) {
  SYSTEMTIME range[2]{};
  WPARAM flags = 0;
  if (pMinRange != nullptr && pMinRange->GetAsSystemTime(range[0])) flags |= GDTR_MIN;
  if (pMaxRange != nullptr && pMaxRange->GetAsSystemTime(range[1])) flags |= GDTR_MAX;
  return static_cast<BOOL>(SendMessage(DTM_SETRANGE, flags, reinterpret_cast<LPARAM>(range)));
}
// An output is written just when its limit is set in the control, otherwise it keeps its old
// value. Test the returned GDTR_ flags before relying on either one.
DWORD CDateTimeCtrl::GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const {
  SYSTEMTIME range[2]{};
  const auto flags = static_cast<DWORD>(SendMessage(DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)));
  if (pMinRange != nullptr && (flags & GDTR_MIN) != 0) *pMinRange = COleDateTime(range[0]);
  if (pMaxRange != nullptr && (flags & GDTR_MAX) != 0) *pMaxRange = COleDateTime(range[1]);
  return flags;
}
// Passes on the control's own code when there is no valid time, and answers GDT_ERROR when there
// is one that CTime does not take. In those cases timeDest keeps its former value.
DWORD CDateTimeCtrl::GetTime(CTime& timeDest) const {
  SYSTEMTIME time{};
  const DWORD result = GetTime(&time);
  if (result != GDT_VALID) return result;
  // Years before 1900 are turned away before the CTime constructor sees them.
  if (time.wYear < 1900) return GDT_ERROR;
  try {
    timeDest = CTime(time);
  } catch (CInvalidArgException* e) {
    // The exception arrives as a pointer, so the handler that swallows it must also delete it.
    e->Delete();
    return GDT_ERROR;
  }
  return GDT_VALID;
}
// A null pointer and a time that cannot be converted end the same way: the picker is set to no
// date.
BOOL CDateTimeCtrl::SetTime(const CTime* pTimeNew) {
  SYSTEMTIME time{};
  if (pTimeNew == nullptr || !pTimeNew->GetAsSystemTime(time)) {
    return SetTime(static_cast<const SYSTEMTIME*>(nullptr));
  }
  return SetTime(&time);
}
BOOL CDateTimeCtrl::SetRange(const CTime* pMinRange, const CTime* pMaxRange) {
  SYSTEMTIME range[2]{};
  WPARAM flags = 0;
  if (pMinRange != nullptr && pMinRange->GetAsSystemTime(range[0])) flags |= GDTR_MIN;
  if (pMaxRange != nullptr && pMaxRange->GetAsSystemTime(range[1])) flags |= GDTR_MAX;
  return static_cast<BOOL>(SendMessage(DTM_SETRANGE, flags, reinterpret_cast<LPARAM>(range)));
}
DWORD CDateTimeCtrl::GetRange(CTime* pMinRange, CTime* pMaxRange) const {
  SYSTEMTIME range[2]{};
  const auto flags = static_cast<DWORD>(SendMessage(DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)));
  if (pMinRange != nullptr && (flags & GDTR_MIN) != 0) *pMinRange = CTime(range[0]);
  if (pMaxRange != nullptr && (flags & GDTR_MAX) != 0) *pMaxRange = CTime(range[1]);
  return flags;
}

// m_bSaveAndValidate gives the direction: set, the picker is read into value; clear, value is
// shown in the picker. The result of GetTime is ignored, so an unchecked picker leaves value as it
// was.
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, CTime& value) {
  HWND control = pDX->PrepareCtrl(nIDC);
  auto* picker = static_cast<CDateTimeCtrl*>(CWnd::FromHandle(control));
  if (pDX->m_bSaveAndValidate) {
    picker->GetTime(value);
  } else {
    picker->SetTime(&value);
  }
}
// In contrast to the CTime version, saving from an unchecked picker changes value, whose status
// becomes null. Loading a value that is not valid unticks the picker, so the empty state makes the
// round trip.
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, COleDateTime& value) {
  HWND control = pDX->PrepareCtrl(nIDC);
  auto* picker = static_cast<CDateTimeCtrl*>(CWnd::FromHandle(control));
  if (pDX->m_bSaveAndValidate) {
    picker->GetTime(value);
  } else {
    picker->SetTime(value);
  }
}

// CLinkCtrl
BOOL CLinkCtrl::Create(LPCWSTR lpszLinkMarkup, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  // The markup is passed as the window text, from which the control finds its links.
  return CWnd::Create(WC_LINK, lpszLinkMarkup, dwStyle, rect, pParentWnd, nID);
}
// The caller fills in the mask, iLink and the fields the mask names; iLink is the zero-based link
// to change.
BOOL CLinkCtrl::SetItem(PLITEM pItem) {
  return static_cast<BOOL>(SendMessage(LM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}
BOOL CLinkCtrl::GetItem(PLITEM pItem) const {
  return static_cast<BOOL>(SendMessage(LM_GETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}
int CLinkCtrl::GetIdealHeight() const { return static_cast<int>(SendMessage(LM_GETIDEALHEIGHT)); }

// CToolTipCtrl
BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
  // WS_POPUP is added whatever the caller passes, since a tip has to reach outside its parent's
  // area. The parent therefore acts as the owner window.
  return CWnd::CreateEx(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, AfxSafeHwnd(pParentWnd), nullptr);
}
// Builds the key under which the control knows a tool. The same pWnd and nIDTool have to yield the
// same hwnd and uId on each call, or later lookups miss the tool.
void CToolTipCtrl::FillInToolInfo(TOOLINFOW& ti, CWnd* pWnd, UINT_PTR nIDTool) const {
  ti = TOOLINFOW{};
  ti.cbSize = sizeof(ti);
  HWND window = AfxSafeHwnd(pWnd);
  // Id zero means the whole window is the tool: uId then carries its handle, flagged by
  // TTF_IDISHWND, and hwnd is the parent, or the window itself if it has none. Any other id names
  // an area inside pWnd.
  if (nIDTool == 0) {
    ti.hwnd = ::GetParent(window) != nullptr ? ::GetParent(window) : window;
    ti.uFlags = TTF_IDISHWND;
    ti.uId = reinterpret_cast<UINT_PTR>(window);
  } else {
    ti.hwnd = window;
    ti.uId = nIDTool;
  }
}
BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCWSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
  TOOLINFOW ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  if (lpRectTool != nullptr) ti.rect = *lpRectTool;
  // TTF_SUBCLASS lets the tooltip watch the tool window's mouse messages itself, so the owner need
  // not call RelayEvent. The flag is ORed in to keep TTF_IDISHWND from the helper.
  ti.uFlags |= TTF_SUBCLASS;
  ti.lpszText = const_cast<LPWSTR>(lpszText);
  return static_cast<BOOL>(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti)));
}
BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
  TOOLINFOW ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  if (lpRectTool != nullptr) ti.rect = *lpRectTool;
  ti.uFlags |= TTF_SUBCLASS;
  // With hinst set and an id in place of a text pointer, the control loads the string from that
  // module itself.
  ti.hinst = AfxFindStringResourceHandle(nIDText);
  ti.lpszText = MAKEINTRESOURCEW(nIDText);
  return static_cast<BOOL>(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti)));
}
void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
  TOOLINFOW ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}
void CToolTipCtrl::UpdateTipText(LPCWSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool) {
  TOOLINFOW ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  ti.lpszText = const_cast<LPWSTR>(lpszText);
  SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
}
void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect) {
  TOOLINFOW ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  // lpRect is read without a test, so it must not be null, unlike the optional rectangle of
  // AddTool.
  ti.rect = *lpRect;
  SendMessage(TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&ti));
}
void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const {
  constexpr int kMaxTipText = 1024;
  TOOLINFOW ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  ti.lpszText = str.GetBuffer(kMaxTipText);
  // The buffer starts out as an empty string, so if the control writes nothing, ReleaseBuffer
  // measures a length of zero instead of leftover characters.
  ti.lpszText[0] = 0;
  SendMessage(TTM_GETTEXTW, kMaxTipText, reinterpret_cast<LPARAM>(&ti));
  str.ReleaseBuffer();
}
int CToolTipCtrl::GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
void CToolTipCtrl::Activate(BOOL bActivate) { SendMessage(TTM_ACTIVATE, bActivate); }
void CToolTipCtrl::RelayEvent(LPMSG lpMsg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(lpMsg)); }
// TTDT_AUTOMATIC derives the three delays from one number: 500 gives an initial delay of 500 ms,
// 5000 ms on screen and 100 ms between tools.
void CToolTipCtrl::SetDelayTime(UINT nDelay) { SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, nDelay); }
// Despite its name, dwDuration selects which delay is set, as a TTDT_ value; iTime is the time in
// milliseconds.
void CToolTipCtrl::SetDelayTime(DWORD dwDuration, int iTime) { SendMessage(TTM_SETDELAYTIME, dwDuration, iTime); }
// Setting a width also allows text to break into several lines; -1 lifts the limit. The previous
// width is returned.
int CToolTipCtrl::SetMaxTipWidth(int iWidth) { return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, iWidth)); }
void CToolTipCtrl::SetTipBkColor(COLORREF clr) { SendMessage(TTM_SETTIPBKCOLOR, clr); }
void CToolTipCtrl::SetTipTextColor(COLORREF clr) { SendMessage(TTM_SETTIPTEXTCOLOR, clr); }
void CToolTipCtrl::Pop() { SendMessage(TTM_POP); }
void CToolTipCtrl::Update() { SendMessage(TTM_UPDATE); }

// CRichEditCtrl
BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(RICHEDIT_CLASSW, nullptr, dwStyle, rect, pParentWnd, nID);
}
// Passing 0 and -1 selects everything. The casts avoid a narrowing error in the braces where long
// is wider than LONG.
void CRichEditCtrl::SetSel(long nStartChar, long nEndChar) {
  CHARRANGE range{static_cast<LONG>(nStartChar), static_cast<LONG>(nEndChar)};
  SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}
void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const {
  CHARRANGE range{};
  SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  nStartChar = range.cpMin;
  nEndChar = range.cpMax;
}
void CRichEditCtrl::ReplaceSel(LPCWSTR lpszNewText, BOOL bCanUndo) {
  SendMessage(EM_REPLACESEL, bCanUndo, reinterpret_cast<LPARAM>(lpszNewText));
}
// EM_GETSELTEXT takes no buffer size, so the selection is measured first and the buffer made to
// fit, with one more character for the terminator. A selection from 3 to 8 asks for 6 characters.
CString CRichEditCtrl::GetSelText() const {
  long start = 0;
  long end = 0;
  GetSel(start, end);
  CString text;
  const int length = static_cast<int>(end > start ? end - start : 0);
  LPWSTR buffer = text.GetBuffer(length + 1);
  buffer[0] = 0;
  SendMessage(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(buffer));
  text.ReleaseBuffer();
  return text;
}
// The control tells the structure's version by cbSize, which is why cf is not const. The caller
// sets dwMask; attributes outside it stay unchanged.
BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT2W& cf) {
  cf.cbSize = sizeof(cf);
  return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
}
BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT2W& cf) {
  cf.cbSize = sizeof(cf);
  return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf)));
}
// The returned mask names the attributes that are the same throughout the selection; ignore the
// other fields of cf.
DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT2W& cf) const {
  cf.cbSize = sizeof(cf);
  return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
}
// The overloads differ in the size they report, which makes the control fill the shorter or the
// extended structure.
DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMATW& cf) const {
  cf.cbSize = sizeof(cf);
  return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf)));
}
DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT2W& cf) const {
  cf.cbSize = sizeof(cf);
  return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf)));
}
// With bSysColor nonzero, cr is ignored and the system window colour is used. Returns the former
// colour.
COLORREF CRichEditCtrl::SetBackgroundColor(BOOL bSysColor, COLORREF cr) {
  return static_cast<COLORREF>(SendMessage(EM_SETBKGNDCOLOR, bSysColor, static_cast<LPARAM>(cr)));
}
// Replaces the whole mask, and a rich edit control sends no EN_CHANGE until ENM_CHANGE is in it.
// To add one event, OR it with GetEventMask first.
DWORD CRichEditCtrl::SetEventMask(DWORD dwEventMask) {
  return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, static_cast<LPARAM>(dwEventMask)));
}
DWORD CRichEditCtrl::GetEventMask() const { return static_cast<DWORD>(SendMessage(EM_GETEVENTMASK)); }
void CRichEditCtrl::LimitText(long nChars) { SendMessage(EM_EXLIMITTEXT, 0, nChars); }
long CRichEditCtrl::GetTextLength() const { return static_cast<long>(SendMessage(WM_GETTEXTLENGTH)); }
int CRichEditCtrl::GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
void CRichEditCtrl::HideSelection(BOOL bHide, BOOL bPerm) { SendMessage(EM_HIDESELECTION, bHide, bPerm); }
BOOL CRichEditCtrl::SetReadOnly(BOOL bReadOnly) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, bReadOnly)); }
void CRichEditCtrl::Clear() { SendMessage(WM_CLEAR); }
void CRichEditCtrl::Copy() { SendMessage(WM_COPY); }
