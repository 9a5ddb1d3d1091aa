// The team, title, user and credit setting messages.
#include "torviapi/requests/team_user_requests.h"

#include <cstdlib>
#include <string>

#include "requests/request_table.h"
#include "torviapi/api_helpers.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

namespace {

// The password digest the server keeps: lower-case hexadecimal SHA-256 of the password's
// bytes. The plain password never leaves the record.
std::string PasswordDigest(const std::string& password) {
  unsigned char* digest = nullptr;
  size_t length = 0;
  std::string text;
  if (Sha256Digest(password.data(), password.size(), digest, length)) HexEncode(digest, length, text);
  std::free(digest);
  return text;
}

TORVI_REQUEST_MESSAGE(TeamAssociatedAccountList, tagTEAM_ASSOCIATED_ACCOUNT_LIST, kApi, "TEAM_ASSOCIATED_ACCOUNT_LIST",
                      F(StartItem), F(TotalItem), F(TeamID));
TORVI_REQUEST_MESSAGE(TeamList, tagTEAM_LIST, kApi, "TEAM_LIST", F(TeamID));
TORVI_REQUEST_MESSAGE(TeamListDelete, tagTEAM_LIST_DELETE, kApi, "TEAM_LIST_DELETE", F(TeamID));
TORVI_REQUEST_MESSAGE(TeamListInsert, tagTEAM_LIST_INSERT, kApi, "TEAM_LIST_INSERT", F(Desc), F(Name), F(Leader));
TORVI_REQUEST_MESSAGE(TeamListUpdate, tagTEAM_LIST_UPDATE, kApi, "TEAM_LIST_UPDATE", F(TeamID), F(Desc), F(Name),
                      F(Leader), F(UpdateFlag));
TORVI_REQUEST_MESSAGE(TeamMembersDelete, tagTEAM_MEMBERS_DELETE, kApi, "TEAM_MEMBERS_DELETE", F(TeamID), F(UserID));
TORVI_REQUEST_MESSAGE(TeamMembersInsert, tagTEAM_MEMBERS_INSERT, kApi, "TEAM_MEMBERS_INSERT", F(TeamID), F(UserID),
                      F(AuthorizeType), F(Remark));
TORVI_REQUEST_MESSAGE(TeamMembersList, tagTEAM_MEMBERS_LIST, kApi, "TEAM_MEMBERS_LIST", F(TeamID));
TORVI_REQUEST_ROWS(TeamMemberRow, TeamMemberUser, F(UserID));
TORVI_REQUEST_MESSAGE(TeamMultiMembersInsert, tagTEAM_MULTIMEMBERS_INSERT, kApi, "TEAM_MULTIMEMBERS_INSERT", F(TeamID),
                      F(AuthorizeType), F(Remark), LIST(UserCount, UserList, TeamMemberRow));
TORVI_REQUEST_MESSAGE(TitleMasterDelete, tagTITLE_MASTER_DELETE, kApi, "TITLE_MASTER_DELETE", F(TitleID), F(Name));
TORVI_REQUEST_MESSAGE(TitleMasterInsert, tagTITLE_MASTER_INSERT, kApi, "TITLE_MASTER_INSERT", F(Name));
TORVI_REQUEST_BARE_MESSAGE(TitleMasterList, kApi, "TITLE_MASTER_LIST");
TORVI_REQUEST_MESSAGE(TitleSettingsDelete, tagTITLE_SETTINGS_DELETE, kApi, "TITLE_SETTINGS_DELETE", F(TitleID),
                      F(RightsID));
TORVI_REQUEST_MESSAGE(TitleSettingsInsert, tagTITLE_SETTINGS_INSERT, kApi, "TITLE_SETTINGS_INSERT", F(TitleID),
                      F(RightsID));
TORVI_REQUEST_MESSAGE(UnassociatedAccountList, tagUNASSOCIATED_ACCOUNT_LIST, kApi, "UNASSOCIATED_ACCOUNT_LIST",
                      F(StartItem), F(TotalItem));
TORVI_REQUEST_MESSAGE(UserAuthorizeReqList, tagUSER_AUTHORIZE_REQ_LIST, kApi, "USER_AUTHORIZE_REQ_LIST",
                      F(AssignToUserID));
TORVI_REQUEST_MESSAGE(UserCreditSettingsDelete, tagUSER_CREDIT_SETTINGS_DELETE, kApi, "USER_CREDIT_SETTINGS_DELETE",
                      F(UserID), F(Currency));
TORVI_REQUEST_MESSAGE(UserCreditSettingsList, tagUSER_CREDIT_SETTINGS_LIST, kApi, "USER_CREDIT_SETTINGS_LIST",
                      F(UserID), F(Currency));
TORVI_REQUEST_MESSAGE(UserCreditSettingsUpdate, tagUSER_CREDIT_SETTINGS_UPDATE, kApi, "USER_CREDIT_SETTINGS_UPDATE",
                      F(UserID), F(Currency), F(CreditLimit).Bit(0).Format("%.3f"), F(CashLimit).Bit(1).Format("%.3f"),
                      F(UpdateFlag).Flag());
TORVI_REQUEST_MESSAGE(UserMasterInsert, tagUSER_MASTER_INSERT, kApi, "USER_MASTER_INSERT", F(UserID), F(UserName));
TORVI_REQUEST_MESSAGE(UserMasterList, tagUSER_MASTER_LIST, kApi, "USER_MASTER_LIST", F(UserID));
// UpdateFlag goes second here, unlike the other update messages.
TORVI_REQUEST_MESSAGE(UserMasterUpdate, tagUSER_MASTER_UPDATE, kApi, "USER_MASTER_UPDATE", F(UserID),
                      F(UpdateFlag).Flag(), F(UserName).Bit(0), F(TitleID).Bit(1),
                      F(NewPassword).Bit(2).Value(VALUE(PasswordDigest(::torviapi::requests::Text(r.NewPassword)))),
                      F(CreditLimit).Bit(3).Format("%f"), F(CashLimit).Bit(4).Format("%f"), F(LotLimit).Bit(5),
                      F(Status).Bit(6));
TORVI_REQUEST_MESSAGE(UserMultiTeamList, tagUSER_MULTITEAM_LIST, kApi, "USER_MULTITEAM_LIST", F(UserID));

}  // namespace

TORVI_TABLE_REQUEST(Req_team_associated_account_list, tagTEAM_ASSOCIATED_ACCOUNT_LIST, TeamAssociatedAccountList)
TORVI_TABLE_REQUEST(Req_team_list, tagTEAM_LIST, TeamList)
TORVI_TABLE_REQUEST(Req_team_list_delete, tagTEAM_LIST_DELETE, TeamListDelete)
TORVI_TABLE_REQUEST(Req_team_list_insert, tagTEAM_LIST_INSERT, TeamListInsert)
TORVI_TABLE_REQUEST(Req_team_list_update, tagTEAM_LIST_UPDATE, TeamListUpdate)
TORVI_TABLE_REQUEST(Req_team_members_delete, tagTEAM_MEMBERS_DELETE, TeamMembersDelete)
TORVI_TABLE_REQUEST(Req_team_members_insert, tagTEAM_MEMBERS_INSERT, TeamMembersInsert)
TORVI_TABLE_REQUEST(Req_team_members_list, tagTEAM_MEMBERS_LIST, TeamMembersList)
TORVI_TABLE_REQUEST(Req_team_multimembers_insert, tagTEAM_MULTIMEMBERS_INSERT, TeamMultiMembersInsert)
TORVI_TABLE_REQUEST(Req_title_master_delete, tagTITLE_MASTER_DELETE, TitleMasterDelete)
TORVI_TABLE_REQUEST(Req_title_master_insert, tagTITLE_MASTER_INSERT, TitleMasterInsert)
TORVI_TABLE_REQUEST(Req_title_master_list, tagTITLE_MASTER_LIST, TitleMasterList)
TORVI_TABLE_REQUEST(Req_title_settings_delete, tagTITLE_SETTINGS_DELETE, TitleSettingsDelete)
TORVI_TABLE_REQUEST(Req_title_settings_insert, tagTITLE_SETTINGS_INSERT, TitleSettingsInsert)
TORVI_TABLE_REQUEST(Req_unassociated_account_list, tagUNASSOCIATED_ACCOUNT_LIST, UnassociatedAccountList)
TORVI_TABLE_REQUEST(Req_user_authorize_req_list, tagUSER_AUTHORIZE_REQ_LIST, UserAuthorizeReqList)
TORVI_TABLE_REQUEST(Req_user_credit_settings_delete, tagUSER_CREDIT_SETTINGS_DELETE, UserCreditSettingsDelete)
TORVI_TABLE_REQUEST(Req_user_credit_settings_list, tagUSER_CREDIT_SETTINGS_LIST, UserCreditSettingsList)
TORVI_TABLE_REQUEST(Req_user_credit_settings_update, tagUSER_CREDIT_SETTINGS_UPDATE, UserCreditSettingsUpdate)
TORVI_TABLE_REQUEST(Req_user_master_insert, tagUSER_MASTER_INSERT, UserMasterInsert)
TORVI_TABLE_REQUEST(Req_user_master_list, tagUSER_MASTER_LIST, UserMasterList)
TORVI_TABLE_REQUEST(Req_user_master_update, tagUSER_MASTER_UPDATE, UserMasterUpdate)
TORVI_TABLE_REQUEST(Req_user_multiteam_list, tagUSER_MULTITEAM_LIST, UserMultiTeamList)

#include "requests/request_table_end.h"
