// What every list reply record declares: it owns its array of rows (`Items`, allocated with
// new[] by the parser) and frees it when destroyed, so it can be neither copied nor assigned.
//
//   struct tagBANK_LIST_RSP : _ReferenceNoType {
//     struct _ItemDataStream { ... };
//     TORVI_REPLY_LIST_RECORD(tagBANK_LIST_RSP)
//     _ItemDataStream* Items = nullptr;
//   };

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REPLIES_REPLY_LIST_RECORD_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REPLIES_REPLY_LIST_RECORD_H_

#define TORVI_REPLY_LIST_RECORD(Record)      \
  Record() = default;                        \
  Record(const Record&) = delete;            \
  Record& operator=(const Record&) = delete; \
  ~Record() override {                       \
    delete[] Items;                          \
    Items = nullptr;                         \
  }

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REPLIES_REPLY_LIST_RECORD_H_
