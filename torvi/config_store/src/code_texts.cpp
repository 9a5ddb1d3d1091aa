// Display texts of the small code enumerations of the trading records.

#include <initializer_list>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"

namespace {

// The resource text of `code` in `ids` (indexed by code); "" for a code without an entry or a
// text that exists in no table.
CString CodeText(std::initializer_list<UINT> ids, int code) {
  if (code < 0 || code >= static_cast<int>(ids.size())) return CString();
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  if (!CResMgr::GetInstance()->LoadResString(ids.begin()[code], buffer)) return CString();
  return CString(buffer);
}

// Shared by the last code of the late-trade choice and code 2 of call/put and open/close.
constexpr UINT kAllText = 13301;

}  // namespace

CString CConfigData::GetBuySellString(BuySellType code) const { return CodeText({13263, 13264}, code); }

CString CConfigData::GetCallPutString(CallPutType code) const { return CodeText({13266, 13265, kAllText}, code); }

CString CConfigData::GetInputChannelString(InputChannelType code) const {
  return CodeText({13294, 13295, 13296}, code);
}

CString CConfigData::GetOpenCloseString(OpenCloseType code) const { return CodeText({13267, 13268, kAllText}, code); }

CString CConfigData::GetBankChequeString(BankChequeType code) const { return CodeText({13275, 13276, 13277}, code); }

CString CConfigData::GetWaitingDoneStandbyString(WaitingDoneStandby code) const {
  return CodeText({13278, 13279, 13280}, code);
}

CString CConfigData::GetDepositWithdrawString(DepositWithdraw code) const { return CodeText({13284, 13285}, code); }

CString CConfigData::GetMulitPartiallyString(MulitPartiallyFilled code) const {
  return CodeText({13286, 13287, 13288}, code);
}

CString CConfigData::GetYNByLateTradeString(YesNoByLateTradeALL code) const {
  return CodeText({13297, 13298, 13299, 13300, kAllText}, code);
}

CString CConfigData::GetShowHideString(ShowHideType code) const { return CodeText({13269, 13270}, code); }

CString CConfigData::GetCancellAendString(CancellAmendType code) const {
  return CodeText({13289, 13290, 13291, 13292, 13293}, code);
}

CString CConfigData::GetYesNoString(YESNOTYPE code) const { return CodeText({13273, 13274}, code); }

CString CConfigData::GetViewString(ViewType code) const { return CodeText({13261}, code); }

CString CConfigData::GetDownLoadString(DownLoadType code) const { return CodeText({13262}, code); }

CString CConfigData::GetUpDownString(UPDOWNTYPE code) const { return CodeText({13259, 13260}, code); }
