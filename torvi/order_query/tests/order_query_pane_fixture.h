// The order enquiry pane's fixture: a docking host frame as the main window, the pane made
// by its run-time class as the stored pane list makes it, the book loaded from the three
// lists' replies, and the pictures written to the test's temporary folder.

#ifndef TORVI_ORDER_QUERY_TESTS_ORDER_QUERY_PANE_FIXTURE_H_
#define TORVI_ORDER_QUERY_TESTS_ORDER_QUERY_PANE_FIXTURE_H_

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "common_api/i_master.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/frame_wnd_ex.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "mfc/win_app.h"
#include "order_query/order_query_dock_pane.h"
#include "order_query/order_query_exports.h"
#include "order_query/order_query_view.h"
#include "order_query_test_support.h"
#include "testsupport/looking_window_for_testing.h"
#include "torviapi/api_handles.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace order_query_testing {

inline std::u16string Text(const CString& text) { return std::u16string(text.GetString()); }

class HostFrame : public CFrameWndEx {
  DECLARE_DYNCREATE(HostFrame)

 protected:
  int OnCreate(LPCREATESTRUCT create);
  DECLARE_MESSAGE_MAP()
};

inline void UseLanguage(int language) {
  CConfigData::GetInstance()->SetLangue(language);
  CResMgr::GetInstance()->SwitchLang(language);
}

// A window that runs a function when it takes a posted message: the look at a menu while its
// loop runs.
using LookingWindow = testsupport::LookingWindowForTesting;

class PaneTest : public OrderQueryTest {
 protected:
  PaneTest() {
    UseLanguage(0);
    app_.m_pszAppName = u"OrderQueryTests";
    app_.SetRegistryKey(u"OrderQueryTests");
    app_.m_bSaveState = FALSE;
    host_ = new HostFrame;
    app_.m_pMainWnd = host_;
    EXPECT_TRUE(host_->Create(nullptr, u"Host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1300, 760)));
    host_->ShowWindow(SW_SHOW);
    CCommData::GetInstance()->SetMainWnd(host_);
    InitOrderQuerytDocTemp();
  }
  ~PaneTest() override {
    Settle();
    CCommData::GetInstance()->SetMainWnd(nullptr);
    app_.m_pMainWnd = nullptr;
    host_->DestroyWindow();
    Settle();
    DeleteOrderQuerytDocTemp();
    UseLanguage(0);
  }

  // The pane as the stored pane list makes it: by its run-time class.
  COrderQueryDockPane& Open() {
    pane_ = dynamic_cast<COrderQueryDockPane*>(RUNTIME_CLASS(COrderQueryDockPane)->CreateObject());
    EXPECT_TRUE(
        pane_->Create(u"Order Enquiry", host_, CRect(0, 0, 1200, 600), TRUE, 41020,
                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT | CBRS_FLOAT_MULTI));
    pane_->EnableDocking(CBRS_ALIGN_ANY);
    host_->DockPane(pane_);
    Settle();
    return *pane_;
  }
  COrderQueryView& View() { return *pane_->GetView(); }
  COrderQueryDocument& Book() { return *pane_->GetDocument(); }
  CRect PlaceOf(UINT id) {
    CRect place;
    View().GetDlgItem(id)->GetWindowRect(&place);
    View().ScreenToClient(&place);
    return place;
  }
  bool Checked(UINT id) { return static_cast<CButton*>(View().GetDlgItem(id))->GetCheck() == BST_CHECKED; }
  // The view resized so that its client area is `width` by `height`.
  void SizeView(int width, int height) {
    CRect window;
    CRect client;
    View().GetWindowRect(&window);
    View().GetClientRect(&client);
    View().MoveWindow(0, 0, width + window.Width() - client.Width(), height + window.Height() - client.Height());
    Settle();
  }
  void LoadBook(const std::vector<Record>& working) {
    Book().InitRegAndReq();
    Settle();
    Answer(Book(), working);
  }
  static void Answer(COrderQueryDocument& book, const std::vector<Record>& working) {
    COrderQueryDocument::Closure closure;
    book.API_trigger_orders_listfill_RSP(Replied<CAPI_ae_trigger_orders_listField>(ListOf({})), &closure);
    if (closure) closure();
    closure = COrderQueryDocument::Closure();
    book.API_ae_orders_listfill_RSP(Replied<CAPI_ae_orders_listfillField>(ListOf({})), &closure);
    if (closure) closure();
    closure = COrderQueryDocument::Closure();
    book.API_ae_orders_listunfill_RSP(Replied<CAPI_ae_orders_listunfillField>(ListOf(working)), &closure);
    if (closure) closure();
  }
  void WritePng(const std::string& name) {
    const std::string path = testing::TempDir() + "order_query_" + name + "_" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(host_->GetSafeHwnd(), path));
    std::printf("%s\n", path.c_str());
  }

  CWinAppEx app_;
  HostFrame* host_ = nullptr;
  COrderQueryDockPane* pane_ = nullptr;
};

// The host services' order tickets, each recorded as one line.
class TicketRecordingMaster : public IMaster {
 public:
  int ShowQuoteBoardContextMenu(CWnd*, int, int, int, int, int) override { return 0; }
  int ShowOptionpriceContextMenu(int, int, int, int, int) override { return 0; }
  int CreateAdvOrderDlg(LPCWSTR, LPCWSTR, double, int, double, int) override { return 0; }
  int CreateAdvOrderDlg(LPCWSTR, LPCWSTR) override { return 0; }
  int CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol, double price, int quantity) override {
    char line[128];
    std::snprintf(line, sizeof(line), "ticket %s %s %g %d", TextOf(account).c_str(), TextOf(symbol).c_str(), price,
                  quantity);
    calls.push_back(line);
    return 1;
  }
  int CreateAdvOrderDlg(int id, bool floating) override {
    calls.push_back("empty ticket " + std::to_string(id) + (floating ? " floating" : ""));
    return 1;
  }
  int CreateAdvOrderDlg_ForMM(LPCWSTR account, LPCWSTR symbol, double bid, double ask) override {
    char line[128];
    std::snprintf(line, sizeof(line), "mm ticket %s %s %g %g", TextOf(account).c_str(), TextOf(symbol).c_str(), bid,
                  ask);
    calls.push_back(line);
    return 1;
  }
  int CreateAdvOrderDlg_Binding(LPCWSTR, LPCWSTR, double, std::string) override { return 0; }
  void EnterOrder(LPCWSTR, LPCWSTR, int, double, unsigned, int, int, int, CString) override {}
  void QuickOrder(LPCWSTR, LPCWSTR, int) override {}
  void ClosePosition(LPCWSTR, LPCWSTR, LPCWSTR, double, unsigned, int, int, int) override {}
  int HasRight5() override { return 0; }
  int HasRights3And6() override { return 0; }
  int HasRight17() override { return 0; }
  int CreateMarketMakerOrderDlg(int, bool) override { return 0; }

  static std::string TextOf(LPCWSTR text) {
    return text == nullptr ? std::string() : CStringA(CString(text)).GetString();
  }

  std::vector<std::string> calls;
};

// The items of `menu` but its separators, each as its command less `first`, with a "g" after
// a greyed one; the menu is destroyed.
std::vector<std::string> MenuItemsOf(CMenu& menu, UINT first);

// The signed-on user's title grants `rights`.
void GrantRights(const std::vector<const char*>& rights);

}  // namespace order_query_testing

#endif  // TORVI_ORDER_QUERY_TESTS_ORDER_QUERY_PANE_FIXTURE_H_
