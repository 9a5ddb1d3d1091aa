// The short names of approval states, order events, order actions and order choices, one
// row per UI language (0 English, 1 traditional Chinese, 2 simplified Chinese). Fixed for
// the life of the library. OrderChoiceName is the bounded reading the choice pop-up uses:
// a language or entry outside the table gives an empty text.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_EVENT_NAMES_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_EVENT_NAMES_H_

#include "mfc/c_string.h"

inline constexpr int kOrderNameLanguages = 3;

extern const CString ApprovalStateNames[kOrderNameLanguages][5];
extern const CString OrderEventNames[kOrderNameLanguages][17];
extern const CString OrderActionNames[kOrderNameLanguages][20];
extern const CString OrderChoiceNames[kOrderNameLanguages][9];

CString OrderChoiceName(int language, int entry);

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_EVENT_NAMES_H_
