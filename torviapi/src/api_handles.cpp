// The factories, destructors and DoRequest of the handles listed in torviapi/api_handles.inc.
#include "torviapi/api_handles.h"

#include "context_apis.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/df_api.h"
#include "torviapi/report_api.h"
#include "torviapi/torvi_api.h"

#define TORVI_API_TRADE TradeApi()
#define TORVI_API_DF DataFeedApi()
#define TORVI_API_REPORT ReportApi()

#define TORVI_DEFINE_FACTORY_DEFAULT(Class, Record) \
  boost::shared_ptr<Class> Class::CreateInstance() { return boost::shared_ptr<Class>(new Class()); }
#define TORVI_DEFINE_FACTORY_RECORD(Class, Record)                       \
  boost::shared_ptr<Class> Class::CreateInstance(const Record& record) { \
    return boost::shared_ptr<Class>(new Class(record));                  \
  }
#define TORVI_DEFINE_FACTORY_BOTH(Class, Record) \
  TORVI_DEFINE_FACTORY_DEFAULT(Class, Record) TORVI_DEFINE_FACTORY_RECORD(Class, Record)
#define TORVI_DEFINE_FACTORY_BOTH_MUTABLE(Class, Record) \
  TORVI_DEFINE_FACTORY_DEFAULT(Class, Record)            \
  boost::shared_ptr<Class> Class::CreateInstance(Record& record) { return boost::shared_ptr<Class>(new Class(record)); }
#define TORVI_DEFINE_FACTORY_POINTER(Class, Record)                      \
  boost::shared_ptr<Class> Class::CreateInstance(const Record* record) { \
    return boost::shared_ptr<Class>(new Class(record));                  \
  }
#define TORVI_DEFINE_FACTORY_NULLABLE_POINTER(Class, Record) TORVI_DEFINE_FACTORY_POINTER(Class, Record)

#define TORVI_HANDLE(Class, Record, Api, Operation, Access, Form)       \
  TORVI_DEFINE_FACTORY_##Form(Class, Record) Class::~Class() = default; \
  int Class::DoRequest() { return TORVI_API_##Api->Operation(&m_data); }

#define TORVI_HANDLE_NO_RECORD(Class, Api, Operation)                                                \
  boost::shared_ptr<Class> Class::CreateInstance() { return boost::shared_ptr<Class>(new Class()); } \
  Class::~Class() = default;                                                                         \
  int Class::DoRequest() { return TORVI_API_##Api->Operation(); }

#include "torviapi/api_handles.inc"
