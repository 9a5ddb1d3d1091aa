// Resource numbers of the sign-on dialog's companions: their templates, controls and
// strings. Control IDs double as the numbers of their language strings.

#ifndef TORVI_SIGN_ON_SRC_COMPANIONS_COMPANION_IDS_H_
#define TORVI_SIGN_ON_SRC_COMPANIONS_COMPANION_IDS_H_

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

// Network configuration.
inline constexpr unsigned kNetConfigDialog = 5071;
inline constexpr unsigned kNetConfigCaption = 5011;
inline constexpr int kNetAvailableLabel = 5004;
inline constexpr int kNetList = 5041;
inline constexpr int kNetNewButton = 5043;
inline constexpr int kNetDeleteButton = 5045;
inline constexpr int kNetUpButton = 5046;
inline constexpr int kNetDownButton = 5047;
inline constexpr int kNetNameEdit = 5048;
inline constexpr int kNetMainHostEdit = 5049;
inline constexpr int kNetFeedHostEdit = 5050;
inline constexpr int kNetMainPortEdit = 5051;
inline constexpr int kNetFeedPortEdit = 5052;
inline constexpr int kNetMainTlsCheck = 5053;
inline constexpr int kNetFeedTlsCheck = 5054;
inline constexpr int kNetSaveButton = 5055;
inline constexpr int kNetMarketHostEdit = 5062;
inline constexpr int kNetMarketPortEdit = 5064;
inline constexpr int kNetMarketTlsCheck = 5066;
inline constexpr int kNetHttpRadio = 5113;
inline constexpr int kNetSocks4Radio = 5114;
inline constexpr int kNetSocks5Radio = 5115;
inline constexpr int kNetProxyHostEdit = 5200;
inline constexpr int kNetProxyPortEdit = 5201;
inline constexpr int kNetProxyUserEdit = 5202;
inline constexpr int kNetProxyPasswordEdit = 5203;
inline constexpr int kNetProxyGroup = 5204;
inline constexpr int kNetProxySetButton = 5206;
inline constexpr int kNetProxyCheck = 5207;
inline constexpr int kNetClearRegistryButton = 5210;
inline constexpr int kNetClearSymbolButton = 5284;
inline constexpr unsigned kNetDeleteTitle = 5094;
inline constexpr unsigned kNetDeleteText = 5095;
inline constexpr unsigned kNetDuplicateText = 5110;
inline constexpr unsigned kNetClearSymbolFailedText = 5285;
inline constexpr unsigned kNetPortText = 5288;
inline constexpr unsigned kWmLanguageChanged = 4425;

// Strings of the single-sign-on answers.
inline constexpr unsigned kRegisteredTitle = 5259;
inline constexpr unsigned kSsoPasswordTitle = 5261;
inline constexpr unsigned kRegistrationRefusedText = 5262;
inline constexpr unsigned kSmsCodeRefusedText = 5263;
inline constexpr unsigned kRegistrationEndedText = 5264;
inline constexpr unsigned kPasswordChangedSsoText = 5269;
inline constexpr unsigned kRegisteredText = 5273;

}  // namespace sign_on_ids

#endif  // TORVI_SIGN_ON_SRC_COMPANIONS_COMPANION_IDS_H_
