/*
 * Keeps a single split order window for the program and opens it on demand. The pane object is
 * made together with the module, but its window only when an order is first to be split, and again
 * after it has been destroyed. Language and settings changes reach the pane only while the window
 * exists.
 */
#include "child_order/child_order_module.h"

#include <memory>

#include "child_order/split_order_pane.h"
#include "win32/window.h"
#include "win32/window_position.h"

CChildOrderModule* CChildOrderModule::GetInstance() {
  static CChildOrderModule module;
  return &module;
}

CChildOrderModule::CChildOrderModule() : m_pSplitOrderPane(std::make_unique<CSplitOrderPane>()) {}

CChildOrderModule::~CChildOrderModule() {
  // A window still there at process exit belongs to a window system that may be gone:
  // it is left alone, and so is the dialog it points to.
  if (m_pSplitOrderPane != nullptr && m_pSplitOrderPane->GetSafeHwnd() != nullptr) m_pSplitOrderPane.release();
}

CSplitOrderPane* CChildOrderModule::GetSplitOrderPane() {
  // A failed Create gives null, and SplitOrder then does nothing.
  if (m_pSplitOrderPane->GetSafeHwnd() == nullptr && !m_pSplitOrderPane->Create(static_cast<CWnd*>(nullptr)))
    return nullptr;
  return m_pSplitOrderPane.get();
}

void CChildOrderModule::SplitOrder(const CString& orderNo) {
  CSplitOrderPane* pane = GetSplitOrderPane();
  if (pane == nullptr) return;
  pane->SetLang();
  pane->ShowWindow(SW_SHOW);
  pane->SetWindowPos(CWnd::FromHandle(HWND_TOP), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  pane->LoadOrder(orderNo);
}

void CChildOrderModule::OnLanguageChange() {
  if (m_pSplitOrderPane->GetSafeHwnd() != nullptr) m_pSplitOrderPane->SetLang();
}

void CChildOrderModule::OnCurrstomSettingChange() {
  if (m_pSplitOrderPane->GetSafeHwnd() != nullptr) m_pSplitOrderPane->FitAllColumns();
}

void CChildOrderModule::CloseForExit(std::vector<void*>& visitors) {
  // This is the address the model puts into its requests as m_pVistor. The pane object, and the
  // model with it, outlives the window destroyed here.
  visitors.push_back(&m_pSplitOrderPane->GetModel());
  if (m_pSplitOrderPane->GetSafeHwnd() != nullptr) m_pSplitOrderPane->DestroyWindow();
}
