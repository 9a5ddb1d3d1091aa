#include "torvi/client_message_dlg.h"

#include <cstdio>
#include <string>

#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "torvi/change_id_dlg.h"
#include "torvi/client_message_data.h"
#include "torvi/mainfrm.h"
#include "torvi/pane_table.h"
#include "ui/panes/popup_frames.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace {

constexpr int kNoticePaneIcon = 39;
constexpr int kStampDigits = 14;

struct StampParts {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The stamp read as "%04d%02d%02d%02d%02d%02d"; what cannot be read stays 0.
StampParts ReadStamp(const CString& stamp) {
  StampParts parts;
  std::string digits;
  for (int i = 0; i < stamp.GetLength(); ++i) digits.push_back(stamp[i] < 0x80 ? static_cast<char>(stamp[i]) : '?');
  std::sscanf(digits.c_str(), "%04d%02d%02d%02d%02d%02d", &parts.year, &parts.month, &parts.day, &parts.hour,
              &parts.minute, &parts.second);
  return parts;
}

}  // namespace

IMPLEMENT_SERIAL(ClientMessageDlg, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(ClientMessageDlg, CRCPaneDialog)
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &ClientMessageDlg::OnInitDialog)
END_MESSAGE_MAP()

ClientMessageDlg::ClientMessageDlg() = default;
ClientMessageDlg::~ClientMessageDlg() = default;

void ClientMessageDlg::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kTime, m_strTime);
  DDX_Text(pDX, kMessage, m_strMessage);
  DDX_Text(pDX, kSubject, m_strSubject);
}

int ClientMessageDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CRCPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd));
  return 0;
}

LRESULT ClientMessageDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  HandleInitDialog(wParam, lParam);
  UpdateData(FALSE);
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetLang(CConfigData::GetInstance()->GetLangue());
  return 0;
}

void ClientMessageDlg::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  if (m_hWnd != nullptr) ApplyControlTexts(*this, false);
}

void ClientMessageDlg::ShowNotice(const boost::shared_ptr<ClientMessageData>& notice) {
  if (!notice) return;
  const CString stamp = notice->GetTimeStamp();
  m_strTime = WeekdayName(stamp);
  m_strTime += u" ";
  m_strTime += FormatNoticeTime(stamp);
  m_strSubject = notice->GetSubject();
  m_strMessage = notice->GetMessage();
  if (m_hWnd != nullptr) UpdateData(FALSE);
}

CString ClientMessageDlg::FormatNoticeTime(const CString& stamp) {
  if (stamp.IsEmpty()) return CString();
  CString copy = stamp.Left(kStampDigits);
  while (copy.GetLength() < kStampDigits) copy += u"0";
  const StampParts parts = ReadStamp(copy);
  const bool afternoon = parts.hour >= 12;
  const int hour = parts.hour % 12 == 0 ? 12 : parts.hour % 12;
  CString time;
  time.Format(afternoon ? u"%02d:%02d PM " : u"%02d:%02d AM ", hour, parts.minute);
  CString text;
  text.Format(u"%02d/%02d/%04d %s", parts.month, parts.day, parts.year, time.GetString());
  return text;
}

CString ClientMessageDlg::WeekdayName(const CString& stamp) {
  static const char16_t* const kNames[] = {u"SUNDAY",   u"MONDAY", u"TUESDAY", u"WEDNESDAY",
                                           u"THURSDAY", u"FRIDAY", u"SATURDAY"};
  const StampParts parts = ReadStamp(stamp);
  int y = parts.year;
  int m = parts.month;
  const int d = parts.day;
  if (m == 1 || m == 2) {
    m += 12;
    --y;
  }
  int w = (d + 2 * m + 3 * (m + 1) / 5 + y + y / 4 - y / 100 + y / 400 + 1) % 7;
  if (w < 0) w += 7;
  return CString(kNames[w]);
}

void ClientMessageDlg::Open(CMainFrame& frame, const boost::shared_ptr<ClientMessageData>& notice) {
  auto* pane = DYNAMIC_DOWNCAST(
      ClientMessageDlg,
      frame.CreatePaneByClass(RUNTIME_CLASS(ClientMessageDlg), torvi::kClientMessagePanes.first_id,
                              torvi::kClientMessagePanes.last_id, torvi::kClientMessagePanes.text_id, kNoticePaneIcon));
  if (pane != nullptr) pane->ShowNotice(notice);
}
