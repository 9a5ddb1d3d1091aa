/*
 * Numbers the sessions from 1 with an atomic counter and reports a session's end to ContextAPI
 * once, by Disconnect or on destruction.
 */
#include "torviapi/context/context_api_session.h"

#include "torviapi/context/context_api.h"

std::atomic<int> ContextAPISession::s_session_id_increment{0};

ContextAPISession::ContextAPISession() : session_id_(++s_session_id_increment) {}

ContextAPISession::~ContextAPISession() { Disconnect(); }

void ContextAPISession::Disconnect() {
  if (disconnected_) return;
  disconnected_ = true;
  ContextAPI::Get()->DisconnectContextAPISession(session_id_);
}
