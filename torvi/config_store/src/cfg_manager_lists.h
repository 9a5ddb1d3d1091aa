// The server list "NetWorkInfo.xml" and the proxy list "ProxySettingInfo.xml": root "NET",
// its child "NetWork", one "Server" element per entry, the record's fields as attributes.

#ifndef TORVI_CONFIG_STORE_SRC_CFG_MANAGER_LISTS_H_
#define TORVI_CONFIG_STORE_SRC_CFG_MANAGER_LISTS_H_

#include <string_view>

#include "config_store/cfg_records.h"
#include "markup/markup.h"

namespace config_store {

// A new, empty list, declared UTF-8.
CMarkupW NewListDocument();

// Copies the first server named `name` (exactly) into `info`; false, `info` unchanged,
// when there is none. `xml` is a loaded list, positioned anywhere.
bool ReadServer(CMarkupW& xml, std::u16string_view name, sNetworkInfo& info);
bool ReadProxy(CMarkupW& xml, std::u16string_view type, sProxySetiingInfoP& info);

// Writes the record over the entry with its key, or appends a new entry after the others.
// A list without "NetWork" gets one.
void WriteServer(CMarkupW& xml, const sNetworkInfo& info);
void WriteProxy(CMarkupW& xml, const sProxySetiingInfoP& info);

// Moves into the entries of "NET"/"NetWork" (adding "NetWork" when `add_missing`); false
// when the list has none.
bool EnterEntries(CMarkupW& xml, bool add_missing);

}  // namespace config_store

#endif  // TORVI_CONFIG_STORE_SRC_CFG_MANAGER_LISTS_H_
