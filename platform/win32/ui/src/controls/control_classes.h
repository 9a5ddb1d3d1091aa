// The registration of each control class, run once when the library loads.

#ifndef PLATFORM_WIN32_UI_SRC_CONTROLS_CONTROL_CLASSES_H_
#define PLATFORM_WIN32_UI_SRC_CONTROLS_CONTROL_CLASSES_H_

namespace win32::internal {

void RegisterStaticClass();
void RegisterButtonClass();
void RegisterEditClasses();
void RegisterRichEditClass();
void RegisterListBoxClasses();
void RegisterComboBoxClass();
void RegisterScrollBarClass();
void RegisterProgressClass();
void RegisterUpDownClass();
void RegisterHotKeyClass();
void RegisterDateTimeClasses();
void RegisterMonthCalendarClass();
void RegisterLinkClass();
void RegisterToolTipClass();
void RegisterDialogBoxClasses();

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_CONTROLS_CONTROL_CLASSES_H_
