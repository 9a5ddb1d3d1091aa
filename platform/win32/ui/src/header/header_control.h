// The state and procedure of "SysHeader32" (win32/header_control.h). Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_HEADER_HEADER_CONTROL_H_
#define PLATFORM_WIN32_UI_SRC_HEADER_HEADER_CONTROL_H_

#include <string>
#include <vector>

#include "../controls/control.h"
#include "win32/header_control.h"

namespace win32::internal {

class HeaderControl : public Control {
 public:
  using Control::Control;

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  struct Item {
    std::u16string text;
    bool text_callback = false;
    int width = 0;
    int fmt = HDF_LEFT | HDF_STRING;
    LPARAM param = 0;
    HBITMAP bitmap = nullptr;
    int image = -1;
    UINT type = 0;
  };
  enum class Mode { kIdle, kPressed, kTracking, kDragging };

  int count() const { return static_cast<int>(items_.size()); }
  bool valid(int index) const { return index >= 0 && index < count(); }

  // Model (header_control.cpp).
  LRESULT InsertItem(int index, const HDITEMW* info);
  LRESULT DeleteItem(int index);
  LRESULT GetItem(int index, HDITEMW* info) const;
  // HDM_SETITEM and the user's changes: HDN_ITEMCHANGING (a TRUE answer keeps the item)
  // and HDN_ITEMCHANGED around the change.
  bool ChangeItem(int index, const HDITEMW& info);
  bool SetWidth(int index, int width);
  void ApplyFields(Item* item, const HDITEMW& info);
  void MoveToPosition(int index, int position);
  int PositionOf(int index) const;
  RECT ItemRect(int index) const;
  int Height() const;
  LRESULT Layout(HDLAYOUT* layout) const;
  int HitTest(HDHITTESTINFO* info) const;
  LRESULT SetOrder(int size, const int* order);
  LRESULT GetOrder(int size, int* order) const;
  LRESULT Notify(UINT code, int index, HDITEMW* item, int button = 0);

  // Mouse (header_mouse.cpp).
  void OnButtonDown(POINT point);
  void OnMouseMove(POINT point);
  void OnButtonUp(POINT point);
  void OnDoubleClick(POINT point);
  void Cancel();
  void EndMode();
  int DropPosition(int x) const;
  bool OnSetCursor();

  // Drawing (header_paint.cpp).
  void Paint(HDC dc) override;
  void DrawItem(HDC dc, int index, const RECT& rect, UINT item_state, bool own_font);
  void DrawOwnerItem(HDC dc, int index, const RECT& rect, UINT item_state);

  std::vector<Item> items_;
  // The item index at each display position, left to right.
  std::vector<int> order_;
  HIMAGELIST images_[2] = {nullptr, nullptr};
  int bitmap_margin_ = 6;
  // The divider marked by HDM_SETHOTDIVIDER or a column drag (-1: none).
  int hot_divider_ = -1;
  int hot_item_ = -1;
  bool tracking_leave_ = false;

  Mode mode_ = Mode::kIdle;
  int active_ = -1;
  POINT press_{0, 0};
  int start_width_ = 0;
  // The mouse's distance from the divider when tracking began.
  int grab_offset_ = 0;
  int drag_x_ = 0;
};

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_HEADER_HEADER_CONTROL_H_
