// The sample dialog that the tests build in two languages: a quantity pop-up with a
// title, a label, an edit with its up-down control and two buttons, on the layout of a
// 146 x 70 dialog-unit template in "MS Shell Dlg" 8.

#ifndef PLATFORM_MFC_UI_TESTS_SAMPLE_DIALOG_H_
#define PLATFORM_MFC_UI_TESTS_SAMPLE_DIALOG_H_

#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/resource_table.h"
#include "win32/window.h"

namespace mfc_test {

inline constexpr UINT kSampleDialog = 11616;
inline constexpr int kTitleLabel = 11624;
inline constexpr int kQtyLabel = 11622;
inline constexpr int kQtyEdit = 11617;
inline constexpr int kQtySpin = 11620;

// Strings of the language libraries (and, for some, of the test program).
inline constexpr UINT kGreetingString = 2001;
inline constexpr UINT kProgramOnlyString = 2002;

}  // namespace mfc_test

#define MFC_TEST_SAMPLE_CONTROLS(title, qty, confirm, cancel)                                          \
  {                                                                                                    \
    {TDK_LTEXT, ::mfc_test::kTitleLabel, title, 4, 5, 134, 16, 0, 0, nullptr, 0},                      \
        {TDK_LTEXT, ::mfc_test::kQtyLabel, qty, 17, 28, 23, 13, 0, 0, nullptr, 0},                     \
        {TDK_EDITTEXT, ::mfc_test::kQtyEdit, nullptr, 43, 26, 64, 14, ES_AUTOHSCROLL, 0, nullptr, 0},  \
        {TDK_CONTROL, ::mfc_test::kQtySpin, nullptr, 107, 26, 10, 14, UDS_ARROWKEYS | UDS_SETBUDDYINT, \
         0,           UPDOWN_CLASSW,        0},                                                        \
        {TDK_DEFPUSHBUTTON, IDOK, confirm, 15, 52, 50, 14, 0, 0, nullptr, 0},                          \
        {TDK_PUSHBUTTON, IDCANCEL, cancel, 77, 52, 50, 14, 0, 0, nullptr, 0},                          \
  }

#define MFC_TEST_SAMPLE_TEMPLATE(caption_text, control_list)                                                           \
  {                                                                                                                    \
    .id = ::mfc_test::kSampleDialog, .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .cx = 146, .cy = 70, \
    .caption = caption_text, .fontName = u"MS Shell Dlg", .pointSize = 8, TORVI_RESOURCE_ITEMS(control_list)           \
  }

#endif  // PLATFORM_MFC_UI_TESTS_SAMPLE_DIALOG_H_
