#include "torvi/ext_time_dlg.h"

#include <cstring>
#include <ctime>
#include <memory>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/c_time.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/win_app.h"
#include "torvi/mainfrm.h"
#include "torvi/pane_table.h"
#include "win32/handle.h"
#include "win32/message_queue.h"
#include "win32/sync.h"
#include "win32/system_metrics.h"
#include "win32/thread.h"
#include "win32/window.h"
#include "win32/window_position.h"

using torvi::LanguageText;

namespace {

constexpr UINT kClockTemplate = 30211;
constexpr UINT kClockTitle = 44109;
constexpr UINT kClockFormat24 = 44347;
constexpr UINT kClockIcon = 435;
// The clock thread's tick: the exchange time in seconds as lParam.
constexpr UINT WM_CLOCK_TIME = WM_APP + 1;
constexpr DWORD kTickMilliseconds = 1000;

// The frame's one clock window.
CExtTimeDlg* g_clock = nullptr;

struct ClockThreadArgs {
  HANDLE stop_event;
  HWND window;
};

// Each second, hands the exchange time to the window, which makes and paints its text on the
// UI thread: the thread shares nothing with the window but the posted value.
unsigned __stdcall ClockThreadProc(void* parameter) {
  std::unique_ptr<ClockThreadArgs> args(static_cast<ClockThreadArgs*>(parameter));
  while (::WaitForSingleObject(args->stop_event, kTickMilliseconds) == WAIT_TIMEOUT) {
    const std::int64_t now = CCommData::GetInstance()->GetExchangeTime().GetTime();
    if (!::PostMessageW(args->window, WM_CLOCK_TIME, 0, static_cast<LPARAM>(now))) break;
  }
  return 0;
}

// A restored rectangle the screen can show.
bool IsOnScreen(const CRect& rect) {
  const int width = ::GetSystemMetrics(SM_CXSCREEN);
  const int height = ::GetSystemMetrics(SM_CYSCREEN);
  return rect.left < width && rect.right > 0 && rect.left < rect.right && rect.top < height && rect.bottom > 0 &&
         rect.top < rect.bottom;
}

CWnd* OwnerOf(const CWnd& window) {
  CWnd* owner = window.GetOwner();
  return owner != nullptr ? owner : AfxGetMainWnd();
}

}  // namespace

IMPLEMENT_DYNAMIC(CExtTimeDlg, CBaseDlg)

BEGIN_MESSAGE_MAP(CExtTimeDlg, CBaseDlg)
  ON_WM_PAINT()
  ON_WM_NCDESTROY()
  ON_WM_CLOSE()
  ON_WM_ERASEBKGND()
  ON_MESSAGE(WM_CLOCK_TIME, &CExtTimeDlg::OnClockTime)
END_MESSAGE_MAP()

CExtTimeDlg::CExtTimeDlg(CWnd* pParent) : CBaseDlg(kClockTemplate, pParent) {}

CExtTimeDlg::~CExtTimeDlg() {
  StopClock();
  JoinClockThread();
  if (g_clock == this) g_clock = nullptr;
}

CString CExtTimeDlg::FormatClockText(std::int64_t exchange_time, int time_format) {
  int hour = -1, minute = -1, second = -1;
  std::tm parts{};
  if (CTime(exchange_time).GetLocalTm(&parts) != nullptr) {
    hour = parts.tm_hour;
    minute = parts.tm_min;
    second = parts.tm_sec;
  }
  CString text;
  if (time_format == 0) {
    CString format = LanguageText(kClockFormat24);
    if (format.IsEmpty()) format = u"%02d:%02d:%02d";
    text.Format(format.GetString(), hour, minute, second);
    return text;
  }
  text.Format(u"%02d:%02d:%02d", hour, minute, second);
  CString hours;
  hours.Format(u"%d", hour >= 12 ? hour - 12 : hour);
  return hours + text.Mid(2);
}

void CExtTimeDlg::SetTitle(const CString& title) {
  m_strTitle = title;
  if (GetSafeHwnd()) SetWindowText(m_strTitle);
}

void CExtTimeDlg::SetLang(int) { SetTitle(LanguageText(kClockTitle)); }

void CExtTimeDlg::StartClock() {
  // A thread that was told to stop still holds the old event; it ends within its wait.
  JoinClockThread();
  if (m_hStopEvent == nullptr) m_hStopEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (m_hStopEvent == nullptr || !GetSafeHwnd()) return;
  // Meant to show from now on, also when the program ends before the first tick.
  m_bShown = TRUE;
  auto* args = new ClockThreadArgs{m_hStopEvent, GetSafeHwnd()};
  m_hThread = reinterpret_cast<HANDLE>(::_beginthreadex(nullptr, 0, &ClockThreadProc, args, 0, &m_nThreadId));
  if (m_hThread == nullptr) {
    delete args;
    m_nThreadId = 0;
  }
}

void CExtTimeDlg::StopClock() {
  if (m_hStopEvent != nullptr) ::SetEvent(m_hStopEvent);
}

void CExtTimeDlg::JoinClockThread() {
  if (m_hThread != nullptr) {
    ::WaitForSingleObject(m_hThread, INFINITE);
    ::CloseHandle(m_hThread);
    m_hThread = nullptr;
    m_nThreadId = 0;
  }
  if (m_hStopEvent != nullptr && ::WaitForSingleObject(m_hStopEvent, 0) == WAIT_OBJECT_0) {
    ::CloseHandle(m_hStopEvent);
    m_hStopEvent = nullptr;
  }
}

BOOL CExtTimeDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  GetClientRect(&m_rcClient);
  if (HICON icon = AfxGetApp() ? AfxGetApp()->LoadIcon(kClockIcon) : nullptr) SetIcon(icon, TRUE);
  m_fontClock.CreateFont(50, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SCRIPT | VARIABLE_PITCH, u"Impact");
  SetWindowText(m_strTitle);
  RestorePosition();
  return TRUE;
}

void CExtTimeDlg::RestorePosition() {
  CWinApp* app = AfxGetApp();
  auto* app_ex = DYNAMIC_DOWNCAST(CWinAppEx, app);
  LPBYTE data = nullptr;
  UINT bytes = 0;
  if (app_ex == nullptr || !app_ex->GetBinary(u"ExtTimeDlgPos", &data, &bytes)) return;
  std::unique_ptr<BYTE[]> owned(data);
  if (bytes != 4 * sizeof(std::int32_t)) return;
  std::int32_t sides[4];
  std::memcpy(sides, data, sizeof(sides));
  CRect rect(sides[0], sides[1], sides[2], sides[3]);
  if (CWnd* owner = OwnerOf(*this); owner != nullptr && owner->GetSafeHwnd()) owner->ScreenToClient(&rect);
  if (IsOnScreen(rect)) {
    MoveWindow(&rect);
  } else {
    CenterWindow(CWnd::FromHandle(::GetDesktopWindow()));
  }
}

void CExtTimeDlg::SavePosition() {
  auto* app = DYNAMIC_DOWNCAST(CWinAppEx, AfxGetApp());
  if (app == nullptr) return;
  CRect rect;
  GetWindowRect(&rect);
  if (CWnd* owner = OwnerOf(*this); owner != nullptr && owner->GetSafeHwnd()) owner->ClientToScreen(&rect);
  const std::int32_t sides[4] = {rect.left, rect.top, rect.right, rect.bottom};
  BYTE data[sizeof(sides)];
  std::memcpy(data, sides, sizeof(sides));
  app->WriteBinary(u"ExtTimeDlgPos", data, sizeof(data));
  app->WriteInt(u"ExtTimeDlgIsShow", m_bShown ? 1 : 0);
}

LRESULT CExtTimeDlg::OnClockTime(WPARAM, LPARAM lParam) {
  // A tick of a thread that was stopped meanwhile changes nothing.
  if (m_hStopEvent == nullptr || ::WaitForSingleObject(m_hStopEvent, 0) == WAIT_OBJECT_0) return 0;
  m_bShown = TRUE;
  m_strText = FormatClockText(static_cast<std::int64_t>(lParam), CConfigData::GetInstance()->GetTimeFormatW());
  Invalidate(FALSE);
  return 0;
}

void CExtTimeDlg::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
  CBitmap* previous_bitmap = memory.SelectObject(&bitmap);
  memory.FillSolidRect(&client, RGB(255, 255, 255));
  m_hOldFont = memory.SelectObject(&m_fontClock);
  memory.SetBkMode(TRANSPARENT);
  memory.DrawText(m_strText, &client, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  memory.SelectObject(m_hOldFont);
  m_hOldFont = nullptr;
  dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
  memory.SelectObject(previous_bitmap);
}

BOOL CExtTimeDlg::OnEraseBkgnd(CDC*) { return FALSE; }

void CExtTimeDlg::OnClose() {
  StopClock();
  m_bShown = FALSE;
  ShowWindow(SW_HIDE);
}

void CExtTimeDlg::OnNcDestroy() {
  SavePosition();
  StopClock();
  JoinClockThread();
  CBaseDlg::OnNcDestroy();
}

void CExtTimeDlg::PostNcDestroy() {
  if (g_clock == this) g_clock = nullptr;
  delete this;
}

CExtTimeDlg* CExtTimeDlg::Find() { return g_clock; }

void CExtTimeDlg::Open(CMainFrame& frame) {
  if (g_clock == nullptr) {
    auto* clock = new CExtTimeDlg(&frame);
    clock->SetTitle(LanguageText(kClockTitle));
    if (!clock->Create(kClockTemplate, &frame)) {
      delete clock;
      return;
    }
    g_clock = clock;
    ::SetWindowPos(clock->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
  CExtTimeDlg* clock = g_clock;
  if (clock->IsWindowVisible()) {
    clock->SetFocus();
    return;
  }
  clock->StartClock();
  clock->MoveWindow(::GetSystemMetrics(SM_CXSCREEN) - 220, 20, 190, 100);
  clock->ShowWindow(SW_SHOW);
}
