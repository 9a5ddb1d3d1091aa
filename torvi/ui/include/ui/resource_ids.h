// The resource numbers of WidgetModule: its dialog templates, strings and pictures. The
// strings are in the library's own English table and in the three language libraries; the
// dialogs and pictures in the library's resource table, found through the resource chain.

#ifndef TORVI_UI_INCLUDE_UI_RESOURCE_IDS_H_
#define TORVI_UI_INCLUDE_UI_RESOURCE_IDS_H_

#include "win32/types.h"

namespace widget_ids {

// The "Multiple Choice" dialog and its controls.
inline constexpr UINT kMultiSetDialog = 7026;
inline constexpr int kMultiSetList = 7054;
inline constexpr int kMultiSetOptionsLabel = 7056;
inline constexpr int kMultiSetConfirm = 7057;
inline constexpr int kMultiSetCancel = 7058;

// Texts.
inline constexpr UINT kDefaultProfileText = 1458;
inline constexpr UINT kSpecialProfileText = 1459;
inline constexpr UINT kResetColumnsText = 9067;
inline constexpr UINT kColumnProfilesText = 9068;
inline constexpr UINT kMultipleColumnsSortingText = 9069;
inline constexpr UINT kRemoveSortingText = 9070;
inline constexpr UINT kMultipleChoiceText = 9079;
inline constexpr UINT kOptionsText = 9080;
inline constexpr UINT kConfirmText = 9081;
// The property dialog's buttons.
inline constexpr UINT kPropertyGridConfirmText = 9088;
inline constexpr UINT kPropertyGridCancelText = 9089;
inline constexpr UINT kCancelText = 9082;
// The title of the box that tells an export's file could not be written.
inline constexpr UINT kExportFailedText = 9090;

// The header filter dialogs and their controls.
inline constexpr UINT kTimeFilterDialog = 9009;
inline constexpr UINT kNumberFilterDialog = 9011;
inline constexpr UINT kDateTimeFilterDialog = 9013;
inline constexpr UINT kDateFilterDialog = 9016;
inline constexpr UINT kStringFilterDialog = 9022;
inline constexpr UINT kTypeFilterDialog = 9072;
inline constexpr int kFilterBeforePicker = 9029;
inline constexpr int kFilterAfterPicker = 9030;
inline constexpr int kNumberLowerSpin = 9034;
inline constexpr int kNumberUpperEdit = 9036;
inline constexpr int kNumberUpperSpin = 9037;
inline constexpr int kNumberLowerEdit = 9038;
inline constexpr int kFilterAfterDatePicker = 9039;
inline constexpr int kFilterAfterTimePicker = 9040;
inline constexpr int kFilterBeforeDatePicker = 9042;
inline constexpr int kFilterBeforeTimePicker = 9044;
inline constexpr int kFilterAfterLink = 9046;
inline constexpr int kFilterBeforeLink = 9047;
inline constexpr int kFilterAfterGroup = 9048;
inline constexpr int kFilterBeforeGroup = 9049;
inline constexpr int kStringFilterEdit = 9056;
inline constexpr int kTypeFilterSelectAll = 9071;
inline constexpr int kTypeFilterList = 9076;

// The type filter's "Select All", whose text has the number of its control.
inline constexpr UINT kSelectAllText = 9071;

// The filtered-column icon of a filter header, 13 x 13; the add and delete buttons of the
// button cells, 17 x 15 with transparency.
inline constexpr UINT kHeaderFilteredPicture = 9020;
inline constexpr UINT kAddButtonPicture = 9073;
inline constexpr UINT kDeleteButtonPicture = 9075;

// Sort arrows of the multipurpose grid, 24 x 24 with transparency.
inline constexpr UINT kSortUpPicture = 9064;
inline constexpr UINT kSortDownPicture = 9066;
inline constexpr UINT kSortUpLevel1Picture = 9058;
inline constexpr UINT kSortUpLevel2Picture = 9060;
inline constexpr UINT kSortUpLevel3Picture = 9059;
inline constexpr UINT kSortDownLevel1Picture = 9061;
inline constexpr UINT kSortDownLevel2Picture = 9063;
inline constexpr UINT kSortDownLevel3Picture = 9062;

// Pager buttons: normal, hot and pressed; the disabled picture is the normal one.
inline constexpr UINT kPagerFirstPicture = 7040;
inline constexpr UINT kPagerFirstHotPicture = 7053;
inline constexpr UINT kPagerFirstPressedPicture = 7052;
inline constexpr UINT kPagerPreviousPicture = 7043;
inline constexpr UINT kPagerPreviousHotPicture = 7044;
inline constexpr UINT kPagerPreviousPressedPicture = 7045;
inline constexpr UINT kPagerNextPicture = 7046;
inline constexpr UINT kPagerNextHotPicture = 7047;
inline constexpr UINT kPagerNextPressedPicture = 7048;
inline constexpr UINT kPagerLastPicture = 7049;
inline constexpr UINT kPagerLastHotPicture = 7050;
inline constexpr UINT kPagerLastPressedPicture = 7051;

}  // namespace widget_ids

#endif  // TORVI_UI_INCLUDE_UI_RESOURCE_IDS_H_
