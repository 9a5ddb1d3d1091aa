// The sign-on file "LoginConfigurationC.xml": root "Login", its elements in a fixed order,
// declared GB2312.
#pragma once

#include <string>

#include "config_store/cfg_records.h"
#include "markup/markup.h"

namespace config_store {

// Reads a loaded sign-on document (positioned before its root) into `info`. Each element
// is looked for after the one found before it; a missing element leaves its field as it
// was. The lists are appended to.
void ReadLoginDocument(CMarkupW& xml, sLoginInfo& info);

// The document of `info`, with every user name equal to `old_user` (narrow, byte for
// byte) written as `new_user`. Names are written trimmed; empty ones are left out.
CMarkupW BuildLoginDocument(const sLoginInfo& info, const std::string& old_user,
                            const std::string& new_user);

}  // namespace config_store
