// Dialog data exchange: CDataExchange and the DDX_/DDV_ calls of DoDataExchange.
//
// With m_bSaveAndValidate the calls read the controls into the members and check them;
// otherwise they show the members in the controls. A value that does not parse, or a
// check that fails, shows the framework's message (mfc/framework_strings.h: the resource
// module's string when it has one, else the built-in English text), puts the focus on the control and makes UpdateData
// answer FALSE (Fail throws CUserException, which UpdateData catches).

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_DATA_EXCHANGE_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_DATA_EXCHANGE_H_

#include "mfc/c_string.h"
#include "mfc/wnd.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  // The control of the last DDX call, for the focus on failure.
  HWND m_hWndLastControl = nullptr;
  BOOL m_bEditLastControl = FALSE;

  // The control `nIDC`. A missing control is a programming error: it is logged and ends
  // the exchange (UpdateData answers FALSE).
  HWND PrepareCtrl(int nIDC);
  HWND PrepareEditCtrl(int nIDC);
  [[noreturn]] void Fail();
};

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
// BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// `nIDC` starts a group of radio buttons; value is the index of the checked one, -1 for
// none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Subclasses the control into `rControl` the first time; a control attached to another
// object already ends the exchange as a missing one does.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);

// Limits the edit of the last DDX_Text when showing; checks the length when saving.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_DATA_EXCHANGE_H_
