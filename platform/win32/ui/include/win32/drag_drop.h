// Drag and drop inside the process: a data object carried from a drop source to the drop
// targets registered for windows, by a modal loop that follows the mouse.
//
// DoDragDrop announces itself to the modal-loop seam (win32/modal_loop.h, kind kWindow,
// caption "DoDragDrop", window the loop's hidden tracking window): a responder that ends
// it cancels the drag; one that drives it lets the test move the mouse with injected
// input. Until the drag ends, the loop holds the capture and takes every mouse message and
// the keys of its thread before they are dispatched: each move tells the target under
// the pointer (the nearest window up from the one under the pointer that has a target)
// DragEnter, DragOver or, when the pointer left it, DragLeave; the same DragOver comes
// again every kDragOverIntervalMs while the pointer rests, so that a target near its edge
// can scroll (answering DROPEFFECT_SCROLL with its effect). After each event the source's
// QueryContinueDrag decides: go on, drop (the target's Drop, or DragLeave when its last
// answer was DROPEFFECT_NONE) or cancel (Escape; DragLeave). Other messages are handled
// as usual meanwhile; timers follow the virtual clock of tests. Points are in screen
// coordinates. Everything runs on the thread that called DoDragDrop; targets are called
// there too, so a target must belong to a window of that thread to be found. Not COM:
// the objects are plain C++ owned by their callers.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_DRAG_DROP_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_DRAG_DROP_H_

#include <map>
#include <memory>

#include "win32/input.h"
#include "win32/types.h"

#define DROPEFFECT_NONE 0x00000000u
#define DROPEFFECT_COPY 0x00000001u
#define DROPEFFECT_MOVE 0x00000002u
#define DROPEFFECT_LINK 0x00000004u
#define DROPEFFECT_SCROLL 0x80000000u

#define DRAGDROP_S_DROP (static_cast<HRESULT>(0x00040100L))
#define DRAGDROP_S_CANCEL (static_cast<HRESULT>(0x00040101L))
#define DRAGDROP_S_USEDEFAULTCURSORS (static_cast<HRESULT>(0x00040102L))
#define DRAGDROP_E_NOTREGISTERED (static_cast<HRESULT>(0x80040100L))
#define DRAGDROP_E_ALREADYREGISTERED (static_cast<HRESULT>(0x80040101L))
#define DRAGDROP_E_INVALIDHWND (static_cast<HRESULT>(0x80040102L))
#define E_UNEXPECTED (static_cast<HRESULT>(0x8000FFFFL))

// The MK_* bits of the key state, with the Alt key.
#define MK_ALT 0x0020

using CLIPFORMAT = WORD;

struct POINTL {
  LONG x;
  LONG y;
};

// What a drag carries: blocks of data by clipboard format.
class IDataObject {
 public:
  virtual ~IDataObject() = default;
  virtual bool HasFormat(CLIPFORMAT format) const = 0;
  // A new block (GlobalAlloc) that the caller frees with GlobalFree, or null without the
  // format.
  virtual HGLOBAL GetData(CLIPFORMAT format) const = 0;
};

class IDropSource {
 public:
  virtual ~IDropSource() = default;
  // S_OK to go on, DRAGDROP_S_DROP or DRAGDROP_S_CANCEL to end.
  virtual HRESULT QueryContinueDrag(BOOL escape_pressed, DWORD key_state) = 0;
  // The effect the target answered; DRAGDROP_S_USEDEFAULTCURSORS lets the loop show it.
  virtual HRESULT GiveFeedback(DWORD effect) = 0;
};

// `effect` comes in as the effects the source allows and goes out as what the target
// would do at `point` (DROPEFFECT_NONE: nothing).
class IDropTarget {
 public:
  virtual ~IDropTarget() = default;
  virtual HRESULT DragEnter(IDataObject* data, DWORD key_state, POINTL point, DWORD* effect) = 0;
  virtual HRESULT DragOver(DWORD key_state, POINTL point, DWORD* effect) = 0;
  virtual HRESULT DragLeave() = 0;
  virtual HRESULT Drop(IDataObject* data, DWORD key_state, POINTL point, DWORD* effect) = 0;
};

// The target stays the caller's; revoke it before it goes. A window destroyed while it
// is registered is forgotten with it.
HRESULT RegisterDragDrop(HWND window, IDropTarget* target);
HRESULT RevokeDragDrop(HWND window);

// Answers DRAGDROP_S_DROP (with *effect what the target did, DROPEFFECT_NONE when no
// target took it) or DRAGDROP_S_CANCEL (*effect DROPEFFECT_NONE); E_INVALIDARG for null
// arguments and E_UNEXPECTED inside another drag.
HRESULT DoDragDrop(IDataObject* data, IDropSource* source, DWORD ok_effects, DWORD* effect);

namespace win32 {

constexpr int kDragOverIntervalMs = 100;

// The data object of a drag source: blocks it owns, by format.
class DragDataObject : public IDataObject {
 public:
  DragDataObject() = default;
  DragDataObject(const DragDataObject&) = delete;
  DragDataObject& operator=(const DragDataObject&) = delete;
  ~DragDataObject() override;

  // Takes the block (GlobalAlloc); a block of the format held before is freed.
  void SetData(CLIPFORMAT format, HGLOBAL block);
  void Clear();
  bool HasFormat(CLIPFORMAT format) const override;
  HGLOBAL GetData(CLIPFORMAT format) const override;

 private:
  std::map<CLIPFORMAT, HGLOBAL> blocks_;
};

// Escape cancels; releasing the buttons held when the drag began drops.
class DefaultDropSource : public IDropSource {
 public:
  // `buttons` the MK_LBUTTON / MK_RBUTTON / MK_MBUTTON bits that carry the drag.
  explicit DefaultDropSource(DWORD buttons = MK_LBUTTON) : buttons_(buttons) {}
  HRESULT QueryContinueDrag(BOOL escape_pressed, DWORD key_state) override;
  HRESULT GiveFeedback(DWORD effect) override;

 private:
  DWORD buttons_;
};

// The MK_* key state now (buttons, Shift, Control, Alt).
DWORD DragKeyState();

}  // namespace win32

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_DRAG_DROP_H_
