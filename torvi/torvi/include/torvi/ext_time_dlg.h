// CExtTimeDlg: the exchange clock, a small always-on-top window that shows the exchange time
// of the client data cache in large digits, once a second. A clock thread of its own reads
// the time and posts it to the window, which makes its text and paints it on the UI thread. Close only
// hides the window and stops the thread; the window lives until the main frame goes, and
// then writes its place and whether it was showing ("ExtTimeDlgPos", "ExtTimeDlgIsShow").

#ifndef TORVI_TORVI_INCLUDE_TORVI_EXT_TIME_DLG_H_
#define TORVI_TORVI_INCLUDE_TORVI_EXT_TIME_DLG_H_

#include <cstdint>

#include "mfc/gdi_objects.h"
#include "ui/panes/base_dialogs.h"

class CMainFrame;

class CExtTimeDlg : public CBaseDlg {
  DECLARE_DYNAMIC(CExtTimeDlg)

 public:
  explicit CExtTimeDlg(CWnd* pParent = nullptr);
  ~CExtTimeDlg() override;

  void SetTitle(const CString& title);
  // Starts the clock thread unless one runs; one that is still ending is waited for first,
  // so that one clock thread runs at a time.
  void StartClock();
  void SetLang(int language) override;

  BOOL OnInitDialog() override;

  const CString& GetText() const { return m_strText; }
  BOOL IsShown() const { return m_bShown; }
  bool IsClockRunning() const { return m_hThread != nullptr; }

  // The clock's text for `exchange_time` (seconds) in the time format `time_format` (0: 24
  // hours; otherwise 12 hours, without a leading zero or AM/PM). Parts that cannot be
  // converted show as -1.
  static CString FormatClockText(std::int64_t exchange_time, int time_format);

  // The main frame's command 44005: makes the frame's clock on first use, focuses a showing
  // one, and otherwise starts it and shows it at the top right of the screen.
  static void Open(CMainFrame& frame);
  // The frame's clock when it has one.
  static CExtTimeDlg* Find();

 protected:
  void PostNcDestroy() override;

  void OnPaint();
  void OnNcDestroy();
  void OnClose();
  BOOL OnEraseBkgnd(CDC* pDC);
  LRESULT OnClockTime(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  void StopClock();
  void JoinClockThread();
  void RestorePosition();
  void SavePosition();

  CRect m_rcClient;
  CFont m_fontClock;
  CFont* m_hOldFont = nullptr;
  CString m_strText;
  CString m_strTitle;
  BOOL m_bShown = TRUE;
  HANDLE m_hThread = nullptr;
  unsigned m_nThreadId = 0;
  HANDLE m_hStopEvent = nullptr;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_EXT_TIME_DLG_H_
