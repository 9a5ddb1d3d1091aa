// The account library's way in for the program: its document templates, the host services
// it keeps, and its start-up call. The program calls InitAccountDLL, then
// InitAccountDocTempForClient, keeps that template itself without registering it (it walks
// the template's documents to find an account's document) and frees it with
// DeleteAccountDocTempForClient; after the sign-on it hands over its host services with
// SetMasterACC. The account executive's host makes one MDI template per call of
// InitAccountDocTemp. All on the UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_EXPORTS_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_EXPORTS_H_

#include <string>

#include "mfc/doc_template.h"
#include "win32/types.h"

class CAccountDocument;
class IMaster;

// The account executive's template: an MDI child per account.
class CMultiDocTemplateEx : public CMultiDocTemplate {
  DECLARE_DYNAMIC(CMultiDocTemplateEx)

 public:
  using CMultiDocTemplate::CMultiDocTemplate;
  ~CMultiDocTemplateEx() override;
};

// 1, whenever it is called.
int InitAccountDLL();
// A new template (resource 310, the account document, the MDI account frame, the tab
// view), kept and answered; a previous one stays with whoever registered it.
CMultiDocTemplateEx* InitAccountDocTemp();
CMultiDocTemplateEx* GetAccountDocTemp();
// A new client template (the client's account frame instead), kept and answered; the
// library owns it until DeleteAccountDocTempForClient. A previous one stays with its holder.
CSingleDocTemplate* InitAccountDocTempForClient();
CSingleDocTemplate* GetAccountDocTempForClient();
// Frees the client template, if any.
void DeleteAccountDocTempForClient();
// Keeps the host services (never freed here) and answers them.
IMaster* SetMasterACC(IMaster* master);
// Null before SetMasterACC. Named within the library: the quote board exports a GetMaster of
// its own, and the program includes both.
namespace AccountModule {
IMaster* GetMaster();
}  // namespace AccountModule

namespace AccountModule {
// Runs the order details dialog for the order modally (history 1: an order of the order
// history). The fills' several-prices flag is taken and set aside, as the dialog works it
// out from the fills. UI thread.
void ShowOrderDetails(LPCWSTR order_no, LPCWSTR account, int several_fill_prices, int history);
}  // namespace AccountModule

// The first account document of the client template showing `account`; null when there is
// no template or no such document.
CAccountDocument* FindClientAccountDocument(const std::string& account);

namespace AccountModule {
// Exported classes without members, kept for the hosts that name them.
class CAccount {};
class CAccountReflector {};
}  // namespace AccountModule

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_EXPORTS_H_
