// CMsgBok: the module's modeless error box (template 2036), behind APIErroMsgBox. It shows
// a bold title, a word-wrapped body that grows as tall as its text needs, and OK; the whole
// box drags like a caption. A box made for an error number takes its texts from the
// number (the title text 2346 with the number, the server's error text) and takes them
// again in the new language when the user switches (MsgBoxSetLang); a box given its texts
// keeps them. The errors the terminal gives a request that no answer reaches (the order was
// not sent, or the connection was lost before the answer) have texts of the module's own.
//
// Every open box is in one module-wide list from its start until its window goes. A box
// without the keep flag is made with new and deletes itself after its window is destroyed;
// one with the flag stays on top and belongs to its maker. On the UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_MSG_BOK_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_MSG_BOK_H_

#include "mfc/c_string.h"
#include "mfc/gdi_objects.h"
#include "mfc/list.h"
#include "ui/panes/base_dialogs.h"

class CMsgBok : public CBaseDlg {
 public:
  using BoxList = CList<CMsgBok*, CMsgBok*>;

  // The error number of a box given its texts.
  static constexpr int kNoErrorNumber = -1;

  CMsgBok(CWnd* parent, BYTE keep);

  // With a body: the title "<title>:<error_no>" and the body as it is. Without one: the
  // texts of the error number.
  void SetError(int error_no, LPCWSTR title, LPCWSTR body);
  // The texts of the error number in the current language, unless the box was given its
  // texts; then the controls show them.
  void SetLang(int language) override;

  const CString& GetTitle() const { return m_strTitle; }
  const CString& GetBody() const { return m_strBody; }
  int GetErrorNo() const { return m_nErrorNo; }

  // The boxes open now.
  static BoxList& OpenBoxes();
  // The errors of a request that no answer reaches (not sent, or its connection lost), which
  // have texts of the module's own.
  static bool IsConnectionError(int error_no);

 protected:
  BOOL OnInitDialog() override;
  // The box is modeless: OK (its button 2159) and Esc destroy its window, which ends the
  // box, rather than only hiding it as a modal dialog's end would.
  void OnOK() override;
  void OnCancel() override;
  void OnDestroy();
  void PostNcDestroy() override;
  LRESULT OnNcHitTest(CPoint point);

  DECLARE_MESSAGE_MAP()

 private:
  void TextsFromErrorNumber();
  void ShowTexts();
  void LayOut();

  BYTE m_bKeep;
  int m_nWidth = 229;
  [[maybe_unused]] int m_nHeight = 101;
  CString m_strTitle;
  CString m_strBody;
  int m_nErrorNo = kNoErrorNumber;
  CFont m_fontTitle;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_MSG_BOK_H_
