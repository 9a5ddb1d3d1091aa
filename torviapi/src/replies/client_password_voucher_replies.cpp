// Parsers of the client password, status, voucher, client list and commission class replies.
#include "torviapi/replies/client_password_voucher_replies.h"

#include "replies/reply_parser_kit.h"

namespace {
namespace client_password_voucher_replies {

using PasswordChange = tagCLIENT_PASSWORD_CHANGE_RSP;
using ClientItem = tagCLIENTS_LIST_RSP::_ItemDataStream;
using ClassItem = tagCOMMISSINOCLASS_LIST_RSP::_ItemDataStream;

const ReplyField kPasswordChangeFields[] = {
    REPLY_FIELD(PasswordChange, Result, kInt),
    REPLY_FIELD(PasswordChange, eSESS, kText),
    REPLY_FIELD(PasswordChange, eRnd, kText),
};

// A cut challenge would only fail later, at the server, as a wrong password.
bool ChallengeDoesNotFit(const CMarkup& xml) {
  return xml.GetAttrib("eSESS").size() >= sizeof(PasswordChange::eSESS) ||
         xml.GetAttrib("eRnd").size() >= sizeof(PasswordChange::eRnd);
}

const ReplyField kChangeVerifyFields[] = {REPLY_FIELD(tagCLIENT_PASSWORD_CHGVERIFY_RSP, Result, kInt)};
const ReplyField kPolicyFields[] = {
    REPLY_FIELD(tagCLIENT_PASSWORD_POLICY_RSP, PasswordMinLen, kInt),
    REPLY_FIELD(tagCLIENT_PASSWORD_POLICY_RSP, PasswordMaxLen, kInt),
    REPLY_FIELD(tagCLIENT_PASSWORD_POLICY_RSP, PasswordChar_HasNumeric, kInt),
    REPLY_FIELD(tagCLIENT_PASSWORD_POLICY_RSP, PasswordChar_HasAlpha, kInt),
};
const ReplyField kStatusUpdateFields[] = {REPLY_FIELD(tagCLIENT_STATUS_UPDATE_RSP, Result, kInt)};
const ReplyField kVoucherCreateFields[] = {
    REPLY_FIELD(ClientVoucherRequestCreateRsp, VoucherNo, kText),
    REPLY_FIELD(ClientVoucherRequestCreateRsp, VoucherStatus, kInt),
    REPLY_FIELD(ClientVoucherRequestCreateRsp, BankAccountNo, kText),
};
const ReplyField kVoucherHandleFields[] = {
    REPLY_FIELD(ClientVoucherRequestHandleRsp, VoucherNo, kText),
    REPLY_FIELD(ClientVoucherRequestHandleRsp, VoucherStatus, kInt),
};
const ReplyField kClientsOwnFields[] = {
    REPLY_FIELD(tagCLIENTS_LIST_RSP, StartItem, kInt),
    REPLY_FIELD(tagCLIENTS_LIST_RSP, TableTotalItem, kInt),
};
const ReplyField kClientItemFields[] = {
    REPLY_FIELD(ClientItem, ClientID, kUpperText), REPLY_FIELD(ClientItem, ClientName, kText),
    REPLY_FIELD(ClientItem, CreateDate, kText),    REPLY_FIELD(ClientItem, ResidentID, kText),
    REPLY_FIELD(ClientItem, PassportID, kText),    REPLY_FIELD(ClientItem, BRNumber, kText),
    REPLY_FIELD(ClientItem, Gender, kText),        REPLY_FIELD(ClientItem, Nationality, kText),
    REPLY_FIELD(ClientItem, Birthday, kText),      REPLY_FIELD(ClientItem, ClientChineseName, kWideText),
};
const ReplyField kClassItemFields[] = {
    REPLY_FIELD(ClassItem, CommissionClassID, kText),
    REPLY_FIELD(ClassItem, Description, kText),
};

const SingleReplyShape kPasswordChange{.fields = kPasswordChangeFields, .refuse = &ChallengeDoesNotFit};
const SingleReplyShape kChangeVerify{kChangeVerifyFields};
const SingleReplyShape kPolicy{.fields = kPolicyFields, .total_item = 0};
const SingleReplyShape kStatusUpdate{kStatusUpdateFields};
const SingleReplyShape kVoucherCreate{kVoucherCreateFields};
const SingleReplyShape kVoucherHandle{kVoucherHandleFields};
const ListReplyShape kClientsList{.layout = {.own_fields = kClientsOwnFields, .item_fields = kClientItemFields}};
const ListReplyShape kClassList{.layout = {.item_fields = kClassItemFields}};

const ReplyParserRegistration kRegistrations[] = {
    {"CLIENT_PASSWORD_CHANGE", &SingleReplyParser<PasswordChange, kPasswordChange>},
    {"CLIENT_PASSWORD_CHGVERIFY", &SingleReplyParser<tagCLIENT_PASSWORD_CHGVERIFY_RSP, kChangeVerify>},
    {"CLIENT_PASSWORD_POLICY", &SingleReplyParser<tagCLIENT_PASSWORD_POLICY_RSP, kPolicy>},
    {"CLIENT_STATUS_UPDATE", &SingleReplyParser<tagCLIENT_STATUS_UPDATE_RSP, kStatusUpdate>},
    {"CLIENT_VOUCHER_REQUESTCREATE", &SingleReplyParser<ClientVoucherRequestCreateRsp, kVoucherCreate>},
    {"HANDLEFUND_TRANSFER_CREATE", &SingleReplyParser<ClientVoucherRequestCreateRsp, kVoucherCreate>},
    {"CLIENT_VOUCHER_REQUESTHANDLE", &SingleReplyParser<ClientVoucherRequestHandleRsp, kVoucherHandle>},
    {"HANDLEFUND_TRANSFER_HANDLE", &SingleReplyParser<ClientVoucherRequestHandleRsp, kVoucherHandle>},
    {"CLIENTS_LIST", &ListReplyParser<tagCLIENTS_LIST_RSP, kClientsList>},
    {"COMMISSIONCLASS_LIST", &ListReplyParser<tagCOMMISSINOCLASS_LIST_RSP, kClassList>},
};

}  // namespace client_password_voucher_replies
}  // namespace
