// CChangeIDDlg: the change of a single sign-on user's login ID (dialog 438, command 44684).
// The new name is checked as it is typed (5 to 15 characters, none of a blank, a double
// quote, an ampersand, an apostrophe or an angle bracket); OK sends it to the trade server
// with the machine's network address and the registration ID stored for the old name. When
// the server accepts, the values kept under the old name move to the new one, then the saved
// sign-on record, the data cache's login ID and the per-user profile follow. Modal, on the
// UI thread; the answer is read on the API thread and applied on the UI thread, and the
// dialog ends only through the safe close, so that no answer reaches it after it is gone.

#ifndef TORVI_TORVI_INCLUDE_TORVI_CHANGE_ID_DLG_H_
#define TORVI_TORVI_INCLUDE_TORVI_CHANGE_ID_DLG_H_

#include <functional>
#include <memory>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/dialog.h"

class CAPITrait;
class CCryptDecrypt;
class CMainFrame;

// The language text `id`, from the language library or else the program's own table;
// empty when neither holds it, cut to 1023 characters.
CString LoadResCString(UINT id);
// Each STATIC, DIALOG or BUTTON child of `dialog` takes the language text of its control ID,
// or of the ID `text_id` gives for it; with `keep_when_empty` a child keeps its own text when
// the languages have none.
void ApplyControlTexts(CWnd& dialog, bool keep_when_empty, UINT (*text_id)(UINT) = nullptr);

class CChangeIDDlg : public CDialog {
  DECLARE_DYNCREATE(CChangeIDDlg)

 public:
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Sender = std::function<void(const Handle&)>;
  using Closer = std::function<void(void* visitor, boost::function<void()> closing)>;

  enum : UINT {
    kTemplateId = 438,
    kOldLabel = 1240,
    kNewLabel = 1241,
    kOldLoginId = 1242,
    kNewLoginId = 1243,
    kLengthHint = 1244,
    kInvalidHint = 1245,
  };
  static constexpr UINT WM_CHANGE_ID_END = WM_USER + 0x12B;

  explicit CChangeIDDlg(CWnd* pParent = nullptr);
  ~CChangeIDDlg() override;

  // Where the request goes; the trading API by default.
  void SetSender(Sender sender) { m_Sender = std::move(sender); }
  void SetCloserForTesting(Closer closer) { m_Closer = std::move(closer); }

  // Runs the hints and tells whether the typed name may be sent.
  bool ValidateNewLoginID();
  void OnSubmit();
  // API thread: reads the answer into the closure the UI thread runs.
  void OnChangeLoginIDReply(const Handle& handle, Closure* out);
  // UI thread: `result` is the server's (-1 for an error answer or none), `reason` the
  // error's text.
  void OnChangeLoginIDResult(int result, const CString& reason);

  COLORREF GetLengthHintColour() const { return m_crLengthHint; }

  // The frame's command 44684: the dialog for the data cache's login ID.
  static void Open(CMainFrame& frame);

  CString m_strOldLoginID;
  CString m_strNewLoginID;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnChangeNewLoginID();
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  LRESULT OnChangeIdEnd(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  void ApplyLanguage();
  // The failure box (44686, with `reason` on a line of its own when there is one); OK is
  // enabled again.
  void Refuse(const CString& reason);
  void Close(bool ok);

  std::unique_ptr<CCryptDecrypt> m_pCryptDecrypt;
  COLORREF m_crLengthHint = RGB(255, 0, 0);
  COLORREF m_crInvalidHint = RGB(255, 0, 0);
  Sender m_Sender;
  Closer m_Closer;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_CHANGE_ID_DLG_H_
