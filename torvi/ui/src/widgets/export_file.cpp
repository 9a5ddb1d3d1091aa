#include "ui/widgets/export_file.h"

#include "base/logging.h"
#include "mfc/file.h"
#include "mfc/file_exception.h"
#include "module/widget_module_handle.h"
#include "ui/resource_ids.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/resource_table.h"

namespace {

// The exception's text names the file and what went wrong ("Access to ... was denied.").
CString ReasonOf(const CFileException& error) {
  WCHAR text[1024] = {};
  error.GetErrorMessage(text, _countof(text));
  return CString(text);
}

}  // namespace

bool WriteExportFile(CWnd* owner, const CString& path, std::string_view bytes) {
  CFile file;
  CFileException error;
  CString reason;
  if (file.Open(path, CFile::modeCreate | CFile::modeWrite, &error)) {
    try {
      file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
      file.Close();
      return true;
    } catch (CFileException* thrown) {
      reason = ReasonOf(*thrown);
      thrown->Delete();
    }
  } else {
    if (error.m_strFileName.IsEmpty()) error.m_strFileName = path;
    reason = ReasonOf(error);
  }
  LOG(WARNING) << "export not written: " << win32::Utf16ToUtf8(reason.str());
  TrvMessageBox(owner, widget_module::LoadWidgetString(widget_ids::kExportFailedText).GetString(), reason.GetString(),
                IDI_ERROR, CSize(0, 0), kTrvMessageBoxOk, 1);
  return false;
}
