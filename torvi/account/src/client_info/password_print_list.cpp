#include "account/client_info/password_print_list.h"

#include "base/logging.h"
#include "config_store/installation_folder.h"
#include "mfc/archive.h"
#include "mfc/archive_exception.h"
#include "mfc/exception.h"
#include "mfc/file.h"
#include "mfc/file_exception.h"
#include "win32/file.h"
#include "win32/shell_files.h"

namespace client_info {

CString PrintListKey(const CString& account, int service_type) {
  CString key;
  key.Format(u"%s_%d", account.GetString(), service_type);
  return key;
}

CString PrintListAccount(const CString& key) {
  const int cut = key.Find(u'_');
  return cut < 0 ? key : key.Left(cut);
}

bool AddToPrintList(PasswordPrintList& list, const PasswordBatchItem& item) {
  return list.emplace(PrintListKey(item.AccountID, item.ServiceType), item).second;
}

CString PrintListPath() {
  const CString folder = config_store::InstallationFolder() + u"CP";
  if (::GetFileAttributesW(folder) == INVALID_FILE_ATTRIBUTES) ::SHCreateDirectoryExW(nullptr, folder, nullptr);
  return folder + u"\\PrintList.dat";
}

PasswordPrintList LoadPrintList(const CString& path) {
  PasswordPrintList list;
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return list;
  try {
    CArchive archive(&file, CArchive::load);
    LONG count = 0;
    archive >> count;
    // The count only says when to stop early; it never sizes anything.
    for (LONG i = 0; i < count; ++i) {
      PasswordBatchItem item;
      LONG service_type = 0;
      archive >> item.LoginID >> item.AccountID >> item.AccountName >> item.AccountType >> item.ExpiryDate >>
          service_type;
      item.ServiceType = static_cast<int>(service_type);
      AddToPrintList(list, item);
    }
    archive.Close();
  } catch (CException* error) {
    // A short or damaged file keeps the records before the damage.
    error->Delete();
  }
  return list;
}

bool SavePrintList(const CString& path, const PasswordPrintList& list) {
  const CString temporary = path + u".new";
  bool written = false;
  {
    CFile file;
    if (!file.Open(temporary, CFile::modeCreate | CFile::modeReadWrite)) {
      LOG(WARNING) << "The password print list could not be written";
      return false;
    }
    try {
      CArchive archive(&file, CArchive::store);
      archive << static_cast<LONG>(list.size());
      for (const auto& [key, item] : list) {
        archive << item.LoginID << item.AccountID << item.AccountName << item.AccountType << item.ExpiryDate
                << static_cast<LONG>(item.ServiceType);
      }
      archive.Close();
      file.Close();
      written = true;
    } catch (CException* error) {
      error->Delete();
    }
  }
  if (!written || !::MoveFileExW(temporary, path, MOVEFILE_REPLACE_EXISTING)) {
    ::DeleteFileW(temporary);
    LOG(WARNING) << "The password print list could not be written; the old list is kept";
    return false;
  }
  return true;
}

}  // namespace client_info
