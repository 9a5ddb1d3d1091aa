// What the sign-on dialog's look holds from its creation to its destruction: the fonts of
// its controls, its link controls and the GDI+ session of its pictures.

#ifndef TORVI_SIGN_ON_SRC_LOGIN_LOGIN_DIALOG_LOOK_H_
#define TORVI_SIGN_ON_SRC_LOGIN_LOGIN_DIALOG_LOOK_H_

#include <iterator>

#include "login/mfc_link_ctrl_color.h"
#include "mfc/gdi_objects.h"
#include "sign_on_resource_ids.h"

namespace sign_on {

// The fonts of the dialog's controls, in points times ten.
struct FontRow {
  const char16_t* face;
  int tenths;
  // Zero-terminated.
  int controls[12];
};

inline const FontRow kLoginFonts[] = {
    {u"Arial",
     85,
     {sign_on_ids::kChangePasswordLink, sign_on_ids::kNetworkConfigLink, sign_on_ids::kRemoveRegisterLink}},
    {u"Arial", 90, {}},
    {u"Arial",
     90,
     {sign_on_ids::kUserList, sign_on_ids::kPasswordEdit, sign_on_ids::kNetworkList, sign_on_ids::kNetworkPlaceholder}},
    {u"Arial",
     90,
     {sign_on_ids::kEnglishButton, sign_on_ids::kLoginNameLabel, sign_on_ids::kPasswordLabel,
      sign_on_ids::kSaveUserCheck, sign_on_ids::kLoginButton, sign_on_ids::kExitButton, sign_on_ids::kRegisterButton,
      sign_on_ids::kAcceptButton, sign_on_ids::kRejectButton}},
    {u"宋体", 90, {sign_on_ids::kSimplifiedChineseButton, sign_on_ids::kTraditionalChineseButton}},
    {u"Impact", 120, {sign_on_ids::kBrandLink, sign_on_ids::kFuturesLabel}},
    {u"Arial", 95, {sign_on_ids::kPlatformLabel, sign_on_ids::kEditionLabel}},
    {u"Arial", 80, {sign_on_ids::kVersionLabel, sign_on_ids::kMakerLabel}},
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

#endif  // TORVI_SIGN_ON_SRC_LOGIN_LOGIN_DIALOG_LOOK_H_
