// XML read back into answer elements: the push a switchboard command gives, and (in the
// tests) what the broker sent. Pure functions of their input; any thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_ELEMENT_READER_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_ELEMENT_READER_H_

#include <string>
#include <utility>
#include <vector>

#include "markup/markup.h"
#include "testbroker/reply_document.h"

namespace testbroker {

// The attributes of the element at the main position, in document order.
std::vector<std::pair<std::string, std::string>> ReadAttributes(const CMarkup& xml);

// The element at the main position with its attributes and all its descendants; the
// position is where it was when this returns.
AnswerElement ReadElement(CMarkup& xml);

// The root element of `xml`; false when the text is not one well-formed element.
bool ParseElement(const std::string& xml, AnswerElement* element);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_ELEMENT_READER_H_
