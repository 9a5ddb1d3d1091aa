/*
 * Default construction records the new delegate in the static s_ptr, through which the API objects
 * are reached; copying or moving a delegate leaves that pointer as it was.
 */
#include "torviapi/context_api_delegate.h"

ContextAPIDelegate* ContextAPIDelegate::s_ptr = nullptr;

ContextAPIDelegate::ContextAPIDelegate() { s_ptr = this; }

ContextAPIDelegate::ContextAPIDelegate(const ContextAPIDelegate&) = default;
ContextAPIDelegate::ContextAPIDelegate(ContextAPIDelegate&&) = default;
ContextAPIDelegate& ContextAPIDelegate::operator=(const ContextAPIDelegate&) = default;
ContextAPIDelegate& ContextAPIDelegate::operator=(ContextAPIDelegate&&) = default;
