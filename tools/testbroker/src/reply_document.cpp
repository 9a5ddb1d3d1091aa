/*
 * Builds the XML replies. An AnswerElement gathers a tag, ordered attributes and child elements,
 * and ReplyDocument writes that tree inside the TASKREPLY and MESSAGE envelope. Set and AddChild
 * return references, so that callers can chain them. Set stores text as given: a caller who needs
 * code page 936 converts it with Gbk first.
 */
#include "testbroker/reply_document.h"

#include <cmath>
#include <cstdio>

#include "markup/markup.h"
#include "win32/code_page.h"

namespace testbroker {

namespace {

constexpr UINT kGbkCodePage = 936;

// IntoElem and OutOfElem must pair, or the next sibling would be added at the wrong depth.
void Write(const AnswerElement& element, CMarkup& xml) {
  xml.AddElem(element.tag());
  for (const auto& [name, value] : element.attributes()) xml.AddAttrib(name, value);
  if (element.children().empty()) return;
  xml.IntoElem();
  for (const AnswerElement& child : element.children()) Write(child, xml);
  xml.OutOfElem();
}

// Leaves the position on MESSAGE, which is why ReplyDocument calls IntoElem once more before it
// writes the answer.
CMarkup Envelope(const std::string& type, const std::string& session, const std::string& reference) {
  CMarkup xml;
  xml.AddElem("TASKREPLY");
  xml.AddChildElem("MESSAGE");
  xml.AddChildAttrib("Type", type);
  xml.AddChildAttrib("Session", session);
  xml.AddChildAttrib("Reference", reference);
  xml.IntoElem();
  return xml;
}

}  // namespace

AnswerElement::AnswerElement(std::string tag, const std::string& api) : tag_(std::move(tag)) {
  if (!api.empty()) Set("API", api);
}

// A name set again keeps its place and takes the new value, so an element never carries the same
// attribute twice.
AnswerElement& AnswerElement::Set(const std::string& name, const std::string& value) {
  for (auto& attribute : attributes_) {
    if (attribute.first == name) {
      attribute.second = value;
      return *this;
    }
  }
  attributes_.emplace_back(name, value);
  return *this;
}

AnswerElement& AnswerElement::Set(const std::string& name, const char* value) {
  return Set(name, std::string(value ? value : ""));
}

AnswerElement& AnswerElement::Set(const std::string& name, int value) { return Set(name, std::to_string(value)); }

AnswerElement& AnswerElement::Set(const std::string& name, double value) { return Set(name, FormatNumber(value)); }

// Returns the stored child, not a copy: fill it before adding the next one.
AnswerElement& AnswerElement::AddChild(const std::string& tag) {
  children_.emplace_back(tag, std::string());
  return children_.back();
}

AnswerElement& AnswerElement::AddChild(AnswerElement child) {
  children_.push_back(std::move(child));
  return children_.back();
}

// An attribute that was never set reads the same as one set to empty text.
std::string AnswerElement::Get(const std::string& name) const {
  for (const auto& attribute : attributes_) {
    if (attribute.first == name) return attribute.second;
  }
  return std::string();
}

std::string ReplyDocument(const std::string& type, const std::string& session, const std::string& reference,
                          const AnswerElement& answer) {
  CMarkup xml = Envelope(type, session, reference);
  xml.IntoElem();
  Write(answer, xml);
  return xml.GetDoc();
}

std::string BareReplyDocument(const std::string& type, const std::string& session, const std::string& reference) {
  return Envelope(type, session, reference).GetDoc();
}

AnswerElement ErrorElement(const std::string& api, int error_number, const std::string& description) {
  AnswerElement error("ERROR", api);
  error.Set("ErrNo", error_number).Set("ErrDesc", description);
  return error;
}

std::string Gbk(const std::string& utf8) { return win32::WideToMultiByte(win32::Utf8ToUtf16(utf8), kGbkCodePage); }

std::string Utf8FromGbk(const std::string& gbk) {
  return win32::Utf16ToUtf8(win32::MultiByteToWide(gbk, kGbkCodePage));
}

// Cuts trailing zeros, then a bare point: 12.500000 gives 12.5, and 100.000000 gives 100 because
// the cutting stops at the point.
std::string FormatNumber(double value) {
  char text[64];
  std::snprintf(text, sizeof(text), "%.6f", value);
  std::string result = text;
  while (!result.empty() && result.back() == '0') result.pop_back();
  if (!result.empty() && result.back() == '.') result.pop_back();
  // A tiny negative such as -0.0000001 prints as -0.000000 and is cut down to -0.
  return result == "-0" ? "0" : result;
}

}  // namespace testbroker
