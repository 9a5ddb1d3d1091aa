#include "admin/user_master_data.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "admin/admin_fields.h"
#include "mfc/string_conversion.h"
#include "ui/widgets/format_double_string.h"

namespace {

CString Amount(double value) { return CString(FormatDoubleToString(value, 2, true, true).c_str()); }

}  // namespace

CString UserOnlineStateText(int code) {
  switch (code) {
    case kUserOffline:
      return CString(u"OFFLINE");
    case kUserOnline:
      return CString(u"ONLINE");
    case kUserInactive:
      return CString(u"INACTIVE");
    case kUserActive:
      return CString(u"ACTIVE");
    default:
      return CString();
  }
}

UserMasterData UserMasterData::FromReply(const tagUSER_MASTER_LIST_RSP::_ItemDataStream& item) {
  UserMasterData user;
  user.user_id = admin::FieldText(item.UserID);
  user.user_name = admin::FieldText(item.UserName);
  user.title_id = admin::FieldText(item.Title);
  user.title_name = admin::FieldText(item.TitleName);
  user.credit_limit = Amount(item.CreditLimit);
  user.cash_limit = Amount(item.CashLimit);
  user.last_logon = admin::FieldText(item.LastSuccessLogonDate);
  user.failed_logon = admin::FieldText(item.FailLogonDateTime);
  user.password_expiry = admin::FieldText(item.PINExpiryDate);
  user.lot_limit = CString(FormatIntegerToString(item.LotLimit, true).c_str());
  user.expiry_days.Format(u"%d", item.ExpiryDays);
  user.status = item.Status;
  return user;
}

std::vector<UserMasterData> UserMasterListFromReply(const tagUSER_MASTER_LIST_RSP* reply) {
  std::vector<UserMasterData> users;
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem <= 0) return users;
  users.reserve(static_cast<std::size_t>(reply->TotalItem));
  for (int index = 0; index < reply->TotalItem; ++index)
    users.push_back(UserMasterData::FromReply(reply->Items[index]));
  return users;
}

bool ApplyUserMasterChange(UserMasterData& user, const UserMasterChange& change) {
  switch (change.kind) {
    case 1:
      user.user_name = change.value;
      return true;
    case 2:
      user.title_id = change.value;
      user.title_name = change.title_name;
      return true;
    case 8:
      user.credit_limit = change.value;
      return true;
    case 16:
      user.cash_limit = change.value;
      return true;
    case 32:
      user.lot_limit = change.value;
      return true;
    default:
      return false;
  }
}
