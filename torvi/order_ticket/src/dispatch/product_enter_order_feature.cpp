/*
 * Creates the order entry panes of two product variants. The base class keeps the reflector, the
 * kind and the workspace holder; the reflector makes the pane from the registered runtime class,
 * and the variant then prepares it for its product. Init has to supply a reflector first, because
 * a null one makes the pane methods return null. The factory at the end chooses the variant at
 * compile time from a build number.
 */
#include "order_ticket/product_enter_order_feature.h"

#include <boost/make_shared.hpp>

#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket/order_ticket.h"
#include "order_ticket/workspace_state_holder.h"
#include "ui/panes/rc_pane_dialog.h"

namespace {

// The advanced order pane behind a pane the host made; null for another kind of pane.
IAdvOrderPane* AdvancedPaneOf(CRCPaneDialog* pane) { return dynamic_cast<IAdvOrderPane*>(pane); }

}  // namespace

ProductEnterOrderFeature::~ProductEnterOrderFeature() = default;

// Only the pointer is kept, so the reflector must stay alive for as long as panes are requested
// through this feature.
void ProductEnterOrderFeature::Init(AdvanceOrderModule::IAdvanceOrderReflector* reflector, int kind) {
  m_pReflector = reflector;
  m_nKind = kind;
}

void ProductEnterOrderFeature::SetWorkspaceState(IWorkspaceStateHolder* holder) { m_pWorkspaceState = holder; }

// The pane pointer starts as null, so a reflector that leaves it unset gives the caller null,
// which both MakeAdvOrderPane methods check before they touch the pane.
CRCPaneDialog* ProductEnterOrderFeature::CreateAdvancedPane() {
  if (m_pReflector == nullptr) return nullptr;
  CRCPaneDialog* pane = nullptr;
  m_pReflector->CreateAdvOrderPane(order_ticket::GetAdvOrderPaneClass(), &pane,
                                   static_cast<korvane_common::FuturesOptionsType>(m_nKind));
  return pane;
}

// The product dialog is set up first and the mode applied afterwards. Every kind is handed to
// SetCoverCallMode, not just 2. A pane that does not implement IAdvOrderPane is still returned,
// without a mode.
CObject* ProductOstrelClientEnterOrderFeature::MakeAdvOrderPane() {
  CRCPaneDialog* pane = CreateAdvancedPane();
  if (pane == nullptr) return nullptr;
  pane->InitClientProductDialog();
  // The cover-call kind (2) is the ribbon's Cover Call: the host gave the pane a cover-call
  // id, which brings it back in that mode, and it opens in it now too.
  if (IAdvOrderPane* advanced = AdvancedPaneOf(pane)) advanced->SetCoverCallMode(m_nKind);
  return pane;
}

// The pane comes from the same runtime class as the advanced one, but the reflector is not told
// the kind here; it reaches the pane through SetMarketMakerMode, after the entry has been
// prepared.
CObject* ProductOstrelClientEnterOrderFeature::MakeMarketMakerOrderPane() {
  if (m_pReflector == nullptr) return nullptr;
  CRCPaneDialog* pane = nullptr;
  m_pReflector->CreateMarketMakerOrderPane(order_ticket::GetAdvOrderPaneClass(), &pane);
  if (pane == nullptr) return nullptr;
  if (IAdvOrderPane* advanced = AdvancedPaneOf(pane)) {
    advanced->PrepareMarketMakerEntry();
    advanced->SetMarketMakerMode(m_nKind);
  }
  return pane;
}

// Without a holder nothing is read from or written to the archive, so its position does not move.
void ProductOstrelClientEnterOrderFeature::LoadWorkspacePanes(CArchive& archive) {
  if (m_pWorkspaceState != nullptr) m_pWorkspaceState->SerializeClientProduct(archive);
}

CString ProductOstrelClientEnterOrderFeature::GetOrderTypeNames() {
  return order_ticket::LoadOrderTicketString(order_ticket_ids::kClientOrderTypeNamesText);
}

CObject* ProductPelmoraEnterOrderFeature::MakeAdvOrderPane() {
  CRCPaneDialog* pane = CreateAdvancedPane();
  if (pane == nullptr) return nullptr;
  pane->InitPelmoraProductDialog();
  pane->PushResetButtonChangeInactiveStatusPlm();
  return pane;
}

// This product has no separate market maker pane: the request gives the ordinary advanced pane,
// created with the same kind.
CObject* ProductPelmoraEnterOrderFeature::MakeMarketMakerOrderPane() { return MakeAdvOrderPane(); }

void ProductPelmoraEnterOrderFeature::LoadWorkspacePanes(CArchive& archive) {
  if (m_pWorkspaceState != nullptr) m_pWorkspaceState->SerializePelmoraProduct(archive);
}

CString ProductPelmoraEnterOrderFeature::GetOrderTypeNames() {
  return order_ticket::LoadOrderTicketString(order_ticket_ids::kPelmoraOrderTypeNamesText);
}

// Build number 1 fixes the choice to the client variant.
boost::shared_ptr<ProductEnterOrderFeature> ProductFeatureAdvanceFactory::MakeAdvanceOrderDialogRuntimeClass() {
  return DoMakeAdvanceOrderDialogRuntimeClass<1>();
}

// Only 2 selects the Pelmora feature; 1, 3 and any other number take the else branch and give the
// client feature.
template <int kBuild>
boost::shared_ptr<ProductEnterOrderFeature> ProductFeatureAdvanceFactory::DoMakeAdvanceOrderDialogRuntimeClass() {
  if constexpr (kBuild == 2) {
    return boost::make_shared<ProductPelmoraEnterOrderFeature>();
  } else {
    return boost::make_shared<ProductOstrelClientEnterOrderFeature>();
  }
}

// The template body is visible only in this source file, so code elsewhere can link just to the
// numbers instantiated here. Using another one, such as 4, from outside needs a further line in
// this list.
template boost::shared_ptr<ProductEnterOrderFeature>
ProductFeatureAdvanceFactory::DoMakeAdvanceOrderDialogRuntimeClass<1>();
template boost::shared_ptr<ProductEnterOrderFeature>
ProductFeatureAdvanceFactory::DoMakeAdvanceOrderDialogRuntimeClass<2>();
template boost::shared_ptr<ProductEnterOrderFeature>
ProductFeatureAdvanceFactory::DoMakeAdvanceOrderDialogRuntimeClass<3>();
