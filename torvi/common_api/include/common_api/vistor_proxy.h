// VistorProxy: an empty object whose address is the visitor (owner identity) under which a
// model makes and drops its request handles and push subscriptions, so that a closing
// owner's safe-close chain drops them all at once. Route builds a model's callback through
// it: the bound handler receives the handle or push and the closure pointer unchanged.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_VISTOR_PROXY_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_VISTOR_PROXY_H_

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

class VistorProxy {
 public:
  template <class Argument, class Handler>
  boost::function<void(const boost::shared_ptr<Argument>&, boost::function<void()>*)> Route(Handler handler) {
    return [this, handler](const boost::shared_ptr<Argument>& argument, boost::function<void()>* closure) {
      Forward(handler, argument, closure);
    };
  }

 private:
  template <class Handler, class Argument>
  void Forward(const Handler& handler, const Argument& argument, boost::function<void()>* closure) {
    handler(argument, closure);
  }
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_VISTOR_PROXY_H_
