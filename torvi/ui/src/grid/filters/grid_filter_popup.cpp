/*
 * Owns a popup frame and the filter dialog inside it. Build makes both, MoveTo places them and
 * Reset drops them. Since the frame deletes itself with its window, Popup gives out the raw
 * pointer only while the stored window handle is still a window.
 */
#include "ui/grid/filters/grid_filter_popup.h"

#include <memory>
#include <utility>

#include "mfc/afxwin.h"
#include "ui/grid/filters/hdf_popup_frame.h"
#include "ui/grid/grid_header_ctrl.h"

CGridFilterPopup::~CGridFilterPopup() {
  // The dialog goes before the popups it sits in.
  m_pDialog.reset();
  m_RetiredPopups.push_back(m_hPopup);
  // A popup deletes itself with its window.
  for (HWND popup : m_RetiredPopups) {
    if (popup != nullptr && ::IsWindow(popup)) ::DestroyWindow(popup);
  }
}

CHDFPopupFrame* CGridFilterPopup::Popup() const {
  return m_hPopup != nullptr && ::IsWindow(m_hPopup) ? m_pPopup : nullptr;
}

bool CGridFilterPopup::WindowsExist() const {
  return Popup() != nullptr && m_pDialog != nullptr && ::IsWindow(m_pDialog->m_hWnd);
}

bool CGridFilterPopup::Build(CGridHeaderCtrl& header, CDialog* dialog, UINT nTemplateId) {
  // Takes ownership at once, so the dialog is deleted on the early returns too.
  std::unique_ptr<CDialog> made(dialog);
  if (IsBuilt()) return WindowsExist();
  auto* popup = new CHDFPopupFrame;
  // A frame deletes itself when its window cannot be made.
  if (!popup->Create(&header, 0, 0)) return false;
  m_pPopup = popup;
  m_hPopup = popup->m_hWnd;
  m_pDialog = std::move(made);
  // On failure both members stay set, and WindowsExist reports the missing dialog window.
  if (!m_pDialog->Create(nTemplateId, popup)) return false;
  CRect client;
  m_pDialog->GetClientRect(&client);
  popup->SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  m_pDialog->SetWindowPos(nullptr, 1, 1, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  return true;
}

CHDFPopupFrame* CGridFilterPopup::MoveTo(CPoint point) {
  CHDFPopupFrame* popup = Popup();
  if (popup != nullptr) {
    popup->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return popup;
}

void CGridFilterPopup::Reset() {
  if (CHDFPopupFrame* popup = Popup()) {
    popup->SendMessage(WM_CLOSE);
    popup->ShowWindow(SW_HIDE);
    // The hidden window stays on the list and is destroyed with this object, if it still exists by
    // then.
    m_RetiredPopups.push_back(m_hPopup);
  }
  m_pPopup = nullptr;
  m_hPopup = nullptr;
  m_pDialog.reset();
}
