// The control and text numbers of the money and share transfer panes: the new cash voucher
// pane (template 1066), the fund transfer pane (1123), the instrument transfer pane (1656) and
// the instrument transfer history pane (1657).

#ifndef TORVI_ACCOUNT_SRC_FUND_TRANSFER_FUND_TRANSFER_IDS_H_
#define TORVI_ACCOUNT_SRC_FUND_TRANSFER_FUND_TRANSFER_IDS_H_

#include "win32/types.h"

namespace fund_transfer_ids {

// Templates.
inline constexpr UINT kCashVoucherTemplate = 1066;
// Like the control numbers below, these must agree with the dialog resources, so a change here
// needs the same change there.
inline constexpr UINT kFundTransferTemplate = 1123;
inline constexpr UINT kInstrumentTransferTemplate = 1656;
inline constexpr UINT kTransferHistoryTemplate = 1657;

// The voucher forms (both cash panes).
inline constexpr UINT kAccountLabel = 1256;
// Locked after setup and filled with the login's account; lookups and requests read the account
// from this control.
inline constexpr UINT kAccountEdit = 1243;
inline constexpr UINT kNameLabel = 1258;
// Holds the account's name, while kNameLabel is its caption. Only the caption gets a special
// background in OnCtlColor.
inline constexpr UINT kNameText = 1263;
inline constexpr UINT kAccountTypeLabel = 1270;
// Its number returns as kBankLabel further down.
inline constexpr UINT kAccountTypeList = 1244;
inline constexpr UINT kDateLabel = 1264;
// Shows the exchange's date, set once when the pane is initialised.
inline constexpr UINT kDateText = 11187;
inline constexpr UINT kActionLabel = 1260;
inline constexpr UINT kActionList = 1241;
// Caption for both the status list and the balance text, so its words change with the action.
inline constexpr UINT kBalanceLabel = 1266;
inline constexpr UINT kStatusList = 1251;
// Drawn by the pane itself, in bold and on the colour of the action.
inline constexpr UINT kBalanceText = 1274;
inline constexpr UINT kAmountLabel = 1265;
inline constexpr UINT kAmountEdit = 1246;
// Its notifications change the amount by 100 at a time.
inline constexpr UINT kAmountSpin = 1248;
inline constexpr UINT kCurrencyLabel = 1259;
inline constexpr UINT kCurrencyList = 1240;
inline constexpr UINT kDetailsLabel = 1271;
// The position selected here becomes the voucher's source number.
inline constexpr UINT kDetailsList = 1253;
inline constexpr UINT kRemarkLabel = 1261;
inline constexpr UINT kRemarkEdit = 1245;
inline constexpr UINT kRemarkFrame = 1262;
inline constexpr UINT kSubmitButton = 1267;
inline constexpr UINT kCancelButton = 1277;
// The fund transfer pane's own.
inline constexpr UINT kBankList = 11244;
// The same number as kAccountTypeList. A number names a control only within its own pane, so code
// for one pane must not use both names; as two cases of one switch they would not even compile.
inline constexpr UINT kBankLabel = 1244;
inline constexpr UINT kDatePicker = 1269;
inline constexpr UINT kDateSpin = 1249;
// Shares 11583 with kHistoryCsvCommand, which belongs to the history pane.
inline constexpr UINT kRefreshButton = 11583;

// The instrument transfer pane.
inline constexpr UINT kClientCodeLabel = 1658;
inline constexpr UINT kClientCodeEdit = 1660;
inline constexpr UINT kFromLabel = 1231;
inline constexpr UINT kFromList = 1653;
inline constexpr UINT kToLabel = 1232;
inline constexpr UINT kToList = 1654;
inline constexpr UINT kStockLabel = 11183;
inline constexpr UINT kStockList = 1663;
inline constexpr UINT kAvailableLabel = 1664;
inline constexpr UINT kAvailableText = 1665;
inline constexpr UINT kShareLabel = 11184;
inline constexpr UINT kShareEdit = 11175;
inline constexpr UINT kShareSpin = 11177;
inline constexpr UINT kExchangeLabel = 1659;
inline constexpr UINT kExchangeList = 1655;
inline constexpr UINT kTransferSubmit = 11191;
inline constexpr UINT kTransferCancel = 11188;

// The instrument transfer history pane.
inline constexpr UINT kHistoryFromPicker = 1172;
inline constexpr UINT kHistoryToPicker = 1176;
inline constexpr UINT kHistoryClientEdit = 1220;
inline constexpr UINT kHistoryRequestButton = 1204;
inline constexpr UINT kHistoryList = 1076;
// Equal to kRefreshButton of the fund transfer pane, so a handler can tell the two apart only by
// the pane it runs in.
inline constexpr UINT kHistoryCsvCommand = 11583;

// Texts.
inline constexpr UINT kAccountIdErrorText = 1431;
// From here on the numbers name texts and not controls; the voucher pane looks them up through
// PaneText.
inline constexpr UINT kAccountTypeErrorText = 1438;
// Shown along with the specific message in the voucher pane's error boxes.
inline constexpr UINT kErrorText = 1439;
inline constexpr UINT kAmountErrorText = 1467;
// Asked once the form has been cleared; any answer but yes closes the voucher pane.
inline constexpr UINT kAnotherVoucherText = 1469;
inline constexpr UINT kCurrencyErrorText = 1496;
inline constexpr UINT kDetailsErrorText = 1497;
inline constexpr UINT kInvalidAccountText = 1509;
// Shown when the account edit reports an account that does not exist.
inline constexpr UINT kAccountUnknownText = 1522;
inline constexpr UINT kSuccessfulText = 1564;
inline constexpr UINT kFailureText = 1565;
inline constexpr UINT kSuccessText = 1639;
inline constexpr UINT kAnotherTransferText = 1647;
inline constexpr UINT kHistoryHeadingsText = 1661;
inline constexpr UINT kHistoryCaptionText = 1662;
inline constexpr UINT kTransferConfirmTitleText = 1666;
inline constexpr UINT kTransferConfirmText = 1667;
inline constexpr UINT kMarginTypeText = 1670;
inline constexpr UINT kFuturesTypeText = 1671;
inline constexpr UINT kCollateralTypeText = 1672;
inline constexpr UINT kExportCsvText = 11584;
inline constexpr UINT kTooLongText = 16651;

}  // namespace fund_transfer_ids

#endif  // TORVI_ACCOUNT_SRC_FUND_TRANSFER_FUND_TRANSFER_IDS_H_
