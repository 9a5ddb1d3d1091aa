// The MFC classes of the window-system controls (win32/controls.h, win32/scroll_bar.h):
// thin CWnd wrappers over the controls' messages. Create makes the control as a child of
// `pParentWnd` with WS_CHILD added; a control from a dialog template is joined with
// DDX_Control or SubclassDlgItem. Owner-drawn controls reach DrawItem / MeasureItem
// through reflection. On the control's thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_CONTROLS_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_CONTROLS_H_

#include "mfc/c_string.h"
#include "mfc/gdi_objects.h"
#include "mfc/wnd.h"
#include "win32/controls.h"
#include "win32/image_loader.h"
#include "win32/owner_draw.h"
#include "win32/scroll_bar.h"

// Each class sends window messages to the control behind its CWnd, so text, items, selection and
// scroll position live in the control. CBitmapButton alone adds data members, its bitmaps. A
// window must therefore be created or attached before these calls mean anything. Requests travel
// down as messages. Drawing and measuring travel back up: the control asks its parent, the
// parent's message is reflected to OnChildNotify, and that hands it to the virtual DrawItem or
// MeasureItem.
class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)

 public:
  // The default ID is the customary one for labels that are not looked up, so many can share it.
  // Give a label its own ID if GetDlgItem or a DDX call must find it.
  BOOL Create(LPCWSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xffff);
  // Answers the bitmap shown before, null when there was none, so that its owner can delete it.
  HBITMAP SetBitmap(HBITMAP hBitmap);
  HBITMAP GetBitmap() const;
  HICON SetIcon(HICON hIcon);
  HICON GetIcon() const;

 protected:
  // TRUE means the control dealt with the message, and the parent's own handling is then skipped.
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // SS_OWNERDRAW labels: the parent's WM_DRAWITEM, reflected.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
};

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)

 public:
  BOOL Create(LPCWSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  int GetCheck() const;
  void SetCheck(int nCheck);
  // A set of bits, so test it with a mask: a checked button (1) that is also held down (4) answers
  // 5, not BST_CHECKED. GetCheck answers the check state alone.
  UINT GetState() const;
  // Changes the pressed look only; Click is the call that makes the parent receive BN_CLICKED.
  void SetState(BOOL bHighlight);
  UINT GetButtonStyle() const;
  void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
  HBITMAP SetBitmap(HBITMAP hBitmap);
  HICON SetIcon(HICON hIcon);
  void Click();

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // BS_OWNERDRAW buttons: the parent's WM_DRAWITEM, reflected.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
};

// An owner-drawn push button shown by one of four bitmaps: the normal one, and when loaded
// the pressed, focused and disabled ones, in that order of precedence.
class CBitmapButton : public CButton {
  DECLARE_DYNAMIC(CBitmapButton)

 public:
  // Loads the bitmaps from the resource chain; 0 leaves one out. FALSE when the normal one
  // (or another one named) is missing.
  BOOL LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel = 0, UINT nIDBitmapResourceFocus = 0,
                   UINT nIDBitmapResourceDisabled = 0);
  // Makes the button as large as its normal bitmap.
  void SizeToContent();

  // The bitmap objects own their GDI handles, so the images last as long as the button object.
  CBitmap m_bitmap;
  CBitmap m_bitmapSel;
  CBitmap m_bitmapFocus;
  CBitmap m_bitmapDisabled;

 protected:
  // Reached only for a button with BS_OWNERDRAW; without that style no WM_DRAWITEM arrives and the
  // bitmaps stay unseen.
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)

 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  // 0 and -1 select all the text; a start of -1 removes the selection.
  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
  // Start in the low word, end in the high word: 0x00050002 selects from 2 to 5. Two int arguments
  // choose the overload above, so SetSel(0, TRUE) selects from 0 to 1.
  void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
  void GetSel(int& nStartChar, int& nEndChar) const;
  // Packed the same way, so positions above 65535 do not fit; the overload with references is for
  // long texts.
  DWORD GetSel() const;
  void ReplaceSel(LPCWSTR lpszNewText, BOOL bCanUndo = FALSE);
  void SetLimitText(UINT nMax);
  void LimitText(int nChars = 0);
  UINT GetLimitText() const;
  BOOL SetReadOnly(BOOL bReadOnly = TRUE);
  void SetPasswordChar(WCHAR ch);
  WCHAR GetPasswordChar() const;
  BOOL GetModify() const;
  void SetModify(BOOL bModified = TRUE);
  int GetLineCount() const;
  // The text is copied without a terminating null; the answer is its length.
  int GetLine(int nIndex, LPWSTR lpszBuffer, int nMaxLength) const;
  int LineIndex(int nLine = -1) const;
  // EM_LINELENGTH takes a character index, not a line number, so a line has to be converted as
  // LineIndex does.
  int LineLength(int nLine = -1) const;
  void LineScroll(int nLines, int nChars = 0);
  void SetMargins(UINT nLeft, UINT nRight);
  BOOL Undo();
  void Clear();
  void Copy();
  void Cut();
  void Paste();
};

class CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)

 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  int AddString(LPCWSTR lpszItem);
  int InsertString(int nIndex, LPCWSTR lpszItem);
  // Later items move down by one. To delete items 1 and 3, delete 3 first.
  int DeleteString(UINT nIndex);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int nSelect);
  int GetSel(int nIndex) const;
  int SetSel(int nIndex, BOOL bSelect = TRUE);
  int GetSelCount() const;
  int GetText(int nIndex, CString& rString) const;
  int GetTextLen(int nIndex) const;
  DWORD_PTR GetItemData(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  // Matches a prefix, starting after the given item and wrapping round: with five items and a
  // start of 2, the order is 3, 4, 0, 1, 2. Pass -1 to search from the top.
  int FindString(int nStartAfter, LPCWSTR lpszItem) const;
  int FindStringExact(int nIndexStart, LPCWSTR lpszFind) const;
  int SelectString(int nStartAfter, LPCWSTR lpszItem);
  int GetTopIndex() const;
  int SetTopIndex(int nIndex);
  int GetItemHeight(int nIndex) const;
  int SetItemHeight(int nIndex, UINT cyItemHeight);
  int GetItemRect(int nIndex, LPRECT lpRect) const;

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
  // A list of fixed item height asks once, while it is being created. An object joined later
  // through DDX_Control misses that call and needs SetItemHeight.
  virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
};

class CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)

 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  int AddString(LPCWSTR lpszString);
  int InsertString(int nIndex, LPCWSTR lpszString);
  int DeleteString(UINT nIndex);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  // -1 clears the selection. The parent gets no CBN_SELCHANGE for a change made here.
  int SetCurSel(int nSelect);
  void GetLBText(int nIndex, CString& rString) const;
  int GetLBTextLen(int nIndex) const;
  DWORD_PTR GetItemData(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR dwItemData);
  int FindString(int nStartAfter, LPCWSTR lpszString) const;
  int FindStringExact(int nIndexStart, LPCWSTR lpszFind) const;
  int SelectString(int nStartAfter, LPCWSTR lpszString);
  void ShowDropDown(BOOL bShowIt = TRUE);
  BOOL GetDroppedState() const;
  void GetDroppedControlRect(LPRECT lprect) const;
  int SetDroppedWidth(UINT nWidth);
  int GetDroppedWidth() const;
  BOOL LimitText(int nMaxChars);
  DWORD GetEditSel() const;
  BOOL SetEditSel(int nStartChar, int nEndChar);
  int GetItemHeight(int nIndex) const;
  // Index -1 stands for the selection field rather than a list item.
  int SetItemHeight(int nIndex, UINT cyItemHeight);
  int GetTopIndex() const;
  int SetTopIndex(int nIndex);
  BOOL GetComboBoxInfo(PCOMBOBOXINFO pcbi) const;

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
  virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
};

class CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)

 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  int GetScrollPos() const;
  // The control does not keep the thumb where the user drags it; the scroll message's handler has
  // to set the new position here.
  int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
  void GetScrollRange(int* lpMinPos, int* lpMaxPos) const;
  void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
  // The structure's fMask picks the values to set. With a page size the highest position is nMax -
  // nPage + 1: range 0 to 99 and page 10 give 90.
  BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
  BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
  void ShowScrollBar(BOOL bShow = TRUE);
  BOOL EnableScrollBar(UINT nArrowFlags = ESB_ENABLE_BOTH);
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_CONTROLS_H_
