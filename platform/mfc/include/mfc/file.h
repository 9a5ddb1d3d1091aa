// CFile: a binary file on the win32 file API, so that Windows paths map to the Linux file
// system in one place. Failures throw CFileException, except Open, which reports through its
// optional exception object and its result. One object is used by one thread at a time.

#ifndef PLATFORM_MFC_INCLUDE_MFC_FILE_H_
#define PLATFORM_MFC_INCLUDE_MFC_FILE_H_

#include "mfc/c_string.h"
#include "mfc/c_time.h"
#include "mfc/file_exception.h"
#include "mfc/object.h"

struct CFileStatus {
  CTime m_ctime;  // creation
  CTime m_mtime;  // last write
  CTime m_atime;  // last access
  ULONGLONG m_size = 0;
  BYTE m_attribute = 0;  // CFile::Attribute bits
  TCHAR m_szFullName[MAX_PATH] = {};
};

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)

 public:
  enum OpenFlags : UINT {
    modeRead = 0x00000,
    modeWrite = 0x00001,
    modeReadWrite = 0x00002,
    shareCompat = 0x00000,
    shareExclusive = 0x00010,
    shareDenyWrite = 0x00020,
    shareDenyRead = 0x00030,
    shareDenyNone = 0x00040,
    modeNoInherit = 0x00080,
    modeCreate = 0x01000,
    modeNoTruncate = 0x02000,
    typeText = 0x04000,
    typeBinary = 0x08000,
    osNoBuffer = 0x10000,
    osWriteThrough = 0x20000,
    osRandomAccess = 0x40000,
    osSequentialScan = 0x80000,
  };
  enum Attribute : BYTE {
    normal = 0x00,
    readOnly = 0x01,
    hidden = 0x02,
    system = 0x04,
    volume = 0x08,
    directory = 0x10,
    archive = 0x20,
  };
  enum SeekPosition : UINT { begin = 0x0, current = 0x1, end = 0x2 };

  static const HANDLE hFileNull;

  CFile();
  // Takes a handle that the caller keeps ownership of.
  explicit CFile(HANDLE file);
  // Opens the file or throws CFileException.
  CFile(LPCTSTR fileName, UINT openFlags);
  // Closes a file it opened; errors on that close are dropped (call Close to see them).
  ~CFile() override;

  // modeCreate empties an existing file unless modeNoTruncate is given; without modeCreate the
  // file must exist. typeBinary is accepted; share modes are accepted and not enforced.
  // On failure returns FALSE and, when given, fills `error` (cause, system error, file name).
  virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);

  // Returns the bytes read, 0 at the end of the file.
  virtual UINT Read(void* buffer, UINT count);
  // Writes all bytes or throws (diskFull when the system writes fewer).
  virtual void Write(const void* buffer, UINT count);
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG newLength);
  virtual void Flush();
  virtual void Close();
  // Closes without reporting errors.
  virtual void Abort();

  // The full path given to Open, its last component, and that without its extension.
  virtual CString GetFilePath() const { return m_strFileName; }
  virtual CString GetFileName() const;
  virtual CString GetFileTitle() const;
  virtual void SetFilePath(LPCTSTR path) { m_strFileName = path; }

  virtual BOOL GetStatus(CFileStatus& status) const;
  // FALSE when the file does not exist.
  static BOOL GetStatus(LPCTSTR fileName, CFileStatus& status);
  static void Rename(LPCTSTR oldName, LPCTSTR newName);
  static void Remove(LPCTSTR fileName);

  operator HANDLE() const { return m_hFile; }

  HANDLE m_hFile;

 protected:
  BOOL m_bCloseOnDelete;
  CString m_strFileName;
};

#endif  // PLATFORM_MFC_INCLUDE_MFC_FILE_H_
