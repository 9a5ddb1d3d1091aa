// CComboStatic: a value of the client information tab that a click turns into a drop-down
// list of its items (CStaticCombo), or of the country names for a country field
// (CCountryCombo), over itself while editing is allowed (s_bEditEnabled and its own editable
// flag). UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_COMBO_STATIC_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_COMBO_STATIC_H_

#include <vector>

#include "account/client_info/font_static.h"
#include "mfc/controls.h"

class CComboStatic : public CEditableStatic {
  DECLARE_DYNAMIC(CComboStatic)

 public:
  // Whether a click may open an editor on any CComboStatic; off at start.
  static int s_bEditEnabled;

  void AddItem(int id, const CString& text);
  int GetItemCount() const { return static_cast<int>(m_arrItemText.size()); }
  const CString& GetItemText(int index) const { return m_arrItemText[static_cast<size_t>(index)]; }
  // A country field offers the country names instead of its items.
  void SetCountryField(bool country) { m_bCountry = country; }

 protected:
  void ApplyEditedText(NMLVDISPINFOW* pInfo, LRESULT* pResult) override;
  void OpenEditor() override;
  bool EditEnabled() const override { return s_bEditEnabled != 0; }

 private:
  std::vector<int> m_arrItemId;
  std::vector<CString> m_arrItemText;
  bool m_bCountry = false;
};

// The drop-down list of a CComboStatic: Enter, Tab and losing the focus commit, Escape and
// being destroyed unended cancel; the dropped list is as wide as its widest item.
class CStaticCombo : public CComboBox {
  DECLARE_DYNAMIC(CStaticCombo)

 public:
  // No cap on the dropped width unless one is set.
  static constexpr int kNoDropWidthCap = 0x7fffffff;

  void SetStartText(const CString& text) { m_strStartText = text; }
  void SetMaxDropWidth(int width) { m_nMaxDropWidth = width; }
  // Ends the edit once; a text equal to the starting one notifies nothing.
  virtual void EndEdit(BOOL bCommit);
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void PostNcDestroy() override;
  void OnKillFocus(CWnd* pNewWnd);
  void OnDestroy();
  BOOL FitDropWidth();
  DECLARE_MESSAGE_MAP()

 private:
  int m_bEnded = 0;
  int m_nMaxDropWidth = kNoDropWidthCap;
  CString m_strStartText;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_COMBO_STATIC_H_
