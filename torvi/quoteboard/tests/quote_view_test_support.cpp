/*
 * Builds the window side of a quote tab without the real frames and drives it against a test
 * broker. OpenTab installs a frame factory, creates document and view, and the frame then wires
 * the model's callbacks to the grid, so a symbol added to the model appears as a grid row. SignOn
 * has to come before anything that talks to the broker, and CloseTab runs the safe-close chain
 * before it destroys view and document. Modal windows are answered from a queue of steps, and
 * requests are counted by searching the captured log text.
 */
#include "quote_view_test_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "common_api/comm_data.h"
#include "common_api/module_messages.h"
#include "common_api/safe_close.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/doc_template.h"
#include "quoteboard/quote_board_frames.h"
#include "quoteboard/quote_board_item.h"
#include "quoteboard/quote_cell_traits.h"
#include "shared_controls/syb_sel_dlg.h"
#include "ui/grid/grid_column_trait_text.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace quote_test {

namespace {

constexpr UINT kQuoteViewGridId = 0xE901;

// The headings of the quote grid after the hidden label, by column number.
constexpr const char16_t* kHeadings[] = {
    u"",     u"Symbol", u"Name",   u"Expiry", u"Status", u"BQty",     u"Bid",     u"Ask",
    u"AQty", u"Equ",    u"Last",   u"Chg",    u"Chg%",   u"LQty",     u"P.Close", u"Open",
    u"High", u"Low",    u"Volume", u"Strike", u"C/P",    u"Exchange", u"OI",      u"Pos",
};

// The bytes are read in the calling thread's ANSI code page, so text outside ASCII depends on that
// thread's locale.
CString Wide(const std::string& text) { return CString(win32::MultiByteToWide(text, CP_THREAD_ACP).c_str()); }

}  // namespace

// Chg and Chg% share the up/down trait; a column without a case of its own gets the plain text
// trait.
CGridColumnTraitText* TraitOf(int column) {
  switch (column) {
    case quote_columns::kBid:
      return CGridColumnTraitBidCell::CreateInstance();
    case quote_columns::kAsk:
      return CGridColumnTraitAskCell::CreateInstance();
    case quote_columns::kLast:
      return CGridColumnTraitLastCell::CreateInstance();
    case quote_columns::kChange:
    case quote_columns::kChangePercent:
      return CGridColumnTraitUpDown::CreateInstance();
    default:
      return CGridColumnTraitText::CreateInstance();
  }
}

// The hidden label goes in first. The column count, read before each insertion, then serves as
// both position and column number, so the order of kHeadings fixes every number.
void AddQuoteColumns(CQuoteBoardList& grid) {
  grid.InsertHiddenLabelColumn();
  for (const char16_t* heading : kHeadings) {
    const int column = grid.GetColumnCount();
    // The column right after Symbol, the name, is aligned left; the others are centred.
    grid.InsertColumnTrait(column, heading, column == quote_columns::kSymbol + 1 ? LVCFMT_LEFT : LVCFMT_CENTER, 60,
                           column, TraitOf(column));
  }
}

// The list pane ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(TestListPane, CView)
  ON_WM_SIZE()
END_MESSAGE_MAP()

void TestListPane::AddGroup(int group_id, const CString& header) {
  groups.emplace_back(group_id, header);
  // Group view is switched on with the first group, before its header goes in. A tab without
  // groups never turns it on, which the row callback checks.
  if (!grid.IsGroupViewEnabled()) grid.EnableGroupView(TRUE);
  grid.InsertGroupHeader(grid.GetGroupCount(), group_id, header);
}

void TestListPane::OnSize(UINT nType, int cx, int cy) {
  CView::OnSize(nType, cx, cy);
  // WM_SIZE can arrive while the pane itself is being created, before its grid has a window.
  if (grid.GetSafeHwnd()) grid.MoveWindow(0, 0, cx, cy);
}

// The frame --------------------------------------------------------------------------------

BOOL TestQuoteFrame::CreateFrame(CWnd* view, const CRect& rect, CCreateContext* context) {
  // Another kind of view or document leaves a null pointer here, which PickFromTree later turns
  // into a refusal.
  view_ = dynamic_cast<CQuoteBoardView*>(view);
  document_ = context ? dynamic_cast<CQuoteBoardDocument*>(context->m_pCurrentDoc) : nullptr;
  if (!frame_.CreateEx(0, AfxRegisterWndClass(0), u"Frame", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect.left,
                       rect.top, rect.Width(), rect.Height(), view->GetSafeHwnd(), nullptr)) {
    return FALSE;
  }
  pane_ = new TestListPane;
  if (!pane_->Create(nullptr, u"List", WS_CHILD | WS_VISIBLE, CRect(0, 0, rect.Width(), rect.Height()), &frame_,
                     AFX_IDW_PANE_FIRST, context)) {
    // A CView deletes itself when its creation fails, so the pointer is only cleared and not
    // deleted.
    pane_ = nullptr;
    return FALSE;
  }
  CQuoteBoardList& grid = pane_->grid;
  if (!grid.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, rect.Width(), rect.Height()),
                   pane_, kQuoteViewGridId)) {
    return FALSE;
  }
  AddQuoteColumns(grid);
  grid.SetReorderCallback([&grid] {
    for (int row = 0; row < grid.GetItemCount(); ++row) {
      if (auto* item = reinterpret_cast<CQuoteBoardItem*>(grid.GetItemData(row))) item->SetListIndex(row);
    }
  });
  // Without a quote document the frame is complete with an unwired grid.
  if (document_ == nullptr) return TRUE;
  CQuoteBoardModel& model = document_->GetModel();
  // Both model callbacks keep a reference to the pane's grid, so the model must send nothing once
  // the pane is gone.
  model.SetRowAddedCallback([&grid](const CQuoteBoardModel::Row& row) {
    const int at = grid.GetItemCount();
    grid.InsertItem(at, u"");
    const QuoteRowData& data = row->GetData();
    grid.SetItemText(at, quote_columns::kSymbol, Wide(data.symbol));
    grid.SetItemText(at, quote_columns::kSymbol + 1, CString(data.englishName));
    grid.SetItemText(at, quote_columns::kExchange, Wide(data.exchange));
    // A plain pointer that shares no ownership: the row has to live as long as its grid line.
    grid.SetItemData(at, reinterpret_cast<DWORD_PTR>(row.get()));
    row->SetListIndex(at);
    // Group -2 stands for no group. PickFromTree passes it, so a picked symbol stays outside the
    // groups even when group view is on.
    if (grid.IsGroupViewEnabled() && row->GetGroupId() != -2) grid.SetRowGroupId(at, row->GetGroupId());
  });
  model.SetCellTextCallback([&grid](const CQuoteBoardModel::Row& row, int column, const CString& text) {
    grid.QueueCellText(row, column, text);
  });
  return TRUE;
}

void TestQuoteFrame::RecalcLayout() {
  // Counted before the early return, so calls made before the frame exists count too.
  ++layouts;
  if (pane_ == nullptr || frame_.GetSafeHwnd() == nullptr) return;
  CRect client;
  frame_.GetClientRect(&client);
  pane_->MoveWindow(client);
}

bool TestQuoteFrame::PickDraggedTreeSymbol() {
  if (dragged.empty()) return false;
  // The code is copied and cleared before the pick, so one drag gives one attempt even when the
  // pick is refused.
  const std::string code = dragged;
  dragged.clear();
  return PickFromTree(code);
}

bool TestQuoteFrame::PickFromTree(const std::string& code) {
  // The limit is asked before the model is touched, so a refusal leaves no row behind.
  if (view_ == nullptr || document_ == nullptr || !view_->CheckSymbolLimit()) return false;
  return static_cast<bool>(document_->GetModel().AddSymbolByCode(code, -2));
}

win32::ModalReply TypeIntoSymbolBar(const win32::ModalRequest& request, const char16_t* symbol) {
  if (request.kind == win32::ModalKind::kMessageBox) return win32::ModalReply::End(IDCANCEL);
  // Focus and the selection of the whole text come before the typing: the keys go to the focused
  // window and replace what is selected.
  HWND edit = ::GetDlgItem(request.window, CSybSelDlg::IDC_SYMBOL_EDIT);
  ::SetFocus(edit);
  ::SendMessageW(edit, EM_SETSEL, 0, -1);
  win32::TypeTextForTesting(symbol);
  HWND button = ::GetDlgItem(request.window, CSybSelDlg::IDC_CONFIRM);
  RECT face{};
  ::GetClientRect(button, &face);
  // The click lands in the middle of the button: a face of 80 by 24 is hit at (40, 12).
  win32::ClickForTesting(button, POINT{face.right / 2, face.bottom / 2});
  return win32::ModalReply::Drive();
}

void PumpWithPreTranslate() {
  // Handling a message can post others, so queue and idle work are drained three times over.
  for (int round = 0; round < 3; ++round) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // A message taken by pre-translation, such as an accelerator key, must not be dispatched as
      // well.
      if (AfxPreTranslateMessage(&msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    win32::PumpUntilIdleForTesting();
  }
}

// Modal windows --------------------------------------------------------------------------------

std::u16string WindowTexts(HWND window) {
  std::u16string joined;
  const auto add = [&joined](HWND of) {
    // Room for 2047 characters and the terminator; longer texts are cut.
    WCHAR text[2048] = {};
    ::GetWindowTextW(of, text, 2048);
    // Windows without text add no blank line to the result.
    if (text[0] == 0) return;
    if (!joined.empty()) joined += u"\n";
    joined += text;
  };
  add(window);
  for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    add(child);
  }
  return joined;
}

ModalScript::ModalScript()
    : responder_(std::make_unique<win32::testing::ScopedModalResponder>([this](const win32::ModalRequest& request) {
        // Texts are recorded before the script is consulted, so seen() lists an unexpected window
        // too. A request without a window gives its own text instead.
        seen_.push_back(request.window != nullptr ? WindowTexts(request.window) : request.text);
        if (steps_.empty()) {
          ADD_FAILURE() << "a window the script does not know: " << win32::Utf16ToUtf8(seen_.back());
          return win32::ModalReply::End(IDCANCEL);
        }
        // The step leaves the queue before its drive runs, so a window opened by the drive is
        // answered by the next step.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        if (!step.drive) return win32::ModalReply::End(step.result);
        step.drive(request.window);
        return win32::ModalReply::Drive();
      })) {}

ModalScript::~ModalScript() {
  // The responder goes first, so that no window can take a step while the leftovers are checked.
  responder_.reset();
  EXPECT_TRUE(steps_.empty()) << steps_.size() << " windows of the script never opened";
}

ModalScript& ModalScript::End(INT_PTR result, std::function<void(HWND)> drive) {
  // Steps are used in the order of the calls: End(IDOK).End(IDCANCEL) answers the first window
  // with IDOK and the second with IDCANCEL.
  steps_.push_back({result, std::move(drive)});
  return *this;
}

BEGIN_MESSAGE_MAP(DockingFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

int DockingFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CFrameWndEx::OnCreate(lpCreateStruct) == -1) return -1;
  // Panes can dock only after the frame has enabled it, so this happens during creation.
  EnableDocking(CBRS_ALIGN_ANY);
  return 0;
}

void WritePng(HWND window, const std::string& name) {
  // The process id keeps test processes running side by side from writing the same file.
  const std::string path = testing::TempDir() + "quoteboard_" + name + "_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(window, path));
  std::printf("%s: %s\n", name.c_str(), path.c_str());
  // The additional copy has no process id in its name, so the next run overwrites it.
  if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, std::string(kept) + "/quoteboard_" + name + ".png"));
  }
}

UiLanguage::UiLanguage(int language) {
  // OpenTab loads the language found in the configuration, so a scope opened before it also holds
  // for the new tab.
  CConfigData::GetInstance()->SetLangue(language);
  CResMgr::GetInstance()->SwitchLang(language);
}

UiLanguage::~UiLanguage() {
  // Language 0 is set whatever was active before, so an inner scope does not bring back the
  // language of an outer one.
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
}

// The signed-on tab ------------------------------------------------------------------------------

QuoteTabTest::QuoteTabTest() { broker_.RegisterDevice(testsupport::kTrader); }

QuoteTabTest::~QuoteTabTest() {
  // The factory installed by OpenTab captures this fixture, so it is replaced before the fixture
  // is gone.
  CloseTab();
  SetQuoteBoardFrameFactory(QuoteBoardFrameFactory());
}

void QuoteTabTest::SignOn(const char* account, testbroker::BrokerOptions options) {
  broker_.Start(options);
  module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
  // A failed assertion returns from this function only; callers have to check HasFatalFailure
  // before they go on.
  ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kTrader, testsupport::kTraderPassword, account));
  // The underlyings' and the symbol classes' lists come after the loading has ended: the
  // class list is answered behind the symbol import. The market tree is built from the
  // classes.
  ASSERT_TRUE(testsupport::PumpUntil([] {
    CCommData* cache = CCommData::GetInstance();
    return cache->GetUnderLyingDetail("HSI") != nullptr && cache->GetMarketClassItem(CString(u"HSI")) != nullptr;
  }));
}

void QuoteTabTest::OpenTab(CSize size) {
  // The program loads its language library at its start.
  CResMgr::GetInstance()->SwitchLang(CConfigData::GetInstance()->GetLangue());
  ASSERT_TRUE(host_.CreateHost(size));
  SetQuoteBoardFrameFactory([this]() -> IQuoteBoardFrame* {
    frame_ = new TestQuoteFrame;
    return frame_;
  });
  document_ = new CQuoteBoardDocument;
  // The document would otherwise delete itself with its last view, and CloseTab would delete it a
  // second time.
  document_->m_bAutoDelete = FALSE;
  document_->SetTitle(u"Prices 1");
  CCreateContext context;
  context.m_pCurrentDoc = document_;
  view_ = new CQuoteBoardView;
  ASSERT_TRUE(view_->Create(nullptr, u"Quote", WS_CHILD | WS_VISIBLE, CRect(0, 0, size.cx, size.cy), &host_,
                            AFX_IDW_PANE_FIRST, &context));
  // No document template is at work here, so the initial update is sent by hand.
  view_->SendMessage(WM_INITIALUPDATE);
  // grid() dereferences this pointer, so a missing grid has to stop the function here.
  ASSERT_NE(nullptr, view_->GetGrid());
  grid().SetExtendedStyle(grid().GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  // The form row above, the frame below it.
  view_->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(size.cx, size.cy));
  win32::PumpUntilIdleForTesting();
}

void SafeCloseForTesting(const std::vector<void*>& visitors, const std::function<void()>& closing) {
  bool closed = false;
  // The flag is set after `closing` has returned, so the pump cannot end halfway through it.
  SafeCloseWindow2(visitors, [&closed, closing] {
    closing();
    closed = true;
  });
  ASSERT_TRUE(testsupport::PumpUntil([&closed] { return closed; }));
}

void QuoteTabTest::CloseTab() {
  // Makes a second call harmless: the destructor calls this again after a test that closed its own
  // tab.
  if (document_ == nullptr) return;
  std::vector<void*> visitors;
  // As a host closes a tab: the work queued for the document, its model and its views (the
  // account edit's searches among them) goes first.
  CollectQuoteTabVisitors(*document_, visitors);
  SafeCloseForTesting(visitors, [this] {
    // The view goes before the document it refers to.
    if (view_ != nullptr && view_->GetSafeHwnd()) view_->DestroyWindow();
    delete document_;
  });
  view_ = nullptr;
  frame_ = nullptr;
  document_ = nullptr;
  if (host_.GetSafeHwnd()) host_.DestroyWindow();
}

// An entry runs from " <- " to the next line that starts with "[", so a request of several lines
// stays whole. The space after the name keeps "SYMBOL" from matching "<SYMBOL_TICKER ", and an
// empty `part` matches every entry of the api.
int QuoteTabTest::Sent(const std::string& api, const std::string& part) const {
  const std::string text = log_.Text();
  int count = 0;
  for (std::size_t at = text.find(" <- "); at != std::string::npos; at = text.find(" <- ", at + 1)) {
    const std::size_t end = text.find("\n[", at);
    const std::string entry = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    count += entry.find("<" + api + " ") != std::string::npos && entry.find(part) != std::string::npos;
  }
  return count;
}

bool QuoteTabTest::WaitForSent(int count, const std::string& api, const std::string& part) const {
  // More than `count` requests satisfy this too; an exact number needs Sent.
  return testsupport::PumpUntil([&] { return Sent(api, part) >= count; });
}

int QuoteTabTest::ApiErrors() { return module_->main_window().CountOf(kWmApiError); }

int QuoteTabTest::WaitForApiErrors(int count) {
  // 0 is returned on a timeout; otherwise the result is the wparam of the newest error, found by
  // walking backwards.
  if (!testsupport::PumpUntil([&] { return ApiErrors() >= count; })) return 0;
  const auto& messages = module_->main_window().messages();
  for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
    if (it->message == kWmApiError) return static_cast<int>(it->wparam);
  }
  return 0;
}

void QuoteTabTest::AddSymbols(const std::vector<std::string>& codes, int group) {
  for (const std::string& code : codes) {
    // The first refused code ends the loop, and the codes after it are not added.
    ASSERT_TRUE(document_->GetModel().AddSymbolByCode(code, group)) << code;
  }
}

std::vector<std::string> QuoteTabTest::GridSymbols() {
  std::vector<std::string> symbols;
  for (int row = 0; row < grid().GetItemCount(); ++row) symbols.push_back(Cell(row, quote_columns::kSymbol));
  return symbols;
}

std::string QuoteTabTest::Cell(int row, int column) {
  return win32::Utf16ToUtf8(grid().GetItemText(row, column).GetString());
}

}  // namespace quote_test
