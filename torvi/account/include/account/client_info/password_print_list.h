// The password print list: the accounts, one login channel each, whose new passwords the AE
// means to print or e-mail as a batch; it holds no password. Kept in "PrintList.dat" in the
// installation's "CP" folder as an archive: the record count (int32), then each record's
// login ID, account ID, account name, account type and expiry date (archived strings) and
// service type (int32), in key order.
//
// Loading reads records while bytes remain, whatever the stored count says (a negative
// count is an empty list), and keeps what came before any damage; saving writes a temporary
// file and renames it over the old one, so that a failed write keeps the old file. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_PASSWORD_PRINT_LIST_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_PASSWORD_PRINT_LIST_H_

#include <map>

#include "mfc/c_string.h"

struct PasswordBatchItem {
  CString LoginID;
  CString AccountID;
  CString AccountName;
  // The account's markets joined by "|".
  CString AccountType;
  // Eight digits: year, month, day.
  CString ExpiryDate;
  int ServiceType = 0;
};

// Keyed "<account>_<service type>", ordered by the keys' characters.
using PasswordPrintList = std::map<CString, PasswordBatchItem>;

namespace client_info {

CString PrintListKey(const CString& account, int service_type);
// The account a key names: the key before its first "_".
CString PrintListAccount(const CString& key);
// Adds the item under its key; false (and the present entry kept) when the key is there.
bool AddToPrintList(PasswordPrintList& list, const PasswordBatchItem& item);

// The installation's "CP\PrintList.dat"; the folder is made when missing.
CString PrintListPath();
// The list of the file; empty when there is none.
PasswordPrintList LoadPrintList(const CString& path);
// False when the list could not be written; the old file is then as it was.
bool SavePrintList(const CString& path, const PasswordPrintList& list);

}  // namespace client_info

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_PASSWORD_PRINT_LIST_H_
