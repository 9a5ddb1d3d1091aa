/*
 * Records the latest default-constructed listener in a static pointer, which copying and assigning
 * leave unchanged.
 */
#include "sign_on/login_event.h"

ILoginEvent* ILoginEvent::m_pEvent = nullptr;

ILoginEvent::ILoginEvent() { m_pEvent = this; }

ILoginEvent::ILoginEvent(const ILoginEvent&) {}

ILoginEvent& ILoginEvent::operator=(const ILoginEvent&) { return *this; }
