// The message catalogue of the trade protocol: every reply name and push name that the
// trading API routes, spelled as on the wire (misspellings included).
//
// Each CTorviApi fills its reply map with the reply names and its push map with the push
// names, each with the parser registered for it (torviapi/parser_registry.h). Constant data;
// any thread.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_MESSAGE_CATALOGUE_H_
#define TORVIAPI_INCLUDE_TORVIAPI_MESSAGE_CATALOGUE_H_

#include <span>

// The 228 reply names, in byte order.
std::span<const char* const> ReplyMessageNames();

// The 28 push names, in byte order; each is also the element of its registration request.
std::span<const char* const> PushMessageNames();

#endif  // TORVIAPI_INCLUDE_TORVIAPI_MESSAGE_CATALOGUE_H_
