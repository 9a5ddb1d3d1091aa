// What every reply function of a pane's document does first: check the handle's class, and
// turn an error reply into the exception that the delivery reports; and the carrying of
// objects built on the API thread into a closure for the UI thread.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_REPLY_HELPERS_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_REPLY_HELPERS_H_

#include <memory>

#include <boost/pointer_cast.hpp>
#include <boost/shared_ptr.hpp>

#include "torviapi/api_exception.h"
#include "torviapi/api_trait.h"
#include "torviapi/error_rsp.h"

namespace reply_helpers {

template <class HandleClass>
bool IsHandle(const boost::shared_ptr<CAPITrait>& handle) {
  return boost::dynamic_pointer_cast<HandleClass>(handle) != nullptr;
}

inline void ThrowIfError(const boost::shared_ptr<CAPITrait>& handle) {
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
}

// The reply record as its type, or null.
template <class Reply>
const Reply* ReplyOf(const boost::shared_ptr<CAPITrait>& handle) {
  return dynamic_cast<const Reply*>(handle->m_pAPIStruct);
}

// An object built on the API thread for the UI thread: the closure carries it, the receiver
// takes it over when the closure runs, and it is freed with the closure otherwise.
template <class Object>
class Carried {
 public:
  explicit Carried(std::unique_ptr<Object> object)
      : object_(std::make_shared<std::unique_ptr<Object>>(std::move(object))) {}
  Object* Release() const { return object_->release(); }

 private:
  std::shared_ptr<std::unique_ptr<Object>> object_;
};

template <class Object>
Carried<Object> Carry(std::unique_ptr<Object> object) {
  return Carried<Object>(std::move(object));
}

}  // namespace reply_helpers

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_REPLY_HELPERS_H_
