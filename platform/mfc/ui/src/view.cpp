/*
 * Ties a window that shows a document to its document and its frame. Creation adds the view to the
 * document in the create context, and the destructor removes it again. Painting and printing both
 * end in OnDraw, with OnPrepareDC called first for each paint or page. Mouse activation goes
 * through the frame, so that it knows which view is active, and commands the view does not handle
 * pass on to the document.
 */
#include "mfc/view.h"

#include "window_classes.h"

#include "mfc/common_dialogs.h"
#include "mfc/framework_ids.h"
#include "mfc/message_map.h"
#include "mfc/printing.h"
#include "win32/cursor.h"
#include "win32/drag_drop.h"
#include "win32/input.h"
#include "win32/message_box.h"
#include "win32/system_metrics.h"
#include "win32/window_position.h"

namespace {

constexpr char16_t kViewClass[] = u"AfxFrameOrView";

LPCWSTR ViewWindowClass() {
  return mfc::detail::FrameworkWindowClass(kViewClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, COLOR_WINDOW);
}

}  // namespace

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_PAINT()
  ON_WM_MOUSEACTIVATE()
  ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage)
  ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView() {
  if (m_pDocument != nullptr) m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == nullptr) cs.lpszClass = ViewWindowClass();
  // A plain border is exchanged for the sunken client edge, so the view does not get both.
  if ((cs.style & WS_BORDER) != 0) {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~WS_BORDER;
  }
  return TRUE;
}

// The view owns itself once its window exists: it must be allocated with new, and pointers to it
// are dead after the window is destroyed.
void CView::PostNcDestroy() { delete this; }

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
  // Without a context or a document the view is still created, just not attached; m_pDocument is
  // checked for null wherever it is used here.
  if (context != nullptr && context->m_pCurrentDoc != nullptr) context->m_pCurrentDoc->AddView(this);
  return 0;
}

void CView::OnDestroy() {
  CFrameWnd* frame = GetParentFrame();
  // The frame must drop its pointer now, since the object is deleted when the window is finally
  // gone.
  if (frame != nullptr && frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
  Default();
}

void CView::OnPaint() {
  CPaintDC dc(this);
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo) {
  // Without a known last page only the first one is printed.
  if (pInfo != nullptr) pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
  OnInitialUpdate();
  return 0;
}

BOOL CView::IsTopParentActive() const {
  HWND top = ::GetAncestor(m_hWnd, GA_ROOT);
  return top != nullptr && ::GetActiveWindow() == top;
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*) {
  if (!bActivate || pActivateView != this) return;
  HWND focus = ::GetFocus();
  // Focus is left alone when a child control of the view already has it, or when another top-level
  // window is active.
  if (IsTopParentActive() && focus != m_hWnd && !::IsChild(m_hWnd, focus)) SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
  const int result = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
  if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT) return result;
  CFrameWnd* frame = GetParentFrame();
  if (frame == nullptr) return result;
  HWND focus = ::GetFocus();
  // The frame already has this view as active, so only the focus needs to be brought back, and
  // OnActivateView is called directly.
  if (frame->GetActiveView() == this && focus != m_hWnd && !::IsChild(m_hWnd, focus)) {
    OnActivateView(TRUE, this, this);
  } else {
    frame->SetActiveView(this);
  }
  return result;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
  CPrintDialog* dialog = pInfo->m_pPD;
  dialog->m_pd.nMinPage = static_cast<WORD>(pInfo->GetMinPage());
  dialog->m_pd.nMaxPage = static_cast<WORD>(pInfo->GetMaxPage());
  // Direct printing shows no dialog. PD_RETURNDEFAULT is set, and the printer DC is created below.
  if (pInfo->m_bDirect) {
    dialog->m_pd.Flags |= PD_RETURNDEFAULT;
  } else if (dialog->DoModal() != IDOK) {
    return FALSE;
  }
  if (dialog->GetPrinterDC() == nullptr) dialog->CreatePrinterDC();
  return dialog->GetPrinterDC() != nullptr;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnFilePrint() {
  CPrintInfo info;
  if (!OnPreparePrinting(&info)) return;
  CDC dc;
  dc.Attach(info.m_pPD->GetPrinterDC());
  // The local dc has taken the handle over; clearing the dialog's copy leaves a single owner,
  // which releases it in DeleteDC.
  info.m_pPD->m_pd.hDC = nullptr;
  CString title;
  if (m_pDocument != nullptr) title = m_pDocument->GetTitle();
  if (title.IsEmpty()) GetWindowText(title);
  OnBeginPrinting(&dc, &info);
  if (dc.StartDoc(title.GetString()) > 0) {
    const UINT last = info.m_pPD->PrintRange() ? info.GetToPage() : info.GetMaxPage();
    const UINT first = info.m_pPD->PrintRange() ? info.GetFromPage() : info.GetMinPage();
    bool failed = false;
    for (info.m_nCurPage = first; info.m_nCurPage <= last && !failed; ++info.m_nCurPage) {
      // Comes before StartPage so that a stop leaves no blank page. With the last page unknown
      // (0xFFFF) the default lets page 1 through and breaks at page 2; an override can set
      // m_bContinuePrinting to go on.
      OnPrepareDC(&dc, &info);
      if (!info.m_bContinuePrinting) break;
      dc.StartPage();
      // Set afresh for each page, so changes OnPrint makes to the rectangle do not carry over.
      info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
      OnPrint(&dc, &info);
      failed = dc.EndPage() <= 0;
    }
    if (failed) {
      dc.AbortDoc();
    } else {
      dc.EndDoc();
    }
  }
  // Runs even if StartDoc failed, so whatever OnBeginPrinting set up can be released here.
  OnEndPrinting(&dc, &info);
  dc.DeleteDC();
}

DWORD CView::OnDragEnter(COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }

DWORD CView::OnDragOver(COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }

void CView::OnDragLeave() {}

BOOL CView::OnDrop(COleDataObject*, DWORD, CPoint) { return FALSE; }

// The value -1 means not handled, which sends the drop on to OnDrop.
DWORD CView::OnDropEx(COleDataObject*, DWORD, DWORD, CPoint) { return static_cast<DWORD>(-1); }

DWORD CView::OnDragScroll(DWORD, CPoint) { return DROPEFFECT_SCROLL; }
