// The texts the ribbon's elements take when the language changes: a fixed table from an
// element's command ID to the language text it shows; an ID the table does not list shows
// the text of its own number. Constant data; any thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_RIBBON_TEXTS_H_
#define TORVI_TORVI_INCLUDE_TORVI_RIBBON_TEXTS_H_

#include <cstddef>

#include "win32/types.h"

namespace torvi {

// The text ID of the element with command ID `element_id`.
UINT RibbonTextId(UINT element_id);
// How many element IDs the table lists.
std::size_t RibbonTextTableSize();

}  // namespace torvi

#endif  // TORVI_TORVI_INCLUDE_TORVI_RIBBON_TEXTS_H_
