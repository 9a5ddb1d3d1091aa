// Parsers of the account money-side replies.
#include "torviapi/replies/account_money_replies.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "replies/reply_parser_kit.h"
#include "torviapi/api_helpers.h"

namespace {
namespace account_money_replies {

using BankItem = tagtagACCOUNT_BANK_LIST_RSP::_ItemDataStream;
using CommissionItem = tagACCOUNT_COMMISSION_LIST_RSP::_ItemDataStream;
using CoveredCallItem = tagACCOUNT_COVERED_CALL_LIST_RSP::_ItemDataStream;
using HoldingItem = tagACCOUNT_STOCKHOLDING_LIST_RSP::_ItemDataStream;
using CurrencyItem = tagACCOUNT_CURRENCY_LIST_RSP::_ItemDataStream;

const ReplyField kBankItemFields[] = {
    REPLY_FIELD(BankItem, AccountID, kText),    REPLY_FIELD(BankItem, BankID, kText),
    REPLY_FIELD(BankItem, BankName, kWideText), REPLY_FIELD(BankItem, BankAccountID, kText),
    REPLY_FIELD(BankItem, Currency, kText),     REPLY_FIELD(BankItem, IsDefault, kInt),
};
const ReplyField kCommissionItemFields[] = {
    REPLY_FIELD(CommissionItem, AccountID, kUpperText),
    REPLY_FIELD(CommissionItem, Exchange, kText),
    REPLY_FIELD(CommissionItem, Channel, kInt),
    REPLY_FIELD(CommissionItem, CommissionClassID, kText),
};
const ReplyField kCoveredCallItemFields[] = {
    REPLY_FIELD(CoveredCallItem, Exchange, kText),  REPLY_FIELD(CoveredCallItem, AccountID, kText),
    REPLY_FIELD(CoveredCallItem, OrderNo, kText),   REPLY_FIELD(CoveredCallItem, Symbol, kText),
    REPLY_FIELD(CoveredCallItem, StockCode, kText), REPLY_FIELD(CoveredCallItem, StockName, kText),
    REPLY_FIELD(CoveredCallItem, TotalQty, kInt),   REPLY_FIELD(CoveredCallItem, CoveredQty, kInt),
};
const ReplyField kHoldingItemFields[] = {
    REPLY_FIELD(HoldingItem, StockCode, kText),
    REPLY_FIELD(HoldingItem, StockName, kText),
    REPLY_FIELD(HoldingItem, TotalQty, kInt),
    REPLY_FIELD(HoldingItem, CoveredQty, kInt),
};
const ReplyField kCurrencyItemFields[] = {
    REPLY_FIELD(CurrencyItem, Currency, kText),
    REPLY_FIELD(CurrencyItem, EDesc, kWideText),
    REPLY_FIELD(CurrencyItem, GBDesc, kWideText),
    REPLY_FIELD(CurrencyItem, CDesc, kWideText),
};

template <class Item>
void ComputeUncoveredQty(void* object, const CMarkup&) {
  auto* item = static_cast<Item*>(object);
  // In 64 bits: two quantities near the int limits must not overflow the difference.
  const long long uncovered = static_cast<long long>(item->TotalQty) - item->CoveredQty;
  item->UncoveredQty = uncovered > 0 ? static_cast<int>(std::min<long long>(uncovered, INT32_MAX)) : 0;
}

const ReplyField kExtFields[] = {
    REPLY_FIELD(AccountExtListRsp, AccountID, kText),
    REPLY_FIELD(AccountExtListRsp, TradeLotLimit, kInt),
    REPLY_FIELD(AccountExtListRsp, PerBankFundTxLimit, kDoubleOrZero),
    REPLY_FIELD(AccountExtListRsp, DailyBankFundTxLimit, kDoubleOrZero),
    REPLY_FIELD(AccountExtListRsp, RTQVendor, kText),
    REPLY_FIELD(AccountExtListRsp, RTQCodePlan, kText),
    REPLY_FIELD(AccountExtListRsp, RTQEffectiveDate, kText),
    REPLY_FIELD(AccountExtListRsp, RTQTerminateDate, kText),
    REPLY_FIELD(AccountExtListRsp, MailOption, kText),
    REPLY_FIELD(AccountExtListRsp, CIFNo, kText),
    REPLY_FIELD(AccountExtListRsp, NetBankLogonID, kText),
    REPLY_FIELD(AccountExtListRsp, NetBankAccountID, kText),
};

// StatusFlag is read by character position; a position past the text's end is "absent".
void SpreadExtStatusFlag(void* object, const CMarkup& xml) {
  auto* record = static_cast<AccountExtListRsp*>(object);
  const std::string flags = xml.GetAttrib("StatusFlag");
  const auto at = [&flags](size_t position) { return position < flags.size() ? flags[position] : '\0'; };
  record->StatusFlag0 = at(0) == 'J' ? 1 : 2;
  record->StatusFlag1 = flags.size() < 2 || at(1) == '1' ? 1 : 0;
  record->StatusFlag2 = flags.size() < 3 || at(2) == '1' ? 1 : 0;
  const char fifth = at(4);
  SafeStrCopy(record->StatusFlag4, sizeof(record->StatusFlag4), fifth == '1' ? "Y" : fifth == '0' ? "N" : "");
  record->EnablePDF = xml.GetAttrib("EnablePDF") == "Y" ? 1 : 0;
}

const ReplyField kBankInsertFields[] = {REPLY_FIELD(tagACCOUNT_BANK_INSERT_RSP, Result, kInt)};
const ReplyField kBankDeleteFields[] = {REPLY_FIELD(tagACCOUNT_BANK_DELETE_RSP, Result, kInt)};
const ReplyField kBankUpdateFields[] = {REPLY_FIELD(tagACCOUNT_BANK_UPDATE_RSP, UpdateFlag, kInt)};
const ReplyField kCommissionUpdateFields[] = {REPLY_FIELD(tagACCOUNT_COMMISSION_UPDATE_RSP, UpdateFlag, kInt)};
const ReplyField kSettingListFields[] = {
    REPLY_FIELD(tag_ACCOUNT_SETTING_LIST_RSP, AccountID, kText),
    REPLY_FIELD(tag_ACCOUNT_SETTING_LIST_RSP, StatusFlag, kText),
};
const ReplyField kSettingUpdateFields[] = {REPLY_FIELD(tag_ACCOUNT_SETTING_UPDATE_RSP, Result, kInt)};
const ReplyField kNoticeSettingListFields[] = {
    REPLY_FIELD(tag_ACCOUNT_NOTICESETTING_LIST_RSP, AccountID, kText),
    REPLY_FIELD(tag_ACCOUNT_NOTICESETTING_LIST_RSP, RecAEInputOrder, kInt),
};
const ReplyField kNoticeSettingUpdateFields[] = {REPLY_FIELD(tag_ACCOUNT_NOTICESETTING_UPDATE_RSP, Result, kInt)};
const ReplyField kCashBalanceFields[] = {
    REPLY_FIELD(HandleFundQueryCashBalanceRsp, AccountID, kText),
    REPLY_FIELD(HandleFundQueryCashBalanceRsp, Currency, kText),
    REPLY_FIELD(HandleFundQueryCashBalanceRsp, BankAccountNo, kText),
    REPLY_FIELD(HandleFundQueryCashBalanceRsp, AvailBal, kDoubleOrZero),
    REPLY_FIELD(HandleFundQueryCashBalanceRsp, LedgerBal, kDoubleOrZero),
};

const ListReplyShape kBankList{.layout = {.item_fields = kBankItemFields}};
const ListReplyShape kCommissionList{.layout = {.item_fields = kCommissionItemFields}};
const ListReplyShape kCoveredCallList{
    .layout = {.item_fields = kCoveredCallItemFields, .item_fixup = &ComputeUncoveredQty<CoveredCallItem>}};
const ListReplyShape kHoldingList{
    .layout = {.item_fields = kHoldingItemFields, .item_fixup = &ComputeUncoveredQty<HoldingItem>}};
const ListReplyShape kCurrencyList{.layout = {.item_fields = kCurrencyItemFields}, .tag = "ANSWER"};
const SingleReplyShape kExtList{.fields = kExtFields, .fixup = &SpreadExtStatusFlag};
const SingleReplyShape kBankInsert{kBankInsertFields};
const SingleReplyShape kBankDelete{kBankDeleteFields};
const SingleReplyShape kBankUpdate{kBankUpdateFields};
const SingleReplyShape kCommissionUpdate{kCommissionUpdateFields};
const SingleReplyShape kSettingList{.fields = kSettingListFields, .other_tag = "ANSWERS"};
const SingleReplyShape kSettingUpdate{.fields = kSettingUpdateFields, .other_tag = "ANSWERS"};
const SingleReplyShape kNoticeSettingList{kNoticeSettingListFields};
const SingleReplyShape kNoticeSettingUpdate{kNoticeSettingUpdateFields};
const SingleReplyShape kCashBalance{kCashBalanceFields};

const ReplyParserRegistration kRegistrations[] = {
    {"ACCOUNT_BANK_LIST", &ListReplyParser<tagtagACCOUNT_BANK_LIST_RSP, kBankList>},
    {"ACCOUNT_COMMISSION_LIST", &ListReplyParser<tagACCOUNT_COMMISSION_LIST_RSP, kCommissionList>},
    {"ACCOUNT_COVERED_CALL_LIST", &ListReplyParser<tagACCOUNT_COVERED_CALL_LIST_RSP, kCoveredCallList>},
    {"ACCOUNT_STOCKHOLDING_LIST", &ListReplyParser<tagACCOUNT_STOCKHOLDING_LIST_RSP, kHoldingList>},
    {"ACCOUNT_CURRENCY_LIST", &ListReplyParser<tagACCOUNT_CURRENCY_LIST_RSP, kCurrencyList>},
    {"ACCOUNT_EXT_LIST", &SingleReplyParser<AccountExtListRsp, kExtList>},
    {"ACCOUNT_BANK_INSERT", &SingleReplyParser<tagACCOUNT_BANK_INSERT_RSP, kBankInsert>},
    {"ACCOUNT_BANK_DELETE", &SingleReplyParser<tagACCOUNT_BANK_DELETE_RSP, kBankDelete>},
    {"ACCOUNT_BANK_UPDATE", &SingleReplyParser<tagACCOUNT_BANK_UPDATE_RSP, kBankUpdate>},
    {"ACCOUNT_COMMISSION_UPDATE", &SingleReplyParser<tagACCOUNT_COMMISSION_UPDATE_RSP, kCommissionUpdate>},
    {"ACCOUNT_SETTING_LIST", &SingleReplyParser<tag_ACCOUNT_SETTING_LIST_RSP, kSettingList>},
    {"ACCOUNT_SETTING_UPDATE", &SingleReplyParser<tag_ACCOUNT_SETTING_UPDATE_RSP, kSettingUpdate>},
    {"ACCOUNT_NOTICESETTING_LIST", &SingleReplyParser<tag_ACCOUNT_NOTICESETTING_LIST_RSP, kNoticeSettingList>},
    {"ACCOUNT_NOTICESETTING_UPDATE", &SingleReplyParser<tag_ACCOUNT_NOTICESETTING_UPDATE_RSP, kNoticeSettingUpdate>},
    {"HANDLEFUND_QUERY_CASHBALANCE", &SingleReplyParser<HandleFundQueryCashBalanceRsp, kCashBalance>},
};

}  // namespace account_money_replies
}  // namespace
