/*
 * Moves binary values, strings and linked objects between memory and a CFile through one buffer,
 * in little-endian order whatever the host. When loading, the unread bytes lie between current_
 * and end_; when storing, current_ counts the bytes still waiting for the file. Objects and
 * classes get running indexes from one shared counter, and a second mention is written as an index
 * instead of a copy. Loading rebuilds the same numbering, so both directions must enter classes
 * and objects in exactly the same order. Failures throw: the end of the data is endOfFile, and a
 * damaged reference is badIndex or badClass.
 */
#include "mfc/archive.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

#include "mfc/exception.h"
#include "mfc/file.h"
#include "text_codec.h"

namespace {

// Each class or object reference opens with a WORD tag. The null tag equals index 0, which
// InitMaps reserves, so a loaded null needs no case of its own.
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
// The high bit marks a class index: 0x8001 is the class with index 1, 0x0001 an object with index
// 1.
constexpr WORD kClassTag = 0x8000;
constexpr DWORD kBigClassTag = 0x80000000u;
// Escape for indexes that do not fit 15 bits: a DWORD with the full index follows. Index 0x7FFF
// itself must use it too, since as a class it would give 0x8000 | 0x7FFF = 0xFFFF, the new-class
// tag.
constexpr WORD kBigObjectTag = 0x7FFF;
// Keeps every index clear of the top bit, which kBigClassTag needs for itself.
constexpr DWORD kMaxMapCount = 0x3FFFFFFE;
// Strings are read in pieces, so that a damaged length runs into the end of the file instead
// of allocating what it claims.
constexpr size_t kStringChunk = 64 * 1024;

}  // namespace

// The floor of 16 bytes also covers zero and negative sizes. FillBuffer relies on it, because an
// 8-byte value must fit in the buffer as a whole. A buffer passed by the caller is ignored.
CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void* /*buffer*/)
    : file_(file), mode_(mode), buffer_(static_cast<size_t>(std::max(bufferSize, 16))) {
  if (file_ != nullptr) m_strFileName = file_->GetFilePath();
}

CArchive::~CArchive() {
  // With bNoFlushOnDelete set, buffered output is dropped and a loading file is not moved back to
  // the logical position.
  if (file_ != nullptr && (mode_ & bNoFlushOnDelete) == 0) {
    try {
      Close();
    } catch (CException* error) {
      error->Delete();
    }
  }
  Abort();
}

// The schema can be taken once per object: a second call returns (UINT)-1. A Serialize that needs
// it more than once must keep its own copy.
UINT CArchive::GetObjectSchema() {
  const UINT schema = objectSchema_;
  objectSchema_ = static_cast<UINT>(-1);
  return schema;
}

void CArchive::RequireLoading() const {
  if (!IsLoading()) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
}

void CArchive::RequireStoring() const {
  if (!IsStoring()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
}

// Returns fewer bytes than asked for only when the file, or the buffer of an archive without a
// file, runs out; EnsureRead turns that into an exception.
UINT CArchive::Read(void* buffer, UINT count) {
  RequireLoading();
  auto* out = static_cast<BYTE*>(buffer);
  size_t done = std::min<size_t>(count, end_ - current_);
  std::memcpy(out, buffer_.data() + current_, done);
  current_ += done;
  // Getting here with bytes still missing means the buffer has been drained, so reading straight
  // from the file cannot skip buffered data.
  while (done < count && file_ != nullptr) {
    // Large reads go straight to the file; small remainders refill the buffer.
    if (count - done >= buffer_.size()) {
      const UINT read = file_->Read(out + done, static_cast<UINT>(count - done));
      if (read == 0) break;
      done += read;
      continue;
    }
    current_ = 0;
    end_ = file_->Read(buffer_.data(), static_cast<UINT>(buffer_.size()));
    if (end_ == 0) break;
    const size_t taken = std::min(count - done, end_);
    std::memcpy(out + done, buffer_.data(), taken);
    current_ = taken;
    done += taken;
  }
  return static_cast<UINT>(done);
}

// All or nothing for the caller, but a short read has already consumed what there was.
void CArchive::EnsureRead(void* buffer, UINT count) {
  if (Read(buffer, count) != count) {
    AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
  }
}

void CArchive::Write(const void* buffer, UINT count) {
  RequireStoring();
  WriteBytes(static_cast<const BYTE*>(buffer), count);
}

// An archive without a file can store only as much as its buffer holds; the write that would
// overflow it throws.
void CArchive::WriteBytes(const BYTE* bytes, size_t count) {
  if (current_ + count <= buffer_.size()) {
    std::memcpy(buffer_.data() + current_, bytes, count);
    current_ += count;
    return;
  }
  if (file_ == nullptr) AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
  // The older bytes must reach the file first, or a large block written directly would land ahead
  // of them.
  Flush();
  if (count >= buffer_.size()) {
    file_->Write(bytes, static_cast<UINT>(count));
    return;
  }
  std::memcpy(buffer_.data(), bytes, count);
  current_ = count;
}

// Makes at least count unread bytes contiguous at current_; count must not exceed the buffer size.
// With 3 unread bytes at the end of a 4096-byte buffer and 8 wanted, the 3 move to the front and
// up to 4093 more are read behind them. The ranges may overlap, hence memmove.
void CArchive::FillBuffer(size_t count) {
  if (end_ - current_ >= count) return;
  std::memmove(buffer_.data(), buffer_.data() + current_, end_ - current_);
  end_ -= current_;
  current_ = 0;
  while (end_ < count) {
    const UINT read =
        file_ == nullptr ? 0 : file_->Read(buffer_.data() + end_, static_cast<UINT>(buffer_.size() - end_));
    // Thrown before current_ advances past the partial value, so its bytes remain unread.
    if (read == 0) AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
    end_ += read;
  }
}

void CArchive::Flush() {
  if (file_ == nullptr) return;
  if (IsLoading()) {
    // The file is ahead of the archive by the unread bytes. Stepping back lets the next user of
    // the file continue where the archive's reader stopped.
    if (end_ != current_) file_->Seek(-static_cast<LONGLONG>(end_ - current_), CFile::current);
    current_ = end_ = 0;
    return;
  }
  if (current_ != 0) file_->Write(buffer_.data(), static_cast<UINT>(current_));
  current_ = 0;
}

// A second call does nothing, as Flush returns at once without a file. The CFile itself is neither
// closed nor deleted.
void CArchive::Close() {
  Flush();
  file_ = nullptr;
}

// Forgets the file and whatever is buffered, without writing or seeking.
void CArchive::Abort() {
  file_ = nullptr;
  current_ = end_ = 0;
}

// Assembles the value byte by byte, lowest first: 34 12 reads as 0x1234. The inner cast widens
// each byte before the shift, without which the upper bytes of a 64-bit value would be lost.
template <typename Unsigned>
Unsigned CArchive::ReadLittleEndian() {
  RequireLoading();
  FillBuffer(sizeof(Unsigned));
  Unsigned value = 0;
  for (size_t i = 0; i < sizeof(Unsigned); ++i) {
    value |= static_cast<Unsigned>(static_cast<Unsigned>(buffer_[current_ + i]) << (8 * i));
  }
  current_ += sizeof(Unsigned);
  return value;
}

template <typename Unsigned>
void CArchive::WriteLittleEndian(Unsigned value) {
  RequireStoring();
  BYTE bytes[sizeof(Unsigned)];
  for (size_t i = 0; i < sizeof(Unsigned); ++i) bytes[i] = static_cast<BYTE>(value >> (8 * i));
  WriteBytes(bytes, sizeof(Unsigned));
}

// The insertion operators fix the width on disk by the unsigned type they name. Signed values pass
// through the unsigned type of the same size, which keeps their bits.
CArchive& CArchive::operator<<(BYTE value) {
  WriteLittleEndian<std::uint8_t>(value);
  return *this;
}
CArchive& CArchive::operator<<(WORD value) {
  WriteLittleEndian<std::uint16_t>(value);
  return *this;
}
CArchive& CArchive::operator<<(LONG value) {
  WriteLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(value));
  return *this;
}
CArchive& CArchive::operator<<(DWORD value) {
  WriteLittleEndian<std::uint32_t>(value);
  return *this;
}
CArchive& CArchive::operator<<(LONGLONG value) {
  WriteLittleEndian<std::uint64_t>(static_cast<std::uint64_t>(value));
  return *this;
}
CArchive& CArchive::operator<<(ULONGLONG value) {
  WriteLittleEndian<std::uint64_t>(value);
  return *this;
}
// Floating-point values are stored as their bit pattern, so they come back exactly, with no
// rounding.
CArchive& CArchive::operator<<(float value) {
  WriteLittleEndian<std::uint32_t>(std::bit_cast<std::uint32_t>(value));
  return *this;
}
CArchive& CArchive::operator<<(double value) {
  WriteLittleEndian<std::uint64_t>(std::bit_cast<std::uint64_t>(value));
  return *this;
}

// Each extraction must name the same width as its insertion; nothing in the data records the type,
// so a mismatch shifts all that follows.
CArchive& CArchive::operator>>(BYTE& value) {
  value = ReadLittleEndian<std::uint8_t>();
  return *this;
}
CArchive& CArchive::operator>>(WORD& value) {
  value = ReadLittleEndian<std::uint16_t>();
  return *this;
}
CArchive& CArchive::operator>>(LONG& value) {
  value = static_cast<LONG>(ReadLittleEndian<std::uint32_t>());
  return *this;
}
CArchive& CArchive::operator>>(DWORD& value) {
  value = ReadLittleEndian<std::uint32_t>();
  return *this;
}
CArchive& CArchive::operator>>(LONGLONG& value) {
  value = static_cast<LONGLONG>(ReadLittleEndian<std::uint64_t>());
  return *this;
}
CArchive& CArchive::operator>>(ULONGLONG& value) {
  value = ReadLittleEndian<std::uint64_t>();
  return *this;
}
CArchive& CArchive::operator>>(float& value) {
  value = std::bit_cast<float>(ReadLittleEndian<std::uint32_t>());
  return *this;
}
CArchive& CArchive::operator>>(double& value) {
  value = std::bit_cast<double>(ReadLittleEndian<std::uint64_t>());
  return *this;
}
CArchive& CArchive::operator>>(short& value) {
  value = static_cast<short>(ReadLittleEndian<std::uint16_t>());
  return *this;
}
CArchive& CArchive::operator>>(char& value) {
  value = static_cast<char>(ReadLittleEndian<std::uint8_t>());
  return *this;
}
CArchive& CArchive::operator>>(char16_t& value) {
  value = static_cast<char16_t>(ReadLittleEndian<std::uint16_t>());
  return *this;
}
// Any nonzero byte loads as true, so the bool never takes on a stray bit pattern from the file.
CArchive& CArchive::operator>>(bool& value) {
  value = ReadLittleEndian<std::uint8_t>() != 0;
  return *this;
}

// Widens step by step, an all-ones value meaning that the next larger size follows.
DWORD_PTR CArchive::ReadCount() {
  WORD shortCount = 0;
  *this >> shortCount;
  if (shortCount != 0xFFFF) return shortCount;
  DWORD count = 0;
  *this >> count;
  if (count != 0xFFFFFFFFu) return count;
  ULONGLONG longCount = 0;
  *this >> longCount;
  return static_cast<DWORD_PTR>(longCount);
}

// Uses the shortest form that fits. 70000 (0x11170) becomes FF FF 70 11 01 00; 0xFFFF itself needs
// the DWORD form, because as a WORD it is the escape.
void CArchive::WriteCount(DWORD_PTR count) {
  if (count < 0xFFFF) {
    *this << static_cast<WORD>(count);
    return;
  }
  *this << static_cast<WORD>(0xFFFF);
  if (count < 0xFFFFFFFFu) {
    *this << static_cast<DWORD>(count);
    return;
  }
  *this << static_cast<DWORD>(0xFFFFFFFFu);
  *this << static_cast<ULONGLONG>(count);
}

// The text must have room for maxCount units plus the terminator. A line that fills maxCount stops
// before its line end, which the next call then meets. The line end is consumed but not stored.
LPTSTR CArchive::ReadString(LPTSTR text, UINT maxCount) {
  if (text == nullptr) return nullptr;
  UINT count = 0;
  try {
    while (count < maxCount) {
      char16_t ch = 0;
      *this >> ch;
      if (ch == u'\n' || ch == u'\r') {
        // "\r" is taken as the start of "\r\n"; the unit after it is consumed with it.
        if (ch == u'\r') *this >> ch;
        break;
      }
      text[count++] = ch;
    }
  } catch (CArchiveException* error) {
    if (error->m_cause != CArchiveException::endOfFile) throw;
    error->Delete();
    // Null signals the end of the data; text cut off by the end is still returned as a last line.
    if (count == 0) return nullptr;
  }
  text[count] = u'\0';
  return text;
}

// The result tells a blank line (TRUE, empty text) from the end of the data (FALSE, empty text).
BOOL CArchive::ReadString(CString& text) {
  text.Empty();
  bool readAnything = false;
  try {
    for (;;) {
      char16_t ch = 0;
      *this >> ch;
      readAnything = true;
      if (ch == u'\n' || ch == u'\r') {
        if (ch == u'\r') *this >> ch;
        break;
      }
      text += ch;
    }
  } catch (CArchiveException* error) {
    if (error->m_cause != CArchiveException::endOfFile) throw;
    error->Delete();
  }
  return readAnything ? TRUE : FALSE;
}

// Writes the UTF-16 units alone, with no length, terminator or line end. For ReadString to find
// the end of a line, the text must contain it.
void CArchive::WriteString(LPCTSTR text) {
  if (text == nullptr) return;
  for (const char16_t* p = text; *p != u'\0'; ++p) *this << *p;
}

// Runs once, at the first use of the maps. Index 0 stands for null, and its entry in loadArray_
// keeps the size of that array equal to mapCount_ while loading.
void CArchive::InitMaps() {
  if (mapCount_ != 0) return;
  mapCount_ = 1;
  if (IsLoading()) loadArray_.push_back({nullptr, false, false});
}

void CArchive::CheckCount() const {
  if (mapCount_ >= kMaxMapCount) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
}

// Gives an index to an object that WriteObject or ReadObject did not handle, so that later
// references can find it. Call it at the same point when storing and loading, or all later indexes
// differ. Mapping an object again uses up a new index in both directions.
void CArchive::MapObject(const CObject* object) {
  InitMaps();
  if (object == nullptr) return;
  CheckCount();
  if (IsStoring()) {
    storeMap_[object] = mapCount_++;
  } else {
    loadArray_.push_back({const_cast<CObject*>(object), false, false});
    ++mapCount_;
  }
}

std::vector<CObject*> CArchive::CreatedObjectsForTesting() const {
  std::vector<CObject*> created;
  for (const LoadedEntry& entry : loadArray_) {
    // Leaves out objects entered by MapObject, and those whose loading failed, whose pointer was
    // reset to null.
    if (entry.created && entry.pointer != nullptr) created.push_back(static_cast<CObject*>(entry.pointer));
  }
  return created;
}

// On a fresh archive the first object written makes its class index 1 and itself index 2. A second
// object of that class writes 0x8001 and becomes index 3; writing the first one again gives just
// 0x0002.
void CArchive::WriteClass(const CRuntimeClass* runtimeClass) {
  RequireStoring();
  if (runtimeClass == nullptr) AfxThrowInvalidArgException();
  // Checked before any output, so a class without a schema leaves no half-written reference.
  if (runtimeClass->m_wSchema == AFX_NO_SCHEMA) AfxThrowNotSupportedException();
  InitMaps();
  const auto known = storeMap_.find(runtimeClass);
  if (known != storeMap_.end()) {
    const DWORD index = known->second;
    if (index < kBigObjectTag) {
      *this << static_cast<WORD>(kClassTag | index);
    } else {
      *this << kBigObjectTag << (kBigClassTag | index);
    }
    return;
  }
  *this << kNewClassTag;
  runtimeClass->Store(*this);
  CheckCount();
  // The index is taken after the class record is written, matching ReadClass, which enters the
  // class after loading it.
  storeMap_[runtimeClass] = mapCount_++;
}

void CArchive::WriteObject(const CObject* object) {
  RequireStoring();
  InitMaps();
  if (object == nullptr) {
    *this << kNullTag;
    return;
  }
  const auto known = storeMap_.find(object);
  if (known != storeMap_.end()) {
    const DWORD index = known->second;
    if (index < kBigObjectTag) {
      *this << static_cast<WORD>(index);
    } else {
      *this << kBigObjectTag << index;
    }
    return;
  }
  WriteClass(object->GetRuntimeClass());
  CheckCount();
  // Entered before Serialize, so that an object reached again from inside itself is written as an
  // index and a cycle ends.
  storeMap_[object] = mapCount_++;
  const_cast<CObject*>(object)->Serialize(*this);
}

// Returns the class when one follows. For a reference to an object already known, or null, it
// returns null and puts the index in objectTag.
CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, UINT* schema, DWORD* objectTag) {
  RequireLoading();
  if (requested != nullptr && (requested->m_wSchema & ~VERSIONABLE_SCHEMA) == AFX_NO_SCHEMA) {
    AfxThrowNotSupportedException();
  }
  InitMaps();

  WORD tag = 0;
  *this >> tag;
  DWORD fullTag = 0;
  if (tag == kBigObjectTag) {
    *this >> fullTag;
  } else {
    // Brings the short form to the layout of the long one by moving bit 15 to bit 31: 0x8001
    // becomes 0x80000001, and 0x0002 stays 2.
    fullTag = (static_cast<DWORD>(tag & kClassTag) << 16) | (tag & ~kClassTag);
  }

  if ((fullTag & kBigClassTag) == 0) {
    // Without objectTag the caller expects a class and nothing else, so an object index here is an
    // error.
    if (objectTag == nullptr) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    *objectTag = fullTag;
    return nullptr;
  }

  CRuntimeClass* runtimeClass = nullptr;
  UINT loadedSchema = 0;
  // Tests the original tag, since the new-class tag expands to 0x80007FFF, which would look like a
  // class index.
  if (tag == kNewClassTag) {
    runtimeClass = CRuntimeClass::Load(*this, &loadedSchema);
    if (runtimeClass == nullptr) AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    const UINT ownSchema = runtimeClass->m_wSchema & ~VERSIONABLE_SCHEMA;
    if (runtimeClass->m_wSchema == AFX_NO_SCHEMA) {
      AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    }
    if (ownSchema != loadedSchema) {
      if ((runtimeClass->m_wSchema & VERSIONABLE_SCHEMA) == 0) {
        AfxThrowArchiveException(CArchiveException::badSchema, m_strFileName);
      }
      // Later references to the class carry only its index, so the differing schema is remembered
      // for them.
      loadedSchemas_[runtimeClass] = loadedSchema;
    }
    CheckCount();
    loadArray_.push_back({runtimeClass, true, false});
    ++mapCount_;
  } else {
    const DWORD index = fullTag & ~kBigClassTag;
    // The isClass test matters for the cast below: the array holds objects and classes alike as
    // untyped pointers.
    if (index == 0 || index >= loadArray_.size() || !loadArray_[index].isClass) {
      AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    }
    runtimeClass = static_cast<CRuntimeClass*>(loadArray_[index].pointer);
    const auto versioned = loadedSchemas_.find(runtimeClass);
    loadedSchema =
        versioned != loadedSchemas_.end() ? versioned->second : runtimeClass->m_wSchema & ~VERSIONABLE_SCHEMA;
  }

  if (requested != nullptr && !runtimeClass->IsDerivedFrom(requested)) {
    AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
  }
  if (schema != nullptr) {
    *schema = loadedSchema;
  } else {
    // Left for GetObjectSchema when the caller did not ask for the schema directly.
    objectSchema_ = loadedSchema;
  }
  if (objectTag != nullptr) *objectTag = fullTag;
  return runtimeClass;
}

void CArchive::SerializeClass(const CRuntimeClass* runtimeClass) {
  if (IsStoring()) {
    WriteClass(runtimeClass);
  } else {
    ReadClass(runtimeClass);
  }
}

// A repeated reference returns the same pointer as the first, so a caller must not delete the
// object once per reference.
CObject* CArchive::ReadObject(const CRuntimeClass* requested) {
  UINT schema = 0;
  DWORD objectTag = 0;
  CRuntimeClass* runtimeClass = ReadClass(requested, &schema, &objectTag);
  if (runtimeClass == nullptr) {
    // Index 0 passes this test and yields the null entry. An index pointing at a class is refused
    // before the pointer is cast to CObject.
    if (objectTag >= loadArray_.size() || loadArray_[objectTag].isClass) {
      AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    }
    auto* object = static_cast<CObject*>(loadArray_[objectTag].pointer);
    if (object != nullptr && requested != nullptr && !object->IsKindOf(requested)) {
      AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    }
    return object;
  }

  CObject* object = runtimeClass->CreateObject();
  // CreateObject also gives null for a class without a creation function, which ends in the same
  // exception.
  if (object == nullptr) AfxThrowMemoryException();
  CheckCount();
  // Entered before it loads, so that objects inside it may refer back to it.
  const size_t index = loadArray_.size();
  loadArray_.push_back({object, false, true});
  ++mapCount_;
  // Serialize may read nested objects, each setting its own schema. Saving and restoring leaves
  // the outer object's schema available after them.
  const UINT savedSchema = objectSchema_;
  objectSchema_ = schema;
  try {
    object->Serialize(*this);
  } catch (...) {
    // The half-loaded object is of no use to anyone; references to it read as null.
    loadArray_[index].pointer = nullptr;
    objectSchema_ = savedSchema;
    delete object;
    throw;
  }
  objectSchema_ = savedSchema;
  return object;
}

// The generic operators accept any class; those from DECLARE_SERIAL pass the class they require.
CArchive& operator<<(CArchive& archive, const CObject* object) {
  archive.WriteObject(object);
  return archive;
}

CArchive& operator>>(CArchive& archive, CObject*& object) {
  object = archive.ReadObject(nullptr);
  return archive;
}

CArchive& operator>>(CArchive& archive, const CObject*& object) {
  object = archive.ReadObject(nullptr);
  return archive;
}

// A narrow string of 300 units gets FF 2C 01; a wide one of 3 gets FF FE FF 03. Length 0xFFFE
// skips the WORD form, where it would read as the wide marker.
void AfxWriteStringLength(CArchive& archive, ULONGLONG length, BOOL unicode) {
  if (unicode) archive << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE);
  if (length < 0xFF) {
    archive << static_cast<BYTE>(length);
  } else if (length < 0xFFFE) {
    archive << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
  } else if (length < 0xFFFFFFFFu) {
    archive << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(length);
  } else {
    archive << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(0xFFFFFFFFu) << length;
  }
}

// Sets charSize to 2 when the wide marker is met, after which the real length starts over from its
// byte form. The length counts units, not bytes.
ULONGLONG AfxReadStringLength(CArchive& archive, int& charSize) {
  charSize = 1;
  BYTE byteLength = 0;
  archive >> byteLength;
  if (byteLength < 0xFF) return byteLength;
  WORD wordLength = 0;
  archive >> wordLength;
  if (wordLength == 0xFFFE) {
    charSize = 2;
    archive >> byteLength;
    if (byteLength < 0xFF) return byteLength;
    archive >> wordLength;
  }
  if (wordLength < 0xFFFF) return wordLength;
  DWORD dwordLength = 0;
  archive >> dwordLength;
  if (dwordLength < 0xFFFFFFFFu) return dwordLength;
  ULONGLONG longLength = 0;
  archive >> longLength;
  return longLength;
}

namespace {

// The units of an archived string, read in pieces.
template <typename Unit>
std::basic_string<Unit> ReadUnits(CArchive& archive, ULONGLONG length) {
  // CString lengths are int, so a larger claim can only be damage; refusing it also keeps the cast
  // to size_t below from losing bits.
  if (length > static_cast<ULONGLONG>(INT_MAX)) {
    AfxThrowArchiveException(CArchiveException::badIndex, archive.m_strFileName);
  }
  std::basic_string<Unit> text;
  while (text.size() < length) {
    // The last piece is just what remains: 100000 units arrive as 65536 and then 34464.
    const size_t piece = std::min<size_t>(kStringChunk, static_cast<size_t>(length) - text.size());
    std::vector<BYTE> bytes(piece * sizeof(Unit));
    archive.EnsureRead(bytes.data(), static_cast<UINT>(bytes.size()));
    for (size_t i = 0; i < piece; ++i) {
      Unit unit = 0;
      for (size_t b = 0; b < sizeof(Unit); ++b) {
        unit = static_cast<Unit>(unit | (static_cast<Unit>(bytes[i * sizeof(Unit) + b]) << (8 * b)));
      }
      text += unit;
    }
  }
  return text;
}

}  // namespace

// Units go out one at a time through the char16_t operator, which gives them a fixed byte order.
// Embedded nulls survive, as the loop follows the length.
CArchive& operator<<(CArchive& archive, const CStringW& text) {
  AfxWriteStringLength(archive, static_cast<ULONGLONG>(text.GetLength()), TRUE);
  for (int i = 0; i < text.GetLength(); ++i) archive << text.GetString()[i];
  return archive;
}

CArchive& operator<<(CArchive& archive, const CStringA& text) {
  AfxWriteStringLength(archive, static_cast<ULONGLONG>(text.GetLength()), FALSE);
  archive.Write(text.GetString(), static_cast<UINT>(text.GetLength()));
  return archive;
}

// Accepts both stored forms: a narrow string is converted from the ANSI code page, so data written
// from a CStringA loads here too.
CArchive& operator>>(CArchive& archive, CStringW& text) {
  int charSize = 1;
  const ULONGLONG length = AfxReadStringLength(archive, charSize);
  if (charSize == 2) {
    text = ReadUnits<char16_t>(archive, length);
  } else {
    text = mfc::detail::Widen(ReadUnits<char>(archive, length), mfc::detail::kAnsiCodePage);
  }
  return archive;
}

// The counterpart for narrow text: wide data is converted to the ANSI code page.
CArchive& operator>>(CArchive& archive, CStringA& text) {
  int charSize = 1;
  const ULONGLONG length = AfxReadStringLength(archive, charSize);
  if (charSize == 2) {
    text = mfc::detail::Narrow(ReadUnits<char16_t>(archive, length), mfc::detail::kAnsiCodePage);
  } else {
    text = ReadUnits<char>(archive, length);
  }
  return archive;
}

namespace mfc::detail {

// A free function, because the header with the DECLARE_SERIAL macros only forward-declares
// CArchive. The macro's static_cast relies on ReadObject having checked the class.
CObject* ReadObjectOfClass(CArchive& archive, const CRuntimeClass* requested) { return archive.ReadObject(requested); }

}  // namespace mfc::detail
