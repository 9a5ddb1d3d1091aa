// The option chain document: choosing a chain, pairing calls and puts, what it hands its
// views from the model's threads, orders, and its saved state.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/settings_store.h"
#include "mfc/view.h"
#include "option_test_support.h"
#include "quote_board_windows_test_support.h"
#include "quote_test_support.h"
#include "quoteboard/option_chain_roles.h"
#include "quoteboard/option_price_document.h"
#include "quoteboard/option_price_poll.h"
#include "quoteboard/options_price_model.h"
#include "quoteboard/quoteboard_exports.h"
#include "testsupport/position_records_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/df_push_records.h"
#include "torviapi/price_cache_bid_ask.h"
#include "torviapi/price_cache_info.h"
#include "win32/code_page.h"
#include "win32/modal_responder.h"

namespace {

using namespace option_test;
using testsupport::PutText;

// Converts the UTF-16 text to UTF-8, so that expectations can compare it with plain literals.
std::string DocUtf8(const CString& text) { return win32::Utf16ToUtf8(text.GetString()); }

// A real CView that also plays the price view's role. Being a CView it joins the document's view
// list, so the document reaches it the ordinary way, and each call leaves a counter, a list entry
// or a field for the tests to read. The fixed answers (account B1, quantity 3, confirmation on)
// are values the order test can look for in the recorded host calls.
class DocPriceView : public CView, public IOptionPriceViewRole {
 public:
  void ResetPriceStamps() override { ++stamp_resets; }
  CString GetAccountText() override { return u"B1"; }
  void SetAccountText(const std::string& text) override { account = text; }
  void ResetQtyToMin() override { ++qty_resets; }
  unsigned GetQty() override { return 3; }
  bool IsConfirmOn() override { return true; }
  bool IsTPlusOne() override { return false; }
  void SetClassItem(const MarketClassCache::ClassItem* item, const std::vector<CString>&, const CString&) override {
    class_item = item;
  }
  // Text and mode are kept in one string, so a call with "QDC" and mode 1 is recorded as "QDC/1",
  // and an emptied box as "/1".
  void SetClassText(const CString& text, int mode) override {
    class_texts.push_back(DocUtf8(text) + "/" + std::to_string(mode));
  }
  bool IsAtmChecked() override { return atm; }
  void SetAtmChecked(bool checked) override { atm = checked; }
  // The wait is recorded and no timer is started. A test that wants the rows after the wait has to
  // call RefreshModel itself.
  void StartUnderlyingWait(UINT ms) override { waits.push_back(ms); }
  void ShowContractSize(const CString& text) override { contract_size = DocUtf8(text); }
  void ShowOptionTypeSelector(int, BYTE) override {}
  // Writes one key of the view's own, which lets the state test see that the document passes its
  // store on to its views.
  void SaveState(CSettingsStore& store) override { store.Write(u"Qty", 3); }
  void LoadState(CSettingsStore&) override { ++loads; }

  int stamp_resets = 0, qty_resets = 0, loads = 0;
  // Starts ticked, so that a restored state with ATM 0 has something to turn off.
  bool atm = true;
  std::string account, contract_size;
  std::vector<std::string> class_texts;
  std::vector<UINT> waits;
  const MarketClassCache::ClassItem* class_item = nullptr;

 protected:
  void OnDraw(CDC*) override {}
};

// The list half of the pair, built like DocPriceView. It draws nothing and keeps what it is told:
// the row count, the scrolls, the redraw requests and the underlyings, in the order of the calls.
class DocListView : public CView, public IOptionListViewRole {
 public:
  void ClearList() override { ++clears; }
  void SetRowCount(int count) override { rows = count; }
  // The strike is cut to a whole number for the record, so 200.0 at position 4 becomes "200@4".
  // Returning true tells the document that the scroll succeeded.
  bool ScrollToAtm(double strike, int position) override {
    scrolls.push_back(std::to_string(static_cast<int>(strike)) + "@" + std::to_string(position));
    return true;
  }
  void SetNoAtm() override { ++no_atm; }
  void RequestRedraw() override { ++redraws; }
  void SetUnderlying(const boost::shared_ptr<UnderlyingOptionPrice>& u) override { underlyings.push_back(u); }
  void SetEas(const boost::shared_ptr<BasePushRespond>&) override { ++eas; }
  bool IsAdvMode() override { return adv; }
  void SaveState(CSettingsStore& store) override { store.Write(u"ShowDelta", adv ? 1 : 0); }
  void LoadState(CSettingsStore&) override { ++loads; }

  // rows starts at -1, so that a row count of 0 can be told from no call at all.
  int clears = 0, rows = -1, no_atm = 0, redraws = 0, eas = 0, loads = 0;
  bool adv = false;
  std::vector<std::string> scrolls;
  std::vector<boost::shared_ptr<UnderlyingOptionPrice>> underlyings;

 protected:
  void OnDraw(CDC*) override {}
};

// Another tab shows the chain of this date.
class DocFrame : public IOptionChainFrame {
 public:
  // Market and class are ignored; the date alone decides. It is compared in the stored form
  // without dashes ("202404"), and an empty taken_date means that no other tab shows a chain.
  bool HasOtherChain(const COptionPriceDocument*, const std::string&, const std::string&,
                     const std::string& date) override {
    return !taken_date.empty() && date == taken_date;
  }
  std::string taken_date;
};

// Adds a class record to the process-wide CCommData. The record outlives the test that planted it,
// so each test here plants a class code of its own (QDA, QDB and so on) and must not count on an
// empty cache.
void PlantDocClass(const std::string& market, const std::string& code, const std::string& flags,
                   const std::u16string& english) {
  MarketClassCache::ClassItem item;
  PutText(item.Class, code);
  PutText(item.Exchange, market);
  PutText(item.Market, market);
  PutText(item.StatusFlag, flags);
  std::copy(english.begin(), english.end(), item.EDesc);
  CCommData::GetInstance()->AddSymbolClass(&item);
}

// Runs a real document with a fake chain provider, recorded requests and two recording views. Work
// meant for the UI thread goes into a queue that runs when a test calls RunPosted, so a test can
// check the state both before and after the views hear of a change.
class OptionPriceDocumentTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    provider_ = FakeProvider::Create();
    SetMasterMarket(&master_);
    host_.CreateHost(CSize(400, 300));
    // The document is a member of the fixture. MFC deletes an auto-delete document when its last
    // view goes, which would free this member when the host window is destroyed.
    document_.m_bAutoDelete = FALSE;
    // The document may post from a feed, poll or API thread, so the queue is locked and the work
    // is stored here, not run.
    document_.SetPoster([this](boost::function<void()> work) {
      std::lock_guard<std::mutex> hold(posted_lock_);
      posted_.push_back(work);
    });
    // Runs for each model the document makes, also on a reload. The fake provider and the
    // recording sender must be given here, before the document asks for its first chain.
    document_.SetModelMaker([this](void* visitor) {
      auto model = OptionsPriceModel::Create(visitor, provider_);
      model->SetRequestSender(sent_.Sender());
      return model;
    });
    CCreateContext context;
    // CView adds itself to the context's current document while its window is created. Without
    // this the document would have no views to call.
    context.m_pCurrentDoc = &document_;
    // The views are made with new because a CView deletes itself when its window is destroyed. The
    // two pointers are therefore valid until TearDown destroys the host, and nothing else may
    // delete them.
    price_ = new DocPriceView;
    price_->Create(nullptr, u"", WS_CHILD, CRect(0, 0, 10, 10), &host_, 1, &context);
    list_ = new DocListView;
    list_->Create(nullptr, u"", WS_CHILD, CRect(0, 0, 10, 10), &host_, 2, &context);
    document_.SetFrame(&frame_);
  }
  void TearDown() override {
    // The model is closed while the views still exist. Destroying the host then destroys the child
    // views, and the master pointer is cleared before master_ itself goes.
    document_.CloseModel();
    host_.DestroyWindow();
    SetMasterMarket(nullptr);
    kit_testing::UiTest::TearDown();
  }
  // Runs what was posted to the UI thread.
  void RunPosted() {
    while (true) {
      boost::function<void()> work;
      {
        // The lock covers taking one item, not running it. Work that posts again would otherwise
        // lock a mutex its own thread already holds. Whatever is posted meanwhile is run by a
        // later turn of the loop.
        std::lock_guard<std::mutex> hold(posted_lock_);
        if (posted_.empty()) return;
        work = posted_.front();
        posted_.pop_front();
      }
      work();
    }
  }
  // Chooses the class at the date, outside at-the-money mode, so the rows come at once.
  void ChooseChain(const std::string& code, const std::string& flags, const CString& date = u"2024-03") {
    const auto* item = CCommData::GetInstance()->GetClassItem("HKF", code, MarketClassCache::JudgeClassType(flags));
    // A failed ASSERT leaves this helper alone; the calling test goes on with whatever the
    // document holds then.
    ASSERT_NE(nullptr, item) << code;
    document_.SelectClass(item, date);
    bool changed = false;
    // With these arguments a date the document already holds is loaded again and reported as
    // changed, which the reloads of the thread test rely on. The refusal test passes true and
    // false instead, and there the same date reports no change.
    ASSERT_TRUE(document_.ChangeDate(date, false, &changed, true));
    ASSERT_TRUE(changed);
  }

  // Members are destroyed in reverse order, so the delegate, the provider and the recorded
  // requests outlive the document that uses them.
  testsupport::RecordingDelegateForTesting delegate_;
  boost::shared_ptr<FakeProvider> provider_;
  SentRequests sent_;
  quote_test::RecordingMaster master_;
  kit_testing::TestHost host_;
  COptionPriceDocument document_;
  DocPriceView* price_ = nullptr;
  DocListView* list_ = nullptr;
  DocFrame frame_;
  std::mutex posted_lock_;
  std::deque<boost::function<void()>> posted_;
};

TEST_F(OptionPriceDocumentTest, CallsAndPutsPairByStrikeText) {
  PlantDocClass("HKF", "QDA", "1010", u"QDA CALL Index");
  // The five series make two rows. 100 and 100.001 both print as "100.00", so P100, C100 and C100B
  // share the first row, and C100B replaces C100 as its call. C200 makes the second row and X is
  // dropped as inactive.
  provider_->chain = {Series("P100", 100, {.put = true}), Series("C100", 100), Series("C100B", 100.001),
                      Series("C200", 200), Series("X", 300, {.active = false})};
  ChooseChain("QDA", "1010");
  ASSERT_EQ(2, document_.GetRowCount()) << "the put made the row its call joined; the inactive series is left out";
  EXPECT_EQ(2, list_->rows);
  const OptionChainPair first = document_.RowAt(0);
  EXPECT_EQ("100.00", first.get<0>());
  ASSERT_TRUE(first.get<1>());
  EXPECT_EQ("C100B", first.get<1>()->GetSymbolText()) << "equal strike texts share a row; the later call wins";
  EXPECT_EQ("P100", first.get<2>()->GetSymbolText());
  EXPECT_FALSE(document_.RowAt(1).get<2>());
  EXPECT_FALSE(document_.RowAt(2).get<1>()) << "out of range: an empty row";
  EXPECT_FALSE(document_.RowAt(-1).get<1>());

  boost::shared_ptr<OptionChainPair> pair;
  document_.GetRowPair(1, &pair);
  EXPECT_FALSE(pair) << "a call alone gives no pair";
  document_.GetRowPair(0, &pair);
  ASSERT_TRUE(pair);
  EXPECT_NE(first.get<1>().get(), pair->get<1>().get()) << "clones";
  // Only the word itself is removed from "QDA CALL Index", so the two spaces around it stay and
  // the title has a double space.
  EXPECT_EQ("QDA  Index 2024-03", DocUtf8(document_.GetTitle())) << "CALL taken out of the name";
  EXPECT_EQ("QDA", document_.GetPaneClass());

  // A later record replaces the row's member; a copy taken before keeps the old one.
  document_.GetModel()->ApplyBidAsk(quote_test::BidAsk("P100", 1, 1.5, 1, 1.75, 1));
  EXPECT_EQ("", first.get<2>()->GetBidText());
  EXPECT_EQ("1.50", document_.RowAt(0).get<2>()->GetBidText());
  EXPECT_EQ(0, list_->redraws);
  RunPosted();
  EXPECT_EQ(1, list_->redraws) << "the repaint is asked on the UI thread";
}

TEST_F(OptionPriceDocumentTest, AChainAnotherTabShowsIsRefused) {
  PlantDocClass("HKF", "QDB", "1010", u"QDB");
  provider_->chain = Chain({100});
  ChooseChain("QDB", "1010");
  // Set after the first chain is loaded, so that the refusal concerns the change to April and not
  // the load of March.
  frame_.taken_date = "202404";
  // Answers the message box at once; without it the box would wait for a user and the test would
  // hang.
  win32::testing::ScopedModalResponder responder(
      [](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); });
  // Starts true, so that the false below shows that ChangeDate wrote its result on the refused
  // path.
  bool changed = true;
  EXPECT_FALSE(document_.ChangeDate(u"2024-04", true, &changed, false));
  EXPECT_FALSE(changed);
  ASSERT_EQ(1u, responder.requests().size());
  EXPECT_EQ(u"Repetitive Content!", responder.requests()[0].text);
  EXPECT_EQ("202403", document_.GetDateText());
  EXPECT_TRUE(document_.ChangeDate(u"2024-03", true, &changed, false)) << "the same date changes nothing";
  EXPECT_FALSE(changed);
}

TEST_F(OptionPriceDocumentTest, ATypedTextFindsItsClass) {
  PlantDocClass("HKF", "QDC", "1110", u"QDC Stock");
  SymbolCache::UnderlyingItem underlying;
  PutText(underlying.Exchange, "HKF");
  PutText(underlying.Underlying, "QDC");
  PutText(underlying.SymbolNo, "00005");
  underlying.DefaultValue = true;
  CCommData::GetInstance()->AddUnderLying(&underlying);

  // The argument is both input and output. " 5 " matches the planted SymbolNo "00005" despite the
  // blanks and the missing zeros, and the text comes back as the class code QDC.
  CString text = u" 5 ";
  document_.SelectBySymbolText(text);
  EXPECT_EQ("QDC", DocUtf8(text));
  EXPECT_EQ("QDC", document_.GetClassText());
  ASSERT_FALSE(price_->class_texts.empty());
  EXPECT_EQ("QDC/1", price_->class_texts.back());

  win32::testing::ScopedModalResponder responder(
      [](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); });
  CString unknown = u"QDNONE";
  document_.SelectBySymbolText(unknown);
  ASSERT_EQ(1u, responder.requests().size());
  EXPECT_EQ(u"Invalid Class", responder.requests()[0].text);
  // A failed search clears the box in the view but leaves the document's chosen class as it was.
  EXPECT_EQ("/1", price_->class_texts.back()) << "the class box is emptied";
  EXPECT_EQ("QDC", document_.GetClassText());
}

TEST_F(OptionPriceDocumentTest, WorkFromOtherThreadsReachesTheViewsOnTheUiThread) {
  PlantDocClass("HKF", "QDD", "0100", u"QDD Index");
  provider_->chain = Chain({100, 200, 300});
  const auto* item = CCommData::GetInstance()->GetClassItem("HKF", "QDD", CLASS_CATEGORY_STOCK_FUTURES);
  ASSERT_NE(nullptr, item);
  document_.SelectClass(item, u"2024-03");
  EXPECT_EQ(std::vector<UINT>{1500}, price_->waits) << "at-the-money mode waits for the underlying";
  RunPosted();
  ASSERT_EQ(1u, list_->underlyings.size()) << "the class's underlying, posted";
  EXPECT_EQ("QDD", list_->underlyings[0]->GetSymbol());
  EXPECT_EQ("0", price_->contract_size);

  auto index = new tagCLIENT_SYMBOL_QUERYPRICE_RSP;
  index->LastPrice = 250;
  Answer(sent_.Of<CAPI_client_symbol_queryprice_field>().back(), index);
  // Takes the place of the end of the view's wait. The price of 250 was answered just before, so
  // among the strikes 100, 200 and 300 the list is scrolled to 200, the highest one not above the
  // price.
  document_.RefreshModel();
  EXPECT_EQ(3, list_->rows);
  EXPECT_EQ(std::vector<std::string>{"200@4"}, list_->scrolls) << "the strike below the price";
  EXPECT_EQ(1, document_.GetAtmScrolls());

  auto push = boost::make_shared<tagSYMBOL_PRICEINFO_EOSUNDERLYING_RSP>();
  PutText(push->BroadcastSymbol, "QDD");
  push->LastPrice = 260;
  push->Display_Client = 1;
  delegate_.broadcasts.Deliver("RegSymbolPriceInfoEOSUnderlying", "QDD", push);
  EXPECT_EQ(1u, list_->underlyings.size()) << "nothing reaches a view off the UI thread";
  RunPosted();
  ASSERT_EQ(2u, list_->underlyings.size());
  EXPECT_EQ("260", list_->underlyings[1]->GetLastText());
  // At 260 the strike at the money would still be 200, so it is the number of scrolls that shows
  // that the push did not scroll the list again.
  EXPECT_EQ(1u, list_->scrolls.size()) << "scrolled once a load";
}

TEST_F(OptionPriceDocumentTest, OrdersGoToTheHostServices) {
  // Sent before SetAccount, so the first recorded call has an empty account. The last argument
  // chooses the way: 0 opens the advanced order dialog, 1 enters the order directly.
  document_.OpenOrder("C100", 1.5, 2, 0);
  document_.SetAccount("B1");
  EXPECT_EQ("B1", price_->account);
  document_.OpenOrder("C100", 1.5, 2, 1);
  document_.OpenOrderDialog("P100", 2.25);
  EXPECT_EQ(1, price_->qty_resets);
  ASSERT_EQ(3u, master_.calls.size());
  // find returning 0 means that the call starts with this text; the arguments after it are left
  // open.
  EXPECT_EQ(0u, master_.calls[0].find("CreateAdvOrderDlg(,C100,")) << master_.calls[0];
  EXPECT_EQ(0u, master_.calls[1].find("EnterOrder(B1,C100,0,")) << master_.calls[1];
  EXPECT_NE(std::string::npos, master_.calls[1].find(",3,1,1,2,")) << master_.calls[1];
  EXPECT_EQ(0u, master_.calls[2].find("CreateAdvOrderDlg(B1,P100,")) << master_.calls[2];
}

TEST_F(OptionPriceDocumentTest, TheStateComesBackWithItsDate) {
  PlantDocClass("HKF", "QDE", "1010", u"QDE");
  provider_->chain = Chain({100});
  // The registry file is the user's: a key of this process alone, removed at the end.
  CString root;
  root.Format(u"SOFTWARE\\OptionDocumentTest-%d", static_cast<int>(getpid()));
  const CString key = root + u"\\Tab_0";
  {
    // The second argument is the read-only flag: FALSE where the test writes, TRUE where it reads.
    // The block closes the writing store before the key is opened again.
    CSettingsStore store(FALSE, FALSE);
    ASSERT_TRUE(store.CreateKey(key));
    store.Write(u"Title", u"QDE 2024-03");
    store.Write(u"Market", u"HKF");
    store.Write(u"Class", u"QDE");
    store.Write(u"Date", u"2024-03");
    store.Write(u"OFType", 1);
    store.Write(u"ATM", 0);
  }
  CSettingsStore store(FALSE, TRUE);
  ASSERT_TRUE(store.Open(key));
  document_.LoadState(store);
  EXPECT_EQ("202403", document_.GetDateText());
  EXPECT_FALSE(document_.IsAtmMode());
  EXPECT_FALSE(price_->atm);
  EXPECT_EQ(1, price_->loads);
  EXPECT_EQ(1, list_->loads);
  ASSERT_TRUE(document_.GetModel());
  // The key is the class, the date without dashes and C for the calls: QDE, 202403 and C.
  EXPECT_EQ("QDE202403C", document_.GetModel()->GetCallStatKey());
  EXPECT_EQ(1, document_.GetRowCount());

  const CString saved = root + u"\\Tab_1";
  {
    CSettingsStore out(FALSE, FALSE);
    ASSERT_TRUE(out.CreateKey(saved));
    document_.SaveState(out);
  }
  CSettingsStore in(FALSE, TRUE);
  ASSERT_TRUE(in.Open(saved));
  CString date;
  // The start values differ from the expected ones, so a key that was not saved fails the
  // comparison.
  int type = -1, atm = -1, qty = 0;
  in.Read(u"Date", date);
  in.Read(u"OFType", type);
  in.Read(u"ATM", atm);
  in.Read(u"Qty", qty);
  EXPECT_EQ("2024-03", DocUtf8(date));
  EXPECT_EQ(1, type);
  EXPECT_EQ(0, atm);
  EXPECT_EQ(3, qty) << "the views save their own keys";
  CSettingsStore cleaner(FALSE, FALSE);
  // DeleteKey removes the key with its children, so Tab_0 and Tab_1 go together.
  cleaner.DeleteKey(root.GetString());
}

// Texts of six and eight digits get dashes; four digits, letters and the empty text pass
// unchanged. StripDashes must bring each shown text back to its stored form.
TEST(OptionPriceDocumentTexts, DatesShowWithDashes) {
  struct Case {
    std::string stored;
    std::string shown;
  };
  for (const Case& c : std::vector<Case>{
           {"202403", "2024-03"}, {"20240328", "2024-03-28"}, {"2024", "2024"}, {"MAR24", "MAR24"}, {"", ""}}) {
    EXPECT_EQ(c.shown, DocUtf8(COptionPriceDocument::FormatDateText(c.stored))) << c.stored;
    EXPECT_EQ(c.stored == "MAR24" ? "MAR24" : c.stored,
              COptionPriceDocument::StripDashes(CString(win32::Utf8ToUtf16(c.shown).c_str())));
  }
}

// The price poll --------------------------------------------------------------------------------

void CacheDocPrice(const std::string& symbol, long long stamp, double last) {
  // The price goes into a process-wide cache that outlives the test, so each poll test uses series
  // names of its own.
  quote_test::PriceFields fields;
  fields.last = last;
  CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(
      boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>(quote_test::Price(symbol, stamp, fields)));
}

void CacheDocBidAsk(const std::string& symbol, long long stamp, double bid) {
  CSymbolPriceBidAsk::GetInstance()->UpdatePriceInfoBidAsk(
      boost::make_shared<tagSYMBOL_PRICEINFO_BIDASK_RSP>(quote_test::BidAsk(symbol, stamp, bid, 1, bid + 1, 1)));
}

TEST_F(OptionPriceDocumentTest, APassDeliversOnlyWhatChanged) {
  PlantDocClass("HKF", "QDP", "1010", u"QDP");
  provider_->chain = {Series("QDPC1", 100), Series("QDPP1", 100, {.put = true}), Series("QDPC2", 200)};
  ChooseChain("QDP", "1010");
  // No thread is started here. The test calls RunPass itself, which makes the number of deliveries
  // in each pass exact.
  COptionPricePoll poll(&document_);
  // Two cached records make a first pass of 2: the price of a call and the bid of the put in the
  // same row. QDPC2 has nothing cached and adds nothing.
  CacheDocPrice("QDPC1", 1000, 5);
  CacheDocBidAsk("QDPP1", 1000, 2);
  EXPECT_EQ(0, poll.RunPass()) << "only the active tab polls";
  document_.SetPollingEnabled(true);
  EXPECT_EQ(2, poll.RunPass());
  EXPECT_EQ("5.00", document_.RowAt(0).get<1>()->GetLastText());
  EXPECT_EQ("2.00", document_.RowAt(0).get<2>()->GetBidText());
  EXPECT_EQ(0, poll.RunPass()) << "unchanged stamps deliver nothing";
  // A record is delivered when its stamp is above the last one delivered for it. After 1000, the
  // stamp 999 is dropped and 1001 goes through.
  CacheDocPrice("QDPC1", 999, 6);
  EXPECT_EQ(0, poll.RunPass()) << "an older stamp neither";
  CacheDocPrice("QDPC1", 1001, 7);
  EXPECT_EQ(1, poll.RunPass());
  EXPECT_EQ("7.00", document_.RowAt(0).get<1>()->GetLastText());
  poll.ResetPriceStamps();
  EXPECT_EQ(2, poll.RunPass()) << "after a reset everything again";
  poll.SetReselect(true);
  // The stamps are cleared first, so that the 0 below comes from the reselect flag and not from
  // unchanged stamps.
  poll.ResetPriceStamps();
  EXPECT_EQ(0, poll.RunPass()) << "the rows wait while the date is chosen again";
}

TEST_F(OptionPriceDocumentTest, ARowWithoutASymbolEndsThePass) {
  PlantDocClass("HKF", "QDQ", "1010", u"QDQ");
  provider_->chain = {Series("QDQC1", 100), Series("", 200, {.put = true}), Series("QDQC3", 300)};
  ChooseChain("QDQ", "1010");
  ASSERT_EQ(3, document_.GetRowCount());
  document_.SetPollingEnabled(true);
  CacheDocPrice("QDQC1", 5, 1);
  // The third row has a price waiting in the cache, so its empty text at the end shows that the
  // pass stopped at the row before it.
  CacheDocPrice("QDQC3", 5, 3);
  COptionPricePoll poll(&document_);
  EXPECT_EQ(1, poll.RunPass());
  EXPECT_EQ("", document_.RowAt(2).get<1>()->GetLastText()) << "the later row waits";
}

TEST_F(OptionPriceDocumentTest, ThePollThreadRunsUntilItIsJoined) {
  PlantDocClass("HKF", "QDR", "1010", u"QDR");
  provider_->chain = {Series("QDRC1", 100)};
  ChooseChain("QDR", "1010");
  document_.SetPollingEnabled(true);
  CacheDocBidAsk("QDRC1", 7, 4);
  COptionPricePoll poll(&document_);
  poll.Start();
  // The worker's first pass comes after its first 500 ms wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The row is filled by the worker, so the test looks again every 10 ms up to a deadline and does
  // not trust one fixed sleep.
  while (document_.RowAt(0).get<1>()->GetBidText() != "4.00" && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ("4.00", document_.RowAt(0).get<1>()->GetBidText());
  poll.Stop();
  EXPECT_FALSE(poll.IsStarted());
  // Read after Stop has ended the worker, so the count can grow only through the direct RunPass
  // below.
  const int passes = poll.GetPassCount();
  document_.CloseModel();
  CacheDocBidAsk("QDRC1", 8, 5);
  // The pass is still counted, but it delivers nothing although stamp 8 is newer than 7. The rows
  // stay readable after CloseModel and keep their last bid of 4.
  EXPECT_EQ(0, poll.RunPass()) << "a closed model takes nothing";
  EXPECT_EQ(passes + 1, poll.GetPassCount()) << "no pass of the ended thread";
  EXPECT_EQ("4.00", document_.RowAt(0).get<1>()->GetBidText());
}

// Threads ----------------------------------------------------------------------------------------

TEST_F(OptionPriceDocumentTest, AChainIsFedFromEveryThreadWhileTheUiReloadsAndReadsIt) {
  PlantDocClass("HKF", "QDT", "0000", u"QDT");
  std::vector<double> strikes;
  for (int i = 1; i <= 20; ++i) strikes.push_back(100.0 * i);
  SeriesFields fields;
  fields.symbol_class = "QDT";
  provider_->chain = Chain(strikes, fields);
  ChooseChain("QDT", "0000");
  document_.SetPollingEnabled(true);
  COptionPricePoll poll(&document_);

  // From here to the joins the test uses EXPECT alone. A failed ASSERT would return while the
  // threads are still joinable, and destroying a joinable std::thread ends the process.
  std::atomic<bool> done{false};
  // The price caches move, as the data feed's delivery leaves them.
  std::thread feed([&] {
    // The stamp grows on each round, so the poll finds something newer each time; the remainders
    // make the values change as well.
    for (long long stamp = 1; !done.load(); ++stamp) {
      for (const double strike : strikes) {
        const std::string name = std::to_string(static_cast<int>(strike));
        CacheDocPrice("C" + name, stamp, strike / 100 + stamp % 7);
        CacheDocBidAsk("P" + name, stamp, strike / 100 + stamp % 5);
      }
      auto push = boost::make_shared<tagSYMBOL_PRICEINFO_UNDERLYING_RSP>();
      PutText(push->BroadcastSymbol, "QDT");
      push->LastPrice = 1000 + stamp % 50;
      delegate_.broadcasts.Deliver("RegSymbolPriceInfoUnderlying", "QDT", push);
    }
  });
  // The poll, as its thread runs it.
  std::thread poller([&] {
    while (!done.load()) poll.RunPass();
  });
  // Statistics replies, as the API thread delivers them.
  std::thread api([&] {
    // Nothing can be answered until the model has sent a statistics request. From then on the
    // latest request is answered over and over, so replies can also arrive while the UI thread
    // swaps the model.
    while (!done.load()) {
      const auto stats = sent_.Of<CAPI_client_symbol_queryoptionsstat>();
      if (stats.empty()) continue;
      auto reply = new tagCLIENT_SYMBOL_QUERYOPTIONSSTAT_RSP;
      reply->CallCount = 1;
      reply->Calls = new tagCLIENT_SYMBOL_OPTIONS_STAT_ROW[1];
      PutText(reply->Calls[0].Symbol, "C500");
      reply->Calls[0].Delta = 0.5;
      Answer(stats.back(), reply);
    }
  });
  int texts = 0;
  // Two hundred rounds at the least, and on until the rows have read a cached price: on a
  // loaded machine the feed and the poll may not have run before the UI's rounds end.
  const auto patience = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  for (int round = 0; round < 200 || (texts == 0 && std::chrono::steady_clock::now() < patience); ++round) {
    for (int row = 0; row < document_.GetRowCount(); ++row) {
      const OptionChainPair pair = document_.RowAt(row);
      if (pair.get<1>()) texts += static_cast<int>(pair.get<1>()->GetLastText().size());
      if (pair.get<2>()) texts += static_cast<int>(pair.get<2>()->GetBidText().size());
    }
    RunPosted();
    // Rounds 49, 99, 149 and 199 load the same chain again, while the other threads go on feeding
    // the model being replaced. The statistics are renewed on rounds 10, 30, 50 and so on, so the
    // two do not fall on the same round.
    if (round % 50 == 49) {
      bool changed = false;
      document_.ChangeDate(u"2024-03", false, &changed, true);
      EXPECT_TRUE(changed);
    }
    if (round % 20 == 10) document_.RenewStat();
  }
  // The threads use locals of this function by reference, so they are stopped and joined before
  // anything is closed.
  done.store(true);
  feed.join();
  poller.join();
  api.join();
  document_.CloseModel();
  // Work queued before the close runs against a closed model here and must cope with that. The
  // twenty rows are still there afterwards.
  RunPosted();
  EXPECT_EQ(20, document_.GetRowCount());
  EXPECT_GT(texts, 0) << "the rows took the cached prices";
  EXPECT_FALSE(list_->underlyings.empty());
}

}  // namespace
