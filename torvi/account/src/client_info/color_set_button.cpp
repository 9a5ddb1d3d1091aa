/*
 * A click on the button opens a two-way option popup at its right edge. The popup is created on
 * the first click and reused after that, and it is filled from the button's value each time. It
 * holds a pointer to the button's m_nResult, so the button destroys the popup's window before
 * going away itself.
 */
#include "account/client_info/color_set_button.h"

#include "account/client_info_option_popups.h"
#include "module/account_module.h"
#include "module/account_strings.h"

IMPLEMENT_DYNAMIC(ColorSetButton, CSimpleColorButton)

BEGIN_MESSAGE_MAP(ColorSetButton, CSimpleColorButton)
  ON_CONTROL_REFLECT_EX(BN_CLICKED, &ColorSetButton::OnClicked)
END_MESSAGE_MAP()

ColorSetButton::ColorSetButton(int kind) : m_nKind(kind) {}

ColorSetButton::~ColorSetButton() {
  if (m_pPopup != nullptr && m_pPopup->GetSafeHwnd() != nullptr) m_pPopup->DestroyWindow();
}

// Returning FALSE from a reflected handler lets the parent receive the click as well.
BOOL ColorSetButton::OnClicked() {
  CString caption;
  GetWindowText(caption);
  // A change on its way takes no second one.
  if (caption == account::LoadAccountString(kProcessingText)) return FALSE;
  if (m_pPopup == nullptr) {
    auto popup = std::make_unique<CClientInfoActiveOff>(GetDlgCtrlID());
    account::ScopedAccountResources resources;
    if (!popup->Create(CClientInfoActiveOff::kTemplate, GetParent())) return FALSE;
    popup->SetOwnerWindow(GetSafeHwnd());
    popup->SetResultPtr(&m_nResult);
    m_pPopup = std::move(popup);
  }
  if (m_pPopup->IsWindowVisible()) m_pPopup->ShowWindow(SW_HIDE);
  m_pPopup->SetListKind(2, 1);
  const unsigned value = m_nValue != 0 ? 1 : 0;
  m_pPopup->FillOptionList(&value);
  CRect button;
  GetWindowRect(&button);
  CRect popup;
  m_pPopup->GetWindowRect(&popup);
  CPoint place(button.right, button.top);
  // A child window is placed in its parent's client coordinates, any other window in screen
  // coordinates.
  if ((m_pPopup->GetStyle() & WS_CHILD) != 0) m_pPopup->GetParent()->ScreenToClient(&place);
  m_pPopup->SetWindowPos(nullptr, place.x, place.y, popup.Width(), button.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  m_pPopup->ShowWindow(SW_SHOW);
  return FALSE;
}
