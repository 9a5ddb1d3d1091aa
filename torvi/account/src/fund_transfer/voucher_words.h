// The word lists of the cash and fund transfer panes in their three languages (English,
// traditional and simplified Chinese), compared with a box's text and refilled on a language
// change.

#ifndef TORVI_ACCOUNT_SRC_FUND_TRANSFER_VOUCHER_WORDS_H_
#define TORVI_ACCOUNT_SRC_FUND_TRANSFER_VOUCHER_WORDS_H_

namespace fund_transfer {

// Keeps each fixed word as three UTF-16 literals, English, traditional and simplified Chinese, and
// picks one by language index. An index outside 0 to 2 gives the English text, so kCashWords[2] is
// the simplified word while kCashWords[7] and kCashWords[-1] are both u"Cash". The pointers are to
// string literals and stay valid for the whole run.
struct Words {
  const char16_t* text[3];
  const char16_t* operator[](int language) const { return text[language >= 0 && language <= 2 ? language : 0]; }
};

inline constexpr Words kDepositWords = {{u"Deposit", u"存款", u"存款"}};
inline constexpr Words kWithdrawalWords = {{u"Withdrawal", u"取款", u"取款"}};
inline constexpr Words kSelectWords = {{u"-- select --", u"選擇", u"选择"}};
// In languages 1 and 2 this text equals the one of kDepositWords, and the next equals
// kWithdrawalWords; only the English texts tell the pairs apart.
inline constexpr Words kBankToAccountWords = {{u"Bank->Account", u"存款", u"存款"}};
inline constexpr Words kAccountToBankWords = {{u"Account->Bank", u"取款", u"取款"}};
inline constexpr Words kHkdWords = {{u"HKD", u"港幣", u"港币"}};
inline constexpr Words kUsdWords = {{u"USD", u"美金", u"美金"}};
inline constexpr Words kCnyWords = {{u"CNY", u"人民幣", u"人民币"}};
inline constexpr Words kBankTransferWords = {{u"Bank Transfer", u"銀行轉賬", u"银行转账"}};
inline constexpr Words kChequeWords = {{u"Cheque", u"支票", u"支票"}};
inline constexpr Words kCashWords = {{u"Cash", u"現金", u"现金"}};
inline constexpr Words kWaitingWords = {{u"Waiting", u"待審批", u"待审批"}};
inline constexpr Words kApproveWords = {{u"Approve", u"審批", u"审批"}};
inline constexpr Words kInactiveNewWords = {{u"Inactive New", u"未生效", u"未生效"}};
// The two trailing spaces belong to the text in all three languages, here and in the next two
// lists, so a comparison must include them.
inline constexpr Words kAvailableBalanceWords = {{u"Available Balance  ", u"可用餘額  ", u"可用余额  "}};
inline constexpr Words kBankBalanceWords = {{u"Bank Balance  ", u"銀行餘額  ", u"银行余额  "}};
inline constexpr Words kApproveVoucherWords = {{u"Approve Voucher  ", u"審批狀態  ", u"审批状态  "}};
inline constexpr Words kFuturesToOptionsWords = {{u"Futures -> Stk Opt", u"期貨 -> 股票期權", u"期货 -> 股票期权"}};
inline constexpr Words kOptionsToFuturesWords = {{u"Stk Opt -> Futures", u"股票期權 -> 期貨", u"股票期权 -> 期货"}};

}  // namespace fund_transfer

#endif  // TORVI_ACCOUNT_SRC_FUND_TRANSFER_VOUCHER_WORDS_H_
