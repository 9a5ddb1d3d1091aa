// CView: a child window of a frame that shows its document.
//
// A view made from a CCreateContext joins the context's document and leaves it when it
// is destroyed; a view made with new deletes itself when its window goes. WM_PAINT calls
// OnPrepareDC and then OnDraw with the paint DC. WM_INITIALUPDATE calls OnInitialUpdate,
// which calls OnUpdate, which repaints the view.
//
// A click in the view makes it its frame's active view (OnActivateView(TRUE) gives it the
// focus when its top-level window is active). Commands reach the view first, then its
// document. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_VIEW_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_VIEW_H_

#include "mfc/dc.h"
#include "mfc/document.h"
#include "mfc/frame_wnd.h"
#include "mfc/wnd.h"

class COleDataObject;
class CPrintInfo;

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)

 public:
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }

  virtual void OnDraw(CDC* pDC) = 0;
  virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
  virtual void OnInitialUpdate();
  virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
  virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
  virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);
  // Printing through CDC::StartDoc (mfc/printing.h): the standard print dialog, then
  // OnBeginPrinting, OnPrepareDC and OnPrint for each page, OnEndPrinting.
  virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
  virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
  // Runs the print dialog for pInfo; FALSE when the user cancelled.
  BOOL DoPreparePrinting(CPrintInfo* pInfo);

  // Drag and drop onto the view, called by a COleDropTarget registered on it (its
  // defaults forward here). Nothing is accepted by default; OnDropEx's -1 lets OnDrop take
  // the drop, and OnDragScroll's DROPEFFECT_SCROLL lets the target scroll the view.
  virtual DWORD OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual DWORD OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual void OnDragLeave();
  virtual BOOL OnDrop(COleDataObject* pDataObject, DWORD dropEffect, CPoint point);
  virtual DWORD OnDropEx(COleDataObject* pDataObject, DWORD dropDefault, DWORD dropList, CPoint point);
  virtual DWORD OnDragScroll(DWORD dwKeyState, CPoint point);

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PostNcDestroy() override;

 protected:
  CView();

  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnPaint();
  int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);
  void OnFilePrint();
  // Whether the view's top-level window is the active window.
  BOOL IsTopParentActive() const;

  CDocument* m_pDocument = nullptr;

  DECLARE_MESSAGE_MAP()

 private:
  friend class CDocument;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_VIEW_H_
