#include "sign_on_event/sign_on_module_objects.h"

#include "sign_on/sign_on_module.h"
#include "sign_on_event/sign_on_module_event.h"

namespace common_api {

namespace {

ISignOnModule g_sign_on_module;
// Constructed after the entry object, as the dialogs need both. Never destroyed: the
// sessions' threads may still report a state while the module's statics go at exit, and a
// report must not reach a destroyed object.
CSignOnModuleEvent& g_sign_on_event = *new CSignOnModuleEvent;

}  // namespace

ISignOnModule& SignOnModuleObject() { return g_sign_on_module; }

CSignOnModuleEvent& SignOnModuleEvent() { return g_sign_on_event; }

}  // namespace common_api
