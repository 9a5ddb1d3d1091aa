// CDateTimeStatic: a date value of the client information tab. It keeps the raw date
// (eight digits: year, month, day), shows it in the user's date format, and a click turns
// it into a date picker (CStaticDateTimeCtrl) over itself while editing is allowed
// (s_bEditEnabled and its own editable flag). An accepted date tells the parent the
// picked year. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_DATE_TIME_STATIC_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_DATE_TIME_STATIC_H_

#include "account/client_info/font_static.h"
#include "mfc/common_controls.h"

class CStaticDateTimeCtrl;

class CDateTimeStatic : public CEditableStatic {
  DECLARE_DYNAMIC(CDateTimeStatic)

 public:
  // Whether a click may open an editor on any CDateTimeStatic; off at start.
  static int s_bEditEnabled;

  ~CDateTimeStatic() override;

  void SetDate(const CString& date);
  CString GetDateText() const { return m_strDate; }
  // The open picker, or null.
  CStaticDateTimeCtrl* GetActiveEditor() const { return m_pEditor; }

 protected:
  void ApplyEditedText(NMLVDISPINFOW* pInfo, LRESULT* pResult) override;
  void OpenEditor() override;
  bool EditEnabled() const override { return s_bEditEnabled != 0; }

 private:
  friend class CStaticDateTimeCtrl;

  CStaticDateTimeCtrl* m_pEditor = nullptr;
  CString m_strDate;
};

// The date picker of a CDateTimeStatic: Enter, Tab, the wheel and losing the focus (unless
// to its own month calendar) commit, Escape cancels; it deletes itself once destroyed.
class CStaticDateTimeCtrl : public CDateTimeCtrl {
  DECLARE_DYNAMIC(CStaticDateTimeCtrl)

 public:
  explicit CStaticDateTimeCtrl(CDateTimeStatic* label) : m_pLabel(label) {}

  void SetStartText(const CString& text) { m_strStartText = text; }
  // The year (low 16 bits) and month (high 16 bits) of the date an edit ended on.
  DWORD GetDateWord() const { return m_dwDate; }
  // Ends the edit once; a date equal to the starting one notifies nothing.
  virtual void EndEdit(BOOL bCommit);
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void PostNcDestroy() override;
  void OnKillFocus(CWnd* pNewWnd);
  DECLARE_MESSAGE_MAP()

 private:
  friend class CDateTimeStatic;

  // The value that opened the picker; null once it is gone.
  CDateTimeStatic* m_pLabel;
  int m_bEnded = 0;
  CString m_strStartText;
  DWORD m_dwDate = 0;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_DATE_TIME_STATIC_H_
