// CTSKFile: the block file, a single-file store of record lists keyed by market and stock
// code. A fixed header, a hash table of 5000 index slots and a heap of fixed-size blocks;
// each stock's records lie in a chain of blocks. The own data directory keeps the day's
// reports and minute records in four of them. A file holds one trading day.
//
// The file is outside input: Open refuses a header whose layout is not one this class
// writes, and every walk along a chain stops after as many blocks as the file can hold.
// StoreData, GetDataCount and LoadData hold the library's block-file mutex; Open, Close,
// Create and RemoveStale take no lock and are called by the owner only.

#ifndef TORVI_TREND_LIB_SRC_STORE_TSK_FILE_H_
#define TORVI_TREND_LIB_SRC_STORE_TSK_FILE_H_

#include <cstddef>

#include "trend_lib/base/trv_file.h"
#include "trend_lib/base/trv_string.h"
#include "win32/types.h"

class CTSKFile {
 public:
  enum DataKinds { kindReport = 7, kindMinute = 8 };
  static constexpr DWORD kHeaderSize = 856;
  static constexpr DWORD kSlotSize = 52;
  static constexpr DWORD kSlotCount = 5000;
  static constexpr DWORD kFirstBlock = kHeaderSize + kSlotSize * kSlotCount;  // 260856
  static constexpr DWORD kBlockHeaderSize = 24;
  static constexpr int kMaxCodeUnits = 15;

#pragma pack(push, 4)
  struct Header {
    char magic[4];     // "RVLF"
    char version[4];   // "3002"
    char version2[4];  // "2001"
    DWORD zero;
    DWORD kind;
    DWORD market;
    LONG time;  // the last close
    DWORD indexOffset;
    DWORD slotSize;
    DWORD slotCount;
    DWORD slotsUsed;
    DWORD recordSize;
    DWORD recordsPerBlock;
    DWORD blockSize;
    DWORD firstBlock;
    LONG freeHead;
    DWORD reserved[4];
    WCHAR banner[77];
    BYTE tail[622];
  };
  struct Slot {
    char magic[4];  // "INDX"
    DWORD market;
    WCHAR code[16];
    LONG firstBlock;
    DWORD count;
    DWORD zero;
  };
  struct BlockHeader {
    char magic[4];  // "BLCK"
    DWORD inUse;
    DWORD firstRecord;
    DWORD used;
    LONG next;
    DWORD zero;
  };
#pragma pack(pop)

  CTSKFile();
  CTSKFile(const CTSKFile&) = delete;
  CTSKFile& operator=(const CTSKFile&) = delete;
  ~CTSKFile();

  // 1 when made or already there; 0 for an empty path, a kind other than 7 or 8, records per
  // block not above 0, or a file that cannot be made.
  static BOOL Create(LPCWSTR path, DWORD kind, DWORD market, DWORD recordsPerBlock);
  // Deletes a file of another layout version, or of another weekday than `day` (Saturday and
  // Sunday keep the file). The delete's result, else 0.
  static BOOL RemoveStale(LPCWSTR path, LONG day);

  BOOL Open(LPCWSTR path);
  // Stamps the header with the current time when something was stored, and closes.
  void Close();
  BOOL IsOpen() const { return m_file.IsOpen(); }
  const Header& GetHeader() const { return m_header; }
  LONG GetLength() { return m_file.GetLength(); }

  DWORD GetDataCount(DWORD market, LPCWSTR code);
  // The stock's records, at a stride of recordSize bytes, when capacity holds them all;
  // else 0.
  DWORD LoadData(DWORD market, LPCWSTR code, void* buffer, DWORD recordSize, DWORD capacity);
  // Appends the records to the stock's list, or with overwrite replaces it; the number
  // written.
  DWORD StoreData(DWORD market, LPCWSTR code, const void* records, DWORD recordSize, DWORD count, BOOL overwrite);

  // The block allocator and chain freeing, open for the tests of the free list.
  LONG AllocBlock();
  DWORD FreeBlockChain(LONG first);

 private:
  BOOL FindIndex(DWORD market, LPCWSTR code, BOOL create);
  DWORD WriteRecords(LONG first, const BYTE* records, DWORD recordSize, DWORD count);
  DWORD ReadRecords(LONG first, BYTE* buffer, DWORD recordSize, DWORD count);
  BOOL ReadAt(LONG offset, void* buffer, DWORD bytes);
  BOOL WriteAt(LONG offset, const void* buffer, DWORD bytes);
  BOOL WriteHeader();
  BOOL ReadBlock(LONG offset, BlockHeader* block);
  // How many blocks the file can hold: the bound of every chain walk.
  DWORD MaxBlocks();

  CTrvFile m_file;
  Header m_header;
  Slot m_slot;
  LONG m_slotOffset;
  // Something was stored since Open: only then does Close stamp the file's time.
  bool m_bWritten = false;
};

static_assert(sizeof(CTSKFile::Header) == CTSKFile::kHeaderSize);
static_assert(sizeof(CTSKFile::Slot) == CTSKFile::kSlotSize);
static_assert(sizeof(CTSKFile::BlockHeader) == CTSKFile::kBlockHeaderSize);
static_assert(offsetof(CTSKFile::Header, banner) == 80 && offsetof(CTSKFile::Header, tail) == 234);

#endif  // TORVI_TREND_LIB_SRC_STORE_TSK_FILE_H_
