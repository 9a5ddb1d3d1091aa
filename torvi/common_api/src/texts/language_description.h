// The description a record carries in the three languages (its EDesc, CDesc and GBDesc) for
// a language number as the configuration keeps it: 1 traditional Chinese, 2 simplified
// Chinese, any other English. Plain function on any thread.

#ifndef TORVI_COMMON_API_SRC_TEXTS_LANGUAGE_DESCRIPTION_H_
#define TORVI_COMMON_API_SRC_TEXTS_LANGUAGE_DESCRIPTION_H_

#include "mfc/c_string.h"

namespace common_api {

template <class Item>
CString DescriptionIn(const Item& item, int language) {
  switch (language) {
    case 1:
      return CString(item.CDesc);
    case 2:
      return CString(item.GBDesc);
    default:
      return CString(item.EDesc);
  }
}

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_TEXTS_LANGUAGE_DESCRIPTION_H_
