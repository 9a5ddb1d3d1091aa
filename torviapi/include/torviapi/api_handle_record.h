// CAPIRecordHandle<Record>: what every request handle that carries one request record
// shares — the record itself, and the ownership of the row array that some records point to.
//
// Row arrays. A record listed in torviapi/api_handle_item_arrays.inc carries a row count and
// a pointer to rows allocated with malloc. Filled through GetData or SetData, the rows become
// the handle's, and the handle frees them with free when it dies. A handle built from a
// caller's record, a copy and an assignment take rows of their own (a copy of the source's),
// so that no array is ever owned by two handles or by a handle and its caller.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_API_HANDLE_RECORD_H_
#define TORVIAPI_INCLUDE_TORVIAPI_API_HANDLE_RECORD_H_

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "torviapi/api_handle_records.h"
#include "torviapi/api_trait.h"
#include "torviapi/packed_fields.h"

// Every row array a handle allocates or frees goes through these two (malloc and free), so
// that ownership can be counted without a sanitizer. Null is never counted.
void* AllocateHandleRows(std::size_t bytes);
void FreeHandleRows(void* rows);

// How many row arrays handles have allocated and freed so far in this process.
struct HandleRowCounts {
  long allocated = 0;
  long freed = 0;
};
HandleRowCounts HandleRowCountsForTesting();

// Records without rows: nothing to own.
template <class Record>
struct HandleItemRows {
  static const void* Pointer(const Record&) { return nullptr; }
  static void Free(Record&) {}
  static void Clone(Record&) {}
};

// Records with rows: `Count` and `Rows` are the record's row count and row pointer.
template <class Record, auto Count, auto Rows>
struct HandleItemRowsOf {
  using RowPointer = std::remove_reference_t<decltype(std::declval<Record&>().*Rows)>;
  using Row = std::remove_const_t<std::remove_pointer_t<RowPointer>>;
  static_assert(std::is_trivially_copyable_v<Row>, "rows are copied byte for byte");

  // The record is packed and the member pointers do not say so: the count and the row
  // pointer are read and written as bytes.
  static const void* Pointer(const Record& record) { return LoadPacked(record, Rows); }
  static void Free(Record& record) {
    FreeHandleRows(const_cast<Row*>(LoadPacked(record, Rows)));
    StorePacked(record, Rows, nullptr);
  }
  // Points the record at a copy of the rows it points to (none when it has none).
  static void Clone(Record& record) {
    const Row* source = LoadPacked(record, Rows);
    StorePacked(record, Rows, nullptr);
    const int count = LoadPacked(record, Count);
    if (source == nullptr || count <= 0) return;
    const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(Row);
    void* rows = AllocateHandleRows(bytes);
    if (rows == nullptr) throw std::bad_alloc();
    std::memcpy(rows, source, bytes);
    StorePacked(record, Rows, static_cast<Row*>(rows));
  }
};

#include "torviapi/api_handle_item_arrays.inc"

template <class Record>
class CAPIRecordHandle : public CAPITrait {
 public:
  using RecordType = Record;

  ~CAPIRecordHandle() override { Rows::Free(m_data); }

  // The request record; DoRequest sends what it holds when it runs.
  Record m_data{};

 protected:
  using Rows = HandleItemRows<Record>;

  CAPIRecordHandle() = default;
  explicit CAPIRecordHandle(const Record& record) : m_data(record) { Rows::Clone(m_data); }
  CAPIRecordHandle(const CAPIRecordHandle& other) : CAPITrait(other), m_data(other.m_data) { Rows::Clone(m_data); }
  CAPIRecordHandle& operator=(const CAPIRecordHandle& other) {
    if (this == &other) return *this;
    Record copy(other.m_data);
    Rows::Clone(copy);
    CAPITrait::operator=(other);
    Rows::Free(m_data);
    m_data = copy;
    return *this;
  }

  // SetData: the whole record; the rows it points to become the handle's, and rows the
  // handle held before are freed (unless they are the same rows).
  void AdoptRecord(const Record& record) {
    if (Rows::Pointer(m_data) != Rows::Pointer(record)) Rows::Free(m_data);
    m_data = record;
  }
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_API_HANDLE_RECORD_H_
