// The redacted copies of XML texts and session codes that the logs write.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <string>
#include <string_view>

#include "torviapi/log_redaction.h"

namespace {

constexpr std::string_view kHidden = "******";

constexpr std::string_view kSecretAttributes[] = {
    "Password",
    "Pwd",
    "NewPassword",
    "NewEncryptPwd",
    "e2Rnd",
    "e2Rnd_Old",
    "eRND",
    "eRnd",
    "eSESS",
    "PIN",
    "Pin",
    "Old_PIN",
    "PhoneInPin",
    "PATTERN",
    "Response",
    "SMSCode",
    "SecurityCode",
    "EmailConfig_Password",
    // Device credentials the server hands out at registration; they are kept enciphered.
    "RegistrationID",
    "TorviKey",
    // What proves the person at registration: the digits of the identity document and the
    // mobile number the SMS code goes to.
    "IDNo",
    "MobileNo",
};
constexpr std::string_view kSecretSuffixes[] = {"Password", "Pwd"};
// The attribute that carries the session code, a bearer token of the other servers.
constexpr std::string_view kSessionAttribute = "Session";

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && SameIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

bool IsSecretAttribute(std::string_view name) {
  for (std::string_view secret : kSecretAttributes) {
    if (SameIgnoringCase(name, secret)) return true;
  }
  for (std::string_view suffix : kSecretSuffixes) {
    if (EndsWithIgnoringCase(name, suffix)) return true;
  }
  return false;
}

std::string LoggedValue(std::string_view name, std::string_view value) {
  if (IsSecretAttribute(name)) return std::string(kHidden);
  if (SameIgnoringCase(name, kSessionAttribute)) return SessionCodeFingerprint(value);
  return std::string(value);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Copies one element tag beginning at `xml[i]` ('<'), its attribute values redacted, and
// returns the position after it.
class TagCopier {
 public:
  TagCopier(std::string_view xml, std::size_t i, std::string* out) : xml_(xml), i_(i), out_(out) {}

  std::size_t Copy() {
    CopyWhile([](char c) { return c == '<' || c == '/'; });
    CopyWhile([](char c) { return !IsBlank(c) && c != '>' && c != '/'; });
    while (i_ < xml_.size()) {
      CopyWhile(IsBlank);
      if (i_ >= xml_.size()) break;
      const char c = xml_[i_];
      if (c == '>') {
        out_->push_back(c);
        return i_ + 1;
      }
      if (c == '/') {
        out_->push_back(c);
        ++i_;
        continue;
      }
      CopyAttribute();
    }
    return i_;
  }

 private:
  template <typename Predicate>
  std::string_view CopyWhile(Predicate keep) {
    const std::size_t start = i_;
    while (i_ < xml_.size() && keep(xml_[i_])) ++i_;
    const std::string_view copied = xml_.substr(start, i_ - start);
    out_->append(copied);
    return copied;
  }

  void CopyAttribute() {
    const std::string_view name = CopyWhile([](char c) { return !IsBlank(c) && c != '=' && c != '>' && c != '/'; });
    CopyWhile(IsBlank);
    if (i_ >= xml_.size() || xml_[i_] != '=') return;
    out_->push_back('=');
    ++i_;
    CopyWhile(IsBlank);
    if (i_ >= xml_.size()) return;
    const char quote = xml_[i_];
    if (quote != '"' && quote != '\'') {
      // Not well-formed, but a value all the same: up to the next blank or the tag's end.
      const std::size_t start = i_;
      while (i_ < xml_.size() && !IsBlank(xml_[i_]) && xml_[i_] != '>') ++i_;
      out_->append(LoggedValue(name, xml_.substr(start, i_ - start)));
      return;
    }
    out_->push_back(quote);
    const std::size_t start = ++i_;
    const std::size_t close = xml_.find(quote, start);
    const std::size_t end = close == std::string_view::npos ? xml_.size() : close;
    out_->append(LoggedValue(name, xml_.substr(start, end - start)));
    i_ = end;
    if (close != std::string_view::npos) {
      out_->push_back(quote);
      ++i_;
    }
  }

  std::string_view xml_;
  std::size_t i_;
  std::string* out_;
};

// Copies text from `xml[i]` up to and including `terminator` (or to the end), returning
// the position after it.
std::size_t CopyThrough(std::string_view xml, std::size_t i, std::string_view terminator, std::string* out) {
  const std::size_t found = xml.find(terminator, i);
  const std::size_t end = found == std::string_view::npos ? xml.size() : found + terminator.size();
  out->append(xml.substr(i, end - i));
  return end;
}

// The position after `end` found from `xml[i]` on; npos when it is not there.
std::size_t Past(std::string_view xml, std::size_t i, std::string_view end) {
  const std::size_t found = xml.find(end, i);
  return found == std::string_view::npos ? found : found + end.size();
}

// The position after a conditional section of a document type that begins at `xml[i]`
// ("<!["), nested ones included; npos when it never ends.
std::size_t IgnoredSectionEnd(std::string_view xml, std::size_t i) {
  int depth = 0;
  for (i += 3; i < xml.size();) {
    if (xml.substr(i).starts_with("<![")) {
      ++depth;
      i += 3;
    } else if (xml.substr(i).starts_with("]]>")) {
      if (depth-- == 0) return i + 3;
      i += 3;
    } else {
      ++i;
    }
  }
  return std::string_view::npos;
}

// The position after a document type declaration that begins at `xml[i]` ("<!"), read as
// the XML parser reads it: a quoted literal, a comment or a processing instruction may hold
// '>' and is stepped over whole, and each "<!" declaration inside ends with a '>' of its
// own. npos when the text ends first or holds what the parser refuses there: such a text
// is no document, and the caller ends the declaration at its first '>' instead, so that
// what follows is still read for attributes.
std::size_t DocumentTypeEnd(std::string_view xml, std::size_t i) {
  int depth = 0;
  for (i += 2; i < xml.size();) {
    const std::string_view rest = xml.substr(i);
    const char c = rest[0];
    if (rest.size() > 2 && rest.starts_with("<!") && rest[2] != '-') {
      if (rest[2] == '[') {
        i = IgnoredSectionEnd(xml, i);
      } else {
        ++depth;
        i += 2;
      }
    } else if (c == '"' || c == '\'') {
      i = Past(xml, i + 1, std::string_view(&c, 1));
    } else if (rest.starts_with("<?")) {
      i = Past(xml, i + 2, "?>");
    } else if (rest.starts_with("<!--")) {
      i = Past(xml, i + 4, "-->");
    } else if (c == '<') {
      return std::string_view::npos;
    } else if (c == '>') {
      if (depth-- == 0) return i + 1;
      ++i;
    } else {
      ++i;
    }
    if (i == std::string_view::npos) return i;
  }
  return std::string_view::npos;
}
std::atomic<std::size_t> redacted_texts{0};

}  // namespace

std::size_t RedactedTextCountForTesting() { return redacted_texts.load(std::memory_order_relaxed); }

std::string RedactXmlForLog(std::string_view xml) {
  redacted_texts.fetch_add(1, std::memory_order_relaxed);
  std::string out;
  out.reserve(xml.size());
  std::size_t i = 0;
  while (i < xml.size()) {
    const std::size_t tag = xml.find('<', i);
    if (tag == std::string_view::npos) {
      out.append(xml.substr(i));
      break;
    }
    out.append(xml.substr(i, tag - i));
    const std::string_view rest = xml.substr(tag);
    if (rest.starts_with("<!--")) {
      i = CopyThrough(xml, tag, "-->", &out);
    } else if (rest.starts_with("<![CDATA[")) {
      i = CopyThrough(xml, tag, "]]>", &out);
    } else if (rest.starts_with("<?")) {
      i = CopyThrough(xml, tag, "?>", &out);
    } else if (rest.starts_with("<!")) {
      const std::size_t end = DocumentTypeEnd(xml, tag);
      if (end == std::string_view::npos) {
        i = CopyThrough(xml, tag, ">", &out);
      } else {
        out.append(xml.substr(tag, end - tag));
        i = end;
      }
    } else {
      i = TagCopier(xml, tag, &out).Copy();
    }
  }
  return out;
}

std::string SessionCodeFingerprint(std::string_view session_code) {
  constexpr std::size_t kShown = 4;
  if (session_code.empty()) return std::string();
  std::string fingerprint = "****";
  if (session_code.size() > kShown) fingerprint.append(session_code.substr(session_code.size() - kShown));
  return fingerprint;
}
