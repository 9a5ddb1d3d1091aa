// CTitleSelStatic: a static text showing a title that, while editable, opens a drop-down
// list of the titles its owner gave it when clicked (CComboTitle, which deletes itself when
// the choice ends). Enter, Tab and leaving take the choice, Escape drops it; a title that
// differs from the one shown becomes the text (after the prefix) and WM_LABEL_EDIT_DONE,
// with the static's control ID, is posted to the parent. UI thread.

#ifndef TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TITLE_SEL_STATIC_H_
#define TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TITLE_SEL_STATIC_H_

#include <vector>

#include "mfc/controls.h"

class CComboTitle : public CComboBox {
 public:
  explicit CComboTitle(const CString& start_text) : m_strStart(start_text) {}

  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Ends the choice once; a changed text is reported to the static.
  void EndChoice(bool take);

  // Bounds the drop-down's width.
  static constexpr int kWidthLimit = 600;

 protected:
  void OnKillFocus(CWnd* pNewWnd);
  void OnDestroy();
  void OnNcDestroy();
  BOOL OnDropDown();

  DECLARE_MESSAGE_MAP()

 private:
  int m_nEnded = 0;
  CString m_strStart;
};

class CTitleSelStatic : public CStatic {
  DECLARE_DYNCREATE(CTitleSelStatic)

 public:
  void AddItem(int data, const CString& text);
  void ClearItems();
  int GetItemCount() const { return static_cast<int>(m_Texts.size()); }
  const CString& GetItemText(int index) const { return m_Texts[static_cast<std::size_t>(index)]; }
  int GetItemData(int index) const { return m_Data[static_cast<std::size_t>(index)]; }

  int m_bEditable = 0;
  CString m_strPrefix;

  // The open list, or null.
  CComboTitle* GetList() const { return m_pList; }

 protected:
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnEndChoice(NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

 private:
  friend class CComboTitle;

  std::vector<int> m_Data;
  std::vector<CString> m_Texts;
  CComboTitle* m_pList = nullptr;
};

#endif  // TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TITLE_SEL_STATIC_H_
