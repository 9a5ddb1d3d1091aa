// ClientMessageDlg: the client notice pane (dialog 425, panes 42200-42299): one notice's
// time, subject and message, read-only. The main frame opens one for a notice that pops up
// at once and for each click on the notice indicator. UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_CLIENT_MESSAGE_DLG_H_
#define TORVI_TORVI_INCLUDE_TORVI_CLIENT_MESSAGE_DLG_H_

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "ui/panes/rc_pane_dialog.h"

class CMainFrame;
class ClientMessageData;

class ClientMessageDlg : public CRCPaneDialog {
  DECLARE_SERIAL(ClientMessageDlg)

 public:
  enum : UINT {
    kTemplateId = 425,
    kTimeLabel = 44635,
    kSubjectLabel = 44636,
    kMessageLabel = 44637,
    kTime = 44639,
    kMessage = 44640,
    kSubject = 44641,
  };

  ClientMessageDlg();
  ~ClientMessageDlg() override;

  UINT GetDlgTemplateID() const override { return kTemplateId; }
  void SetLang(int language) override;
  // The notice's weekday and time, its subject and its message into the edits.
  void ShowNotice(const boost::shared_ptr<ClientMessageData>& notice);

  // A time stamp of year to second as digits ("20190311143005"; a shorter one padded with
  // zeros, a longer one cut) as "03/11/2019 02:30 PM " (the blank is part of it); empty for
  // an empty stamp.
  static CString FormatNoticeTime(const CString& stamp);
  // The stamp's day of the week, "SUNDAY" to "SATURDAY".
  static CString WeekdayName(const CString& stamp);

  // The frame's notice: a new pane showing `notice` (nothing in it for a null one).
  static void Open(CMainFrame& frame, const boost::shared_ptr<ClientMessageData>& notice);

  CString m_strTime;
  CString m_strSubject;
  CString m_strMessage;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_CLIENT_MESSAGE_DLG_H_
