#include "testbroker/element_reader.h"

namespace testbroker {

std::vector<std::pair<std::string, std::string>> ReadAttributes(const CMarkup& xml) {
  std::vector<std::pair<std::string, std::string>> attributes;
  for (int n = 0;; ++n) {
    const std::string name = xml.GetAttribName(n);
    if (name.empty()) break;
    attributes.emplace_back(name, xml.GetAttrib(name));
  }
  return attributes;
}

AnswerElement ReadElement(CMarkup& xml) {
  AnswerElement element(xml.GetTagName(), std::string());
  for (const auto& [name, value] : ReadAttributes(xml)) element.Set(name, value);
  xml.IntoElem();
  while (xml.FindElem()) element.AddChild(ReadElement(xml));
  xml.OutOfElem();
  return element;
}

bool ParseElement(const std::string& xml, AnswerElement* element) {
  CMarkup document;
  if (!document.SetDoc(xml) || !document.FindElem()) return false;
  *element = ReadElement(document);
  return true;
}

}  // namespace testbroker
