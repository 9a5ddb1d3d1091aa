// CMFCRibbonCategory: one tab of the ribbon: its panels, its hidden elements (text and
// image for the quick-access toolbar and menus, without a place on a panel) and the small
// and large image lists its elements draw from. The category owns its panels and hidden
// elements; the bar owns the category. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_CATEGORY_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_CATEGORY_H_

#include "mfc/ribbon/ribbon_panel.h"
#include "mfc/runtime_class.h"
#include "mfc/toolbar_images.h"

class CMFCRibbonCategory : public CObject {
  DECLARE_DYNCREATE(CMFCRibbonCategory)

 public:
  CMFCRibbonCategory();
  // A "\n" in the name starts the tab's key tip. Missing bitmaps leave the lists empty.
  CMFCRibbonCategory(CMFCRibbonBar* pParentRibbonBar, LPCWSTR lpszName, UINT uiSmallImagesResID,
                     UINT uiLargeImagesResID, CSize sizeSmallImage = CSize(16, 16),
                     CSize sizeLargeImage = CSize(32, 32));
  ~CMFCRibbonCategory() override;
  CMFCRibbonCategory(const CMFCRibbonCategory&) = delete;
  CMFCRibbonCategory& operator=(const CMFCRibbonCategory&) = delete;

  // A panel of run-time class `pRTI` (a CMFCRibbonPanel class with dynamic creation), else
  // a plain one; null when the class is not a panel's.
  CMFCRibbonPanel* AddPanel(LPCWSTR lpszPanelName, HICON hIcon = nullptr, CRuntimeClass* pRTI = nullptr);
  int GetPanelCount() const { return static_cast<int>(m_arPanels.GetSize()); }
  CMFCRibbonPanel* GetPanel(int nIndex) const;
  int GetPanelIndex(const CMFCRibbonPanel* pPanel) const;
  BOOL RemovePanel(int nIndex, BOOL bDelete = TRUE);

  // The category takes ownership.
  void AddHidden(CMFCRibbonBaseElement* pElem);
  const CMFCRibbonElementArray& GetHiddenElements() const { return m_arHidden; }

  LPCWSTR GetName() const { return m_strName; }
  void SetName(LPCWSTR lpszName);
  LPCWSTR GetKeys() const { return m_strKeys; }
  void SetKeys(LPCWSTR lpszKeys) { m_strKeys = lpszKeys != nullptr ? lpszKeys : u""; }
  DWORD_PTR GetData() const { return m_dwData; }
  void SetData(DWORD_PTR dwData) { m_dwData = dwData; }

  CMFCToolBarImages& GetSmallImages() { return m_SmallImages; }
  CMFCToolBarImages& GetLargeImages() { return m_LargeImages; }
  CMFCToolBarImages& GetImages(BOOL bLarge) { return bLarge ? m_LargeImages : m_SmallImages; }
  CMFCRibbonBar* GetParentRibbonBar() const { return m_pParentRibbonBar; }

  // `bVisibleOnly` leaves the hidden elements out.
  CMFCRibbonBaseElement* FindByID(UINT uiCmdID, BOOL bVisibleOnly = TRUE) const;
  CMFCRibbonBaseElement* FindByData(DWORD_PTR dwData, BOOL bVisibleOnly = TRUE) const;
  void GetElementsByID(UINT uiCmdID, CMFCRibbonElementArray& arElements) const;
  // Every element of the panels and the hidden list.
  void GetElements(CMFCRibbonElementArray& arElements) const;

  // The tab's rectangle on the tab row (set by the bar's layout).
  CRect GetTabRect() const { return m_rectTab; }
  void SetTabRect(const CRect& rect) { m_rectTab = rect; }
  void Layout(CDC* pDC, const CRect& rectPanels);
  void OnDraw(CDC* pDC);
  CMFCRibbonBaseElement* HitTest(CPoint point) const;
  void OnUpdateCmdUI(CMFCRibbonCmdUI* pCmdUI, CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
  void SetParentRibbonBar(CMFCRibbonBar* pBar) { m_pParentRibbonBar = pBar; }

 protected:
  CMFCRibbonBar* m_pParentRibbonBar = nullptr;
  CString m_strName;
  CString m_strKeys;
  DWORD_PTR m_dwData = 0;
  CArray<CMFCRibbonPanel*, CMFCRibbonPanel*> m_arPanels;
  CMFCRibbonElementArray m_arHidden;
  CMFCToolBarImages m_SmallImages;
  CMFCToolBarImages m_LargeImages;
  CRect m_rectTab;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_CATEGORY_H_
