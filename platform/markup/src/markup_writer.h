// The text of a document as CMarkup lays it out (see markup/markup.h for the layout).

#ifndef PLATFORM_MARKUP_SRC_MARKUP_WRITER_H_
#define PLATFORM_MARKUP_SRC_MARKUP_WRITER_H_

#include <pugixml.hpp>
#include <string>

namespace markup_internal {

std::string WriteDocument(const pugi::xml_document& tree);

}  // namespace markup_internal

#endif  // PLATFORM_MARKUP_SRC_MARKUP_WRITER_H_
