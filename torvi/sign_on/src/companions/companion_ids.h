// Resource numbers of the sign-on dialog's companions: their templates, controls and
// strings. Control IDs double as the numbers of their language strings.
#ifndef SIGN_ON_COMPANIONS_COMPANION_IDS_H_
#define SIGN_ON_COMPANIONS_COMPANION_IDS_H_

#include "sign_on_resource_ids.h"

namespace sign_on_ids {

// SMS verification.
inline constexpr unsigned kSmsDialog = 5022;
inline constexpr unsigned kSmsCaption = 5260;
inline constexpr int kSmsCodeEdit = 5226;
inline constexpr int kSmsResendButton = 5227;
inline constexpr int kSmsPromptLabel = 5256;
inline constexpr int kSmsErrorLabel = 8093;

// Device registration.
inline constexpr unsigned kRegistrationDialog = 5233;
inline constexpr int kRegLoginIdLabel = 5237;
inline constexpr int kRegLoginIdEdit = 5238;
inline constexpr int kRegIdDigitsLabel = 5239;
inline constexpr int kRegIdDigitsEdit = 5240;
inline constexpr int kRegPinLabel = 5241;
inline constexpr int kRegPinEdit = 5242;
inline constexpr int kRegCountryLabel = 5243;
inline constexpr int kRegCountryCombo = 8095;
inline constexpr int kRegMobileLabel = 5245;
inline constexpr int kRegMobileEdit = 5246;
inline constexpr int kRegErrorLabel = 8092;
inline constexpr int kRegReentryButton = 5236;
inline constexpr int kRegRegisterButton = 5232;

// Single-sign-on password.
inline constexpr unsigned kSsoPasswordDialog = 5235;
inline constexpr int kSsoHeadingLabel = 8108;
inline constexpr int kSsoNewPasswordEdit = 5249;
inline constexpr int kSsoConfirmEdit = 5250;
inline constexpr int kSsoErrorLabel = 8094;
inline constexpr int kSsoStructureLabel = 5251;
inline constexpr int kSsoLengthRule = 5252;
inline constexpr int kSsoUpperRule = 5253;
inline constexpr int kSsoLowerRule = 5254;
inline constexpr int kSsoDigitRule = 5255;

// Account selection.
inline constexpr unsigned kAccountListDialog = 8013;
inline constexpr unsigned kAccountListCaption = 5278;
inline constexpr int kAccountList = 8101;
inline constexpr unsigned kAccountIdHeading = 5279;
inline constexpr unsigned kAccountTypeHeading = 5280;
inline constexpr unsigned kAccountType1Text = 5281;
inline constexpr unsigned kAccountType2Text = 5282;
inline constexpr unsigned kAccountType3Text = 5283;

// Strings of the single-sign-on answers.
inline constexpr unsigned kRegisteredTitle = 5259;
inline constexpr unsigned kSsoPasswordTitle = 5261;
inline constexpr unsigned kRegistrationRefusedText = 5262;
inline constexpr unsigned kSmsCodeRefusedText = 5263;
inline constexpr unsigned kRegistrationEndedText = 5264;
inline constexpr unsigned kPasswordChangedSsoText = 5269;
inline constexpr unsigned kRegisteredText = 5273;

}  // namespace sign_on_ids

#endif  // SIGN_ON_COMPANIONS_COMPANION_IDS_H_
