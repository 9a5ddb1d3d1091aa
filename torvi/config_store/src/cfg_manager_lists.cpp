#include "cfg_manager_lists.h"

#include <array>
#include <string>

#include "cfg_manager_ciphers.h"
#include "cfg_manager_fields.h"

namespace config_store {
namespace {

constexpr char16_t kNewListDocument[] = u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<NET><NetWork/></NET>\r\n";

// One attribute of an entry: how the record's field is written to it (given the value the
// entry holds, empty for a new entry) and read from it.
template <class Record>
struct Attribute {
  const char16_t* name;
  CString (*to_file)(const Record&, std::u16string_view stored);
  void (*from_file)(Record&, std::u16string_view);
};

#define TORVI_TEXT_ATTRIBUTE(Record, field)                                                       \
  Attribute<Record> {                                                                             \
    u## #field, [](const Record& r, std::u16string_view) { return CString(FieldText(r.field)); }, \
        [](Record& r, std::u16string_view value) { SetField(r.field, value); }                    \
  }
// A port that is no port ("abc", "-5") is refused as it is read: the field stays empty, as
// for a missing attribute, and the entry is written back with the port it is then given.
#define TORVI_PORT_ATTRIBUTE(Record, field)                                                              \
  Attribute<Record> {                                                                                    \
    u## #field, [](const Record& r, std::u16string_view) { return CString(FieldText(r.field)); },        \
        [](Record& r, std::u16string_view value) { SetField(r.field, IsPortText(value) ? value : u""); } \
  }
#define TORVI_SWITCH_ATTRIBUTE(Record, field)                                                      \
  Attribute<Record> {                                                                              \
    u## #field, [](const Record& r, std::u16string_view) { return CString(SwitchText(r.field)); }, \
        [](Record& r, std::u16string_view value) { r.field = SwitchValue(value); }                 \
  }

// In the order of the record's fields; the first is the key.
const std::array kServerAttributes = {
    TORVI_TEXT_ATTRIBUTE(sNetworkInfo, ServerName),
    TORVI_TEXT_ATTRIBUTE(sNetworkInfo, MainIP),
    TORVI_PORT_ATTRIBUTE(sNetworkInfo, MainPort),
    TORVI_SWITCH_ATTRIBUTE(sNetworkInfo, MainServerSSL),
    TORVI_TEXT_ATTRIBUTE(sNetworkInfo, DFIP),
    TORVI_PORT_ATTRIBUTE(sNetworkInfo, DFPort),
    TORVI_SWITCH_ATTRIBUTE(sNetworkInfo, DFServerSSL),
    TORVI_TEXT_ATTRIBUTE(sNetworkInfo, MDIP),
    TORVI_PORT_ATTRIBUTE(sNetworkInfo, MDPort),
    TORVI_SWITCH_ATTRIBUTE(sNetworkInfo, MDServerSSL),
    TORVI_TEXT_ATTRIBUTE(sNetworkInfo, ReportIP),
    TORVI_PORT_ATTRIBUTE(sNetworkInfo, ReportPort),
    TORVI_SWITCH_ATTRIBUTE(sNetworkInfo, ReportServerSSL),
};

const std::array kProxyAttributes = {
    TORVI_TEXT_ATTRIBUTE(sProxySetiingInfoP, ProxyType),
    TORVI_TEXT_ATTRIBUTE(sProxySetiingInfoP, IP),
    TORVI_PORT_ATTRIBUTE(sProxySetiingInfoP, Port),
    TORVI_TEXT_ATTRIBUTE(sProxySetiingInfoP, UserName),
    // A password of another user's key loads as empty; unless this record gives a new one,
    // it goes back as it was stored.
    Attribute<sProxySetiingInfoP>{u"UserPassword",
                                  [](const sProxySetiingInfoP& r, std::u16string_view stored) {
                                    const std::u16string_view password = FieldText(r.UserPassword);
                                    if (password.empty() && IsForeignProxyPassword(stored)) return CString(stored);
                                    return StoredProxyPassword(password);
                                  },
                                  [](sProxySetiingInfoP& r, std::u16string_view value) {
                                    SetField(r.UserPassword, ProxyPasswordFromStored(value).str());
                                  }},
};

#undef TORVI_TEXT_ATTRIBUTE
#undef TORVI_PORT_ATTRIBUTE
#undef TORVI_SWITCH_ATTRIBUTE

// Leaves the main position on the first entry whose key is `key`; false when none is.
template <class Record, std::size_t N>
bool FindEntry(CMarkupW& xml, const std::array<Attribute<Record>, N>& attributes, std::u16string_view key) {
  while (xml.FindElem(u"Server")) {
    if (xml.GetAttrib(attributes.front().name) == key) return true;
  }
  return false;
}

template <class Record, std::size_t N>
bool ReadEntry(CMarkupW& xml, const std::array<Attribute<Record>, N>& attributes, std::u16string_view key,
               Record& record) {
  if (!EnterEntries(xml, false) || !FindEntry(xml, attributes, key)) return false;
  for (const Attribute<Record>& attribute : attributes) {
    attribute.from_file(record, xml.GetAttrib(attribute.name));
  }
  return true;
}

template <class Record, std::size_t N>
void WriteEntry(CMarkupW& xml, const std::array<Attribute<Record>, N>& attributes, const Record& record) {
  if (!EnterEntries(xml, true)) return;
  if (!FindEntry(xml, attributes, attributes.front().to_file(record, {}).str())) {
    xml.AddElem(u"Server");
  }
  for (const Attribute<Record>& attribute : attributes) {
    xml.SetAttrib(attribute.name, attribute.to_file(record, xml.GetAttrib(attribute.name)));
  }
}

}  // namespace

CMarkupW NewListDocument() { return CMarkupW(kNewListDocument); }

bool EnterEntries(CMarkupW& xml, bool add_missing) {
  xml.ResetPos();
  if (!xml.FindElem(u"NET")) return false;
  xml.IntoElem();
  if (!xml.FindElem(u"NetWork") && !(add_missing && xml.AddElem(u"NetWork"))) return false;
  xml.IntoElem();
  return true;
}

bool ReadServer(CMarkupW& xml, std::u16string_view name, sNetworkInfo& info) {
  return ReadEntry(xml, kServerAttributes, name, info);
}

bool ReadProxy(CMarkupW& xml, std::u16string_view type, sProxySetiingInfoP& info) {
  return ReadEntry(xml, kProxyAttributes, type, info);
}

void WriteServer(CMarkupW& xml, const sNetworkInfo& info) { WriteEntry(xml, kServerAttributes, info); }

void WriteProxy(CMarkupW& xml, const sProxySetiingInfoP& info) { WriteEntry(xml, kProxyAttributes, info); }

}  // namespace config_store
