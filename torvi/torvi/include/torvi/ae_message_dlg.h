// AeMessageDlg: the account executive's notice pane (dialog 424, pane 32924): a notice with a
// subject to the accounts listed in To (separated by ";" or ","), or to all clients, popping
// up at once when asked. A recipient list longer than its 511 bytes is refused, never cut, so
// that a notice never reaches a client it was not written for. Send is disabled while a
// notice is on its way; the answer clears the recipients and enables it again. UI thread; the
// answer is read on the API thread and applied on the UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_AE_MESSAGE_DLG_H_
#define TORVI_TORVI_INCLUDE_TORVI_AE_MESSAGE_DLG_H_

#include <functional>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "ui/panes/rc_pane_dialog.h"

class CAPITrait;

class AeMessageDlg : public CRCPaneDialog {
  DECLARE_SERIAL(AeMessageDlg)

 public:
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Sender = std::function<void(const Handle&)>;

  enum : UINT {
    kTemplateId = 424,
    kPromptNow = 44626,
    kMessage = 44627,
    kSend = 44628,
    kToLabel = 44629,
    kSubjectLabel = 44630,
    kTo = 44631,
    kSubject = 44632,
    kMessageLabel = 44633,
    kAll = 44667,
  };
  // Bytes of the request's recipient field, its terminator included.
  static constexpr int kRecipientBytes = 512;

  AeMessageDlg();
  ~AeMessageDlg() override;

  UINT GetDlgTemplateID() const override { return kTemplateId; }
  void SetLang(int language) override;
  void GetVistors(std::vector<void*>& visitors) override;

  // Where the request goes; the trading API by default.
  void SetSender(Sender sender) { m_Sender = std::move(sender); }

  void SetRecipients(const CString& recipients);
  void ClearRecipients();
  void OnSend();
  // API thread.
  void OnSendReply(const Handle& handle, Closure* out);
  bool IsSendEnabled() const { return m_bSendEnabled != 0; }

  CString m_strTo;
  CString m_strSubject;
  CString m_strMessage;
  int m_bAll = 0;
  int m_bSendEnabled = 1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  void OnAll();
  void OnUpdateSend(CCmdUI* pCmdUI);

  DECLARE_MESSAGE_MAP()

 private:
  Sender m_Sender;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_AE_MESSAGE_DLG_H_
