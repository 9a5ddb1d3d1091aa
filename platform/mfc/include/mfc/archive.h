// CArchive: MFC's binary serialisation over a CFile, byte for byte as MFC writes it, so that
// saved layouts and state files stay readable by the format's other readers.
//
// Layout: every value little-endian; BYTE, bool and char take 1 byte, WORD, short and WCHAR 2,
// LONG, DWORD, int, unsigned and float 4, LONGLONG, ULONGLONG and double 8. Strings carry a
// length prefix (AfxWriteStringLength); a UTF-16 string is marked by 0xFF 0xFE 0xFF before it.
// Objects are written once, after their class: the first object of a class writes the tag
// 0xFFFF, the schema (WORD), the class name's length (WORD) and its ASCII name; later ones
// write the class's index (0x8000 | index); an object written before is written as its index.
// Indexes count classes and objects together from 1; 0 is the null pointer.
//
// Reading past the end throws CArchiveException::endOfFile; a malformed archive (unknown class,
// wrong schema, an index that names nothing or the wrong kind of entry) throws badClass,
// badSchema or badIndex. One archive is used by one thread at a time.

#ifndef PLATFORM_MFC_INCLUDE_MFC_ARCHIVE_H_
#define PLATFORM_MFC_INCLUDE_MFC_ARCHIVE_H_

#include <unordered_map>
#include <vector>

#include "mfc/archive_exception.h"
#include "mfc/c_string.h"
#include "mfc/object.h"

class CFile;
class CDocument;

class CArchive {
 public:
  enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

  // The buffer size is the size of the chunks read from and written to the file; the archive
  // keeps its own buffer, so a caller's buffer is not used.
  CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
  // Flushes a storing archive that was neither closed nor aborted (unless bNoFlushOnDelete);
  // an error on that flush is dropped, so call Close to see it.
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return (mode_ & load) != 0; }
  BOOL IsStoring() const { return (mode_ & load) == 0; }
  BOOL IsByteSwapping() const { return FALSE; }
  BOOL IsBufferEmpty() const { return current_ == end_; }
  CFile* GetFile() const { return file_; }

  // The schema of the object being loaded, for a class with VERSIONABLE_SCHEMA; reading it
  // resets it to (UINT)-1.
  UINT GetObjectSchema();
  void SetObjectSchema(UINT schema) { objectSchema_ = schema; }

  // Returns the bytes read, fewer at the end of the file.
  UINT Read(void* buffer, UINT count);
  // Reads all `count` bytes or throws CArchiveException::endOfFile.
  void EnsureRead(void* buffer, UINT count);
  void Write(const void* buffer, UINT count);
  // Hands buffered bytes to the file (storing) or gives unread ones back to it (loading).
  void Flush();
  void Close();
  // Detaches from the file without writing what is buffered.
  void Abort();

  // Text lines of TCHARs ending in "\n" ("\r\n" is read too): the line without its end, FALSE
  // when nothing is left. WriteString writes the characters as they are, without an end.
  // The buffer form reads at most maxCount characters and writes a terminator after them:
  // `text` must hold maxCount + 1.
  BOOL ReadString(CString& text);
  LPTSTR ReadString(LPTSTR text, UINT maxCount);
  void WriteString(LPCTSTR text);

  // A new object of the class found by name, loaded with its Serialize, or one loaded before.
  // `requested`, when given, must be a base of the object's class (else badClass).
  CObject* ReadObject(const CRuntimeClass* requested);
  // Throws CNotSupportedException for a class without a schema (not DECLARE_SERIAL).
  void WriteObject(const CObject* object);
  CRuntimeClass* ReadClass(const CRuntimeClass* requested = nullptr, UINT* schema = nullptr,
                           DWORD* objectTag = nullptr);
  void WriteClass(const CRuntimeClass* runtimeClass);
  void SerializeClass(const CRuntimeClass* runtimeClass);
  // Gives an object an index without writing it, as both sides must do alike.
  void MapObject(const CObject* object);

  // Every object this archive has created while loading, in the order created, each once,
  // less those it deleted when their own loading failed. A collection does not own what it
  // holds, so the elements a collection had loaded before a later one failed are here but
  // reachable from nothing: a test that reads damaged archives frees each of these once
  // (the classes it reads must not delete what they hold). Objects given by MapObject are
  // the caller's and are not listed.
  std::vector<CObject*> CreatedObjectsForTesting() const;

  // Element counts: a WORD, or 0xFFFF and a DWORD, or also 0xFFFFFFFF and a 64-bit count.
  DWORD_PTR ReadCount();
  void WriteCount(DWORD_PTR count);

  CArchive& operator<<(BYTE value);
  CArchive& operator<<(WORD value);
  CArchive& operator<<(LONG value);
  CArchive& operator<<(DWORD value);
  CArchive& operator<<(LONGLONG value);
  CArchive& operator<<(ULONGLONG value);
  CArchive& operator<<(float value);
  CArchive& operator<<(double value);
  CArchive& operator<<(short value) { return *this << static_cast<WORD>(value); }
  CArchive& operator<<(char value) { return *this << static_cast<BYTE>(value); }
  CArchive& operator<<(char16_t value) { return *this << static_cast<WORD>(value); }
  CArchive& operator<<(bool value) { return *this << static_cast<BYTE>(value ? 1 : 0); }
  // A text pointer would otherwise be written as a bool; write a CString instead.
  CArchive& operator<<(const char* text) = delete;
  CArchive& operator<<(const char16_t* text) = delete;

  CArchive& operator>>(BYTE& value);
  CArchive& operator>>(WORD& value);
  CArchive& operator>>(LONG& value);
  CArchive& operator>>(DWORD& value);
  CArchive& operator>>(LONGLONG& value);
  CArchive& operator>>(ULONGLONG& value);
  CArchive& operator>>(float& value);
  CArchive& operator>>(double& value);
  CArchive& operator>>(short& value);
  CArchive& operator>>(char& value);
  CArchive& operator>>(char16_t& value);
  CArchive& operator>>(bool& value);

  CDocument* m_pDocument = nullptr;
  // The file's path, named in the archive's exceptions.
  CString m_strFileName;

 private:
  struct LoadedEntry {
    void* pointer;
    bool isClass;
    bool created;  // by ReadObject, as opposed to given by MapObject
  };

  void RequireLoading() const;
  void RequireStoring() const;
  void WriteBytes(const BYTE* bytes, size_t count);
  // Makes `count` bytes available in the buffer or throws endOfFile.
  void FillBuffer(size_t count);
  template <typename Unsigned>
  Unsigned ReadLittleEndian();
  template <typename Unsigned>
  void WriteLittleEndian(Unsigned value);
  void CheckCount() const;
  void InitMaps();

  CFile* file_;
  UINT mode_;
  std::vector<BYTE> buffer_;
  size_t current_ = 0;  // loading: next byte to read; storing: bytes buffered
  size_t end_ = 0;      // loading: bytes in the buffer
  UINT objectSchema_ = static_cast<UINT>(-1);
  DWORD mapCount_ = 0;  // 0 until the maps are first needed
  std::unordered_map<const void*, DWORD> storeMap_;
  std::vector<LoadedEntry> loadArray_;
  std::unordered_map<const CRuntimeClass*, UINT> loadedSchemas_;
};

CArchive& operator<<(CArchive& archive, const CObject* object);
CArchive& operator>>(CArchive& archive, CObject*& object);
CArchive& operator>>(CArchive& archive, const CObject*& object);

CArchive& operator<<(CArchive& archive, const CStringW& text);
CArchive& operator<<(CArchive& archive, const CStringA& text);
// Either form of string reads into either kind, converting through the ANSI code page.
CArchive& operator>>(CArchive& archive, CStringW& text);
CArchive& operator>>(CArchive& archive, CStringA& text);

// The length prefix of an archived string. charSize is set to 1 or 2 (sizeof(WCHAR)).
ULONGLONG AfxReadStringLength(CArchive& archive, int& charSize);
void AfxWriteStringLength(CArchive& archive, ULONGLONG length, BOOL unicode);

#endif  // PLATFORM_MFC_INCLUDE_MFC_ARCHIVE_H_
