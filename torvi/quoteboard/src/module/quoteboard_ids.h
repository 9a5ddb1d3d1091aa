// The numbers of the quote board's templates, controls and texts.

#ifndef TORVI_QUOTEBOARD_SRC_MODULE_QUOTEBOARD_IDS_H_
#define TORVI_QUOTEBOARD_SRC_MODULE_QUOTEBOARD_IDS_H_

#include "win32/types.h"

namespace quoteboard_ids {

// The quote board's document template and its frames' resources (310).
inline constexpr UINT kQuoteTemplateId = 310;

// The quote view's form (template 6027) and its controls.
inline constexpr UINT kQuoteViewTemplate = 6027;
inline constexpr int kTreeButton = 6074;
inline constexpr int kAccountLabel = 6028;
inline constexpr int kAccountEdit = 6111;
inline constexpr int kQtyLabel = 6033;
inline constexpr int kQtyEdit = 6030;
inline constexpr int kQtySpin = 6031;
inline constexpr int kConfirmLabel = 6035;
inline constexpr int kConfirmYesRadio = 6037;
inline constexpr int kConfirmNoRadio = 6040;
inline constexpr int kQuoteRequestButton = 6044;
inline constexpr int kTPlusOneLabel = 6807;
inline constexpr int kTPlusOneYesRadio = 6808;
inline constexpr int kTPlusOneNoRadio = 6809;
inline constexpr int kLeftSeparator = 6003;
inline constexpr int kRightSeparator = 6004;
inline constexpr int kTreeButtonIcon = 6025;

// Texts.
inline constexpr UINT kQuoteRequestTitleText = 6728;
inline constexpr UINT kQuoteRequestMessageText = 6729;
inline constexpr UINT kNoConfirmMessageText = 47109;
inline constexpr UINT kNoConfirmTitleText = 47110;

}  // namespace quoteboard_ids

#endif  // TORVI_QUOTEBOARD_SRC_MODULE_QUOTEBOARD_IDS_H_
