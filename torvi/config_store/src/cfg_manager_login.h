// The sign-on file "LoginConfigurationC.xml": root "Login", its elements in a fixed order,
// declared GB2312.

#ifndef TORVI_CONFIG_STORE_SRC_CFG_MANAGER_LOGIN_H_
#define TORVI_CONFIG_STORE_SRC_CFG_MANAGER_LOGIN_H_

#include <string>
#include <vector>

#include "config_store/cfg_records.h"
#include "markup/markup.h"

namespace config_store {

// The user names of a sign-on document that do not decipher here (enciphered under another
// user's key, in a Config folder two users share), as they are stored.
struct ForeignUserNames {
  std::vector<CString> users;
  CString last_user;
};

// Reads a loaded sign-on document (positioned before its root) into `info`. Each element
// is looked for after the one found before it; a missing element leaves its field as it
// was. The lists are appended to. Names that do not decipher are left out of `info` and,
// when `foreign` is given, kept there.
void ReadLoginDocument(CMarkupW& xml, sLoginInfo& info, ForeignUserNames* foreign = nullptr);

// The document of `info`, with every user name equal to `old_user` (narrow GBK, byte for
// byte) written as `new_user`. Names are written trimmed; empty ones are left out. The
// foreign names go back as they were stored: after the remembered users, and as the last
// user while `info` names none.
CMarkupW BuildLoginDocument(const sLoginInfo& info, const std::string& old_user, const std::string& new_user,
                            const ForeignUserNames& foreign = ForeignUserNames());

}  // namespace config_store

#endif  // TORVI_CONFIG_STORE_SRC_CFG_MANAGER_LOGIN_H_
