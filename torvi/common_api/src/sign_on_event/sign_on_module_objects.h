// The module's sign-on objects, made when the module is loaded, before any sign-on: the
// sign-on library's entry object and the module's sign-on events object, which its
// construction registers as ILoginEvent::m_pEvent. The entry object lives until the module
// unloads; the events object is never destroyed, so that it outlasts every thread that
// reports to it.

#ifndef TORVI_COMMON_API_SRC_SIGN_ON_EVENT_SIGN_ON_MODULE_OBJECTS_H_
#define TORVI_COMMON_API_SRC_SIGN_ON_EVENT_SIGN_ON_MODULE_OBJECTS_H_

class CSignOnModuleEvent;
class ISignOnModule;

namespace common_api {

ISignOnModule& SignOnModuleObject();
CSignOnModuleEvent& SignOnModuleEvent();

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_SIGN_ON_EVENT_SIGN_ON_MODULE_OBJECTS_H_
