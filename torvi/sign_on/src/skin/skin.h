// The sign-on window skin: chosen standard controls drawn over the sign-on dialog's picture
// (push buttons with picture faces, check boxes with a drawn box and tick, white labels).
// A skinned window keeps its class; the skin subclasses it, and its procedure decides per
// message whether to draw, to pass the message on or to swallow it.
//
// Plain functions over process-wide state, on the UI thread only (nothing is locked). A
// window stays skinned until it is destroyed or detached.

#ifndef TORVI_SIGN_ON_SRC_SKIN_SKIN_H_
#define TORVI_SIGN_ON_SRC_SKIN_SKIN_H_

#include <string>

#include "win32/types.h"

namespace sign_on {

// The skin's kinds: what a control is drawn as; -1 for a control the skin leaves alone.
enum SkinKind : int {
  kSkinNone = -1,
  kSkinPushButton = 0,
  kSkinCheckBox = 1,
  kSkinRadioButton = 2,
  kSkinBordered = 3,
  kSkinCombo = 4,
  kSkinUpDown = 5,
  kSkinLink = 6,
  kSkinStatic = 7,
  kSkinScrollBar = 8,
  kSkinMonthCal = 9,
  kSkinTab = 10,
  kSkinProgress = 11,
  kSkinTrackBar = 12,
};

// The bits of a skinned window's state.
enum SkinState : unsigned {
  kSkinDisabled = 1u << 0,
  kSkinPressed = 1u << 1,
  kSkinHot = 1u << 2,
  kSkinFocused = 1u << 4,
  kSkinHorizontal = 1u << 5,
  // Push button: the default button; up-down control: the mouse in its first half;
  // bordered control: an up-down control on its left.
  kSkinDefaultOrFirstHalf = 1u << 16,
  // Button: checked; bordered control: an up-down control on its right.
  kSkinCheckedOrBuddyRight = 1u << 17,
  kSkinIndeterminate = 1u << 18,
  kSkinLeftOfBuddy = 1u << 20,
  kSkinRightOfBuddy = 1u << 21,
  kSkinReadOnly = 1u << 28,
};

// On attaches the skin to the window, off detaches it. A null window: on skins every
// window of the calling thread with its children and, through a call-window hook, every
// window created later; off undoes both.
void SkinControl(HWND window, BOOL on);
// Nothing for a window already skinned or of a kind outside 0 to 7.
void AttachSkin(HWND window);
void DetachSkin(HWND window);
int GetSkinKind(HWND window);

// The skin's state bits of the window; false when it is not skinned.
bool SkinStateOf(HWND window, unsigned* state);
// Skinned windows, counted over the whole list.
int SkinnedWindowCountForTesting();

// The folder the sign-on pictures are read from, with its closing "\": the common resource
// folder of the settings store, or the folder a test set.
std::u16string SignOnPicturePath(const char16_t* file_name);
// An empty folder puts the settings store's back.
void SetCommonResPathForTesting(const std::u16string& folder);

}  // namespace sign_on

#endif  // TORVI_SIGN_ON_SRC_SKIN_SKIN_H_
