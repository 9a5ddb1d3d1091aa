// CMFCRibbonPanel: a named group of elements on a category, laid out in columns (a large
// element fills a column, small ones stack three to a column); CMFCRibbonMainPanel: the
// application menu's content. A panel owns its elements and its icon. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_PANEL_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_PANEL_H_

#include "mfc/ribbon/ribbon_elements.h"

// The button that stands for a panel that has no room (it shows the panel's name).
class CMFCRibbonDefaultPanelButton : public CMFCRibbonButton {
  DECLARE_DYNCREATE(CMFCRibbonDefaultPanelButton)

 public:
  CMFCRibbonDefaultPanelButton() = default;
};

class CMFCRibbonPanel : public CObject {
  DECLARE_DYNCREATE(CMFCRibbonPanel)

 public:
  // A "\n" in the name starts the panel's key tip. The panel takes the icon.
  explicit CMFCRibbonPanel(LPCWSTR lpszName = nullptr, HICON hIcon = nullptr);
  ~CMFCRibbonPanel() override;
  CMFCRibbonPanel(const CMFCRibbonPanel&) = delete;
  CMFCRibbonPanel& operator=(const CMFCRibbonPanel&) = delete;

  // The panel takes ownership.
  virtual void Add(CMFCRibbonBaseElement* pElem);
  virtual void Insert(CMFCRibbonBaseElement* pElem, int nIndex);
  virtual void AddSeparator();
  // FALSE for an index outside the list; the element is deleted when `bDelete`.
  BOOL Remove(int nIndex, BOOL bDelete = TRUE);
  void RemoveAll();
  int GetCount() const { return static_cast<int>(m_arElements.GetSize()); }
  // Null outside the list.
  CMFCRibbonBaseElement* GetElement(int nIndex) const;
  int GetIndex(CMFCRibbonBaseElement* pElem) const;

  LPCWSTR GetName() const { return m_strName; }
  LPCWSTR GetKeys() const { return m_btnDefault.GetKeys(); }
  void SetKeys(LPCWSTR lpszKeys);
  HICON GetIcon() const { return m_hIcon; }
  CMFCRibbonCategory* GetParentCategory() const { return m_pParent; }
  CRect GetRect() const { return m_rect; }
  void SetJustifyColumns(BOOL bSet = TRUE) { m_bJustifyColumns = bSet; }
  void SetCenterColumnVert(BOOL bSet = TRUE) { m_bCenterColumnVert = bSet; }
  CMFCRibbonDefaultPanelButton& GetDefaultButton() { return m_btnDefault; }

  virtual CMFCRibbonBaseElement* FindByID(UINT uiCmdID) const;
  virtual CMFCRibbonBaseElement* FindByData(DWORD_PTR dwData) const;
  virtual void GetElementsByID(UINT uiCmdID, CMFCRibbonElementArray& arElements) const;
  virtual void GetElements(CMFCRibbonElementArray& arElements) const;

  // Lays the visible elements out from (x, top) in the panel area of `height`; answers
  // the panel's width.
  virtual int Layout(CDC* pDC, int x, int top, int height);
  virtual void OnDraw(CDC* pDC);
  CMFCRibbonBaseElement* HitTest(CPoint point) const;
  void OnUpdateCmdUI(CMFCRibbonCmdUI* pCmdUI, CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
  void SetParent(CMFCRibbonCategory* pParent);
  // For panels made by run-time class: the name and icon of the constructor.
  void CommonInit(LPCWSTR lpszName, HICON hIcon);

 protected:
  CString m_strName;
  HICON m_hIcon = nullptr;
  CMFCRibbonElementArray m_arElements;
  CMFCRibbonDefaultPanelButton m_btnDefault;
  CMFCRibbonCategory* m_pParent = nullptr;
  CRect m_rect;
  BOOL m_bJustifyColumns = FALSE;
  BOOL m_bCenterColumnVert = FALSE;
};

// The application menu: its elements, a line of text at the right (the recent-files
// area, which this program uses as an information line) and a bottom row of buttons.
class CMFCRibbonMainPanel : public CMFCRibbonPanel {
  DECLARE_DYNCREATE(CMFCRibbonMainPanel)

 public:
  CMFCRibbonMainPanel();
  ~CMFCRibbonMainPanel() override;

  void Add(CMFCRibbonBaseElement* pElem) override;
  // The panel takes ownership.
  void AddToBottom(CMFCRibbonMainPanelButton* pElem);
  void AddRecentFilesList(LPCWSTR lpszLabel, int nWidth = 300);
  CMFCRibbonBaseElement* GetRecentFilesList() const { return m_pElemOnRight; }
  const CMFCRibbonElementArray& GetBottomElements() const { return m_arBottomElements; }
  // The lines of the menu in order: the elements, the information line, the bottom row.
  void GetMenuElements(CMFCRibbonElementArray& arElements) const;

  CMFCRibbonBaseElement* FindByID(UINT uiCmdID) const override;
  void GetElementsByID(UINT uiCmdID, CMFCRibbonElementArray& arElements) const override;
  void GetElements(CMFCRibbonElementArray& arElements) const override;

 protected:
  CMFCRibbonElementArray m_arBottomElements;
  CMFCRibbonBaseElement* m_pElemOnRight = nullptr;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_PANEL_H_
