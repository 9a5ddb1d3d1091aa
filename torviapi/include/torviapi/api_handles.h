// The request handle classes that send one record (or none) through one request operation,
// one class per message, generated from torviapi/api_handles.inc.
//
// Every class is made by its CreateInstance factory, owned by a boost::shared_ptr from the
// first moment, filled through GetData, SetData or its public record member m_data, given a
// visitor and a callback, and sent with Request (see CAPITrait). Copies and assignments are
// deep: a copy owns its own record and rows, and neither the reply nor the error record of
// its source. The exchange-symbol handles also keep what their reply holds
// (torviapi/api_reply_handles.h).

#ifndef TORVIAPI_INCLUDE_TORVIAPI_API_HANDLES_H_
#define TORVIAPI_INCLUDE_TORVIAPI_API_HANDLES_H_

#include <boost/shared_ptr.hpp>

#include "torviapi/api_handle_record.h"
#include "torviapi/api_reply_handles.h"
#include "torviapi/api_trait.h"

#define TORVI_HANDLE_ACCESS_NA(Record)
#define TORVI_HANDLE_ACCESS_G(Record) \
  Record& GetData() { return m_data; }
#define TORVI_HANDLE_ACCESS_GS(Record) \
  TORVI_HANDLE_ACCESS_G(Record)        \
  void SetData(const Record& record) { this->AdoptRecord(record); }
#define TORVI_HANDLE_HISTORY \
  void ReqHistory() { m_data.HistoryOrdersFlag = 1; }
#define TORVI_HANDLE_ACCESS_NA_HISTORY(Record) TORVI_HANDLE_HISTORY
#define TORVI_HANDLE_ACCESS_G_HISTORY(Record) TORVI_HANDLE_ACCESS_G(Record) TORVI_HANDLE_HISTORY
#define TORVI_HANDLE_ACCESS_GS_HISTORY(Record) TORVI_HANDLE_ACCESS_GS(Record) TORVI_HANDLE_HISTORY

// Factories (public) and constructors (protected) of each form.
#define TORVI_HANDLE_FACTORY_DEFAULT(Class, Record) static boost::shared_ptr<Class> CreateInstance();
#define TORVI_HANDLE_FACTORY_BOTH(Class, Record) \
  TORVI_HANDLE_FACTORY_DEFAULT(Class, Record)    \
  static boost::shared_ptr<Class> CreateInstance(const Record& record);
#define TORVI_HANDLE_FACTORY_BOTH_MUTABLE(Class, Record) \
  TORVI_HANDLE_FACTORY_DEFAULT(Class, Record)            \
  static boost::shared_ptr<Class> CreateInstance(Record& record);
#define TORVI_HANDLE_FACTORY_RECORD(Class, Record) static boost::shared_ptr<Class> CreateInstance(const Record& record);
#define TORVI_HANDLE_FACTORY_POINTER(Class, Record) \
  static boost::shared_ptr<Class> CreateInstance(const Record* record);
#define TORVI_HANDLE_FACTORY_NULLABLE_POINTER(Class, Record) TORVI_HANDLE_FACTORY_POINTER(Class, Record)

#define TORVI_HANDLE_CTORS_DEFAULT(Class, Record) \
  Class() = default;                              \
  explicit Class(const Record& record) : HandleBase<Record>(record) {}
#define TORVI_HANDLE_CTORS_BOTH(Class, Record) TORVI_HANDLE_CTORS_DEFAULT(Class, Record)
#define TORVI_HANDLE_CTORS_BOTH_MUTABLE(Class, Record) TORVI_HANDLE_CTORS_DEFAULT(Class, Record)
#define TORVI_HANDLE_CTORS_RECORD(Class, Record) \
  explicit Class(const Record& record) : HandleBase<Record>(record) {}
#define TORVI_HANDLE_CTORS_POINTER(Class, Record) \
  explicit Class(const Record* record) : HandleBase<Record>(*record) {}
// Only for records without rows.
#define TORVI_HANDLE_CTORS_NULLABLE_POINTER(Class, Record) \
  explicit Class(const Record* record) {                   \
    if (record != nullptr) m_data = *record;               \
  }

#define TORVI_HANDLE(Class, Record, Api, Operation, Access, Form)                   \
  class Class : public HandleBase<Record> {                                         \
   public:                                                                          \
    TORVI_HANDLE_FACTORY_##Form(Class, Record) Class(const Class& other) = default; \
    Class& operator=(const Class& other) = default;                                 \
    ~Class() override;                                                              \
    TORVI_HANDLE_ACCESS_##Access(Record)                                            \
                                                                                    \
        protected : TORVI_HANDLE_CTORS_##Form(Class, Record)                        \
                                                                                    \
                        private : int DoRequest() override;                         \
  };

#define TORVI_HANDLE_NO_RECORD(Class, Api, Operation) \
  class Class : public CAPITrait {                    \
   public:                                            \
    static boost::shared_ptr<Class> CreateInstance(); \
    Class(const Class& other) = default;              \
    Class& operator=(const Class& other) = default;   \
    ~Class() override;                                \
                                                      \
   protected:                                         \
    Class() = default;                                \
                                                      \
   private:                                           \
    int DoRequest() override;                         \
  };

#include "torviapi/api_handles.inc"

#undef TORVI_HANDLE
#undef TORVI_HANDLE_NO_RECORD

#endif  // TORVIAPI_INCLUDE_TORVIAPI_API_HANDLES_H_
