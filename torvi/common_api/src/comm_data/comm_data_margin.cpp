#include "common_api/comm_data.h"

void CCommData::AddMaintainMarginPercent(double futures, double stock_options, double global_futures) {
  m_dMaintainMarginPercent[0].store(futures);
  m_dMaintainMarginPercent[1].store(stock_options);
  m_dMaintainMarginPercent[2].store(global_futures);
}

double CCommData::GetMaintainMarginPercent(korvane_common::MarginAccountTypeType type) const {
  switch (type) {
    case korvane_common::MARGIN_HK_FUTURES_HKD:
    case korvane_common::MARGIN_HK_FUTURES_CNY:
      return m_dMaintainMarginPercent[0].load();
    case korvane_common::MARGIN_STOCK_OPTIONS_HKD:
    case korvane_common::MARGIN_STOCK_OPTIONS_CNY:
      return m_dMaintainMarginPercent[1].load();
    case korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD:
      return m_dMaintainMarginPercent[2].load();
  }
  return 0;
}
