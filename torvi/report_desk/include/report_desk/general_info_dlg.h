// CGeneralInfoDlg: the generator's "General Information" box. It shows the name and category
// of the report selected in the generator's tree and renames the report on the server
// (REPORT_LIST_UPDATE); the tree and the print list take the new name once the server has it.
// A name the report's category already has (the report's own included), or one longer than
// the request's 50 bytes in the code page, is refused before anything is sent.
//
// The rename reply comes on the API thread and carries its sequence number into the closure;
// only the UI thread touches the pending renames.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_GENERAL_INFO_DLG_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_GENERAL_INFO_DLG_H_

#include <map>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/dialog.h"

class CAPITrait;
class CComboBox;
class CEdit;
class CFont;
class CReportGeneratorMediator;

namespace report_desk {
struct ReportClassListData;
}

class CGeneralInfoDlg : public CDialog {
  DECLARE_DYNAMIC(CGeneralInfoDlg)

 public:
  static constexpr UINT kTemplate = 14246;
  static constexpr int kGroup = 14247;
  static constexpr int kNameLabel = 14249;
  static constexpr int kCategoryLabel = 14251;
  static constexpr int kCategoryCombo = 14253;
  static constexpr int kNameEdit = 14256;
  static constexpr int kConfirmButton = 14258;
  static constexpr int kMaxNameChars = 50;

  CGeneralInfoDlg();
  ~CGeneralInfoDlg() override;

  void SetCaptionFont(CFont* font) { m_pCaptionFont = font; }
  void SetGeneratorLink(CReportGeneratorMediator* mediator) { m_pMediator = mediator; }
  BOOL CreateIn(CWnd* parent);
  BOOL OnInitDialog() override;

  void SetCategoryList(const std::vector<report_desk::ReportClassListData>& classes);
  void SetReportInfo(int reportID, const CString& name, const CString& category);

  void API_request_report_list_update_RSP(const boost::shared_ptr<CAPITrait>& handle, int sequence,
                                          boost::function<void()>* closure);
  void OnRenameDone(int sequence, bool success);

  size_t PendingForTesting() const { return m_Pending.size(); }

 protected:
  void OnConfirm();
  void OnNameChange();
  LRESULT OnLanguage(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void LoadControlTexts();
  CComboBox* Category();
  CEdit* NameEdit();

  CFont* m_pCaptionFont = nullptr;
  CReportGeneratorMediator* m_pMediator = nullptr;
  int m_nReportID = -1;
  // Request sequence number to the report and the name it was renamed to.
  std::map<int, std::pair<int, CString>> m_Pending;
  int m_nNameCheck = 1;
  int m_nSequence = 0;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_GENERAL_INFO_DLG_H_
