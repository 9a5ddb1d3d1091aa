/*
 * Restyles a copy of a dialog template, creates it as a child with the caller's object attached
 * through the thread's creation hook, then measures the live window.
 */
#include "child_dialog.h"

#include "mfc/resources.h"

namespace mfc::detail {

bool CreateChildDialog(CWnd* window, LPCWSTR name, CWnd* parent, DWORD style, DWORD ex_style, LPCWSTR caption,
                       DLGPROC procedure, CSize* size) {
  HINSTANCE module = AfxFindResourceHandle(name, RT_DIALOG);
  const TorviDialogTemplate* found = win32::FindDialogTemplate(module, name);
  if (found == nullptr || parent == nullptr || parent->m_hWnd == nullptr) {
    // PostNcDestroy may delete the object, so a caller must not touch `window` after false.
    window->PostNcDestroy();
    return false;
  }
  TorviDialogTemplate child = *found;
  constexpr DWORD kFrame = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
  child.style = (found->style & ~kFrame) | style | WS_CHILD | DS_CONTROL;
  child.exStyle = (found->exStyle & ~(WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE)) | ex_style;
  if (caption != nullptr) child.caption = caption;
  child.x = child.y = 0;
  AfxHookWindowCreate(window);
  HWND made = ::CreateDialogIndirectParamW(module, &child, parent->m_hWnd, procedure, 0);
  // No window was ever attached: nothing else will call PostNcDestroy for this object.
  if (!AfxUnhookWindowCreate()) window->PostNcDestroy();
  if (made == nullptr) return false;
  // Dialog units depend on the dialog's font, so the window has to exist first: with base units of
  // 8 by 16, 100 by 50 becomes 200 by 100 pixels.
  CRect rect(0, 0, found->cx, found->cy);
  ::MapDialogRect(made, &rect);
  *size = rect.Size();
  return true;
}

}  // namespace mfc::detail
