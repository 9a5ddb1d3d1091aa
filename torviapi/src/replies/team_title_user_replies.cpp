// Parsers of the team, title and user administration replies.
#include "torviapi/replies/team_title_user_replies.h"

#include <string>

#include "replies/reply_parser_kit.h"

namespace {
namespace team_title_user_replies {

using TeamItem = tagTEAM_LIST_RSP::_ItemDataStream;
using MemberItem = tagTEAM_MEMBERS_LIST_RSP::_ItemDataStream;
using MultiMemberItem = tagTEAM_MULTIMEMBERS_INSERT_RSP::_ItemDataStream;
using TeamAccountItem = tagTEAM_ASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream;
using UnassociatedItem = tagUNASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream;
using TitleItem = tagTITLE_MASTER_LIST_RSP::_ItemDataStream;
using UserItem = tagUSER_MASTER_LIST_RSP::_ItemDataStream;
using CreditItem = tagUSER_CREDIT_SETTINGS_LIST_RSP::_ItemDataStream;
using MultiTeamItem = tagUSER_MULTITEAM_LIST_RSP::_ItemDataStream;
using AuthorizeItem = tagUSER_AUTHORIZE_REQ_LIST_RSP::_ItemDataStream;

// Reads the replies for teams, team members, titles, users, credit settings and authorize requests
// into records, driven by constant tables. List shapes give one table for the rows and, for paged
// lists, another for the reply itself; single shapes give one table for the whole record. The
// registrations tie each reply name to a parser for its record and shape. Title rows alone need
// code: after a row's table has been applied, FillReplyRows calls this function to split the
// comma-separated Rights text into the row's fixed slots.
void FillTitleRights(void* object, const CMarkup& xml) {
  auto* title = static_cast<TitleItem*>(object);
  const std::string rights = xml.GetAttrib("Rights");
  // The last byte of a slot is kept for the terminator, so a longer right is cut to this many
  // characters.
  constexpr size_t kWidth = sizeof(title->Rights[0]) - 1;
  int slot = 0;
  size_t start = 0;
  // The test uses <= so that the piece after the last comma is visited even when it is empty; the
  // step past the end then stops the loop. Rights beyond kTitleRightSlots are dropped. For
  // "A1,,B2" the pieces start at 0, 3 and 4, and start becomes 7, past the size of 6.
  while (start <= rights.size() && slot < kTitleRightSlots) {
    size_t end = rights.find(',', start);
    if (end == std::string::npos) end = rights.size();
    // An empty piece takes no slot, so the filled slots stay contiguous: "A1,,B2" fills slots 0
    // and 1. Empty text fills none.
    if (end > start) {
      const std::string right = rights.substr(start, std::min(end - start, kWidth));
      // string::copy adds no terminator, so the end of the text relies on the slot holding zeros
      // before this call. Keep that in mind if rows are ever reused.
      right.copy(title->Rights[slot], kWidth);
      ++slot;
    }
    start = end + 1;
  }
}

// The paged lists read their position from the answer element.
template <class Record>
const ReplyField kPageFields[] = {
    REPLY_FIELD(Record, StartItem, kInt),
    REPLY_FIELD(Record, TableTotalItem, kInt),
};

const ReplyField kTeamItemFields[] = {
    REPLY_FIELD(TeamItem, TeamID, kText),
    REPLY_FIELD(TeamItem, Description, kText),
    REPLY_FIELD(TeamItem, Name, kText),
    REPLY_FIELD(TeamItem, Leader, kText),
};
// Result and TeamID are read independently: a reply without TeamID leaves an empty string, and one
// without Result leaves 0.
const ReplyField kTeamInsertFields[] = {
    REPLY_FIELD(tagTEAM_LIST_INSERT_RSP, Result, kInt),
    REPLY_FIELD(tagTEAM_LIST_INSERT_RSP, TeamID, kText),
};
const ReplyField kTeamDeleteFields[] = {
    REPLY_FIELD(tagTEAM_LIST_DELETE_RSP, Result, kInt),
    REPLY_FIELD(tagTEAM_LIST_DELETE_RSP, TeamID, kText),
};
// This reply has an UpdateFlag where the insert and delete records have a Result, so the three
// cannot share a table.
const ReplyField kTeamUpdateFields[] = {
    REPLY_FIELD(tagTEAM_LIST_UPDATE_RSP, TeamID, kText),
    REPLY_FIELD(tagTEAM_LIST_UPDATE_RSP, UpdateFlag, kInt),
};
const ReplyField kMemberItemFields[] = {
    REPLY_FIELD(MemberItem, TeamID, kText),
    REPLY_FIELD(MemberItem, UserID, kText),
    REPLY_FIELD(MemberItem, UserName, kText),
    REPLY_FIELD(MemberItem, TitleName, kText),
};
const ReplyField kMemberInsertFields[] = {REPLY_FIELD(tagTEAM_MEMBERS_INSERT_RSP, Result, kInt)};
const ReplyField kMemberDeleteFields[] = {REPLY_FIELD(tagTEAM_MEMBERS_DELETE_RSP, Result, kInt)};
// UserID is upper-cased here but kept as sent in kMemberItemFields, so a match between the two
// lists must allow for case: "ab12" arrives here as "AB12". Bytes other than a to z are unchanged.
const ReplyField kMultiMemberItemFields[] = {
    REPLY_FIELD(MultiMemberItem, UserID, kUpperText),
    REPLY_FIELD(MultiMemberItem, Result, kInt),
};
// AccountID is upper-cased in this table and in the next, so ids from the two account lists
// compare equal whatever case each reply used.
const ReplyField kTeamAccountItemFields[] = {
    REPLY_FIELD(TeamAccountItem, AccountID, kUpperText),
    REPLY_FIELD(TeamAccountItem, AccountName, kText),
    REPLY_FIELD(TeamAccountItem, HandlingAE, kText),
    REPLY_FIELD(TeamAccountItem, AccountTypeFlag, kInt),
};
const ReplyField kUnassociatedItemFields[] = {
    REPLY_FIELD(UnassociatedItem, AccountID, kUpperText),
    REPLY_FIELD(UnassociatedItem, AccountName, kText),
    REPLY_FIELD(UnassociatedItem, AccountTypeFlag, kInt),
};
// Rights is not listed, since a table entry fills one field from one attribute and Rights spreads
// over an array; FillTitleRights does that.
const ReplyField kTitleItemFields[] = {
    REPLY_FIELD(TitleItem, TitleID, kText),
    REPLY_FIELD(TitleItem, Name, kText),
};
const ReplyField kTitleInsertFields[] = {
    REPLY_FIELD(tagTITLE_MASTER_INSERT_RSP, Result, kInt),
    REPLY_FIELD(tagTITLE_MASTER_INSERT_RSP, TitleID, kText),
};
const ReplyField kTitleDeleteFields[] = {REPLY_FIELD(tagTITLE_MASTER_DELETE_RSP, Result, kInt)};
const ReplyField kTitleSettingsInsertFields[] = {REPLY_FIELD(tagTITLE_SETTINGS_INSERT_RSP, Result, kInt)};
const ReplyField kTitleSettingsDeleteFields[] = {REPLY_FIELD(tagTITLE_SETTINGS_DELETE_RSP, Result, kInt)};
// A missing credit or cash limit becomes 0.0, the same as a limit sent as zero. LotLimit is a
// whole number read up to the first other character, so "10.5" gives 10, and a value beyond int
// stops at its limit: "3000000000" gives 2147483647. Dates stay text and are not checked.
const ReplyField kUserItemFields[] = {
    REPLY_FIELD(UserItem, UserID, kText),
    REPLY_FIELD(UserItem, UserName, kText),
    REPLY_FIELD(UserItem, Title, kText),
    REPLY_FIELD(UserItem, TitleName, kText),
    REPLY_FIELD(UserItem, CreditLimit, kDoubleOrZero),
    REPLY_FIELD(UserItem, CashLimit, kDoubleOrZero),
    REPLY_FIELD(UserItem, LotLimit, kInt),
    REPLY_FIELD(UserItem, LastSuccessLogonDate, kText),
    REPLY_FIELD(UserItem, FailLogonDateTime, kText),
    REPLY_FIELD(UserItem, PINExpiryDate, kText),
    REPLY_FIELD(UserItem, ExpiryDays, kInt),
    REPLY_FIELD(UserItem, Status, kInt),
};
const ReplyField kUserInsertFields[] = {
    REPLY_FIELD(tagUSER_MASTER_INSERT_RSP, Result, kInt),
    REPLY_FIELD(tagUSER_MASTER_INSERT_RSP, UserID, kText),
};
const ReplyField kUserUpdateFields[] = {
    REPLY_FIELD(tagUSER_MASTER_UPDATE_RSP, UserID, kText),
    REPLY_FIELD(tagUSER_MASTER_UPDATE_RSP, UpdateFlag, kInt),
};
// Limits read as they do in kUserItemFields, but here a row also carries a Currency, so UserID
// alone need not identify a row.
const ReplyField kCreditItemFields[] = {
    REPLY_FIELD(CreditItem, UserID, kText),
    REPLY_FIELD(CreditItem, Currency, kText),
    REPLY_FIELD(CreditItem, CreditLimit, kDoubleOrZero),
    REPLY_FIELD(CreditItem, CashLimit, kDoubleOrZero),
};
const ReplyField kCreditUpdateFields[] = {
    REPLY_FIELD(tagUSER_CREDIT_SETTINGS_UPDATE_RSP, Result, kInt),
    REPLY_FIELD(tagUSER_CREDIT_SETTINGS_UPDATE_RSP, UpdateFlag, kInt),
};
const ReplyField kCreditDeleteFields[] = {REPLY_FIELD(tagUSER_CREDIT_SETTINGS_DELETE_RSP, Result, kInt)};
const ReplyField kMultiTeamItemFields[] = {
    REPLY_FIELD(MultiTeamItem, UserID, kText),    REPLY_FIELD(MultiTeamItem, UserName, kText),
    REPLY_FIELD(MultiTeamItem, TitleName, kText), REPLY_FIELD(MultiTeamItem, TeamID, kText),
    REPLY_FIELD(MultiTeamItem, TeamName, kText),  REPLY_FIELD(MultiTeamItem, TeamLeader, kText),
};
// AuthorizeNo is text, so leading zeros survive; AuthorizeType is the only number in the row.
// Remarks longer than their fields are cut.
const ReplyField kAuthorizeItemFields[] = {
    REPLY_FIELD(AuthorizeItem, AuthorizeNo, kText),    REPLY_FIELD(AuthorizeItem, GatewayID, kText),
    REPLY_FIELD(AuthorizeItem, AuthorizeDate, kText),  REPLY_FIELD(AuthorizeItem, UserID, kText),
    REPLY_FIELD(AuthorizeItem, AssignToUserID, kText), REPLY_FIELD(AuthorizeItem, TeamID, kText),
    REPLY_FIELD(AuthorizeItem, InputDateTime, kText),  REPLY_FIELD(AuthorizeItem, AuthorizeType, kInt),
    REPLY_FIELD(AuthorizeItem, Remark, kText),         REPLY_FIELD(AuthorizeItem, StatusFlag, kText),
    REPLY_FIELD(AuthorizeItem, AppRejDateTime, kText), REPLY_FIELD(AuthorizeItem, AppRejRemark, kText),
};

const ListReplyShape kTeams{.layout = {.item_fields = kTeamItemFields}};
const SingleReplyShape kTeamInsert{kTeamInsertFields};
const SingleReplyShape kTeamDelete{kTeamDeleteFields};
const SingleReplyShape kTeamUpdate{kTeamUpdateFields};
const ListReplyShape kMembers{.layout = {.item_fields = kMemberItemFields}};
const SingleReplyShape kMemberInsert{kMemberInsertFields};
const SingleReplyShape kMemberDelete{kMemberDeleteFields};
const ListReplyShape kMultiMembers{.layout = {.item_fields = kMultiMemberItemFields}};
// The page table is instantiated for this record because its offsets differ from struct to struct.
// StartItem and TableTotalItem are only stored; the number of rows to fill comes from the
// TotalItem attribute.
const ListReplyShape kTeamAccounts{
    .layout = {.own_fields = kPageFields<tagTEAM_ASSOCIATED_ACCOUNT_LIST_RSP>, .item_fields = kTeamAccountItemFields}};
// The template argument must name this reply's own record. Another record's page table has the
// same type and would compile, but could write at the wrong offsets.
const ListReplyShape kUnassociated{
    .layout = {.own_fields = kPageFields<tagUNASSOCIATED_ACCOUNT_LIST_RSP>, .item_fields = kUnassociatedItemFields}};
// The fix-up runs once for each row filled, while the row's element is still the current one,
// which is how it can read Rights.
const ListReplyShape kTitles{.layout = {.item_fields = kTitleItemFields, .item_fixup = &FillTitleRights}};
const SingleReplyShape kTitleInsert{kTitleInsertFields};
const SingleReplyShape kTitleDelete{kTitleDeleteFields};
const SingleReplyShape kTitleSettingsInsert{kTitleSettingsInsertFields};
const SingleReplyShape kTitleSettingsDelete{kTitleSettingsDeleteFields};
const ListReplyShape kUsers{.layout = {.item_fields = kUserItemFields}};
const SingleReplyShape kUserInsert{kUserInsertFields};
const SingleReplyShape kUserUpdate{kUserUpdateFields};
const ListReplyShape kCredits{.layout = {.item_fields = kCreditItemFields}};
const SingleReplyShape kCreditUpdate{kCreditUpdateFields};
const SingleReplyShape kCreditDelete{kCreditDeleteFields};
const ListReplyShape kMultiTeams{.layout = {.item_fields = kMultiTeamItemFields}};
// This shape sets tag itself, where the other lists here keep the default, so the expected element
// name has to be changed here and not in a table.
const ListReplyShape kAuthorizeRequests{.layout = {.item_fields = kAuthorizeItemFields}, .tag = "ANSWER"};

// A new reply needs its table, its shape and an entry here. A list entry must use ListReplyParser
// with a ListReplyShape, and a single one SingleReplyParser with a SingleReplyShape.
// TEAM_MULTIMEMBERS_INSERT is a list although it is an insert, because it brings a Result for each
// user.
const ReplyParserRegistration kRegistrations[] = {
    {"TEAM_LIST", &ListReplyParser<tagTEAM_LIST_RSP, kTeams>},
    {"TEAM_LIST_INSERT", &SingleReplyParser<tagTEAM_LIST_INSERT_RSP, kTeamInsert>},
    {"TEAM_LIST_DELETE", &SingleReplyParser<tagTEAM_LIST_DELETE_RSP, kTeamDelete>},
    {"TEAM_LIST_UPDATE", &SingleReplyParser<tagTEAM_LIST_UPDATE_RSP, kTeamUpdate>},
    {"TEAM_MEMBERS_LIST", &ListReplyParser<tagTEAM_MEMBERS_LIST_RSP, kMembers>},
    {"TEAM_MEMBERS_INSERT", &SingleReplyParser<tagTEAM_MEMBERS_INSERT_RSP, kMemberInsert>},
    {"TEAM_MEMBERS_DELETE", &SingleReplyParser<tagTEAM_MEMBERS_DELETE_RSP, kMemberDelete>},
    {"TEAM_MULTIMEMBERS_INSERT", &ListReplyParser<tagTEAM_MULTIMEMBERS_INSERT_RSP, kMultiMembers>},
    {"TEAM_ASSOCIATED_ACCOUNT_LIST", &ListReplyParser<tagTEAM_ASSOCIATED_ACCOUNT_LIST_RSP, kTeamAccounts>},
    {"UNASSOCIATED_ACCOUNT_LIST", &ListReplyParser<tagUNASSOCIATED_ACCOUNT_LIST_RSP, kUnassociated>},
    {"TITLE_MASTER_LIST", &ListReplyParser<tagTITLE_MASTER_LIST_RSP, kTitles>},
    {"TITLE_MASTER_INSERT", &SingleReplyParser<tagTITLE_MASTER_INSERT_RSP, kTitleInsert>},
    {"TITLE_MASTER_DELETE", &SingleReplyParser<tagTITLE_MASTER_DELETE_RSP, kTitleDelete>},
    {"TITLE_SETTINGS_INSERT", &SingleReplyParser<tagTITLE_SETTINGS_INSERT_RSP, kTitleSettingsInsert>},
    {"TITLE_SETTINGS_DELETE", &SingleReplyParser<tagTITLE_SETTINGS_DELETE_RSP, kTitleSettingsDelete>},
    {"USER_MASTER_LIST", &ListReplyParser<tagUSER_MASTER_LIST_RSP, kUsers>},
    {"USER_MASTER_INSERT", &SingleReplyParser<tagUSER_MASTER_INSERT_RSP, kUserInsert>},
    {"USER_MASTER_UPDATE", &SingleReplyParser<tagUSER_MASTER_UPDATE_RSP, kUserUpdate>},
    {"USER_CREDIT_SETTINGS_LIST", &ListReplyParser<tagUSER_CREDIT_SETTINGS_LIST_RSP, kCredits>},
    {"USER_CREDIT_SETTINGS_UPDATE", &SingleReplyParser<tagUSER_CREDIT_SETTINGS_UPDATE_RSP, kCreditUpdate>},
    {"USER_CREDIT_SETTINGS_DELETE", &SingleReplyParser<tagUSER_CREDIT_SETTINGS_DELETE_RSP, kCreditDelete>},
    {"USER_MULTITEAM_LIST", &ListReplyParser<tagUSER_MULTITEAM_LIST_RSP, kMultiTeams>},
    {"USER_AUTHORIZE_REQ_LIST", &ListReplyParser<tagUSER_AUTHORIZE_REQ_LIST_RSP, kAuthorizeRequests>},
};

}  // namespace team_title_user_replies
}  // namespace
