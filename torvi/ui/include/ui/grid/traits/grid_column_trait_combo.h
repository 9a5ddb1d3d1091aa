// Columns edited in a combo box over the cell. The combo lists the trait's items (their
// texts, each with an item data) and opens on the first item that begins with the cell's
// text, any case, or with the cell's text as free text. It drops down at most maxItems
// items and at most maxWidth pixels wide.
//
//   CGridColumnTraitCombo    the combo tells the grid the text and the item data (CB_ERR for
//                            a free text)
//   CGridColumnTraitComboEx  the combo calls the pane's handler with (row, index) when an
//                            entry was chosen
//
// While a combo is open the pane may fill it anew (LoadList). Owned by the grid once
// inserted. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_COMBO_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_COMBO_H_

#include <vector>

#include <boost/function.hpp>

#include "mfc/c_string.h"
#include "mfc/simple_map.h"
#include "ui/grid/grid_column_trait_text.h"
#include "win32/controls.h"
#include "win32/window.h"

class CComboBox;
class CGridEditorComboBox;

class CGridColumnTraitCombo : public CGridColumnTraitText {
 public:
  CGridColumnTraitCombo() = default;
  CGridColumnTraitCombo(const CGridColumnTraitCombo& other);
  CGridColumnTraitCombo& operator=(const CGridColumnTraitCombo& other);

  static CGridColumnTraitCombo* CreateInstance() { return new CGridColumnTraitCombo; }

  void AddItem(int nItemData, const CString& text);
  // Fills the open combo with the items, the keys as item data; selects `selection` unless
  // it is -1. Nothing while no combo is open.
  void LoadList(const CSimpleMap<int, CString>& items, int selection);

  void SetStyle(DWORD dwStyle) { m_ComboStyle = dwStyle; }
  DWORD GetStyle() const { return m_ComboStyle; }
  void SetMaxItems(int nMaxItems) { m_MaxItems = nMaxItems; }
  int GetMaxItems() const { return m_MaxItems; }
  void SetMaxWidth(int nMaxWidth) { m_MaxWidth = nMaxWidth; }
  int GetMaxWidth() const { return m_MaxWidth; }

  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;
  void OnEditEnd() override;
  virtual CComboBox* CreateComboBox(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect);

 protected:
  // Creates the window of `editor` with the trait's style and the cell font; null (the
  // editor deleted) when it cannot be made.
  CComboBox* CreateEditor(CGridEditorComboBox* editor, CGridListCtrlEx& owner, const CRect& rect);

  std::vector<int> m_ComboIndices;
  std::vector<CString> m_ComboItems;
  DWORD m_ComboStyle = WS_VSCROLL | WS_HSCROLL | CBS_NOINTEGRALHEIGHT | CBS_AUTOHSCROLL | CBS_DROPDOWN;
  int m_MaxItems = 7;
  int m_MaxWidth = 200;

 private:
  // The open combo, while its window lives.
  CComboBox* OpenCombo() const;
  void Fill(CComboBox& combo, const std::vector<int>& data, const std::vector<CString>& texts, int selection) const;
  void SizeToItems(CGridListCtrlEx& owner, CComboBox& combo, int nRow, int nCol, const CRect& rect);

  // The window is kept beside the object: an editor that ended without telling the grid
  // is gone without OnEditEnd.
  CComboBox* m_pComboBox = nullptr;
  HWND m_hComboWnd = nullptr;
};

class CGridColumnTraitComboEx : public CGridColumnTraitCombo {
 public:
  static CGridColumnTraitComboEx* CreateInstance() { return new CGridColumnTraitComboEx; }

  void SetEditHandleFunc(boost::function<void(int, int)> handler) { m_Handler = handler; }
  CComboBox* CreateComboBox(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect) override;

 private:
  boost::function<void(int, int)> m_Handler;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_COMBO_H_
