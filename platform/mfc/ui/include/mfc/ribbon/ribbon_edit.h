// CMFCRibbonEdit and CMFCRibbonComboBox: a labelled edit field and a labelled list of
// choices (with or without an edit part) on a ribbon.
//
// Edit: a click opens an edit control over the field; Enter or leaving it takes the text
// (SetEditText) and issues the command, Escape drops it. Combo box: a click opens the
// items as a pop-up menu (the current one checked); choosing one selects it and issues
// the command, so the handler reads GetCurSel / GetItem. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_EDIT_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_EDIT_H_

#include "mfc/collections.h"
#include "mfc/ribbon/ribbon_button.h"

class CEdit;

class CMFCRibbonEdit : public CMFCRibbonButton {
  DECLARE_DYNCREATE(CMFCRibbonEdit)

 public:
  CMFCRibbonEdit() = default;
  // `nWidth`: the field's width in pixels; the label is the element's text.
  CMFCRibbonEdit(UINT nID, int nWidth, LPCWSTR lpszLabel = nullptr, int nImage = -1);
  ~CMFCRibbonEdit() override;

  CString GetEditText() const { return m_strEdit; }
  virtual void SetEditText(CString strText);
  int GetWidth() const { return m_nWidth; }
  void SetWidth(int nWidth) { m_nWidth = nWidth; }
  // Spin buttons limit typed numbers to [nMin, nMax]; a text outside is clamped.
  void EnableSpinButtons(int nMin, int nMax);
  BOOL HasSpinButtons() const { return m_bHasSpinButtons; }
  // The open edit control, null while closed.
  CEdit* GetEditBox() const { return m_pWndEdit; }
  // Takes the text of the open edit control (TRUE), or drops it, and closes it.
  void EndEdit(BOOL bTakeText);

  CSize GetRegularSize(CDC* pDC) override;
  void OnDraw(CDC* pDC) override;
  void OnClick(CPoint point) override;
  void CopyFrom(const CMFCRibbonBaseElement& src) override;

 protected:
  CRect GetFieldRect() const;
  virtual void OpenEditBox();

  CString m_strEdit;
  int m_nWidth = 0;
  BOOL m_bHasSpinButtons = FALSE;
  int m_nMin = 0;
  int m_nMax = 0;
  CEdit* m_pWndEdit = nullptr;
};

class CMFCRibbonComboBox : public CMFCRibbonEdit {
  DECLARE_DYNCREATE(CMFCRibbonComboBox)

 public:
  CMFCRibbonComboBox() = default;
  CMFCRibbonComboBox(UINT nID, BOOL bHasEditBox = TRUE, int nWidth = -1, LPCWSTR lpszLabel = nullptr, int nImage = -1);

  // Answers the new item's index.
  INT_PTR AddItem(LPCWSTR lpszItem, DWORD_PTR dwData = 0);
  INT_PTR GetCount() const { return m_lstItems.GetSize(); }
  // Null outside the list.
  LPCWSTR GetItem(int iIndex) const;
  DWORD_PTR GetItemData(int iIndex) const;
  int GetCurSel() const { return m_iSelIndex; }
  // FALSE (and nothing selected) outside the list.
  BOOL SelectItem(int iIndex);
  BOOL SelectItem(DWORD_PTR dwData);
  BOOL SelectItem(LPCWSTR lpszText);
  int FindItem(LPCWSTR lpszText) const;
  BOOL DeleteItem(int iIndex);
  void RemoveAllItems();
  BOOL HasEditBox() const { return m_bHasEditBox; }

  void OnClick(CPoint point) override;
  void CopyFrom(const CMFCRibbonBaseElement& src) override;

 protected:
  // Shows the items as a pop-up menu under the field; answers the chosen index or -1.
  virtual int TrackItems();

  CStringArray m_lstItems;
  CArray<DWORD_PTR, DWORD_PTR> m_lstItemData;
  int m_iSelIndex = -1;
  BOOL m_bHasEditBox = FALSE;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_EDIT_H_
