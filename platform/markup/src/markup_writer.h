// The text of a document as CMarkup lays it out (see markup/markup.h for the layout).
#pragma once

#include <pugixml.hpp>
#include <string>

namespace markup_internal {

std::string WriteDocument(const pugi::xml_document& tree);

}  // namespace markup_internal
