#include "torvi/message_dock_pane.h"

#include <algorithm>
#include <cstring>

#include "common_api/broadcast_manage2.h"
#include "torvi/pane_table.h"
#include "torviapi/df_push_records.h"
#include "ui/panes/popup_frames.h"
#include "win32/code_page.h"
#include "win32/controls.h"
#include "win32/message.h"

namespace {

// 8.5 points.
constexpr int kFontTenthsOfPoint = 85;
constexpr UINT kShowQuoteMessagesText = 44179;
// The time of day within the time stamp "YYYYMMDDhhmmss".
constexpr std::size_t kTimeStart = 8;
constexpr std::size_t kTimeLength = 6;

IBroadcastManage2& Broadcasts() {
  static IBroadcastManage2 facade;
  return facade;
}

// What a subscription of `pane` calls: the pane and its window as they are at subscription.
PushCallback DeliveriesTo(CMessageDockPane* pane) {
  return [pane, window = pane->GetSafeHwnd()](const boost::shared_ptr<BasePushRespond>& record,
                                              boost::function<void()>* closure) {
    CMessageDockPane::OnExchangeMessage(pane, window, record, closure);
  };
}

}  // namespace

IMPLEMENT_SERIAL(CMessageDockPane, CBaseDockpane, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CMessageDockPane, CBaseDockpane)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_CONTEXTMENU()
  ON_WM_DESTROY()
  ON_COMMAND_RANGE(30721, 30722, &CMessageDockPane::OnMenuCommand)
  ON_UPDATE_COMMAND_UI_RANGE(30721, 30722, &CMessageDockPane::OnUpdateMenuCommand)
END_MESSAGE_MAP()

CMessageDockPane::CMessageDockPane() = default;

CMessageDockPane::~CMessageDockPane() = default;

int CMessageDockPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CBaseDockpane::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  m_wndEdit.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_WANTRETURN, CRect(0, 0, 0, 0),
                   this, kEditId);
  m_font.CreatePointFont(kFontTenthsOfPoint, u"Arial");
  m_wndEdit.SetFont(&m_font);
  m_menu.CreatePopupMenu();
  m_menu.AppendMenu(MF_STRING | (m_bShowQuoteMessages ? MF_CHECKED : MF_UNCHECKED), kShowQuoteMessagesCommand,
                    torvi::LanguageText(kShowQuoteMessagesText));
  InitRegAndReq();
  return 0;
}

void CMessageDockPane::InitRegAndReq() {
  const PushCallback callback = DeliveriesTo(this);
  Broadcasts().RegSymbolExchangeMessage(this, callback);
  if (m_bShowQuoteMessages) Broadcasts().RegSymbolExchangeQuoteMessage(this, callback);
}

void CMessageDockPane::UnRegAndReq() {
  if (m_bShowQuoteMessages) Broadcasts().UnRegSymbolExchangeQuoteMessage(this);
  Broadcasts().UnRegSymbolExchangeMessage(this);
}

void CMessageDockPane::SubscribeQuoteMessages(bool subscribe) {
  if (subscribe) {
    Broadcasts().RegSymbolExchangeQuoteMessage(this, DeliveriesTo(this));
  } else {
    Broadcasts().UnRegSymbolExchangeQuoteMessage(this);
  }
}

void CMessageDockPane::OnDestroy() {
  UnRegAndReq();
  CBaseDockpane::OnDestroy();
}

void CMessageDockPane::OnSize(UINT nType, int cx, int cy) {
  CBaseDockpane::OnSize(nType, cx, cy);
  if (m_wndEdit.GetSafeHwnd()) m_wndEdit.MoveWindow(0, 0, cx, cy);
}

void CMessageDockPane::OnContextMenu(CWnd*, CPoint point) {
  if (m_menu.GetSafeHmenu() != nullptr) m_menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CMessageDockPane::OnMenuCommand(UINT id) {
  if (id != kShowQuoteMessagesCommand) return;
  m_bShowQuoteMessages = !m_bShowQuoteMessages;
  m_menu.CheckMenuItem(kShowQuoteMessagesCommand, m_bShowQuoteMessages ? MF_CHECKED : MF_UNCHECKED);
  SubscribeQuoteMessages(m_bShowQuoteMessages != FALSE);
}

void CMessageDockPane::OnUpdateMenuCommand(CCmdUI* pCmdUI) {
  if (pCmdUI->m_nID == kShowQuoteMessagesCommand) pCmdUI->SetCheck(m_bShowQuoteMessages ? 1 : 0);
}

CString CMessageDockPane::FormatLines(const tagSYMBOL_EXCHANGEMESSAGE_RSP& record) {
  const std::string stamp(record.TimeStamp, strnlen(record.TimeStamp, sizeof(record.TimeStamp)));
  CString time(
      win32::MultiByteToWide(stamp.size() > kTimeStart ? stamp.substr(kTimeStart, kTimeLength) : "", CP_ACP).c_str());
  if (!time.IsEmpty()) {
    time.Insert(2, u':');
    time.Insert(5, u':');
  }
  CString text;
  if (record.Items == nullptr) return text;
  for (int i = 0; i < std::max(record.Count, 0); ++i) {
    const auto& line = record.Items[i];
    const std::string line_text(line.LineText, strnlen(line.LineText, sizeof(line.LineText)));
    text += time + u"  " + CString(win32::MultiByteToWide(line_text, CP_ACP).c_str()) + u"\r\n";
  }
  return text;
}

void CMessageDockPane::OnExchangeMessage(CMessageDockPane* pane, HWND window,
                                         const boost::shared_ptr<BasePushRespond>& record,
                                         boost::function<void()>* closure) {
  const auto* message = dynamic_cast<const tagSYMBOL_EXCHANGEMESSAGE_RSP*>(record.get());
  if (message == nullptr || closure == nullptr || window == nullptr) return;
  const CString text = FormatLines(*message);
  if (text.IsEmpty()) return;
  *closure = [pane, window, text] {
    // The pane may have gone before the push or while the text was on its way.
    if (CWnd::FromHandlePermanent(window) == pane) pane->AppendText(new CString(text));
  };
}

void CMessageDockPane::AppendText(CString* text) {
  if (text == nullptr) return;
  if (m_wndEdit.GetSafeHwnd()) {
    m_wndEdit.SetSel(-1, -1);
    m_wndEdit.SendMessage(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text->GetString()));
    m_wndEdit.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
  }
  delete text;
}
