// The typed object of a child window that its control answers for (a list's header or
// label editor): the window's permanent object when it is of that class, else `view`
// pointed at the window without being attached. Private to mfc_ui.

#ifndef PLATFORM_MFC_UI_SRC_LISTS_WINDOW_VIEW_H_
#define PLATFORM_MFC_UI_SRC_LISTS_WINDOW_VIEW_H_

#include "mfc/wnd.h"

template <typename T>
T* TypedWindowOf(HWND window, T* view) {
  if (window == nullptr || view == nullptr) return nullptr;
  if (auto* permanent = dynamic_cast<T*>(CWnd::FromHandlePermanent(window))) return permanent;
  view->m_hWnd = window;
  return view;
}

// The reflected WM_DRAWITEM of an owner-drawn control, given to `draw`.
template <typename Draw>
BOOL ReflectDrawItem(UINT message, LPARAM lParam, LRESULT* pResult, Draw draw) {
  if (message != WM_DRAWITEM) return FALSE;
  draw(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
  if (pResult != nullptr) *pResult = TRUE;
  return TRUE;
}

#endif  // PLATFORM_MFC_UI_SRC_LISTS_WINDOW_VIEW_H_
