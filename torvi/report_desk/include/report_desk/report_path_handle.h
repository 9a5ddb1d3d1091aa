// CReportPathHandle: the local folder the report panes keep their files in, "Reports"
// beside the program's folder (the program's folder, "..\" and "Reports", left unresolved
// and without a trailing "\"). Every pane that touches report files owns one and asks it for
// the folder. The first InitReportFolder of the process also gives the folder to the report
// API as its download folder; later ones, from any pane, send nothing.
//
// The folder's path is a wide string of any length; one that the report API's 255-element
// field cannot hold (255 characters or more) is logged and not sent, so that downloads then
// fail where the user sees them rather than land in a cut path. UI thread.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_PATH_HANDLE_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_PATH_HANDLE_H_

#include <functional>

#include "mfc/c_string.h"
#include "mfc/object.h"

class CReportPathHandle : public CObject {
 public:
  CReportPathHandle();
  ~CReportPathHandle() override;

  // The installation folder (the program's folder followed by "..\"); "..\" alone when the
  // program's path holds no "\".
  static CString GetProgramParentPath();
  // Forms the path on the first call, then creates the folder with its parents when no entry
  // of it is found. A failed creation is not reported.
  void CheckReportFolder();
  // CheckReportFolder, then, once a process, the folder to the report API.
  void InitReportFolder();
  // The path as formed; empty until one of the two checks ran on this object.
  const CString& GetReportPath() const { return m_strReportPath; }

  // The folder a program at `program_path` keeps its reports in: its path cut after the last
  // "\" (nothing without one), then "..\Reports".
  static CString ReportFolderOfProgram(const CString& program_path);

  // What InitReportFolder hands the report API instead of a request, and whether the folder
  // is still to be sent in this process.
  using FolderSender = std::function<void(const CString& folder)>;
  static void SetFolderSenderForTesting(FolderSender sender);
  static void ResetFolderSentForTesting();

 private:
  CString m_strReportPath;
};

namespace report_desk {

// Whether a file name from the report server or the catalogue names a report PDF in the
// report folder: not empty; no "\", "/", ":" nor ".."; ending in ".pdf" in any case.
bool IsPlainReportFileName(const CString& name);
// The PDF's path in `folder`, or empty when `name` is not a plain report file name or its
// resolved path would leave the folder.
CString ReportFilePath(const CString& folder, const CString& name);
// Whether the file at `path` begins with "%PDF-".
bool LooksLikePdf(const CString& path);

}  // namespace report_desk

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_PATH_HANDLE_H_
