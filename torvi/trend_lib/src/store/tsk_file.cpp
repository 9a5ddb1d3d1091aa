/*
 * Keeps lists of fixed-size records, one list per market and code, in a single file. StoreData and
 * LoadData take the mutex, let FindIndex find the slot by hash and linear probing, and then walk
 * the slot's chain of blocks in WriteRecords or ReadRecords. Blocks come from AllocBlock, which
 * reuses the head of the free list or else lengthens the file. The header and the slot last found
 * are held in memory and shared by these methods, so a change to either has to be written back to
 * the file as well.
 */
#include "store/tsk_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "base/trv_calendar.h"
#include "trend_lib/trend_afx.h"
#include "win32/file.h"

namespace {

constexpr char kFileMagic[4] = {'R', 'V', 'L', 'F'};
constexpr char kVersion[4] = {'3', '0', '0', '2'};
constexpr char kVersion2[4] = {'2', '0', '0', '1'};
constexpr char kSlotMagic[4] = {'I', 'N', 'D', 'X'};
constexpr char kBlockMagic[4] = {'B', 'L', 'C', 'K'};
constexpr DWORD kReportSize = 168;
constexpr DWORD kMinuteSize = 48;

bool Same4(const char* a, const char (&b)[4]) { return std::memcmp(a, b, 4) == 0; }

// A size of 0 marks an unknown kind; Create and ValidHeader both refuse on it.
DWORD RecordSizeOf(DWORD kind) {
  if (kind == CTSKFile::kindReport) return kReportSize;
  if (kind == CTSKFile::kindMinute) return kMinuteSize;
  return 0;
}

const char16_t* BannerOf(DWORD kind) {
  return kind == CTSKFile::kindReport ? u"Ravlin Stock File Structure. This file keeps one day's real-time reports."
                                      : u"Ravlin Stock File Structure. This file keeps one day's minute records.";
}

// The slot's code as a terminated text, read within its 16 units.
void SlotCode(const CTSKFile::Slot& slot, WCHAR (&code)[17]) {
  // The buffer is one unit longer than the field, so a damaged slot with no zero among its 16
  // units still gives a terminated text.
  std::fill(std::begin(code), std::end(code), 0);
  std::copy(std::begin(slot.code), std::end(slot.code), code);
}

// The same market and code; a code is kept with at most 15 units, and compared so.
bool CodeEquals(const CTSKFile::Slot& slot, DWORD market, LPCWSTR code) {
  if (slot.market != market) return false;
  WCHAR own[17];
  SlotCode(slot, own);
  std::u16string_view wanted(code);
  // Without this cut a code of 20 units would not match its 15 stored units, and each store would
  // claim another slot for it.
  wanted = wanted.substr(0, CTSKFile::kMaxCodeUnits);
  return std::u16string_view(own) == wanted;
}

// "AB" gives 65, then 66 + 65 * 33 = 2211, so its search starts at slot 2211. The market is not
// hashed: the same code in two markets starts at the same slot and is told apart by probing. Files
// on disk depend on this formula, since another one would look for stored codes in the wrong
// place.
DWORD HashSlot(LPCWSTR code) {
  DWORD h = 0;
  for (LPCWSTR c = code; *c != 0; ++c) h = static_cast<DWORD>(*c) + h * 33;
  return h % CTSKFile::kSlotCount;
}

// The bound on recordsPerBlock is tested before the product is formed, so the block size can
// neither wrap nor exceed a LONG; for reports it is 12782640 records. The version fields are not
// compared here but in RemoveStale.
BOOL ValidHeader(const CTSKFile::Header& h) {
  const DWORD recordSize = RecordSizeOf(h.kind);
  return Same4(h.magic, kFileMagic) && recordSize != 0 && h.recordSize == recordSize && h.recordsPerBlock > 0 &&
         h.recordsPerBlock <= (0x7FFFFFFF - CTSKFile::kBlockHeaderSize) / recordSize &&
         h.blockSize == h.recordsPerBlock * recordSize + CTSKFile::kBlockHeaderSize &&
         h.indexOffset == CTSKFile::kHeaderSize && h.slotSize == CTSKFile::kSlotSize &&
         h.slotCount == CTSKFile::kSlotCount && h.firstBlock == CTSKFile::kFirstBlock;
}

}  // namespace

CTSKFile::CTSKFile() : m_header{}, m_slot{}, m_slotOffset(-1) {}

CTSKFile::~CTSKFile() { Close(); }

BOOL CTSKFile::Create(LPCWSTR path, DWORD kind, DWORD market, DWORD recordsPerBlock) {
  if (path == nullptr || path[0] == 0) return FALSE;
  // Whatever is at the path already counts as made and is not looked into; Open judges its header.
  if (GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES) return TRUE;
  const DWORD recordSize = RecordSizeOf(kind);
  // The upper limit keeps the block size far inside 32 bits: 1048576 reports of 168 bytes plus 24
  // make 176160792.
  if (recordSize == 0 || recordsPerBlock == 0 || recordsPerBlock > 0x100000) return FALSE;

  Header header{};
  std::memcpy(header.magic, kFileMagic, 4);
  std::memcpy(header.version, kVersion, 4);
  std::memcpy(header.version2, kVersion2, 4);
  header.kind = kind;
  header.market = market;
  header.time = trv::Now();
  header.indexOffset = kHeaderSize;
  header.slotSize = kSlotSize;
  header.slotCount = kSlotCount;
  header.recordSize = recordSize;
  header.recordsPerBlock = recordsPerBlock;
  header.blockSize = recordsPerBlock * recordSize + kBlockHeaderSize;
  header.firstBlock = kFirstBlock;
  // -1 is the "no block" mark for the free list, a slot's first block and a block's next link
  // alike.
  header.freeHead = -1;
  const std::u16string_view banner(BannerOf(kind));
  // At most 76 of the 77 units are filled, so the zeroed last one ends the text.
  std::copy_n(banner.begin(), std::min<std::size_t>(banner.size(), 76), header.banner);

  std::vector<BYTE> bytes(kFirstBlock, 0);
  std::memcpy(bytes.data(), &header, sizeof(header));
  // Free slots need the magic too, because FindIndex gives up at a slot without it. A zero first
  // unit of the code is what marks a slot as free.
  for (DWORD i = 0; i < kSlotCount; ++i) {
    Slot slot{};
    std::memcpy(slot.magic, kSlotMagic, 4);
    slot.firstBlock = -1;
    std::memcpy(bytes.data() + kHeaderSize + i * kSlotSize, &slot, sizeof(slot));
  }
  CTrvFile file;
  if (!file.Open(path, CTrvFile::modeCreate | CTrvFile::modeReadWrite)) return FALSE;
  const BOOL written = file.Write(bytes.data(), static_cast<UINT>(bytes.size())) == bytes.size();
  file.Flush();
  file.Close();
  // A partial file left here would make the next Create report success, while Open would refuse it
  // for its length.
  if (!written) DeleteFileW(path);
  return written;
}

BOOL CTSKFile::RemoveStale(LPCWSTR path, LONG day) {
  CTSKFile file;
  // The inner file is opened directly because Open would refuse an unknown layout, which is one of
  // the cases to be deleted here.
  if (!file.m_file.Open(path, CTrvFile::modeRead)) return FALSE;
  Header header{};
  const bool read = file.m_file.Read(&header, sizeof(header)) == sizeof(header);
  // Closed before the delete below, which an open handle could block.
  file.m_file.Close();
  bool stale = !read || !Same4(header.version, kVersion) || !Same4(header.version2, kVersion2);
  if (!stale) {
    // Adding the zone offset before the division makes the day change at local midnight, and 64
    // bits keep the sum from overflowing. Whole day numbers are compared, so a file closed exactly
    // a week earlier is stale as well.
    const std::int64_t closeDay = trv::FloorDiv(std::int64_t{header.time} + trv::kZoneOffset, trv::kSecondsPerDay);
    const std::int64_t today = trv::FloorDiv(std::int64_t{day} + trv::kZoneOffset, trv::kSecondsPerDay);
    const int weekday = trv::LocalWeekday(day);
    // On a weekend the file of the last trading day stays; a wrong version is deleted on any day.
    stale = closeDay != today && weekday != 0 && weekday != 6;
  }
  return stale ? DeleteFileW(path) : FALSE;
}

BOOL CTSKFile::Open(LPCWSTR path) {
  // Closing first writes the header of a file that was open before and drops its cached slot.
  Close();
  if (path == nullptr || !m_file.Open(path, CTrvFile::modeReadWrite)) return FALSE;
  const LONG length = m_file.GetLength();
  if (length < static_cast<LONG>(kFirstBlock) || m_file.Read(&m_header, sizeof(m_header)) != sizeof(m_header) ||
      !ValidHeader(m_header)) {
    m_file.Abort();
    // A cleared header has a block size of 0, at which MaxBlocks and AllocBlock stop before
    // dividing or allocating.
    m_header = Header{};
    return FALSE;
  }
  return TRUE;
}

void CTSKFile::Close() {
  if (m_file.IsOpen()) {
    // A file only read keeps the day it was written on, so that RemoveStale still knows it.
    if (m_bWritten) {
      m_header.time = trv::Now();
      WriteHeader();
    }
    m_file.Close();
  }
  m_bWritten = false;
  m_header = Header{};
  // A slot kept from this file would let FindIndex match the same code in the next one and return
  // an offset and count that do not belong there.
  m_slot = Slot{};
  m_slotOffset = -1;
}

BOOL CTSKFile::ReadAt(LONG offset, void* buffer, DWORD bytes) {
  if (offset < 0 || m_file.Seek(offset, CTrvFile::begin) != offset) return FALSE;
  return m_file.Read(buffer, bytes) == bytes;
}

BOOL CTSKFile::WriteAt(LONG offset, const void* buffer, DWORD bytes) {
  if (offset < 0 || m_file.Seek(offset, CTrvFile::begin) != offset) return FALSE;
  return m_file.Write(buffer, bytes) == bytes;
}

BOOL CTSKFile::WriteHeader() { return WriteAt(0, &m_header, sizeof(m_header)); }

// Refusing offsets below the first block keeps a damaged link from leading into the header or the
// index, and the magic rejects one that points into the middle of a block's data.
BOOL CTSKFile::ReadBlock(LONG offset, BlockHeader* block) {
  if (offset < static_cast<LONG>(kFirstBlock)) return FALSE;
  return ReadAt(offset, block, sizeof(*block)) && Same4(block->magic, kBlockMagic);
}

DWORD CTSKFile::MaxBlocks() {
  if (m_header.blockSize == 0) return 0;
  const LONG length = m_file.GetLength();
  // With 100 reports per block a block takes 16824 bytes, so a length of 294504 gives (294504 -
  // 260856) / 16824 = 2. The test for a short file comes first because the subtraction is unsigned
  // and would wrap.
  return length <= static_cast<LONG>(kFirstBlock) ? 0 : (length - kFirstBlock) / m_header.blockSize;
}

BOOL CTSKFile::FindIndex(DWORD market, LPCWSTR code, BOOL create) {
  // Repeated calls for one code skip the probing. This holds because StoreData changes the cached
  // slot and writes that same copy to the file.
  if (m_slotOffset >= 0 && CodeEquals(m_slot, market, code)) return TRUE;
  const DWORD start = HashSlot(code);
  DWORD index = start;
  // Slots are not released again, so a code lies before the first free slot after its hash, and
  // reaching a free one proves it absent. In a full table the walk ends when it is back at its
  // start.
  do {
    const LONG offset = static_cast<LONG>(kHeaderSize + index * kSlotSize);
    Slot slot{};
    if (!ReadAt(offset, &slot, sizeof(slot)) || !Same4(slot.magic, kSlotMagic)) return FALSE;
    if (CodeEquals(slot, market, code)) {
      m_slot = slot;
      m_slotOffset = offset;
      return TRUE;
    }
    if (slot.code[0] == 0) {
      if (!create) return FALSE;
      slot.market = market;
      std::fill(std::begin(slot.code), std::end(slot.code), 0);
      for (int i = 0; i < kMaxCodeUnits && code[i] != 0; ++i) slot.code[i] = code[i];
      // The block is made before the slot is written, so a slot on disk does not name a block that
      // failed to be allocated.
      slot.firstBlock = AllocBlock();
      slot.count = 0;
      if (slot.firstBlock < 0 || !WriteAt(offset, &slot, sizeof(slot))) return FALSE;
      ++m_header.slotsUsed;
      WriteHeader();
      m_slot = slot;
      m_slotOffset = offset;
      return TRUE;
    }
    index = (index + 1) % kSlotCount;
  } while (index != start);
  return FALSE;
}

LONG CTSKFile::AllocBlock() {
  if (!m_file.IsOpen() || m_header.blockSize == 0) return -1;
  if (m_header.freeHead != -1) {
    const LONG offset = m_header.freeHead;
    BlockHeader block{};
    // A block that links to itself would stay the head of the list and be handed out again and
    // again.
    if (ReadBlock(offset, &block) && block.next != offset) {
      const LONG next = block.next;
      // The old records stay in the block's bytes; a used count of 0 is what puts them out of
      // reach.
      block.used = 0;
      block.next = -1;
      block.inUse = 1;
      if (!WriteAt(offset, &block, sizeof(block))) return -1;
      m_header.freeHead = next;
      WriteHeader();
      return offset;
    }
    // A damaged free list is dropped rather than followed.
    m_header.freeHead = -1;
    WriteHeader();
  }
  const LONG offset = m_file.GetLength();
  // Offsets are kept in a LONG, so the sum is formed in 64 bits and the file may not grow past
  // 0x7FFFFFFF.
  if (offset < static_cast<LONG>(kFirstBlock) || static_cast<std::int64_t>(offset) + m_header.blockSize > 0x7FFFFFFF) {
    return -1;
  }
  // The whole block is written at once, since MaxBlocks and the next append both take the file
  // length as a whole number of blocks.
  std::vector<BYTE> bytes(m_header.blockSize, 0);
  BlockHeader block{};
  std::memcpy(block.magic, kBlockMagic, 4);
  block.inUse = 1;
  block.firstRecord = static_cast<DWORD>(offset) + kBlockHeaderSize;
  block.next = -1;
  std::memcpy(bytes.data(), &block, sizeof(block));
  return WriteAt(offset, bytes.data(), m_header.blockSize) ? offset : -1;
}

// The first block is emptied and cut off but stays with its owner; only the blocks behind it join
// the free list. For a chain A, B, C the list becomes C, B, then the old head, and the result is
// 3.
DWORD CTSKFile::FreeBlockChain(LONG first) {
  DWORD visited = 0;
  const DWORD limit = MaxBlocks();
  LONG offset = first;
  while (offset != -1 && offset != 0 && visited < limit) {
    BlockHeader block{};
    if (!ReadBlock(offset, &block)) break;
    // Saved now because the link is overwritten below.
    const LONG next = block.next;
    block.used = 0;
    if (visited == 0) {
      block.next = -1;
    } else {
      block.next = m_header.freeHead;
      m_header.freeHead = offset;
      WriteHeader();
    }
    WriteAt(offset, &block, sizeof(block));
    ++visited;
    offset = next;
  }
  return visited;
}

DWORD CTSKFile::WriteRecords(LONG first, const BYTE* records, DWORD recordSize, DWORD count) {
  const DWORD fileSize = m_header.recordSize;
  const DWORD perBlock = m_header.recordsPerBlock;
  const DWORD copy = std::min(recordSize, fileSize);
  // When the caller's records are shorter than the file's, the rest of this buffer stays zero:
  // 40-byte minute records are stored with 8 zero bytes at the end. Longer ones are cut.
  std::vector<BYTE> record(fileSize, 0);
  DWORD written = 0;
  DWORD walked = 0;
  LONG offset = first;
  // Blocks this call appends raise the bound as they go.
  while (written < count && offset != -1 && walked <= MaxBlocks()) {
    BlockHeader block{};
    if (!ReadBlock(offset, &block)) break;
    ++walked;
    // Full blocks with a successor are passed over, so appending starts at the end of the list. A
    // full last block goes on with nothing to take and gets a new block linked below.
    if (block.used >= perBlock && block.next != -1) {
      offset = block.next;
      continue;
    }
    const DWORD used = std::min(block.used, perBlock);
    const DWORD take = std::min(perBlock - used, count - written);
    const LONG at = offset + static_cast<LONG>(kBlockHeaderSize + used * fileSize);
    for (DWORD i = 0; i < take; ++i) {
      std::memcpy(record.data(), records + static_cast<std::size_t>(written + i) * recordSize, copy);
      if (!WriteAt(at + static_cast<LONG>(i * fileSize), record.data(), fileSize)) {
        // Only the complete records are counted, so the half-written one is not read back later.
        block.used = used + i;
        WriteAt(offset, &block, sizeof(block));
        return written + i;
      }
    }
    written += take;
    block.used = used + take;
    // With 100 per block, 90 used and 25 to write, 10 go here and 15 into the new block. The new
    // block exists in the file before this header, with its count and link, is written. A failed
    // allocation leaves -1 and ends the loop with a short count.
    if (written < count && block.next == -1) block.next = AllocBlock();
    if (!WriteAt(offset, &block, sizeof(block))) break;
    offset = block.next;
  }
  return written;
}

DWORD CTSKFile::ReadRecords(LONG first, BYTE* buffer, DWORD recordSize, DWORD count) {
  const DWORD fileSize = m_header.recordSize;
  const DWORD perBlock = m_header.recordsPerBlock;
  const DWORD copy = std::min(recordSize, fileSize);
  const DWORD limit = MaxBlocks();
  std::vector<BYTE> bytes(static_cast<std::size_t>(perBlock) * fileSize);
  DWORD read = 0;
  DWORD walked = 0;
  LONG offset = first;
  while (read < count && offset != -1 && walked < limit) {
    BlockHeader block{};
    if (!ReadBlock(offset, &block)) break;
    ++walked;
    // A damaged used count is held to the block's capacity, which is also the size of the read
    // buffer.
    const DWORD used = std::min({block.used, perBlock, count - read});
    if (used > 0 && !ReadAt(offset + static_cast<LONG>(kBlockHeaderSize), bytes.data(), used * fileSize)) break;
    for (DWORD i = 0; i < used; ++i) {
      // If the caller's stride is longer than the file's record, the bytes beyond it are left as
      // the caller had them.
      std::memcpy(buffer + static_cast<std::size_t>(read + i) * recordSize, bytes.data() + i * fileSize, copy);
    }
    read += used;
    offset = block.next;
  }
  return read;
}

DWORD CTSKFile::GetDataCount(DWORD market, LPCWSTR code) {
  // Even a count needs the lock, because FindIndex moves the file position and replaces the cached
  // slot.
  CTrvMutexLock lock(&AfxGetBlockFileMutex());
  if (!m_file.IsOpen() || code == nullptr || !FindIndex(market, code, FALSE)) return 0;
  return m_slot.count;
}

DWORD CTSKFile::LoadData(DWORD market, LPCWSTR code, void* buffer, DWORD recordSize, DWORD capacity) {
  CTrvMutexLock lock(&AfxGetBlockFileMutex());
  // Too small a buffer gives 0 rather than part of the list. The last test refuses a count the
  // file cannot hold: two blocks of 100 allow at most 200.
  if (!m_file.IsOpen() || code == nullptr || buffer == nullptr || recordSize == 0 || !FindIndex(market, code, FALSE) ||
      capacity < m_slot.count || m_slot.count > std::uint64_t{MaxBlocks()} * m_header.recordsPerBlock) {
    return 0;
  }
  return ReadRecords(m_slot.firstBlock, static_cast<BYTE*>(buffer), recordSize, m_slot.count);
}

DWORD CTSKFile::StoreData(DWORD market, LPCWSTR code, const void* records, DWORD recordSize, DWORD count,
                          BOOL overwrite) {
  CTrvMutexLock lock(&AfxGetBlockFileMutex());
  if (!m_file.IsOpen() || code == nullptr || code[0] == 0 || (records == nullptr && count > 0) || recordSize == 0 ||
      !FindIndex(market, code, TRUE)) {
    return 0;
  }
  m_bWritten = true;
  DWORD stored = m_slot.count;
  if (overwrite) {
    // The slot's first block survives the freeing, empty, and the new records start in it.
    FreeBlockChain(m_slot.firstBlock);
    stored = 0;
  }
  if (m_slot.firstBlock == -1 || m_slot.firstBlock == 0) m_slot.firstBlock = AllocBlock();
  if (m_slot.firstBlock < 0) return 0;
  const DWORD written = WriteRecords(m_slot.firstBlock, static_cast<const BYTE*>(records), recordSize, count);
  // The count follows what was really written: 50 kept and 10 of 25 written make 60.
  m_slot.count = stored + written;
  WriteAt(m_slotOffset, &m_slot, sizeof(m_slot));
  return written;
}
