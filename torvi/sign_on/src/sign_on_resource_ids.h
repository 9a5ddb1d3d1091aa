// The sign-on library's resource numbers: dialog templates, controls, the disclaimer text
// and the strings it loads. Control IDs double as the numbers of their language strings.

#ifndef TORVI_SIGN_ON_SRC_SIGN_ON_RESOURCE_IDS_H_
#define TORVI_SIGN_ON_SRC_SIGN_ON_RESOURCE_IDS_H_

namespace sign_on_ids {

// Templates and data.
inline constexpr unsigned kLoginDialog = 5070;
// Template numbers, control numbers and string numbers are spread over the same range, so search
// the whole file before taking a free one.
inline constexpr unsigned kChangePasswordDialog = 5010;
// The disclaimer, a "DATA" resource in the ANSI code page.
inline constexpr unsigned kDisclaimerText = 5014;

// The sign-on dialog's controls.
inline constexpr int kBrandLink = 5015;
inline constexpr int kFuturesLabel = 5016;
inline constexpr int kPlatformLabel = 5017;
inline constexpr int kEditionLabel = 5018;
inline constexpr int kProgressBar = 5019;
// The three language buttons are numbered 5020 to 5022 in the order in which they stand in the
// template's radio group. Keep them consecutive, so that a call taking a first and a last button
// can cover the group.
inline constexpr int kEnglishButton = 5020;
inline constexpr int kSimplifiedChineseButton = 5021;
inline constexpr int kTraditionalChineseButton = 5022;
inline constexpr int kLoginNameLabel = 5023;
// Has the same rectangle as kUserList in the template, 95, 48, 140, 80, so showing both would put
// one on top of the other.
inline constexpr int kUnusedNameCombo = 5024;
inline constexpr int kSaveUserCheck = 5025;
inline constexpr int kPasswordLabel = 5026;
inline constexpr int kPasswordEdit = 5027;
inline constexpr int kChangePasswordLink = 5028;
// Starts at the same corner as kChangePasswordLink, 15, 97, and is wider, 120 units against 70, so
// it would cover that link if both were shown.
inline constexpr int kNetworkConfigLink = 5029;
inline constexpr int kMakerLabel = 5030;
inline constexpr int kNetworkList = 5031;
inline constexpr int kLoginButton = 5032;
inline constexpr int kVersionLabel = 5033;
inline constexpr int kAcceptButton = 5034;
inline constexpr int kRejectButton = 5035;
// Reaches from 10, 8 to 255, 112 and so lies over the name and password rows, which end at 64 + 13
// = 77.
inline constexpr int kDisclaimerEdit = 5036;
// The run of consecutive numbers ends before this one: 5037 to 5040 belong to the change-password
// dialog.
inline constexpr int kExitButton = 5111;
inline constexpr int kSelectNetworkCheck = 5211;
// Lies at the same place as kNetworkList and is created disabled. kAutomaticNetworkText has this
// number too, so the two must change together.
inline constexpr int kNetworkPlaceholder = 5212;
inline constexpr int kSaveNetworkCheck = 5213;
inline constexpr int kRegisterButton = 5232;
inline constexpr int kUserList = 8091;
inline constexpr int kRemoveRegisterLink = 8099;

// The change-password dialog's controls (and IDOK, IDCANCEL).
inline constexpr int kLoginNameCaption = 5005;
// Captions and fields run in parallel, 32 apart: 5006 here goes with kOldPasswordEdit, 5038, and
// 5008 with 5040.
inline constexpr int kOldPasswordCaption = 5006;
inline constexpr int kNewPasswordCaption = 5007;
inline constexpr int kConfirmPasswordCaption = 5008;
inline constexpr int kPasswordRuleHint = 5009;
inline constexpr int kLoginNameCombo = 5037;
inline constexpr int kOldPasswordEdit = 5038;
inline constexpr int kNewPasswordEdit = 5039;
inline constexpr int kConfirmPasswordEdit = 5040;

// Strings of the sign-on dialog.
inline constexpr unsigned kConnectFailedText = 5077;
// Because a control's number is also that of its text, a string may take a control's number only
// when both mean the same text.
inline constexpr unsigned kUnknownUserText = 5078;
inline constexpr unsigned kWrongPasswordText = 5079;
inline constexpr unsigned kLockedText = 5080;
inline constexpr unsigned kFailedTimesText = 5081;
inline constexpr unsigned kUnknownFailureText = 5082;
inline constexpr unsigned kErrorTitle = 5083;
inline constexpr unsigned kWarningTitle = 5084;
inline constexpr unsigned kEmptyFieldTitle = 5085;
inline constexpr unsigned kEmptyNameText = 5086;
inline constexpr unsigned kEmptyPasswordText = 5087;
inline constexpr unsigned kEmptyNetworkText = 5088;
inline constexpr unsigned kChangePasswordTip = 5089;
inline constexpr unsigned kNetworkConfigTip = 5090;
// The notice of configuration files set aside: a file renamed, and one that could not be.
inline constexpr unsigned kSetAsideText = 5286;
// Formatted with one path, while kSetAsideText is formatted with two. A translation must keep the
// number and order of the placeholders, since Format does not check them against its arguments.
inline constexpr unsigned kSetAsideUnrenamedText = 5287;
inline constexpr unsigned kVisitSiteTip = 5092;
inline constexpr unsigned kCancelSignOnText = 5093;
inline constexpr unsigned kEditionText = 5097;
inline constexpr unsigned kProxyPlaceholderText = 5207;
inline constexpr unsigned kInvalidRightsText = 5209;
// The same number as the control kNetworkPlaceholder.
inline constexpr unsigned kAutomaticNetworkText = 5212;
// The state texts are not evenly numbered: 16 and 17 are 5214 and 5215, but 18 is 5228 and 20 is
// 5270. Each state needs its own case; adding it to a base number would load a wrong text.
inline constexpr unsigned kState16Text = 5214;
inline constexpr unsigned kState17Text = 5215;
inline constexpr unsigned kState18Text = 5228;
inline constexpr unsigned kState19Text = 5229;
inline constexpr unsigned kState20Text = 5270;
inline constexpr unsigned kState21Text = 5271;
inline constexpr unsigned kState22Text = 5272;
inline constexpr unsigned kRemoveRegistrationText = 5274;
// Lies far outside the range of the other strings.
inline constexpr unsigned kBrokerName = 47008;

// Strings of the change-password dialog.
inline constexpr unsigned kEmptyLoginNameText = 5098;
inline constexpr unsigned kEmptyOldPasswordText = 5099;
inline constexpr unsigned kEmptyNewPasswordText = 5100;
inline constexpr unsigned kTooShortText = 5101;
inline constexpr unsigned kEmptyConfirmationText = 5102;
inline constexpr unsigned kConfirmationDiffersText = 5103;
inline constexpr unsigned kOldPasswordErrorText = 5107;
inline constexpr unsigned kPasswordChangedText = 5109;
inline constexpr unsigned kLettersDigitsRuleText = 5112;
inline constexpr unsigned kTooLongText = 5230;
inline constexpr unsigned kSameAsOldText = 5231;
inline constexpr unsigned kChangeFailedText = 5265;
inline constexpr unsigned kChangeRefused8Text = 5266;
inline constexpr unsigned kChangeRefused9Text = 5267;
inline constexpr unsigned kCaseDigitsRuleText = 5277;

}  // namespace sign_on_ids

#endif  // TORVI_SIGN_ON_SRC_SIGN_ON_RESOURCE_IDS_H_
