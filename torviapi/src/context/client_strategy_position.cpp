#include "torviapi/context/client_strategy_position.h"

#include <cstring>

#include <boost/make_shared.hpp>

#include "torviapi/packed_fields.h"

ClientStrategyPosition::ClientStrategyPosition()
    : type_(static_cast<korvane_common::OfficeTypeType>(1)),
      call_put_(static_cast<korvane_common::CallPutType>(2)),
      buy_or_sell_(static_cast<korvane_common::BuySellType>(1)) {}

ClientStrategyPosition::ClientStrategyPosition(const Item* item)
    : type_(static_cast<korvane_common::OfficeTypeType>(item->OfficeType)),
      call_put_(static_cast<korvane_common::CallPutType>(item->CallPut)),
      order_no_(TextOf(item->OrderNo)),
      trade_no_(TextOf(item->TradeNo)),
      symbol_(TextOf(item->Symbol)),
      open_date_(TextOf(item->TradeDate)),
      expiry_date_(TextOf(item->ExpiryDate)),
      skey_(TextOf(item->SKey)),
      strike_price_(TextOf(item->StrikePrice)),
      buy_or_sell_(static_cast<korvane_common::BuySellType>(item->BuySell)),
      open_price_(item->Price),
      qty_(item->Qty),
      volatility_(item->Volatility),
      delta_(item->Delta),
      theta_(item->Theta),
      gamma_(item->Gamma),
      vega_(item->Vega),
      delta_eqvt_(item->DeltaEqvt),
      theta_eqvt_(item->ThetaEqvt),
      gamma_eqvt_(item->GammaEqvt),
      vega_eqvt_(item->VegaEqvt),
      strategy_(item->Strategy),
      profit_loss_(item->PL),
      previous_profit_loss_(item->PPL),
      npl_(item->NPL) {}

boost::shared_ptr<const SymbolDetail> ClientStrategyPosition::symbol_detail() const {
  return symbol_detail_ ? symbol_detail_ : boost::make_shared<const SymbolDetail>();
}
