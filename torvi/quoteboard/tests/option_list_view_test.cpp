// The option chain view: its columns and cells over the document's rows, the Greeks, the
// export, double-clicks and menu commands, and the coalesced repaints.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/ole_drag_drop.h"
#include "mfc/view.h"
#include "module/quoteboard_module.h"
#include "option_test_support.h"
#include "quote_board_windows_test_support.h"
#include "quote_test_support.h"
#include "quote_view_test_support.h"
#include "quoteboard/option_chain_roles.h"
#include "quoteboard/option_list_view.h"
#include "quoteboard/option_price_document.h"
#include "quoteboard/options_price_model.h"
#include "quoteboard/quoteboard_exports.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/position_records_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "testsupport/refused_export_for_testing.h"
#include "torviapi/df_push_records.h"
#include "win32/clipboard.h"
#include "win32/code_page.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace {

using namespace option_test;
using testsupport::PutText;

std::string ViewUtf8(const CString& text) { return win32::Utf16ToUtf8(text.GetString()); }

// Answers that no other window holds the chain, so the document under test is free to load
// whatever a test selects.
class ViewFrame : public IOptionChainFrame {
 public:
  bool HasOtherChain(const COptionPriceDocument*, const std::string&, const std::string&, const std::string&) override {
    return false;
  }
};

// Hosts a real view on a real document and model, with the series taken from a fake provider.
// Tests feed prices straight into the model and act on the view through window messages.
class OptionListViewTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    provider_ = FakeProvider::Create();
    SetMasterMarket(&master_);
    ASSERT_TRUE(host_.CreateHost(CSize(1400, 500)));
    // The document is a member of the fixture. MFC would otherwise delete it when its last view
    // goes, and it would then be destroyed twice.
    document_.m_bAutoDelete = FALSE;
    document_.SetFrame(&frame_);
    // Posted work is kept in posted_ instead of being run, so nothing the document puts off
    // happens behind a test's back.
    document_.SetPoster([this](boost::function<void()> work) { posted_.push_back(work); });
    document_.SetModelMaker([this](void* visitor) {
      auto model = OptionsPriceModel::Create(visitor, provider_);
      // Requests to the server are dropped; the prices a test sees are those it applies itself.
      model->SetRequestSender([](const boost::shared_ptr<CAPITrait>&) {});
      return model;
    });
    CCreateContext context;
    // A view finds its document through the create context while its window is being created, so
    // this must be set before Create.
    context.m_pCurrentDoc = &document_;
    view_ = new COptionListView;
    {
      // The resources are needed just while the view and its children are created, so the scope
      // ends right after.
      quoteboard::ScopedQuoteBoardResources resources;
      ASSERT_TRUE(view_->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1390, 490), &host_, 1, &context));
    }
    // No frame window is there to send the first update, so it is called by hand once the window
    // exists.
    view_->OnInitialUpdate();
  }
  void TearDown() override {
    // The model is closed while the view still exists, so it cannot report to a destroyed window.
    // Destroying the host then takes the view with it, and the master is unset before the
    // fixture's own members go.
    document_.CloseModel();
    host_.DestroyWindow();
    SetMasterMarket(nullptr);
    kit_testing::UiTest::TearDown();
  }
  // The chain of the class `code` for March 2024, of the series given.
  void SelectChain(const std::string& code, std::vector<boost::shared_ptr<const SymbolDetail>> chain) {
    MarketClassCache::ClassItem item;
    PutText(item.Class, code);
    PutText(item.Exchange, "HKF");
    PutText(item.Market, "HKF");
    PutText(item.StatusFlag, "1010");
    // The class has to be in the cache before SelectClass, which is given the entry found again by
    // its exchange and code.
    CCommData::GetInstance()->AddSymbolClass(&item);
    // The provider must hold the series before the class and month are selected, because that is
    // when the chain is loaded from it.
    provider_->chain = std::move(chain);
    document_.SelectClass(CCommData::GetInstance()->GetClassItem("HKF", code, CLASS_CATEGORY_OPTIONS_CALL), u"2024-03");
    bool changed = false;
    document_.ChangeDate(u"2024-03", false, &changed, true);
  }
  // A chain of three strikes; the middle one has no put.
  void Load(const std::string& code) {
    SelectChain(code, {Series("C1", 100), Series("P1", 100, {.put = true}), Series("C2", 200), Series("C3", 300),
                       Series("P3", 300, {.put = true})});
    // The model exists only after a chain has been selected, so it is fetched here and not kept
    // from an earlier load.
    auto model = document_.GetModel();
    model->ApplyBidAsk(quote_test::BidAsk("C1", 1, 1.5, 3, 1.75, 4));
    // A bid of 0 with an ask of 2.75: the put at 300 has no bid, which the double-click test
    // relies on.
    model->ApplyBidAsk(quote_test::BidAsk("P3", 1, 0, 0, 2.75, 4));
    quote_test::PriceFields fields;
    fields.last = 1.6;
    model->ApplyPrice(boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>(quote_test::Price("C1", 2, fields)));
    // The prices reach the grid through messages, so the queue is emptied before a test reads the
    // cells.
    win32::PumpUntilIdleForTesting();
  }
  // The message a notification of the grid sends its parent, as the grid sends it.
  void Notify(UINT code, int row, int column) {
    // Sent straight to the view, so a test can name a cell by row and column without working out a
    // mouse position.
    NMITEMACTIVATE item{};
    item.hdr.hwndFrom = view_->GetList().GetSafeHwnd();
    item.hdr.idFrom = COptionListView::kGridId;
    item.hdr.code = code;
    item.iItem = row;
    item.iSubItem = column;
    view_->SendMessage(WM_NOTIFY, COptionListView::kGridId, reinterpret_cast<LPARAM>(&item));
  }

  testsupport::RecordingDelegateForTesting delegate_;
  boost::shared_ptr<FakeProvider> provider_;
  quote_test::RecordingMaster master_;
  kit_testing::TestHost host_;
  COptionPriceDocument document_;
  ViewFrame frame_;
  // Not owned here: a view deletes itself when its window is destroyed, which TearDown brings
  // about through the host.
  COptionListView* view_ = nullptr;
  std::vector<boost::function<void()>> posted_;
};

TEST_F(OptionListViewTest, TheRowsShowCallsAndPutsBesideTheirStrike) {
  Load("QLA");
  COptionPriceList& list = view_->GetList();
  ASSERT_EQ(3, list.GetItemCount());
  EXPECT_EQ(32, list.GetColumnCount());
  EXPECT_EQ("100.00", ViewUtf8(list.GetItemText(0, 16)));
  EXPECT_EQ("1.50", ViewUtf8(list.GetItemText(0, 13)));
  EXPECT_EQ("1.75", ViewUtf8(list.GetItemText(0, 14)));
  EXPECT_EQ("1.60", ViewUtf8(list.GetItemText(0, 11)));
  EXPECT_EQ("", ViewUtf8(list.GetItemText(1, 18))) << "no put at 200";
  EXPECT_EQ("2.75", ViewUtf8(list.GetItemText(2, 19)));
  EXPECT_FALSE(list.IsColumnVisible(3)) << "the Greeks start hidden";
  // The calls, the strike and the puts. The strike is group 1, which the caption test relies on.
  EXPECT_EQ(3, list.GetHeader().GetGroupCount());
  const OptionChainRow row = view_->GetOptionPriceAt(1);
  EXPECT_TRUE(row.call);
  EXPECT_FALSE(row.put);
}

TEST_F(OptionListViewTest, AnExportToAFileThatCannotBeCreatedIsTold) {
  Load("QLB");
  testsupport::RefusedExportForTesting refused;
  // Runs the export command while the refusal is in force; the message to the user has to come
  // exactly once.
  view_->SendMessage(WM_COMMAND, 50025, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(refused.ToldOnce());
}

TEST_F(OptionListViewTest, TheGreeksAddEightColumnsToTheExport) {
  Load("QLB");
  // Skips the 15 characters of the title line, then the headings, and counts the field endings of
  // the first data row.
  const auto fields_of_first_row = [this] {
    const std::u16string text(view_->BuildExportText().GetString());
    const std::size_t heading_end = text.find(u"\r\n", 15);
    const std::size_t row_end = text.find(u"\r\n", heading_end + 2);
    const std::u16string row = text.substr(heading_end + 2, row_end - heading_end - 2);
    int fields = 0;
    for (std::size_t at = row.find(u"\" ,"); at != std::u16string::npos; at = row.find(u"\" ,", at + 1)) ++fields;
    return fields;
  };
  EXPECT_EQ(23, fields_of_first_row());
  // The same command turns on the columns and the model's volatility mode, which is why the bid
  // cell changes its text as well.
  view_->SendMessage(WM_COMMAND, 50024, 0);
  EXPECT_TRUE(view_->IsGreeksShown());
  EXPECT_TRUE(view_->IsAdvMode());
  EXPECT_TRUE(view_->GetList().IsColumnVisible(3));
  EXPECT_EQ(31, fields_of_first_row());
  // No statistics were applied, so the volatility beside the bid of 1.50 is 0.
  EXPECT_EQ("1.50(0.0%)", ViewUtf8(view_->GetList().GetItemText(0, 13))) << "bid with its volatility";
}

TEST_F(OptionListViewTest, ADoubleClickOrdersAtTheClickedColumnsPrice) {
  Load("QLC");
  document_.SetAccount("");
  // Five clicks, three orders: the bid and the last price of C1, then the bid of P3. The row at
  // 200 has no put and column 16 is the strike, so the last two must add nothing.
  Notify(NM_DBLCLK, 0, 13);
  Notify(NM_DBLCLK, 0, 11);
  Notify(NM_DBLCLK, 2, 18);
  Notify(NM_DBLCLK, 1, 18);
  Notify(NM_DBLCLK, 0, 16);
  ASSERT_EQ(3u, master_.calls.size()) << "nothing for a missing put or the strike";
  EXPECT_NE(std::string::npos, master_.calls[0].find("C1,1.5")) << master_.calls[0];
  EXPECT_NE(std::string::npos, master_.calls[1].find("C1,1.6")) << master_.calls[1];
  EXPECT_NE(std::string::npos, master_.calls[2].find("P3,0")) << "a missing bid gives 0: " << master_.calls[2];
}

TEST_F(OptionListViewTest, AMenuCommandOnAnEmptySideIsDropped) {
  Load("QLD");
  COptionPriceList& list = view_->GetList();
  // The menu command works on the selected row, so the row at 200 is selected before the menu is
  // opened.
  list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // The menu is closed with 0, meaning nothing was chosen. The command is sent by hand afterwards,
  // so each step can be checked alone.
  win32::testing::ScopedModalResponder responder([](const win32::ModalRequest&) { return win32::ModalReply::End(0); });
  Notify(NM_RCLICK, 1, 18);
  ASSERT_EQ(1u, responder.requests().size()) << "the menu was shown";
  view_->SendMessage(WM_COMMAND, 50000, 0);
  EXPECT_TRUE(master_.calls.empty()) << "no put at 200: the order entry is dropped";
  // Same row and same command, but the click is now on the call's side. The order goes out for C2,
  // which shows that the column of the right-click picks the side.
  Notify(NM_RCLICK, 1, 13);
  view_->SendMessage(WM_COMMAND, 50000, 0);
  ASSERT_EQ(1u, master_.calls.size());
  EXPECT_NE(std::string::npos, master_.calls[0].find("C2")) << master_.calls[0];
  Notify(NM_RCLICK, 1, 16);
  // The two requests are those of columns 18 and 13; the click on column 16 added none.
  EXPECT_EQ(2u, responder.requests().size()) << "no menu on the strike column";
}

TEST_F(OptionListViewTest, ADragCarriesTheOptionOfTheColumnsSide) {
  Load("QLG");
  struct Case {
    int row;
    int column;
    const char* symbol;
  };
  // An empty symbol means there is nothing to drag: the strike column, the missing put at 200, and
  // rows outside the list on either end, -1 and 7.
  const Case cases[] = {
      {0, 13, "C1"}, {0, 18, "P1"}, {0, 16, ""}, {1, 1, "C2"}, {1, 18, ""}, {2, 31, "P3"}, {-1, 13, ""}, {7, 13, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.symbol, ViewUtf8(view_->GetDragSymbol(c.row, c.column))) << c.row << "," << c.column;
  }
}

// Takes what is dropped on its window, as the price alert's target does.
class SymbolTarget : public COleDropTarget {
 public:
  DROPEFFECT OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) override { return DROPEFFECT_COPY; }
  DROPEFFECT OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) override { return DROPEFFECT_COPY; }
  BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT, CPoint) override {
    // Asks for the same clipboard format number the view offers its symbol under; with any other
    // the block would be null and the drop refused.
    HGLOBAL block = data->GetGlobalData(static_cast<CLIPFORMAT>(1));
    if (block == nullptr) return FALSE;
    // The text is copied into the string before the block is unlocked and freed. GetGlobalData
    // hands the block over to the caller, so it has to be freed here.
    dropped = reinterpret_cast<const char16_t*>(GlobalLock(block));
    GlobalUnlock(block);
    GlobalFree(block);
    return TRUE;
  }
  std::u16string dropped;
};

TEST_F(OptionListViewTest, ADraggedPutCarriesItsSymbolAsUtf16UnderFormatOne) {
  Load("QLH");
  CWnd target_window;
  ASSERT_TRUE(target_window.CreateEx(0, AfxRegisterWndClass(0), u"Target", WS_CHILD | WS_VISIBLE,
                                     CRect(0, 400, 300, 480), &host_, 77));
  // The view is cut to a height of 390 so that it no longer covers the target, which starts at
  // 400.
  view_->MoveWindow(0, 0, 1390, 390);
  SymbolTarget target;
  ASSERT_TRUE(target.Register(&target_window));
  COptionPriceList& list = view_->GetList();
  CRect cell;
  ASSERT_TRUE(list.GetCellRect(2, 18, LVIR_BOUNDS, cell));
  // The middle of the target in the host's coordinates. It goes through the screen to the list's
  // own coordinates, because the drag is described from the list.
  CPoint to(150, 440);
  host_.ClientToScreen(&to);
  list.ScreenToClient(&to);
  win32::testing::ScopedModalResponder responder([](const win32::ModalRequest&) { return win32::ModalReply::Drive(); });
  win32::DragForTesting(list.GetSafeHwnd(), cell.CenterPoint(), to, 12);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(u"P3", target.dropped);
  // The registration is withdrawn while both the target and its window still exist.
  target.Revoke();
}

// The put side has no underlying's figure to size its headings by: once prices arrive, each
// of its columns is as wide as the list's own fit of its texts, in either language, rather
// than cutting them to the width its heading alone took while the cells were empty.
TEST_F(OptionListViewTest, ThePutSidesColumnsWidenToThePricesThatArrive) {
  for (const int language : {0, 2}) {
    quote_test::UiLanguage shown(language);
    view_->SetLang(language);
    // Each language gets a class of its own, so the second pass does not start from the rows and
    // prices of the first.
    SelectChain(language == 0 ? "QLG" : "QLH", Chain({17000, 17200}, {.decimals = 0, .strike_decimals = 0}));
    win32::PumpUntilIdleForTesting();
    COptionPriceList& list = view_->GetList();
    ASSERT_EQ(2, list.GetItemCount());
    // Fits the columns while the put cells are still empty. This sets the narrow starting widths
    // that the later fit has to outgrow.
    list.FitColumns(FALSE);
    auto model = document_.GetModel();
    quote_test::PriceFields fields;
    fields.last = 188;
    fields.low = 177;
    fields.high = 199;
    fields.previous_close = 180;
    fields.volume = 999;
    for (const char* put : {"P17000", "P17200"}) {
      model->ApplyBidAsk(quote_test::BidAsk(put, 1, 176, 12, 178, 21));
      model->ApplyPrice(boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>(quote_test::Price(put, 2, fields)));
    }
    win32::PumpUntilIdleForTesting();
    list.FitColumns(FALSE);
    for (int column = 17; column < list.GetColumnCount(); ++column) {
      // Hidden columns and empty cells have no text that could be cut.
      if (!list.IsColumnVisible(column) || list.GetItemText(0, column).IsEmpty()) continue;
      // The list offers no direct way used here to ask for the width of the texts, so the column
      // is autosized, measured and put back. Without the last step the picture would show the
      // measured widths instead of the view's own.
      const int width = list.GetColumnWidth(column);
      list.SetColumnWidth(column, LVSCW_AUTOSIZE);
      const int texts = list.GetColumnWidth(column);
      list.SetColumnWidth(column, width);
      EXPECT_GE(width, texts) << "language " << language << ", column " << column << " cuts "
                              << ViewUtf8(list.GetItemText(0, column));
    }
    view_->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    quote_test::WritePng(host_.GetSafeHwnd(),
                         language == 0 ? "option_chain_put_side_en" : "option_chain_put_side_zh_CN");
  }
}

// The strike's group is one column under its caption: the column takes the caption's width,
// so that "CENT" or the Chinese caption, wider than the strike's heading, shows whole.
TEST_F(OptionListViewTest, TheStrikesGroupIsAsWideAsItsCaption) {
  for (const int language : {0, 2}) {
    quote_test::UiLanguage shown(language);
    view_->SetLang(language);
    COptionPriceList& list = view_->GetList();
    CMultiHeadCtrl& header = list.GetHeader();
    const CMultiHeadCtrl::Group* strike = header.GetGroup(1);
    ASSERT_NE(strike, nullptr);
    ASSERT_EQ(strike->first, strike->last) << "the strike alone";
    // Checked once before any rows are loaded and again after a fit on real strikes, since a fit
    // to short texts like 100.00 could shrink the column below its caption.
    EXPECT_GE(list.GetColumnWidth(strike->first), header.GroupCaptionWidth(1)) << "language " << language;
    Load(language == 0 ? "QLI" : "QLJ");
    list.FitColumns(FALSE);
    EXPECT_GE(list.GetColumnWidth(strike->first), header.GroupCaptionWidth(1)) << "language " << language;
    // Guards the two comparisons above, which would hold for any column if the caption measured 0.
    EXPECT_GT(header.GroupCaptionWidth(1), 12) << "a caption of some width";
    view_->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    quote_test::WritePng(host_.GetSafeHwnd(),
                         language == 0 ? "option_chain_strike_caption_en" : "option_chain_strike_caption_zh_CN");
  }
}

TEST_F(OptionListViewTest, RepaintRequestsFromAWorkerAreCoalesced) {
  // Made before the chain is loaded, so that the repaint timer runs on the virtual clock and the
  // test never has to wait.
  base::VirtualTimeForTesting time;
  Load("QLE");
  // The requests come from a second thread, as prices may. After the join all ten have been made,
  // so the count below does not depend on timing.
  std::thread worker([this] {
    for (int i = 0; i < 10; ++i) view_->RequestRedraw();
  });
  worker.join();
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(view_->IsRedrawTimerOn());
  // The first request only starts the timer; the painting waits for its tick.
  EXPECT_EQ(0, view_->GetTimedRepaints());
  time.Advance(base::TimeDelta::FromMilliseconds(500));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(1, view_->GetTimedRepaints()) << "ten requests, one repaint";
  time.Advance(base::TimeDelta::FromMilliseconds(500));
  win32::PumpUntilIdleForTesting();
  // The second tick found no new request since the first, so it stops the timer without painting
  // and the count stays at 1.
  EXPECT_FALSE(view_->IsRedrawTimerOn()) << "a quiet tick stops the timer";
  EXPECT_EQ(1, view_->GetTimedRepaints());
  // A stopped timer must start again on the next request, or later prices would not be painted.
  view_->RequestRedraw();
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(view_->IsRedrawTimerOn());
}

TEST_F(OptionListViewTest, PicturesOfTheChainWithItsUnderlyingAndGreeks) {
  Load("QLF");
  auto underlying = boost::make_shared<UnderlyingOptionPrice>();
  underlying->SetSymbolDetail(option_test::Underlying("HSIH4", "HKF", 0));
  quote_test::PriceFields fields;
  fields.last = 16500;
  underlying->UpdateByPrice(boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>(quote_test::Price("HSIH4", 1, fields)));
  // The view is given the underlying directly, so the picture does not depend on the model finding
  // one.
  view_->SetUnderlying(underlying);
  view_->SendMessage(WM_COMMAND, 50024, 0);
  for (const int language : {0, 2}) {
    quote_test::UiLanguage shown(language);
    view_->SetLang(language);
    view_->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const auto image = win32::RenderWindowToImageForTesting(host_.GetSafeHwnd());
    CRect header;
    view_->GetList().GetHeader().GetWindowRect(&header);
    // The picture covers the host's client area, so the header's screen rectangle is moved into
    // those coordinates before its ink is counted.
    host_.ScreenToClient(&header);
    // Any ink at all proves that the headings were drawn in this language; how they look is left
    // to the picture.
    EXPECT_GT(testsupport::InkInForTesting(image, header), 0) << "the header's texts, language " << language;
    CRect rows;
    view_->GetList().GetItemRect(0, &rows, LVIR_BOUNDS);
    EXPECT_GT(testsupport::InkInForTesting(image, rows), 0) << "the first row's prices, language " << language;
    quote_test::WritePng(host_.GetSafeHwnd(), language == 0 ? "option_chain_en" : "option_chain_zh_CN");
  }
}

}  // namespace
