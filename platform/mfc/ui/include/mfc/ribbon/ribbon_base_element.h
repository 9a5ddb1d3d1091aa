// CMFCRibbonBaseElement: one element of a ribbon, a status bar or one of their pop-up
// menus (a button, label, check box, edit, separator, group ...), and CMFCRibbonCmdUI, the
// CCmdUI that sets an element's state from an update handler.
//
// An element has a command ID (0: none), a text (a "\n" in it starts the key tip, which
// moves to the keys), a description, a tooltip, key tips, check, disabled and visible
// states and a rectangle in its bar's client coordinates, set by the layout. It belongs to
// exactly one owner (a panel, a category's hidden list, a bar, a menu button, a group),
// which deletes it.
//
// Commands. NotifyCommand sends (or posts) WM_COMMAND(ID) to the command window of its
// bar: the bar's owner, else its parent; the frame routes it through OnCmdMsg. Update
// handlers reach the element through OnUpdateCmdUI, run by the bar in the idle update
// pass and before a pop-up menu opens.
//
// Pop-up menus show elements as owner-drawn items of a window-system pop-up menu (the
// item's data is the element, its ID the element's command or, for an element without
// one, an ID of its own from AFX_RIBBON_FIRST_ANONYMOUS_ID on); IsMenuMode is TRUE while
// an element is drawn there. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_BASE_ELEMENT_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_BASE_ELEMENT_H_

#include "mfc/array.h"
#include "mfc/c_string.h"
#include "mfc/cmd_target.h"
#include "mfc/geometry.h"
#include "mfc/object.h"

class CDC;
class CWnd;
class CMFCRibbonBar;
class CMFCRibbonPanel;
class CMFCRibbonCategory;
class CMFCRibbonButtonsGroup;
class CMFCRibbonBaseElement;
class CMFCToolBarImages;

using CMFCRibbonElementArray = CArray<CMFCRibbonBaseElement*, CMFCRibbonBaseElement*>;

// IDs given to the pop-up items of elements without a command.
#define AFX_RIBBON_FIRST_ANONYMOUS_ID 0xFE00

class CMFCRibbonCmdUI : public CCmdUI {
 public:
  CMFCRibbonCmdUI() = default;
  void Enable(BOOL bOn = TRUE) override;
  void SetCheck(int nCheck = 1) override;
  void SetRadio(BOOL bOn = TRUE) override;
  void SetText(LPCWSTR lpszText) override;

  CMFCRibbonBaseElement* m_pUpdated = nullptr;
};

class CMFCRibbonBaseElement : public CObject {
  DECLARE_DYNAMIC(CMFCRibbonBaseElement)

 public:
  CMFCRibbonBaseElement();
  ~CMFCRibbonBaseElement() override;
  CMFCRibbonBaseElement(const CMFCRibbonBaseElement&) = delete;
  CMFCRibbonBaseElement& operator=(const CMFCRibbonBaseElement&) = delete;

  UINT GetID() const { return m_nID; }
  virtual void SetID(UINT nID) { m_nID = nID; }
  LPCWSTR GetText() const { return m_strText; }
  // A "\n" ends the text: what follows is the key tip.
  virtual void SetText(LPCWSTR lpszText);
  LPCWSTR GetDescription() const { return m_strDescription; }
  virtual void SetDescription(LPCWSTR lpszText);
  virtual CString GetToolTipText() const;
  virtual void SetToolTipText(LPCWSTR lpszText);
  LPCWSTR GetKeys() const { return m_strKeys; }
  LPCWSTR GetMenuKeys() const { return m_strMenuKeys; }
  virtual void SetKeys(LPCWSTR lpszKeys, LPCWSTR lpszMenuKeys = nullptr);
  DWORD_PTR GetData() const { return m_dwData; }
  void SetData(DWORD_PTR dwData) { m_dwData = dwData; }

  BOOL IsVisible() const { return m_bIsVisible; }
  virtual void SetVisible(BOOL bIsVisible) { m_bIsVisible = bIsVisible; }
  BOOL IsDisabled() const { return m_bIsDisabled; }
  BOOL IsChecked() const { return m_bIsChecked; }
  BOOL IsRadio() const { return m_bIsRadio; }
  BOOL IsHighlighted() const { return m_bIsHighlighted; }
  BOOL IsPressed() const { return m_bIsPressed; }
  BOOL IsMenuMode() const { return m_bIsMenuMode; }
  BOOL IsTabElement() const { return m_bIsTabElement; }
  BOOL IsQuickAccessMode() const { return m_bQuickAccessMode; }
  BOOL IsDefaultMenuLook() const { return m_bIsDefaultMenuLook; }
  void SetDefaultMenuLook(BOOL bIsDefaultMenuLook = TRUE) { m_bIsDefaultMenuLook = bIsDefaultMenuLook; }
  virtual BOOL IsSeparator() const { return FALSE; }
  // Whether a menu line of the element can be chosen (labels and separators cannot).
  virtual BOOL CanBeChosen() const { return !m_bIsDisabled; }

  CRect GetRect() const { return m_rect; }
  virtual void SetRect(const CRect& rect) { m_rect = rect; }

  CMFCRibbonPanel* GetParentPanel() const { return m_pParent; }
  CMFCRibbonCategory* GetParentCategory() const { return m_pParentCategory; }
  CMFCRibbonBar* GetParentRibbonBar() const { return m_pRibbonBar; }
  // The bar whose window shows the element (also for the elements of its menus).
  CMFCRibbonBar* GetTopLevelRibbonBar() const { return m_pRibbonBar; }
  CMFCRibbonButtonsGroup* GetParentGroup() const { return m_pParentGroup; }
  // The element this one stands for (quick-access copies, customisation lines).
  CMFCRibbonBaseElement* GetOriginal() const { return m_pOriginal; }
  // The window of the element's bar; null before the element is on a bar.
  CWnd* GetParentWnd() const;

  virtual void SetParentCategory(CMFCRibbonCategory* pParent);
  virtual void SetParentRibbonBar(CMFCRibbonBar* pRibbonBar);
  void SetParentPanel(CMFCRibbonPanel* pPanel) { m_pParent = pPanel; }
  void SetParentGroup(CMFCRibbonButtonsGroup* pGroup) { m_pParentGroup = pGroup; }
  void SetOriginal(CMFCRibbonBaseElement* pOriginal) { m_pOriginal = pOriginal; }
  void SetMenuMode(BOOL bMenuMode) { m_bIsMenuMode = bMenuMode; }
  void SetTabElement(BOOL bTabElement) { m_bIsTabElement = bTabElement; }
  void SetQuickAccessMode(BOOL bQuickAccessMode) { m_bQuickAccessMode = bQuickAccessMode; }
  void SetHighlighted(BOOL bHighlighted) { m_bIsHighlighted = bHighlighted; }
  void SetPressed(BOOL bPressed) { m_bIsPressed = bPressed; }

  // Sizes in pixels for the DC's font: the full size, the smallest and the middle one.
  virtual CSize GetRegularSize(CDC* pDC);
  virtual CSize GetCompactSize(CDC* pDC);
  virtual CSize GetIntermediateSize(CDC* pDC);
  virtual void OnCalcTextSize(CDC* pDC);
  virtual void OnDraw(CDC* pDC);
  // Draws `strText` in `rectText` with DrawText's `uiDTFlags`, in `clrText` unless it is
  // (COLORREF)-1; answers the height drawn. Every text of an element is drawn through it, so
  // a derived element can change how its texts are drawn.
  virtual int DrawRibbonText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                             COLORREF clrText = static_cast<COLORREF>(-1));
  void Redraw();

  // Mouse, in the bar's client coordinates: a press and a release on the element click
  // it (OnClick) when it is enabled.
  virtual void OnLButtonDown(CPoint point);
  virtual void OnLButtonUp(CPoint point);
  // Also a choice of the element's line in a pop-up menu (at the line's centre).
  virtual void OnClick(CPoint point);
  // Sends WM_COMMAND(ID) to the command window; posts it when `bWithDelay`.
  virtual BOOL NotifyCommand(BOOL bWithDelay = FALSE);
  // A menu of its own (drop-down buttons).
  virtual BOOL HasMenu() const { return FALSE; }

  virtual void OnUpdateCmdUI(CMFCRibbonCmdUI* pCmdUI, CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
  // The element (or one of its sub-elements) with the ID; null for none.
  virtual CMFCRibbonBaseElement* FindByID(UINT uiCmdID);
  virtual CMFCRibbonBaseElement* FindByData(DWORD_PTR dwData);
  // Appends the element and its sub-elements with the ID / all of them.
  virtual void GetElementsByID(UINT uiCmdID, CMFCRibbonElementArray& arElements);
  virtual void GetElements(CMFCRibbonElementArray& arElements);
  // Copies the texts, keys, ID and states (not the owner) of `src`.
  virtual void CopyFrom(const CMFCRibbonBaseElement& src);

  // The element's small image, null for none (the list is its category's or bar's).
  virtual CMFCToolBarImages* GetImages(BOOL bLarge) const;

 protected:
  UINT m_nID = 0;
  CString m_strText;
  CString m_strDescription;
  CString m_strToolTip;
  CString m_strKeys;
  CString m_strMenuKeys;
  CRect m_rect;
  CSize m_sizeTextRight;
  BOOL m_bIsDisabled = FALSE;
  BOOL m_bIsChecked = FALSE;
  BOOL m_bIsRadio = FALSE;
  BOOL m_bIsVisible = TRUE;
  BOOL m_bIsHighlighted = FALSE;
  BOOL m_bIsPressed = FALSE;
  BOOL m_bIsMenuMode = FALSE;
  BOOL m_bIsTabElement = FALSE;
  BOOL m_bQuickAccessMode = FALSE;
  BOOL m_bIsDefaultMenuLook = FALSE;
  DWORD_PTR m_dwData = 0;
  CMFCRibbonPanel* m_pParent = nullptr;
  CMFCRibbonCategory* m_pParentCategory = nullptr;
  CMFCRibbonBar* m_pRibbonBar = nullptr;
  CMFCRibbonButtonsGroup* m_pParentGroup = nullptr;
  CMFCRibbonBaseElement* m_pOriginal = nullptr;

  friend class CMFCRibbonCmdUI;
};

// Deletes the elements of the array and empties it.
void AfxDeleteRibbonElements(CMFCRibbonElementArray& arElements);

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_BASE_ELEMENT_H_
