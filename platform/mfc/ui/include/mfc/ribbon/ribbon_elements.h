// The simple ribbon elements: a label, a separator, a check box and a group of buttons
// drawn as one row. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_ELEMENTS_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_ELEMENTS_H_

#include "mfc/ribbon/ribbon_button.h"

// A text without a command; in a menu it is a caption line that cannot be chosen.
class CMFCRibbonLabel : public CMFCRibbonButton {
  DECLARE_DYNCREATE(CMFCRibbonLabel)

 public:
  CMFCRibbonLabel() = default;
  explicit CMFCRibbonLabel(LPCWSTR lpszText, BOOL bIsMultiLine = FALSE);

  // Several lines with word breaks (a large element), else one line.
  BOOL IsMultiLine() const { return m_bIsAlwaysLarge; }
  BOOL CanBeChosen() const override { return FALSE; }
  CSize GetRegularSize(CDC* pDC) override;
  void OnDraw(CDC* pDC) override;
  void OnClick(CPoint) override {}
};

class CMFCRibbonSeparator : public CMFCRibbonBaseElement {
  DECLARE_DYNCREATE(CMFCRibbonSeparator)

 public:
  // Horizontal in menus, vertical between panel columns.
  explicit CMFCRibbonSeparator(BOOL bIsHoriz = FALSE);

  BOOL IsHorizontal() const { return m_bIsHoriz; }
  BOOL IsSeparator() const override { return TRUE; }
  BOOL CanBeChosen() const override { return FALSE; }
  CSize GetRegularSize(CDC* pDC) override;
  void OnDraw(CDC* pDC) override;
  void OnClick(CPoint) override {}
  void CopyFrom(const CMFCRibbonBaseElement& src) override;

 protected:
  BOOL m_bIsHoriz;
};

// A check box: a click issues the command, and the update handler of the command sets the
// check mark (the box does not toggle itself).
class CMFCRibbonCheckBox : public CMFCRibbonBaseElement {
  DECLARE_DYNCREATE(CMFCRibbonCheckBox)

 public:
  CMFCRibbonCheckBox() = default;
  CMFCRibbonCheckBox(UINT nID, LPCWSTR lpszText);

  CSize GetRegularSize(CDC* pDC) override;
  void OnDraw(CDC* pDC) override;
};

// Buttons drawn side by side as one element of a panel row. The group owns them.
class CMFCRibbonButtonsGroup : public CMFCRibbonBaseElement {
  DECLARE_DYNCREATE(CMFCRibbonButtonsGroup)

 public:
  CMFCRibbonButtonsGroup() = default;
  explicit CMFCRibbonButtonsGroup(CMFCRibbonBaseElement* pButton);
  ~CMFCRibbonButtonsGroup() override;

  void AddButton(CMFCRibbonBaseElement* pButton);
  void RemoveAll();
  int GetCount() const { return static_cast<int>(m_arButtons.GetSize()); }
  CMFCRibbonBaseElement* GetButton(int i) const;

  void SetParentCategory(CMFCRibbonCategory* pParent) override;
  void SetParentRibbonBar(CMFCRibbonBar* pRibbonBar) override;
  CSize GetRegularSize(CDC* pDC) override;
  void SetRect(const CRect& rect) override;
  void OnDraw(CDC* pDC) override;
  void OnLButtonDown(CPoint point) override;
  void OnLButtonUp(CPoint point) override;
  void OnUpdateCmdUI(CMFCRibbonCmdUI* pCmdUI, CCmdTarget* pTarget, BOOL bDisableIfNoHndler) override;
  CMFCRibbonBaseElement* FindByID(UINT uiCmdID) override;
  CMFCRibbonBaseElement* FindByData(DWORD_PTR dwData) override;
  void GetElementsByID(UINT uiCmdID, CMFCRibbonElementArray& arElements) override;
  void GetElements(CMFCRibbonElementArray& arElements) override;

 protected:
  CMFCRibbonBaseElement* ButtonAt(CPoint point) const;

  CMFCRibbonElementArray m_arButtons;
  CMFCRibbonBaseElement* m_pPressed = nullptr;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_ELEMENTS_H_
