// Parsers of the PIN, sign-up, login-channel and reference-list replies.
#include "torviapi/replies/account_pin_channel_replies.h"

#include "replies/reply_parser_kit.h"

namespace {
namespace account_pin_channel_replies {

using MarketItem = ExchangeMarketListRsp::_ItemDataStream;
using ServiceItem = ServiceTypeListRsp::_ItemDataStream;
using ClassItem = SymbolClassAllowListRsp::_ItemDataStream;
using ChannelItem = tagACCOUNT_LOGIN_CHANNEL_LIST_RSP::_ItemDataStream;

const ReplyField kMarketItemFields[] = {
    REPLY_FIELD(MarketItem, Exchange, kText),   REPLY_FIELD(MarketItem, Market, kText),
    REPLY_FIELD(MarketItem, EDesc, kWideText),  REPLY_FIELD(MarketItem, CDesc, kWideText),
    REPLY_FIELD(MarketItem, GBDesc, kWideText),
};
const ReplyField kServiceItemFields[] = {
    REPLY_FIELD(ServiceItem, ServiceType, kText),
    REPLY_FIELD(ServiceItem, EDesc, kWideText),
    REPLY_FIELD(ServiceItem, CDesc, kWideText),
    REPLY_FIELD(ServiceItem, GBDesc, kWideText),
};
const ReplyField kClassItemFields[] = {
    REPLY_FIELD(ClassItem, Exchange, kText),        REPLY_FIELD(ClassItem, Market, kText),
    REPLY_FIELD(ClassItem, SymbolClass, kText),     REPLY_FIELD(ClassItem, SymbolType, kInt),
    REPLY_FIELD(ClassItem, AllowStatusFlag, kText),
};
const ReplyField kChannelItemFields[] = {
    REPLY_FIELD(ChannelItem, AccountID, kUpperText),
    REPLY_FIELD(ChannelItem, ClientID, kUpperText),
    REPLY_FIELD(ChannelItem, ServiceType, kInt),
    REPLY_FIELD(ChannelItem, CreateDateTime, kText),
    REPLY_FIELD(ChannelItem, LastPasswordChangeDateTime, kText),
    REPLY_FIELD(ChannelItem, LastLogonDateTime, kText),
    REPLY_FIELD(ChannelItem, FailCount, kInt),
    REPLY_FIELD(ChannelItem, FailLogonDateTime, kText),
    REPLY_FIELD(ChannelItem, LogonID, kText),
    REPLY_FIELD(ChannelItem, Status, kInt),
};

const ReplyField kPhoneInPinVerifyFields[] = {
    REPLY_FIELD(AccountPhoneInPinVerifyRsp, AccountID, kText),
    REPLY_FIELD(AccountPhoneInPinVerifyRsp, Result, kInt),
};
const ReplyField kUserPinVerifyFields[] = {
    REPLY_FIELD(UserPinVerifyRsp, UserID, kText),
    REPLY_FIELD(UserPinVerifyRsp, Result, kInt),
};
const ReplyField kPhoneInPinIsNullFields[] = {REPLY_FIELD(tagACCOUNT_PHONEINPIN_ISNULL_RSP, Result, kInt)};
const ReplyField kSignupFields[] = {REPLY_FIELD(account_signup_rsp, Result, kInt)};
const ReplyField kChannelAddFields[] = {
    REPLY_FIELD(tagACCOUNT_LOGIN_CHANNEL_ADD_RSP, IsFirstAddChannel, kInt),
    REPLY_FIELD(tagACCOUNT_LOGIN_CHANNEL_ADD_RSP, Result, kInt),
};
const ReplyField kChannelDeleteFields[] = {REPLY_FIELD(tagACCOUNT_LOGIN_CHANNEL_DELETE_RSP, Result, kInt)};

const ListReplyShape kMarketList{.layout = {.item_fields = kMarketItemFields}, .tag = "ANSWER"};
const ListReplyShape kServiceList{.layout = {.item_fields = kServiceItemFields}, .tag = "ANSWER"};
const ListReplyShape kClassList{.layout = {.item_fields = kClassItemFields}};
const ListReplyShape kChannelList{.layout = {.item_fields = kChannelItemFields}};
const SingleReplyShape kPhoneInPinVerify{kPhoneInPinVerifyFields};
const SingleReplyShape kUserPinVerify{kUserPinVerifyFields};
// Reaches its request even with no callback interface, and takes Result from whatever
// element came, ERROR included.
const SingleReplyShape kPhoneInPinIsNull{
    .fields = kPhoneInPinIsNullFields, .total_item = 0, .any_tag = true, .needs_spi = false};
const SingleReplyShape kSignup{.fields = kSignupFields, .any_tag = true};
const SingleReplyShape kChannelAdd{kChannelAddFields};
const SingleReplyShape kChannelDelete{kChannelDeleteFields};

const ReplyParserRegistration kRegistrations[] = {
    {"EXCHANGE_MARKET_LIST", &ListReplyParser<ExchangeMarketListRsp, kMarketList>},
    {"SERVICE_TYPE_LIST", &ListReplyParser<ServiceTypeListRsp, kServiceList>},
    {"SYMBOL_CLASS_ALLOW_LIST", &ListReplyParser<SymbolClassAllowListRsp, kClassList>},
    {"ACCOUNT_LOGIN_CHANNEL_LIST", &ListReplyParser<tagACCOUNT_LOGIN_CHANNEL_LIST_RSP, kChannelList>},
    {"ACCOUNT_PHONE_IN_PIN_VERIFY", &SingleReplyParser<AccountPhoneInPinVerifyRsp, kPhoneInPinVerify>},
    {"USER_PIN_VERIFY", &SingleReplyParser<UserPinVerifyRsp, kUserPinVerify>},
    {"ACCOUNT_PHONEINPIN_ISNULL", &SingleReplyParser<tagACCOUNT_PHONEINPIN_ISNULL_RSP, kPhoneInPinIsNull>},
    {"ACCOUNT_SIGNUP", &SingleReplyParser<account_signup_rsp, kSignup>},
    {"ACCOUNT_LOGIN_CHANNEL_ADD", &SingleReplyParser<tagACCOUNT_LOGIN_CHANNEL_ADD_RSP, kChannelAdd>},
    {"ACCOUNT_LOGIN_CHANNEL_DELETE", &SingleReplyParser<tagACCOUNT_LOGIN_CHANNEL_DELETE_RSP, kChannelDelete>},
};

}  // namespace account_pin_channel_replies
}  // namespace
