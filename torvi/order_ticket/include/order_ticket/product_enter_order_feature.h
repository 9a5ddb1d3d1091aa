// ProductEnterOrderFeature: where the broker builds differ in making order panes and in
// restoring the stored pane list. The client build (ProductOstrelClientEnterOrderFeature)
// makes the client advanced pane and a real market-maker form and reads the client
// product's pane list; the second broker's build (ProductPelmoraEnterOrderFeature) prepares
// its panes its own way, has no market-maker form (an ordinary advanced pane instead) and
// reads its product's pane list. ProductFeatureAdvanceFactory (order_ticket.h) makes the
// object of this build.
//
// A feature object lives for one pane creation or one workspace load, held by
// boost::shared_ptr. UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_PRODUCT_ENTER_ORDER_FEATURE_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_PRODUCT_ENTER_ORDER_FEATURE_H_

#include "mfc/c_string.h"

class CArchive;
class CObject;
class CRCPaneDialog;
class IWorkspaceStateHolder;

namespace AdvanceOrderModule {
class IAdvanceOrderReflector;
}

class ProductEnterOrderFeature {
 public:
  ProductEnterOrderFeature() = default;
  ProductEnterOrderFeature(const ProductEnterOrderFeature&) = delete;
  ProductEnterOrderFeature& operator=(const ProductEnterOrderFeature&) = delete;

  // The host that makes the panes and the futures-or-options kind of the panes it makes.
  virtual void Init(AdvanceOrderModule::IAdvanceOrderReflector* reflector, int kind);
  // A new advanced order pane, prepared for the build; null when the host made none.
  virtual CObject* MakeAdvOrderPane() = 0;
  // A new market-maker order pane, or what the build has instead; null when none was made.
  virtual CObject* MakeMarketMakerOrderPane() = 0;
  virtual void SetWorkspaceState(IWorkspaceStateHolder* holder);
  // Hands the archive to the holder's load of this build's pane list.
  virtual void LoadWorkspacePanes(CArchive& archive) = 0;
  // The names of the build's order kinds, separated by "|".
  virtual CString GetOrderTypeNames() = 0;
  virtual ~ProductEnterOrderFeature();

 protected:
  // The host's new advanced pane of the feature's kind; null without one.
  CRCPaneDialog* CreateAdvancedPane();

  AdvanceOrderModule::IAdvanceOrderReflector* m_pReflector = nullptr;
  int m_nKind = 0;
  IWorkspaceStateHolder* m_pWorkspaceState = nullptr;
};

class ProductOstrelClientEnterOrderFeature : public ProductEnterOrderFeature {
 public:
  CObject* MakeAdvOrderPane() override;
  CObject* MakeMarketMakerOrderPane() override;
  void LoadWorkspacePanes(CArchive& archive) override;
  CString GetOrderTypeNames() override;
};

class ProductPelmoraEnterOrderFeature : public ProductEnterOrderFeature {
 public:
  CObject* MakeAdvOrderPane() override;
  CObject* MakeMarketMakerOrderPane() override;
  void LoadWorkspacePanes(CArchive& archive) override;
  CString GetOrderTypeNames() override;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_PRODUCT_ENTER_ORDER_FEATURE_H_
