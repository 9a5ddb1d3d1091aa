// The "ListBox" control and the list of a combo box ("ComboLBox"), which is the same list
// reporting to its combo instead of its parent.

#ifndef PLATFORM_WIN32_UI_SRC_CONTROLS_LIST_BOX_CONTROL_H_
#define PLATFORM_WIN32_UI_SRC_CONTROLS_LIST_BOX_CONTROL_H_

#include <string>
#include <vector>

#include "control.h"

namespace win32::internal {

// What a combo box hears from its list.
class ListOwner {
 public:
  // The user picked `index` with the mouse.
  virtual void OnListPicked(int index) = 0;
  // A press outside the open list.
  virtual void OnListDismissed() = 0;
  // A press on the list.
  virtual void OnListPressed() = 0;

 protected:
  ~ListOwner() = default;
};

class ListBoxControl : public Control {
 public:
  explicit ListBoxControl(HWND window) : Control(window) {}

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;

  // Makes this list a combo box's: no notices to a parent, picks and dismissals to
  // `owner` (null detaches).
  void SetOwner(ListOwner* owner) { owner_ = owner; }
  int count() const { return static_cast<int>(items_.size()); }
  int selection() const { return selection_; }
  // Single selection, as CB_SETCURSEL sets it; -1 for none.
  void Select(int index);
  const std::u16string& TextAt(int index) const { return items_[static_cast<size_t>(index)].text; }
  int item_height() const;
  // Prefix or whole-text match without regard to case from after `start` (-1: the first
  // item), round to it; -1 when none matches.
  int Find(std::u16string_view text, int start, bool exact) const;
  void EnsureVisible(int index);

 private:
  struct Item {
    std::u16string text;
    ULONG_PTR data = 0;
    bool selected = false;
  };

  bool multiple() const;
  bool extended() const;
  bool notify() const;
  int Insert(int index, std::u16string text);
  int IndexAt(POINT client) const;
  RECT ItemRect(int index) const;
  int VisibleCount() const;
  void SetTop(int index);
  void UserSelect(int index, bool toggle, bool range);
  void Changed();
  void Paint(HDC dc) override;
  LRESULT OnKeyDown(UINT key);
  void UpdateScrollBar();

  std::vector<Item> items_;
  ListOwner* owner_ = nullptr;
  int selection_ = -1;
  int caret_ = -1;
  int anchor_ = -1;
  int top_ = 0;
  int item_height_ = 0;
  bool focused_ = false;
  bool tracking_ = false;
  bool pressed_inside_ = false;
  bool insert_unsorted_ = false;
};

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_CONTROLS_LIST_BOX_CONTROL_H_
