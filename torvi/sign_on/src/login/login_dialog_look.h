// What the sign-on dialog's look holds from its creation to its destruction: the fonts of
// its controls, its link controls and the GDI+ session of its pictures.
#ifndef SIGN_ON_LOGIN_LOGIN_DIALOG_LOOK_H_
#define SIGN_ON_LOGIN_LOGIN_DIALOG_LOOK_H_

#include <iterator>

#include "login/mfc_link_ctrl_color.h"
#include "mfc/gdi_objects.h"
#include "sign_on_resource_ids.h"

namespace sign_on {

using namespace sign_on_ids;

// The fonts of the dialog's controls, in points times ten.
struct FontRow {
  const char16_t* face;
  int tenths;
  // Zero-terminated.
  int controls[12];
};

inline const FontRow kLoginFonts[] = {
    {u"Arial", 85, {kChangePasswordLink, kNetworkConfigLink, kRemoveRegisterLink}},
    {u"Arial", 90, {}},
    {u"Arial", 90, {kUserList, kPasswordEdit, kNetworkList, kNetworkPlaceholder}},
    {u"Arial", 90,
     {kEnglishButton, kLoginNameLabel, kPasswordLabel, kSaveUserCheck, kLoginButton, kExitButton, kRegisterButton,
      kAcceptButton, kRejectButton}},
    {u"宋体", 90, {kSimplifiedChineseButton, kTraditionalChineseButton}},
    {u"Impact", 120, {kBrandLink, kFuturesLabel}},
    {u"Arial", 95, {kPlatformLabel, kEditionLabel}},
    {u"Arial", 80, {kVersionLabel, kMakerLabel}},
};

}  // namespace sign_on

struct LoginDialogLook {
  void CreateFonts() {
    if (fonts[0].GetSafeHandle() != nullptr) return;
    for (std::size_t i = 0; i < std::size(sign_on::kLoginFonts); ++i)
      fonts[i].CreatePointFont(sign_on::kLoginFonts[i].tenths, sign_on::kLoginFonts[i].face);
  }

  CFont fonts[std::size(sign_on::kLoginFonts)];
  CMFCLinkCtrlColor links[3];
  CMFCLinkCtrlColor2 brand;
  ULONG_PTR gdiplus = 0;
};

#endif  // SIGN_ON_LOGIN_LOGIN_DIALOG_LOOK_H_
