// The product features of the two broker builds: which pane the host is asked for, how the
// new pane is prepared, which load reads the stored pane list, the order-kind names, and
// the factory of this build.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "mfc/archive.h"
#include "mfc/mem_file.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket/order_ticket.h"
#include "order_ticket/order_ticket_exports.h"
#include "order_ticket/product_enter_order_feature.h"
#include "order_ticket/workspace_state_holder.h"
#include "order_ticket_test_support.h"
#include "ui/panes/rc_pane_dialog.h"

namespace order_ticket_test {
namespace {

using AdvanceOrderModule::IAdvanceOrderReflector;

// An advanced pane without a window that records what is done to it.
class TestAdvPane : public CRCPaneDialog, public IAdvOrderPane {
 public:
  // The preparing calls append to one list in the order they arrive, so a test checks both which
  // were made and their sequence.
  void InitClientProductDialog() override { steps.push_back("client product"); }
  void InitPelmoraProductDialog() override { steps.push_back("second broker product"); }
  void PushResetButtonChangeInactiveStatusPlm() override { steps.push_back("second broker reset button"); }

  CWnd& GetPaneWindow() override { return *this; }
  // There is no edit to return a reference to, so a feature that asked for it would fail its test
  // with this exception. The plain getters and setters below do nothing, as these tests do not
  // depend on their values.
  CGlobalFuturesPriceEdit& GetPriceEdit() override { throw std::logic_error("no price edit"); }
  double GetPrice() const override { return 0; }
  void SetPrice(double) override {}
  int GetQty() const override { return 0; }
  void SetQty(int) override {}
  CString GetSymbolText() const override { return CString(); }
  int GetPriceDecimals() const override { return 0; }
  int GetTicksPerPoint() const override { return 0; }
  double GetTickSize() const override { return 0; }
  void SetTickSize(double) override {}
  int GetFuturesOptionsType() const override { return 0; }
  void SetMarketMakerMode(int mode) override { steps.push_back("market maker mode " + std::to_string(mode)); }
  void SetCoverCallMode(int mode) override { steps.push_back("cover call mode " + std::to_string(mode)); }
  void PrepareMarketMakerEntry() override { steps.push_back("market maker entry"); }

  std::vector<std::string> steps;
};

// A host that makes test panes (or none) and says which operation was asked.
class FeaturePaneHost : public IAdvanceOrderReflector {
 public:
  void CreateAdvOrderPane(CRuntimeClass* pane_class, CRCPaneDialog** pane,
                          korvane_common::FuturesOptionsType kind) override {
    // The request is recorded before the pane is made, so it is listed even when the host answers
    // with none.
    asked.push_back("advanced pane of kind " + std::to_string(kind));
    classes.push_back(pane_class);
    *pane = Make();
  }
  void CreateMarketMakerOrderPane(CRuntimeClass* pane_class, CRCPaneDialog** pane) override {
    asked.push_back("market maker pane");
    classes.push_back(pane_class);
    *pane = Make();
  }

  bool makes_panes = true;
  std::vector<std::string> asked;
  std::vector<CRuntimeClass*> classes;
  // The host owns the panes and hands out raw pointers. Those stay valid while the host lives,
  // since a growing vector moves the owning pointers and not the panes.
  std::vector<std::unique_ptr<TestAdvPane>> panes;

 private:
  CRCPaneDialog* Make() {
    if (!makes_panes) return nullptr;
    panes.push_back(std::make_unique<TestAdvPane>());
    return panes.back().get();
  }
};

// Notes which loader was called and leaves the archive unread, so an empty archive is enough for
// these tests.
class RecordingWorkspaceState : public IWorkspaceStateHolder {
 public:
  void SerializeClientProduct(CArchive&) override { loads.push_back("client product"); }
  void SerializePelmoraProduct(CArchive&) override { loads.push_back("second broker product"); }
  std::vector<std::string> loads;
};

// The advanced pane's class, registered for the test's scope; the one its library
// registered comes back afterwards.
class ScopedAdvOrderPaneClass {
 public:
  // Members are initialised before the constructor's body runs, so previous_ already holds the
  // earlier class when this line replaces it. Assigning it in the body after the call would save
  // the test's own class instead.
  ScopedAdvOrderPaneClass() { order_ticket::SetAdvOrderPaneClass(RUNTIME_CLASS(CRCPaneDialog)); }
  ~ScopedAdvOrderPaneClass() { order_ticket::SetAdvOrderPaneClass(previous_); }

 private:
  CRuntimeClass* const previous_ = order_ticket::GetAdvOrderPaneClass();
};

class ProductFeaturesTest : public ::testing::Test {
 protected:
  // Declared before the host, so the replaced class stays registered until the host and its panes
  // are destroyed.
  ScopedAdvOrderPaneClass pane_class_;
  FeaturePaneHost host_;
};

// Kind 2 is the ribbon's Cover Call: the pane opens in cover-call mode, not as a plain pane.
TEST_F(ProductFeaturesTest, TheClientBuildMakesTheClientPaneAndARealMarketMakerForm) {
  ProductOstrelClientEnterOrderFeature feature;
  feature.Init(&host_, 2);
  CObject* pane = feature.MakeAdvOrderPane();
  ASSERT_NE(nullptr, pane);
  // The kind given to Init reaches the pane as its mode, after the product's own preparation. The
  // market maker pane differs: its entry is prepared first and then the mode is set, with no
  // client product step.
  EXPECT_EQ(std::vector<std::string>({"client product", "cover call mode 2"}), host_.panes[0]->steps);
  CObject* market_maker = feature.MakeMarketMakerOrderPane();
  ASSERT_NE(nullptr, market_maker);
  EXPECT_EQ(std::vector<std::string>({"market maker entry", "market maker mode 2"}), host_.panes[1]->steps);
  EXPECT_EQ(std::vector<std::string>({"advanced pane of kind 2", "market maker pane"}), host_.asked);
  // Both requests must pass the registered class, which inside this fixture is CRCPaneDialog, as
  // the next check confirms.
  EXPECT_EQ(std::vector<CRuntimeClass*>(2, GetAdvOrderPaneRT()), host_.classes);
  EXPECT_EQ(RUNTIME_CLASS(CRCPaneDialog), GetAdvOrderPaneRT());
}

TEST_F(ProductFeaturesTest, TheSecondBrokersBuildHasAnOrdinaryAdvancedPaneForTheMarketMaker) {
  ProductPelmoraEnterOrderFeature feature;
  feature.Init(&host_, 1);
  ASSERT_NE(nullptr, feature.MakeMarketMakerOrderPane());
  // The request for a market maker pane reaches the host as an ordinary advanced pane with the
  // kind from Init, so the host's separate market maker call is not used here.
  EXPECT_EQ(std::vector<std::string>({"advanced pane of kind 1"}), host_.asked);
  EXPECT_EQ(std::vector<std::string>({"second broker product", "second broker reset button"}), host_.panes[0]->steps);
  ASSERT_NE(nullptr, feature.MakeAdvOrderPane());
  // The pane made through the ordinary call gets the same preparation in the same order, so the
  // two calls of this build do not differ in what they do to the pane.
  EXPECT_EQ(host_.panes[0]->steps, host_.panes[1]->steps);
}

// Covers two ways of having no pane: a host that answers with a null pointer, and a feature on
// which Init was not called. Each must answer null without trying to prepare anything.
TEST_F(ProductFeaturesTest, NoPaneFromTheHostIsNoPane) {
  host_.makes_panes = false;
  ProductOstrelClientEnterOrderFeature client;
  client.Init(&host_, 0);
  EXPECT_EQ(nullptr, client.MakeAdvOrderPane());
  EXPECT_EQ(nullptr, client.MakeMarketMakerOrderPane());
  ProductPelmoraEnterOrderFeature second;
  second.Init(&host_, 0);
  EXPECT_EQ(nullptr, second.MakeAdvOrderPane());
  EXPECT_EQ(nullptr, second.MakeMarketMakerOrderPane());
  ProductOstrelClientEnterOrderFeature without_host;
  EXPECT_EQ(nullptr, without_host.MakeAdvOrderPane());
  EXPECT_EQ(nullptr, without_host.MakeMarketMakerOrderPane());
}

TEST_F(ProductFeaturesTest, EachBuildReadsTheStoredPaneListItsOwnWay) {
  RecordingWorkspaceState state;
  CMemFile file;
  // Opened for loading over an empty file. The archive just has to exist so that it can be passed
  // on; the recording state does not read from it.
  CArchive archive(&file, CArchive::load);
  ProductOstrelClientEnterOrderFeature client;
  client.SetWorkspaceState(&state);
  client.LoadWorkspacePanes(archive);
  ProductPelmoraEnterOrderFeature second;
  second.SetWorkspaceState(&state);
  second.LoadWorkspacePanes(archive);
  EXPECT_EQ(std::vector<std::string>({"client product", "second broker product"}), state.loads);
  ProductOstrelClientEnterOrderFeature without_holder;
  // Without a state holder the load has nobody to pass the archive to and must simply return. The
  // count staying at 2 shows that it did not reach the holder given to the other features.
  without_holder.LoadWorkspacePanes(archive);
  EXPECT_EQ(2u, state.loads.size());
}

TEST_F(ProductFeaturesTest, TheOrderKindNamesOfEachBuild) {
  ProductOstrelClientEnterOrderFeature client;
  EXPECT_EQ(CString(u"Normal Order|Up Trigger|Down Trigger|OCO|Stop Limit|Enhanced Stop|Time ToSend|Bull & Bear"),
            client.GetOrderTypeNames());
  ProductPelmoraEnterOrderFeature second;
  EXPECT_FALSE(second.GetOrderTypeNames().IsEmpty());
  // Set after the English check and on the same feature object, so the Chinese names show that the
  // text is chosen at each call and not fixed when the feature is made. The eight names keep their
  // order in both languages, separated by bars.
  UiLanguage chinese(kSimplifiedChinese);
  EXPECT_EQ(CString(u"普通单|升市触发|跌市触发|二择一|止损限价|增强止损|定时发送|牛熊单"), client.GetOrderTypeNames());
}

TEST_F(ProductFeaturesTest, TheFactoryMakesTheClientBuild) {
  const boost::shared_ptr<ProductEnterOrderFeature> feature =
      ProductFeatureAdvanceFactory::MakeAdvanceOrderDialogRuntimeClass();
  EXPECT_NE(nullptr, dynamic_cast<ProductOstrelClientEnterOrderFeature*>(feature.get()));
  // The first feature is still held during the comparison, so a new object cannot have been given
  // the same address, and unequal pointers really mean two objects.
  EXPECT_NE(feature, ProductFeatureAdvanceFactory::MakeAdvanceOrderDialogRuntimeClass()) << "a new one each time";
}

}  // namespace
}  // namespace order_ticket_test
