// Attribute names that begin with a digit. XML forbids them, but the trade server's logon
// answer carries one ("2FactorRequired"), so a text that pugixml refused is scanned for them:
// each gets a leading ':' (a name start pugixml takes) for the parse, and the parsed tree's
// names are set back at once, so that the cursor and the writer only ever see the names as
// the text spells them. A name that really begins with ':' gets one more as well, so that
// taking one ':' off every such name afterwards gives back exactly the names of the text.

#ifndef PLATFORM_MARKUP_SRC_MARKUP_DIGIT_NAMES_H_
#define PLATFORM_MARKUP_SRC_MARKUP_DIGIT_NAMES_H_

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace markup_internal {

// The offsets in `text` before which a ':' goes: the attribute names of start tags that begin
// with a digit or ':'. Values, comments, CDATA, processing instructions and the document type
// are passed over. Empty when no name begins with a digit: the text then needs nothing.
std::vector<size_t> DigitNameInsertions(std::string_view text);

std::string WithInsertions(std::string_view text, const std::vector<size_t>& insertions);

// Where `offset` of the text WithInsertions gave lies in the original text, so that an error
// points at what the caller wrote.
size_t OriginalOffset(size_t offset, const std::vector<size_t>& insertions);

// Takes the ':' off again from the attribute names of every element of the tree.
void RestoreDigitNames(pugi::xml_node root);

}  // namespace markup_internal

#endif  // PLATFORM_MARKUP_SRC_MARKUP_DIGIT_NAMES_H_
