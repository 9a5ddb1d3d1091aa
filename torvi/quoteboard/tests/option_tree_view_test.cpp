// The option class tree: what the user's privileges show, the classes left out, and what
// choosing a class, a date or a group does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/tree_ctrl.h"
#include "option_test_support.h"
#include "quoteboard/option_chain_roles.h"
#include "quoteboard/option_price_document.h"
#include "quoteboard/option_tree_view.h"
#include "quoteboard/options_price_model.h"
#include "testsupport/position_records_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "win32/code_page.h"

namespace {

using testsupport::PutText;

std::string TreeUtf8(const CString& text) { return win32::Utf16ToUtf8(text.GetString()); }

// The class goes into the CCommData singleton, and nothing here removes it again, so it is visible
// to every later test in the process.
void PlantTreeClass(const std::string& market, const std::string& code, const std::string& flags) {
  MarketClassCache::ClassItem item;
  PutText(item.Class, code);
  PutText(item.Exchange, market);
  PutText(item.Market, market);
  PutText(item.StatusFlag, flags);
  CCommData::GetInstance()->AddSymbolClass(&item);
}

// Tells the document that no other window shows a chain, so a choice in the tree is never turned
// down as already open.
class TreeFrame : public IOptionChainFrame {
 public:
  bool HasOtherChain(const COptionPriceDocument*, const std::string&, const std::string&, const std::string&) override {
    return false;
  }
};

class OptionTreeViewTest : public kit_testing::UiTest {
 protected:
  // Planting once for the suite is enough, as the singleton keeps the classes between tests.
  static void SetUpTestSuite() {
    PlantTreeClass("HKF", "QTA", "1010");  // an index call class
    PlantTreeClass("HKF", "QTS", "1110");  // a stock option class
    PlantTreeClass("QTM", "QTN", "1010");  // another market's class, no month allowed
  }
  void SetUp() override {
    provider_ = option_test::FakeProvider::Create();
    // The document is a member of the fixture. An MFC document deletes itself by default when its
    // last view goes, which must not happen to this one.
    document_.m_bAutoDelete = FALSE;
    document_.SetFrame(&frame_);
    // Posted closures are dropped, so the tests see just what happens within the call itself.
    document_.SetPoster([](boost::function<void()>) {});
    // The maker reads `provider_` when a model is made, so a test can fill the chain after SetUp.
    // Requests go nowhere: the model gets its chain from the provider and no reply ever arrives.
    document_.SetModelMaker([this](void* visitor) {
      auto model = OptionsPriceModel::Create(visitor, provider_);
      model->SetRequestSender([](const boost::shared_ptr<CAPITrait>&) {});
      return model;
    });
    ASSERT_TRUE(host_.CreateHost(CSize(300, 400)));
  }
  void TearDown() override {
    // The model is closed while the window and the view are still there; the account is then
    // cleared from the singleton so that the next test starts signed off.
    document_.CloseModel();
    host_.DestroyWindow();
    PutText(CCommData::GetInstance()->GetUserLogin().AccountID, "");
    kit_testing::UiTest::TearDown();
  }
  // The signed-on user's account with its privilege bits (1 index, 2 stock, 4 other markets).
  void SignOnWith(const std::string& user, int privileges) {
    // The privileges belong to the account record, and the login's AccountID selects it. Each call
    // in these tests uses its own user name, so records left from earlier tests do not mix in.
    tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream record;
    PutText(record.AccountID, user);
    record.AccountTypeFlag = privileges;
    CCommData::GetInstance()->AddSubAccount(&record);
    PutText(CCommData::GetInstance()->GetUserLogin().AccountID, user);
  }
  COptionTreeView* Open() {
    CCreateContext context;
    context.m_pCurrentDoc = &document_;
    // The view is not deleted by the tests: an MFC view deletes itself once its window is
    // destroyed, here through DestroyWindow or with the host.
    auto* view = new COptionTreeView;
    EXPECT_TRUE(view->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 290, 390), &host_, 1, &context));
    // Called by hand, as there is no frame window here to send the initial update.
    view->OnInitialUpdate();
    return view;
  }
  // Direct children only, in the tree's order. A null parent gives an empty list.
  static std::vector<std::string> Children(CTreeCtrl& tree, HTREEITEM parent) {
    std::vector<std::string> texts;
    for (HTREEITEM child = parent ? tree.GetChildItem(parent) : nullptr; child;
         child = tree.GetNextSiblingItem(child)) {
      texts.push_back(TreeUtf8(tree.GetItemText(child)));
    }
    return texts;
  }
  // Matches a part of the text, since an item may show more than the class code, and returns the
  // first direct child that fits.
  static HTREEITEM Find(CTreeCtrl& tree, HTREEITEM parent, const std::string& part) {
    for (HTREEITEM child = parent ? tree.GetChildItem(parent) : nullptr; child;
         child = tree.GetNextSiblingItem(child)) {
      if (TreeUtf8(tree.GetItemText(child)).find(part) != std::string::npos) return child;
    }
    return nullptr;
  }

  // Declared first, so it exists before the other members and is destroyed after them.
  testsupport::RecordingDelegateForTesting delegate_;
  boost::shared_ptr<option_test::FakeProvider> provider_;
  kit_testing::TestHost host_;
  COptionPriceDocument document_;
  TreeFrame frame_;
};

TEST_F(OptionTreeViewTest, AllPrivilegesShowIndexStockAndTheAllowedClasses) {
  // 7 is 1 + 2 + 4: index, stock and other markets together.
  SignOnWith("QTUSER7", 7);
  COptionTreeView* view = Open();
  CTreeCtrl& tree = view->GetTreeCtrl();
  ASSERT_NE(nullptr, view->GetIndexItem());
  ASSERT_NE(nullptr, view->GetStockItem());
  EXPECT_EQ("INDEX", TreeUtf8(tree.GetItemText(view->GetIndexItem())));
  EXPECT_NE(nullptr, Find(tree, view->GetIndexItem(), "QTA"));
  EXPECT_EQ(nullptr, Find(tree, view->GetIndexItem(), "QTS")) << "a stock class is no index class";
  EXPECT_NE(nullptr, Find(tree, view->GetStockItem(), "QTS"));
  ASSERT_NE(nullptr, view->GetOtherMarketsItem());
  // The market's own item is expected even though its one class, QTN, is left out below it.
  const HTREEITEM market = Find(tree, view->GetOtherMarketsItem(), "QTM");
  ASSERT_NE(nullptr, market);
  EXPECT_TRUE(Children(tree, market).empty()) << "a class whose months are all disallowed is left out";
}

TEST_F(OptionTreeViewTest, PrivilegesDecideTheParts) {
  SignOnWith("QTUSER1", 1);
  COptionTreeView* index_only = Open();
  EXPECT_NE(nullptr, index_only->GetIndexItem());
  EXPECT_EQ(nullptr, index_only->GetStockItem()) << "no stock privilege, no STOCK";
  EXPECT_EQ(nullptr, index_only->GetOtherMarketsItem());
  // The first view goes before the second opens, since both are attached to the same document.
  index_only->DestroyWindow();

  SignOnWith("QTUSER0", 0);
  COptionTreeView* none = Open();
  EXPECT_EQ(nullptr, none->GetTreeCtrl().GetRootItem()) << "no privilege, an empty tree";
}

TEST_F(OptionTreeViewTest, ADateLoadsItsChainAndAGroupChoosesNothing) {
  // 3 is 1 + 2: index and stock, without other markets.
  SignOnWith("QTUSER3", 3);
  provider_->chain = option_test::Chain({100, 200});
  COptionTreeView* view = Open();
  CTreeCtrl& tree = view->GetTreeCtrl();
  const HTREEITEM qta = Find(tree, view->GetIndexItem(), "QTA");
  ASSERT_NE(nullptr, qta);
  view->Choose(view->GetIndexItem());
  EXPECT_TRUE(document_.GetClassText().empty()) << "a group item chooses nothing";
  // Handed over in descending order, so that the check below proves the sorting and not the order
  // of insertion.
  view->AddSubItems(qta, {CString(u"2024-04"), CString(u"2024-03")});
  const std::vector<std::string> dates = Children(tree, qta);
  EXPECT_EQ((std::vector<std::string>{"2024-03", "2024-04"}), dates) << "sorted";
  // The first child is 2024-03 after sorting. The document receives it without the dash, as
  // 202403.
  view->Choose(tree.GetChildItem(qta));
  EXPECT_EQ("QTA", document_.GetClassText());
  EXPECT_EQ("202403", document_.GetDateText());
  ASSERT_TRUE(document_.GetModel()) << "the chain is loaded";
  // The key is the class, the month and C for calls: QTA + 202403 + C.
  EXPECT_EQ("QTA202403C", document_.GetModel()->GetCallStatKey());
}

}  // namespace
