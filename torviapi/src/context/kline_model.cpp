/*
 * Sends each K-line request through a handle of its own, with the reply bound into the handle's
 * callback, so the model keeps no list of waiting callers.
 */
#include "torviapi/context/kline_model.h"

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "torviapi/api_kline_request.h"

void KLineModel::Request(const Param& param, int, const tracked_objects::Location&, const scoped_refptr<Reply>& reply) {
  auto handle = CAPIKLineRequest::CreateInstance();
  PrepareRequest(handle, boost::bind(&KLineModel::OnKLineReply, this, boost::placeholders::_1, reply),
                 own_session().AsWeakPtr());
  handle->Request(param.symbol, param.type, static_cast<std::uint32_t>(param.from_day),
                  static_cast<std::uint32_t>(param.to_day));
}

void KLineModel::OnKLineReply(const boost::shared_ptr<CAPITrait>& handle, const scoped_refptr<Reply>& reply) {
  // A record of another type casts to null and gives the caller an empty result.
  reply->Run(boost::make_shared<const KLineResult>(dynamic_cast<const KLineDataRsp*>(handle->m_pAPIStruct)));
}
