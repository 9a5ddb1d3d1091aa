// The quote board shown as one view whose tabs are quote views:
//   CAddTabCtrl          a tab control with a "+" button just after its last tab; the
//                        button sends its notify window message 21590 with the label
//                        "NEW <n>", n running 1 to 11 and then from 1 again. The tabs stop
//                        370 pixels short of the row's end, which leaves the button room.
//   CMyTabView           a view that shows other views as the tabs of a CAddTabCtrl, as
//                        the framework's tab view does; a tab chosen before its initial
//                        update becomes active with it.
//   CQuoteBoardTabView   the CMyTabView whose tabs are CQuoteBoardViews, each with a new
//                        quote document; it starts with one tab "NEW 1".
// UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_TAB_VIEW_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_TAB_VIEW_H_

#include "mfc/c_string.h"
#include "mfc/document.h"
#include "mfc/mfc_button.h"
#include "mfc/tab_ctrl_ex.h"
#include "mfc/view.h"

class CAddTabCtrl : public CMFCTabCtrl {
  DECLARE_DYNAMIC(CAddTabCtrl)

 public:
  static constexpr UINT kAddButtonId = 11111;
  // The tabs are laid out this far short of the row's end.
  static constexpr int kButtonRoom = 370;
  // The labels "NEW 1" to "NEW <this>", then 1 again.
  static constexpr int kLastNewNumber = 11;

  CAddTabCtrl() = default;

  void SetNotifyWnd(CWnd* window) { m_pNotifyWnd = window; }
  CMFCButton& GetAddButton() { return m_AddButton; }
  int GetTabsRight() const { return m_nTabsRight; }

 protected:
  void AdjustTabs() override;
  virtual void PlaceAddButton();
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  void OnAddTab();
  DECLARE_MESSAGE_MAP()

 private:
  int m_nTabsRight = 0;
  CMFCButton m_AddButton;
  CWnd* m_pNotifyWnd = nullptr;
  int m_nNewCounter = 0;
};

class CMyTabView : public CView {
  DECLARE_DYNCREATE(CMyTabView)

 public:
  CMyTabView();
  // Its tabs are set up once it is made (SetUpTabs with `new_tab_message`).
  explicit CMyTabView(UINT new_tab_message);
  ~CMyTabView() override;

  BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              UINT nID, CCreateContext* pContext = nullptr) override;

  // The index of the new tab, placed at `index` and made active, its view in `view`; -1
  // when the view's window could not be made. A class that is not a view class throws the
  // framework's invalid-argument exception.
  int AddView(CRuntimeClass* view_class, const CString& label, int index, CCreateContext* context, CView*& view);
  CAddTabCtrl& GetTabControl() { return m_Tabs; }
  CView* GetActiveView() const;

  void OnDraw(CDC*) override {}
  void OnInitialUpdate() override;
  using CView::OnActivateView;

 protected:
  // The view now shown (null for none).
  virtual void OnActivateView(CView*) {}
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  LRESULT OnChangeActiveTab(WPARAM wParam, LPARAM lParam);
  // The tabs on top in the one-note style, telling this view of their changes, and a first
  // tab "NEW 1" asked for with `new_tab_message` (wParam: the label).
  void SetUpTabs(UINT new_tab_message);
  // A new last tab `label` showing `document` in a view of `view_class` made through
  // `context`; null, with the document deleted, when the view could not be made.
  CView* AddDocumentTab(CRuntimeClass* view_class, CDocument* document, CDocTemplate* doc_template,
                        const CString& label, CCreateContext& context);
  // WM_INITIALUPDATE to each view of `document`.
  static void InitialUpdateViews(CDocument& document);
  DECLARE_MESSAGE_MAP()

  CAddTabCtrl m_Tabs;
  BOOL m_bReady = FALSE;
  int m_nFirstActiveTab = -1;
  // The context the last tab's view was made through.
  CCreateContext m_TabContext;

 private:
  const UINT m_nNewTabMessage = 0;
};

class CQuoteBoardTabView : public CMyTabView {
  DECLARE_DYNCREATE(CQuoteBoardTabView)

 public:
  CQuoteBoardTabView();

 protected:
  // wParam a CString* label, lParam a CView** for the new tab's view (or null).
  LRESULT OnNewTab(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_TAB_VIEW_H_
