// The numbers of the widget library's own dialog templates and of their controls.

#ifndef TORVI_UI_SRC_WIDGETS_WIDGET_RESOURCE_IDS_H_
#define TORVI_UI_SRC_WIDGETS_WIDGET_RESOURCE_IDS_H_

#include "win32/types.h"

namespace widget_ids {

inline constexpr UINT kConfirmBoxTemplate = 9004;
inline constexpr UINT kPickListTemplate = 9005;
inline constexpr UINT kOkBoxTemplate = 9006;
inline constexpr UINT kPromptTemplate = 9015;

inline constexpr int kConfirmButton = 9008;
inline constexpr int kBoxTitle = 9010;
inline constexpr int kBoxText = 9012;
inline constexpr int kPickUpButton = 9014;
inline constexpr int kPickDownButton = 9017;
inline constexpr int kPickList = 9019;
inline constexpr int kCancelButton = 9023;
inline constexpr int kOkButton = 9025;
inline constexpr int kPromptTitle = 9041;
inline constexpr int kPromptText = 9045;

inline constexpr int kQuantityLabel = 50000;
inline constexpr int kQuantityEdit = 50001;
inline constexpr int kQuantitySpin = 50002;

// Texts of the language libraries.
inline constexpr UINT kQuoteQuantityText = 9066;
inline constexpr UINT kFixedLayoutTitle = 9083;
inline constexpr UINT kOtherFixedLayoutTitle = 9084;

}  // namespace widget_ids

namespace widget_ids {

// The property grid dialogs and the controls their layout moves.
inline constexpr UINT kPropertyGridTemplate = 7027;
inline constexpr UINT kPropertyGridThreeButtonTemplate = 9086;
inline constexpr int kPropertyGridTitle = 7059;
inline constexpr int kPropertyGridTopLine = 7060;
inline constexpr int kPropertyGridBottomLine = 7061;
inline constexpr int kPropertyGridThirdButton = 9087;

}  // namespace widget_ids

#endif  // TORVI_UI_SRC_WIDGETS_WIDGET_RESOURCE_IDS_H_
