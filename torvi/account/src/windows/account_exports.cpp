/*
 * Keeps the module-wide state of the account library: the document template for MDI tabs, the one
 * for the client's own frame, and the master interface handed in from outside. Each Init function
 * must run before its Get function gives anything but null. Both templates use the same resource,
 * document and view class and differ in the frame class.
 */
#include "account/account_exports.h"

#include "account/account_document.h"
#include "account/account_frames.h"
#include "account/account_view.h"

namespace {

constexpr UINT kAccountTemplateResource = 310;

struct LibraryState {
  CMultiDocTemplateEx* ae_template = nullptr;
  CSingleDocTemplate* client_template = nullptr;
  IMaster* master = nullptr;
};

// Made on the first call, so it does not depend on the order in which other static objects are set
// up.
LibraryState& State() {
  static LibraryState state;
  return state;
}

}  // namespace

IMPLEMENT_DYNAMIC(CMultiDocTemplateEx, CMultiDocTemplate)

CMultiDocTemplateEx::~CMultiDocTemplateEx() = default;

int InitAccountDLL() { return 1; }

CMultiDocTemplateEx* InitAccountDocTemp() {
  State().ae_template = new CMultiDocTemplateEx(kAccountTemplateResource, RUNTIME_CLASS(CAccountDocument),
                                                RUNTIME_CLASS(CAccountMDIChild), RUNTIME_CLASS(CAccountView));
  return State().ae_template;
}

CMultiDocTemplateEx* GetAccountDocTemp() { return State().ae_template; }

CSingleDocTemplate* InitAccountDocTempForClient() {
  State().client_template = new CSingleDocTemplate(kAccountTemplateResource, RUNTIME_CLASS(CAccountDocument),
                                                   RUNTIME_CLASS(CAccountClientMainFrame), RUNTIME_CLASS(CAccountView));
  return State().client_template;
}

CSingleDocTemplate* GetAccountDocTempForClient() { return State().client_template; }

void DeleteAccountDocTempForClient() {
  delete State().client_template;
  // Cleared so that later look-ups find no template instead of a deleted one.
  State().client_template = nullptr;
}

IMaster* SetMasterACC(IMaster* master) {
  State().master = master;
  return master;
}

IMaster* AccountModule::GetMaster() { return State().master; }

// Searches the client template only; an account open in an MDI tab is not found here.
CAccountDocument* FindClientAccountDocument(const std::string& account) {
  CSingleDocTemplate* client = GetAccountDocTempForClient();
  if (client == nullptr) return nullptr;
  for (POSITION position = client->GetFirstDocPosition(); position != nullptr;) {
    auto* document = DYNAMIC_DOWNCAST(CAccountDocument, client->GetNextDoc(position));
    if (document != nullptr && document->GetCurAccountID() == account) return document;
  }
  return nullptr;
}
