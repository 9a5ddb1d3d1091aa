/*
 * Settles where report files are kept, makes that folder when it is missing and tells the report
 * API about it. InitReportFolder drives this: CheckReportFolder fills m_strReportPath, then
 * g_folderToSend decides whether SendFolderToReportApi runs. The report_desk functions stand apart
 * from that chain: they vet a report's file name, join it to a folder and check that a file begins
 * like a PDF.
 */
#include "report_desk/report_path_handle.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "base/logging.h"
#include "config_store/installation_folder.h"
#include "mfc/file.h"
#include "mfc/string_conversion.h"
#include "torviapi/api_handles_built.h"
#include "win32/file.h"
#include "win32/shell_files.h"

namespace {

// The report API's download folder field: 255 wide characters, the terminator included.
constexpr int kDownloadFolderChars = 255;

// Set while the library is loaded and nothing has given the report API its folder yet.
std::atomic<bool> g_folderToSend{true};

std::mutex& FolderSenderLock() {
  static std::mutex lock;
  return lock;
}

CReportPathHandle::FolderSender& FolderSenderForTesting() {
  static CReportPathHandle::FolderSender sender;
  return sender;
}

void SendFolderToReportApi(const CString& folder) {
  {
    // The test sender runs with the lock held, so it must not call SetFolderSenderForTesting,
    // which takes the same non-recursive mutex.
    std::lock_guard<std::mutex> hold(FolderSenderLock());
    if (FolderSenderForTesting()) {
      FolderSenderForTesting()(folder);
      return;
    }
  }
  auto handle = CAPI_set_download_report_file_directory::CreateInstance();
  char16_t(&field)[kDownloadFolderChars] = handle->GetData();
  const int length = folder.GetLength();
  // The caller keeps the folder to at most 254 characters, so the terminator lands no further than
  // index 254, the field's last.
  for (int i = 0; i < length; ++i) field[i] = folder[i];
  field[length] = 0;
  handle->Request();
}

// An existing folder below a drive's root matches even when it holds no files, because the search
// also returns its "." entry.
bool FolderHasEntries(const CString& folder) {
  WIN32_FIND_DATAW found{};
  const CString pattern = folder + u"\\*.*";
  HANDLE search = FindFirstFileW(pattern.GetString(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

}  // namespace

CReportPathHandle::CReportPathHandle() = default;
CReportPathHandle::~CReportPathHandle() = default;

// C:\App\bin\desk.exe gives C:\App\bin\..\Reports. Without a backslash, last is -1, Left(0) is
// empty and the result is ..\Reports.
CString CReportPathHandle::ReportFolderOfProgram(const CString& program_path) {
  const int last = program_path.ReverseFind(u'\\');
  return program_path.Left(last + 1) + u"..\\Reports";
}

CString CReportPathHandle::GetProgramParentPath() { return config_store::InstallationFolder(); }

void CReportPathHandle::CheckReportFolder() {
  // No separator is added here, so the installation folder has to end in a backslash.
  if (m_strReportPath.IsEmpty()) m_strReportPath = GetProgramParentPath() + u"Reports";
  if (FolderHasEntries(m_strReportPath)) return;
  const int result = SHCreateDirectoryExW(nullptr, m_strReportPath.GetString(), nullptr);
  // A folder that came into being after the search counts as success. Other failures are only
  // logged.
  if (result != ERROR_SUCCESS && result != ERROR_ALREADY_EXISTS) {
    LOG(WARNING) << "the report folder " << static_cast<LPSTR>(CW2A(m_strReportPath.GetString(), CP_UTF8))
                 << " could not be made: " << result;
  }
}

void CReportPathHandle::InitReportFolder() {
  CheckReportFolder();
  // The exchange reads and clears the flag in one step, so of several callers just one goes on to
  // send.
  if (!g_folderToSend.exchange(false)) return;
  if (m_strReportPath.GetLength() >= kDownloadFolderChars) {
    LOG(ERROR) << "the report folder's path has " << m_strReportPath.GetLength()
               << " characters, more than the report API takes; report downloads will fail";
    return;
  }
  SendFolderToReportApi(m_strReportPath);
}

void CReportPathHandle::SetFolderSenderForTesting(FolderSender sender) {
  std::lock_guard<std::mutex> hold(FolderSenderLock());
  FolderSenderForTesting() = std::move(sender);
}

void CReportPathHandle::ResetFolderSentForTesting() { g_folderToSend = true; }

namespace report_desk {

bool IsPlainReportFileName(const CString& name) {
  if (name.IsEmpty()) return false;
  // The colon rules out drive prefixes and stream names. A name such as a..pdf is refused too, for
  // its two dots.
  if (name.FindOneOf(u"\\/:") >= 0 || name.Find(u"..") >= 0) return false;
  if (name.GetLength() < 4) return false;
  CString extension = name.Right(4);
  extension.MakeLower();
  return extension == CString(u".pdf");
}

CString ReportFilePath(const CString& folder, const CString& name) {
  if (folder.IsEmpty() || !IsPlainReportFileName(name)) return CString();
  const CString path = folder + u"\\" + name;
  // The resolved path must still lie directly inside the resolved folder.
  WCHAR resolved_folder[4096] = {};
  WCHAR resolved_path[4096] = {};
  const DWORD folder_length = GetFullPathNameW(folder.GetString(), 4096, resolved_folder, nullptr);
  const DWORD path_length = GetFullPathNameW(path.GetString(), 4096, resolved_path, nullptr);
  // GetFullPathNameW returns 0 on failure and the size it needs when the buffer is too small, so
  // both ends are checked.
  if (folder_length == 0 || folder_length >= 4096 || path_length == 0 || path_length >= 4096) return CString();
  CString inside(resolved_folder);
  inside.TrimRight(u'\\');
  // Exactly one trailing backslash keeps C:\R from matching C:\R2\a.pdf. For C:\R\a.pdf, the first
  // 5 characters match and a.pdf is left over.
  inside += u'\\';
  const CString resolved(resolved_path);
  if (resolved.GetLength() <= inside.GetLength() || resolved.Left(inside.GetLength()).CompareNoCase(inside) != 0) {
    return CString();
  }
  if (resolved.Mid(inside.GetLength()).FindOneOf(u"\\/") >= 0) return CString();
  return path;
}

bool LooksLikePdf(const CString& path) {
  if (path.IsEmpty()) return false;
  CFile file;
  if (!file.Open(path.GetString(), CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) return false;
  char head[5] = {};
  UINT got = 0;
  try {
    got = file.Read(head, sizeof(head));
  } catch (CFileException* error) {
    // MFC throws this exception by pointer, and the handler that ends it must delete it.
    error->Delete();
    return false;
  }
  return got == sizeof(head) && head[0] == '%' && head[1] == 'P' && head[2] == 'D' && head[3] == 'F' && head[4] == '-';
}

}  // namespace report_desk
