// The sign-on dialog's look: its rounded shape, the background and close-button pictures,
// the colours of its controls, its fonts, the link controls and the skin of its buttons,
// check boxes and labels.
#include <iterator>
#include <memory>

#include "config_store/set_aside_watch.h"
#include "login/login_dialog.h"
#include "login/login_dialog_look.h"
#include "login/mfc_link_ctrl_color.h"
#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "module/sign_on_module_state.h"
#include "sign_on_resource_ids.h"
#include "skin/skin.h"
#include "skin/skin_pictures.h"
#include "win32/controls.h"
#include "win32/gdiplus.h"
#include "win32/region.h"
#include "win32/window.h"
#include "win32/window_paint.h"

namespace {

using namespace sign_on_ids;

constexpr COLORREF kLinkHover = RGB(255, 215, 0);
constexpr COLORREF kLinkText = RGB(255, 255, 255);
constexpr COLORREF kBrandColor = RGB(255, 173, 0);
constexpr COLORREF kGrey = RGB(130, 130, 130);
constexpr COLORREF kLightGrey = RGB(204, 204, 204);
constexpr UINT kBrokerHomePage = 47004;

constexpr int kSkinned[] = {kLoginNameLabel,     kPasswordLabel, kLoginButton,  kExitButton,         kRegisterButton,
                            kRemoveRegisterLink, kAcceptButton,  kRejectButton, kSelectNetworkCheck, kSaveNetworkCheck};
constexpr int kLinks[] = {kChangePasswordLink, kNetworkConfigLink, kRemoveRegisterLink};
constexpr int kOpaqueStatics[] = {kUnusedNameCombo, kPasswordEdit, kDisclaimerEdit};

}  // namespace

int CLoginDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDialog::OnCreate(lpCreateStruct) == -1) return -1;
  if (!m_pLook) m_pLook = std::make_unique<LoginDialogLook>();
  CRect client;
  GetClientRect(&client);
  // The window owns the region from here on and deletes it with itself.
  SetWindowRgn(::CreateRoundRectRgn(client.left + 6, client.top + 4, client.right - 9, client.bottom - 10, 18, 18),
               TRUE);
  m_pLook->CreateFonts();
  return 0;
}

void CLoginDlg::InitLook() {
  if (!m_pLook) m_pLook = std::make_unique<LoginDialogLook>();
  m_pLook->CreateFonts();
  Gdiplus::GdiplusStartupInput input;
  Gdiplus::GdiplusStartup(&m_pLook->gdiplus, &input, nullptr);
  InitFonts();
  InitLinkControls();
  for (int id : kSkinned) sign_on::SkinControl(GetDlgItem(id)->GetSafeHwnd(), TRUE);
}

void CLoginDlg::InitFonts() {
  for (std::size_t i = 0; i < std::size(sign_on::kLoginFonts); ++i) {
    for (int id : sign_on::kLoginFonts[i].controls) {
      if (id == 0) break;
      if (CWnd* control = GetDlgItem(id)) control->SetFont(&m_pLook->fonts[i], FALSE);
    }
  }
}

void CLoginDlg::InitLinkControls() {
  for (std::size_t i = 0; i < std::size(kLinks); ++i) {
    CMFCLinkCtrlColor& link = m_pLook->links[i];
    if (!link.SubclassDlgItem(kLinks[i], this)) continue;
    link.m_bDefaultClickProcess = TRUE;
    link.m_clrHover = kLinkHover;
    link.m_clrVisited = kLinkText;
    link.m_clrNormal = kLinkText;
    link.SizeToContent();
  }
  CMFCLinkCtrlColor2& brand = m_pLook->brand;
  if (!brand.SubclassDlgItem(kBrandLink, this)) return;
  brand.m_bAlwaysUnderlineText = FALSE;
  brand.SetURL(sign_on::LoadSignOnString(kBrokerHomePage));
  brand.SizeToContent();
  brand.SetWindowPos(nullptr, 0, 0, 45, 25, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  brand.m_clrHover = brand.m_clrVisited = brand.m_clrNormal = kBrandColor;
  brand.SetFont(&m_pLook->fonts[5], FALSE);
}

BOOL CLoginDlg::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  Gdiplus::Graphics graphics(pDC->GetSafeHdc());
  // Without its picture the background is plain, never left as it was: what the disclaimer
  // showed would stay under the sign-on fields, and the white texts would be lost on white.
  if (Gdiplus::Bitmap* background = sign_on::SignOnPicture(u"login.png")) {
    graphics.DrawImage(background, client.left, client.top, client.Width(), client.Height());
  } else {
    pDC->FillSolidRect(&client, sign_on::kPlainBackground);
  }
  if (Gdiplus::Bitmap* close = sign_on::SignOnPicture(u"btn_closewindow.png"))
    graphics.DrawImage(close, client.Width() - 24, client.top + 10);
  return TRUE;
}

HBRUSH CLoginDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  const HBRUSH base = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  const auto hollow = static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  pDC->SetBkMode(TRANSPARENT);
  switch (nCtlColor) {
    case CTLCOLOR_EDIT:
      pDC->SetBkMode(OPAQUE);
      return base;
    case CTLCOLOR_LISTBOX:
      pDC->SetTextColor(RGB(0, 0, 0));
      pDC->SetBkMode(OPAQUE);
      return base;
    case CTLCOLOR_BTN:
      pDC->SetTextColor(kGrey);
      pDC->SetBkMode(OPAQUE);
      return hollow;
    case CTLCOLOR_STATIC: {
      const int id = pWnd != nullptr ? pWnd->GetDlgCtrlID() : 0;
      if (id == kMakerLabel || id == kVersionLabel) {
        pDC->SetTextColor(RGB(255, 255, 255));
        return hollow;
      }
      const bool inside_names =
          pWnd != nullptr && pWnd->GetParent() != nullptr && pWnd->GetParent()->GetDlgCtrlID() == kUnusedNameCombo;
      for (int opaque : kOpaqueStatics) {
        if (id == opaque || inside_names) {
          pDC->SetBkMode(OPAQUE);
          return base;
        }
      }
      pDC->SetTextColor(kLightGrey);
      return hollow;
    }
    default:
      pDC->SetTextColor(kGrey);
      return hollow;
  }
}

void CLoginDlg::OnDestroy() {
  // What is set aside after the dialog is the main frame's to tell.
  m_pSetAsideWatch.reset();
  for (int id : kSkinned) {
    if (CWnd* control = GetDlgItem(id)) sign_on::SkinControl(control->GetSafeHwnd(), FALSE);
  }
  // The kept pictures are GDI+ objects: they go before GDI+ does.
  sign_on::ForgetSignOnPictures();
  if (m_pLook && m_pLook->gdiplus != 0) Gdiplus::GdiplusShutdown(m_pLook->gdiplus);
  CDialog::OnDestroy();
  m_pLook.reset();
}

CRect CLoginDlg::CloseButtonRect() const {
  CRect client;
  GetClientRect(&client);
  Gdiplus::Bitmap* close = sign_on::SignOnPicture(u"btn_closewindow.png");
  // Without its picture the close button is nowhere, and every point drags the dialog.
  if (close == nullptr) return CRect();
  const int left = client.right - 24;
  const int top = client.top + 10;
  return CRect(left, top, left + static_cast<int>(close->GetWidth()), top + static_cast<int>(close->GetHeight()));
}
