// The log redaction every received and sent document passes through: the input is one
// text. Whatever it is, the scanner must stay inside it; when it is a document, the copy
// for the log must be one too, of the same elements, attributes and texts, with every
// secret attribute's value hidden, a session code shown only by its fingerprint and every
// other value as it was.
#include <strings.h>

#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "markup/markup.h"
#include "torviapi/log_redaction.h"

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && SameIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

// The list of log_redaction.h, written out again so that the two are checked against each
// other.
bool IsSecret(std::string_view name) {
  for (std::string_view secret :
       {"Password",       "Pwd",      "NewPassword", "NewEncryptPwd", "e2Rnd",        "e2Rnd_Old",
        "eRND",           "eRnd",     "eSESS",       "PIN",           "Pin",          "Old_PIN",
        "PhoneInPin",     "PATTERN",  "Response",    "SMSCode",       "SecurityCode", "EmailConfig_Password",
        "RegistrationID", "TorviKey", "IDNo",        "MobileNo"}) {
    if (SameIgnoringCase(name, secret)) return true;
  }
  return EndsWithIgnoringCase(name, "Password") || EndsWithIgnoringCase(name, "Pwd");
}

// The attributes of the main elements of both documents.
void CheckAttributes(const CMarkup& original, const CMarkup& logged) {
  for (int n = 0;; ++n) {
    const std::string name = original.GetAttribName(n);
    FUZZ_CHECK(logged.GetAttribName(n) == name);
    if (name.empty()) return;
    const std::string value = logged.GetAttrib(name);
    if (IsSecret(name)) {
      FUZZ_CHECK(value == "******");
    } else if (SameIgnoringCase(name, "Session")) {
      FUZZ_CHECK(value.empty() ? original.GetAttrib(name).empty() : value.starts_with("****"));
    } else {
      FUZZ_CHECK(value == original.GetAttrib(name));
    }
  }
}

// Walks both documents in step, level by level: a received document may nest deeper than
// the stack would take one call per level.
void CheckSameDocument(CMarkup& original, CMarkup& logged) {
  int depth = 0;
  for (;;) {
    const bool found = original.FindElem();
    FUZZ_CHECK(logged.FindElem() == found);
    if (found) {
      FUZZ_CHECK(logged.GetTagName() == original.GetTagName());
      CheckAttributes(original, logged);
      FUZZ_CHECK(logged.GetData() == original.GetData());
      original.IntoElem();
      logged.IntoElem();
      ++depth;
      continue;
    }
    if (depth == 0) return;
    original.OutOfElem();
    logged.OutOfElem();
    --depth;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz::ScratchFolder();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string logged_text = RedactXmlForLog(text);
  CMarkup original;
  if (!original.SetDoc(text)) return 0;
  CMarkup logged;
  FUZZ_CHECK(logged.SetDoc(logged_text));
  CheckSameDocument(original, logged);
  return 0;
}
