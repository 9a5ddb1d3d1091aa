// GetOpenFileName / GetSaveFileName: a dialog of our own (the folder's entries, a name,
// the file types), or the test responder's file.
#include <algorithm>

#include "../text_convert.h"
#include "file_dialog_rules.h"
#include "modal_box.h"
#include "win32/common_dialogs.h"
#include "win32/controls.h"
#include "win32/file.h"
#include "win32/message_box.h"
#include "win32/message_queue.h"
#include "win32/path_map.h"
#include "win32/window.h"

namespace win32::internal {

// Held per thread. RunFileDialog clears it on entry, so zero after a FALSE return means that the
// dialog was cancelled or a scripted choice was not accepted, not that a call failed.
thread_local DWORD g_dialog_error = 0;

namespace {

// Control ids that OnMessage, Fill and Accept look the controls up by; they have to stay clear of
// IDOK and IDCANCEL, which the two buttons use.
constexpr int kFolderText = 100;
constexpr int kEntries = 101;
constexpr int kName = 102;
constexpr int kTypes = 103;
constexpr int kReadOnly = 104;
constexpr SIZE kClient{440, 330};

// What a chosen path becomes in the caller's record; false when it does not fit.
bool WriteResult(OPENFILENAMEW* info, const std::u16string& path, DWORD filter_index, bool read_only) {
  // The terminator counts too: a path of 259 characters needs nMaxFile of at least 260.
  if (path.size() + 1 > info->nMaxFile) {
    g_dialog_error = FNERR_BUFFERTOOSMALL;
    // The size needed goes into the buffer's first WORD, as the caller may ask again.
    if (info->nMaxFile >= 1) {
      info->lpstrFile[0] = static_cast<WCHAR>(std::min<size_t>(path.size() + 1, 0xFFFF));
    }
    return false;
  }
  std::copy(path.begin(), path.end(), info->lpstrFile);
  info->lpstrFile[path.size()] = u'\0';
  // For "C:\docs\a.txt" the last slash is at 7 and the dot at 9, so nFileOffset is 8 and
  // nFileExtension 10. A dot before the name belongs to a folder: "C:\v1.2\notes" has no
  // extension, and nFileExtension is 13, the index of the terminator.
  const size_t slash = path.find_last_of(u"\\/");
  const size_t offset = slash == std::u16string::npos ? 0 : slash + 1;
  const size_t dot = path.find_last_of(u'.');
  info->nFileOffset = static_cast<WORD>(offset);
  info->nFileExtension = static_cast<WORD>(dot == std::u16string::npos || dot < offset ? path.size() : dot + 1);
  if (info->lpstrFileTitle && info->nMaxFileTitle > 0) {
    CopyOut(std::u16string_view(path).substr(offset), info->lpstrFileTitle, static_cast<int>(info->nMaxFileTitle));
  }
  info->nFilterIndex = filter_index;
  const std::u16string extension =
      dot == std::u16string::npos || dot < offset ? std::u16string() : path.substr(dot + 1);
  const std::u16string default_ext(View(info->lpstrDefExt));
  // Both bits are results here, so what the caller passed in is cleared before they are set again.
  // Without a default extension in the record, OFN_EXTENSIONDIFFERENT stays clear.
  info->Flags &= ~(OFN_EXTENSIONDIFFERENT | OFN_READONLY);
  if (info->lpstrDefExt && !NamesEqual(extension, default_ext)) {
    info->Flags |= OFN_EXTENSIONDIFFERENT;
  }
  if (read_only) info->Flags |= OFN_READONLY;
  return true;
}

// Checks a choice as the dialog checks it, asking with a message box where the flags
// say so; the path to accept, or nothing.
std::optional<std::u16string> Confirm(HWND owner, const FileChoice& choice, const std::u16string& caption) {
  // kFolder lands in the default branch and gives nothing: Accept deals with folders before it
  // calls here, and a scripted answer that names a folder makes the call return FALSE.
  switch (choice.outcome) {
    case FileChoice::Outcome::kAccepted:
      return choice.path;
    case FileChoice::Outcome::kAskOverwrite:
    case FileChoice::Outcome::kAskCreate:
      if (MessageBoxW(owner, choice.message.c_str(), caption.c_str(), MB_YESNO | MB_ICONWARNING) == IDYES) {
        return choice.path;
      }
      return std::nullopt;
    case FileChoice::Outcome::kRefused:
      MessageBoxW(owner, choice.message.c_str(), caption.c_str(), MB_OK | MB_ICONWARNING);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

class FileDialog {
 public:
  // Reads everything the dialog starts from out of the caller's record. ParseFilters never returns
  // an empty list, so filters_[filter_] exists from here on.
  FileDialog(OPENFILENAMEW* info, bool save) : info_(info), save_(save), filters_(ParseFilters(info->lpstrFilter)) {
    caption_ = info->lpstrTitle ? std::u16string(View(info->lpstrTitle)) : std::u16string(save ? u"Save As" : u"Open");
    const std::u16string given(View(info->lpstrFile));
    // lpstrInitialDir takes precedence; the folder part of lpstrFile serves only when no initial
    // folder is given. Either way name_ keeps just the part after the last slash.
    folder_ = info->lpstrInitialDir ? FullPath(std::u16string(View(info->lpstrInitialDir))) : std::u16string();
    if (!FolderOf(given).empty()) {
      if (folder_.empty()) folder_ = FullPath(FolderOf(given));
      name_ = given.substr(given.find_last_of(u"\\/") + 1);
    } else {
      name_ = given;
    }
    // A folder that is missing or not given falls back to the current directory. StartFolder comes
    // last, so that it also judges this fallback.
    if (folder_.empty() || !IsFolder(folder_)) folder_ = FullPath(u".");
    folder_ = StartFolder(folder_);
    // nFilterIndex counts from 1 and filter_ from 0: 2 becomes 1 here and is reported as 2 again
    // by WriteResult. Zero or a number past the list selects the first filter.
    filter_ = info->nFilterIndex >= 1 && info->nFilterIndex <= filters_.size() ? info->nFilterIndex - 1 : 0;
    read_only_ = (info->Flags & OFN_READONLY) != 0;
  }

  // Builds the box, runs it and writes the result into the record. The handler is set after Build,
  // so notifications sent while the controls are being filled do not reach OnMessage.
  BOOL Run() {
    ModalBox box(info_->hwndOwner, caption_, kClient);
    if (!box.window()) {
      g_dialog_error = CDERR_DIALOGFAILURE;
      return FALSE;
    }
    box_ = &box;
    Build();
    box.SetHandler([this](UINT message, WPARAM wparam, LPARAM lparam) { return OnMessage(message, wparam, lparam); });
    ModalRequest request;
    request.kind = save_ ? ModalKind::kSaveFile : ModalKind::kOpenFile;
    request.caption = caption_;
    request.flags = info_->Flags;
    request.file = name_;
    request.folder = folder_;
    // The check applies to scripted answers: anything but IDOK or IDCANCEL goes to
    // FailScriptedAnswer.
    const INT_PTR result = box.Run(request, [](INT_PTR answer) { return answer == IDOK || answer == IDCANCEL; });
    // box is a local of this call, so the pointer is dropped as soon as the loop is over; Scripted
    // and WriteResult work without it.
    box_ = nullptr;
    // Tested before the result, since a scripted IDOK has not gone through Accept and chosen_ is
    // still empty.
    if (box.scripted()) return Scripted(*box.scripted());
    if (result != IDOK) return FALSE;
    return WriteResult(info_, chosen_, static_cast<DWORD>(filter_ + 1), read_only_);
  }

 private:
  // A scripted answer's file goes through the same checks as a typed one.
  BOOL Scripted(const ModalReply& reply) {
    if (reply.result != IDOK) return FALSE;
    const FileChoice choice = ResolveChoice(folder_, reply.file, DefaultExtension(), info_->Flags, save_);
    // The dialog is already hidden, so a question is owned by the caller's window. It is a modal
    // box of its own and is announced to the responder like any other.
    const std::optional<std::u16string> path = Confirm(info_->hwndOwner, choice, caption_);
    if (!path) return FALSE;
    return WriteResult(info_, *path, static_cast<DWORD>(filter_ + 1), read_only_);
  }

  std::u16string DefaultExtension() const { return std::u16string(View(info_->lpstrDefExt)); }

  // Creates the controls in tab order, each label just before the control it names. The labels
  // share the id 0xFFFF because nothing looks them up.
  void Build() {
    box_->Add(WC_STATICW, ShownFolder(), SS_LEFT | SS_PATHELLIPSIS | SS_NOPREFIX, {10, 10, 430, 28}, kFolderText);
    box_->Add(WC_LISTBOXW, u"", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, {10, 32, 430, 220}, kEntries);
    box_->Add(WC_STATICW, u"File &name:", SS_LEFT, {10, 232, 100, 250}, 0xFFFF);
    HWND name = box_->Add(WC_EDITW, name_, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, {100, 230, 430, 252}, kName);
    // Selects the whole name, so that typing replaces it.
    SendMessageW(name, EM_SETSEL, 0, -1);
    box_->Add(WC_STATICW, u"Files of &type:", SS_LEFT, {10, 262, 100, 280}, 0xFFFF);
    // The height covers the dropped list as well as the closed field, which is why this rectangle
    // reaches down over the row of buttons.
    HWND types = box_->Add(WC_COMBOBOXW, u"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, {100, 258, 430, 400}, kTypes);
    for (const FileFilter& f : filters_) {
      SendMessageW(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.name.c_str()));
    }
    SendMessageW(types, CB_SETCURSEL, filter_, 0);
    const bool show_read_only = !save_ && !(info_->Flags & OFN_HIDEREADONLY);
    if (show_read_only) {
      HWND box =
          box_->Add(WC_BUTTONW, u"Open as &read-only", BS_AUTOCHECKBOX | WS_TABSTOP, {10, 292, 170, 312}, kReadOnly);
      SendMessageW(box, BM_SETCHECK, read_only_ ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    box_->Add(WC_BUTTONW, save_ ? u"&Save" : u"&Open", BS_DEFPUSHBUTTON | WS_TABSTOP, {260, 292, 340, 316}, IDOK);
    box_->Add(WC_BUTTONW, u"Cancel", BS_PUSHBUTTON | WS_TABSTOP, {350, 292, 430, 316}, IDCANCEL);
    box_->SetDefault(IDOK);
    // Fill finds the list and the folder text by their ids, so both must have been added by now.
    Fill();
    box_->FocusOnShow(name);
  }

  // Keeps the list box and entries_ in step: row i shows entries_[i]. Pick depends on that, so the
  // list must not get a sorting style.
  void Fill() {
    HWND list = GetDlgItem(box_->window(), kEntries);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    entries_ = ListFolder(folder_, filters_[filter_]);
    // ListFolder leaves ".." out, so this is its only row, and it stands first in every folder.
    entries_.insert(entries_.begin(), {u"..", true});
    for (const FolderEntry& entry : entries_) {
      const std::u16string shown = entry.folder ? u"[" + entry.name + u"]" : entry.name;
      SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    }
    SetDlgItemTextW(box_->window(), kFolderText, ShownFolder().c_str());
  }

  // The folder as a person on this system writes it.
  std::u16string ShownFolder() const { return win32::ToShownPath(folder_); }

  void Enter(const std::u16string& folder) {
    folder_ = folder;
    Fill();
  }

  std::u16string TypedName() const {
    // Room for 519 characters and the terminator; a longer name is cut off.
    WCHAR buffer[MAX_PATH * 2] = {};
    GetDlgItemTextW(box_->window(), kName, buffer, MAX_PATH * 2);
    return buffer;
  }

  // What the Open or Save button does. A folder is entered and the name cleared; a refused choice,
  // or a No to the question, leaves the dialog open with the typed text as it was; an accepted
  // path is stored before End lets the loop finish.
  void Accept() {
    const FileChoice choice = ResolveChoice(folder_, TypedName(), DefaultExtension(), info_->Flags, save_);
    if (choice.outcome == FileChoice::Outcome::kFolder) {
      Enter(choice.path);
      SetDlgItemTextW(box_->window(), kName, u"");
      return;
    }
    const std::optional<std::u16string> path = Confirm(box_->window(), choice, caption_);
    if (!path) return;
    chosen_ = *path;
    // When Build added no check box, the caller's own OFN_READONLY is kept: a save dialog given
    // the flag returns it set.
    read_only_ = IsDlgButtonChecked(box_->window(), kReadOnly) == BST_CHECKED ||
                 (!GetDlgItem(box_->window(), kReadOnly) && read_only_);
    box_->End(IDOK);
  }

  // An entry of the list: a folder opens (on a double click), a file fills the name.
  void Pick(bool open) {
    // With nothing selected the list answers LB_ERR, which is negative.
    const auto index = static_cast<int>(SendDlgItemMessageW(box_->window(), kEntries, LB_GETCURSEL, 0, 0));
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    // A copy, because Accept and Enter can refill entries_.
    const FolderEntry entry = entries_[static_cast<size_t>(index)];
    if (!entry.folder) {
      SetDlgItemTextW(box_->window(), kName, entry.name.c_str());
      if (open) Accept();
      return;
    }
    if (!open) return;
    // From "C:\docs" the parent is "C:". There FolderOf gives nothing, so ".." stays in the same
    // folder.
    const std::u16string up = FolderOf(folder_).empty() ? folder_ : FolderOf(folder_);
    Enter(entry.name == u".." ? up : FullPath(folder_ + u"\\" + entry.name));
  }

  // An empty return hands the message on to the box window's own handling; zero means it was dealt
  // with here. The close box also arrives as IDCANCEL with BN_CLICKED.
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM) {
    if (message != WM_COMMAND) return std::nullopt;
    const int id = LOWORD(wparam);
    const int code = HIWORD(wparam);
    if (id == IDOK && code == BN_CLICKED) {
      Accept();
    } else if (id == IDCANCEL && code == BN_CLICKED) {
      box_->End(IDCANCEL);
    } else if (id == kEntries && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
      Pick(code == LBN_DBLCLK);
    } else if (id == kTypes && code == CBN_SELCHANGE) {
      // CB_ERR is -1 and becomes 0, which keeps filters_[filter_] in range.
      filter_ =
          static_cast<size_t>(std::max<LRESULT>(0, SendDlgItemMessageW(box_->window(), kTypes, CB_GETCURSEL, 0, 0)));
      Fill();
    } else {
      return std::nullopt;
    }
    return 0;
  }

  // The caller's record, borrowed for the length of the call and written to only by WriteResult.
  OPENFILENAMEW* info_;
  bool save_;
  std::vector<FileFilter> filters_;
  std::vector<FolderEntry> entries_;
  std::u16string caption_;
  std::u16string folder_;
  std::u16string name_;
  std::u16string chosen_;
  size_t filter_ = 0;
  bool read_only_ = false;
  // Set only while Run has the box open; Build, Fill, Accept, Pick and OnMessage all need it.
  ModalBox* box_ = nullptr;
};

BOOL RunFileDialog(OPENFILENAMEW* info, bool save) {
  g_dialog_error = 0;
  // Two sizes are accepted: the whole record, and the shorter form that stops before pvReserved.
  // Nothing from pvReserved on is read, so both can be handled alike.
  if (!info ||
      (info->lStructSize != sizeof(OPENFILENAMEW) && info->lStructSize != offsetof(OPENFILENAMEW, pvReserved))) {
    g_dialog_error = CDERR_STRUCTSIZE;
    return FALSE;
  }
  // lpstrFile is both the name to start with and the place for the result, so it has to hold a
  // terminated string on entry, even an empty one.
  if (!info->lpstrFile || info->nMaxFile == 0) {
    g_dialog_error = CDERR_INITIALIZATION;
    return FALSE;
  }
  FileDialog dialog(info, save);
  return dialog.Run();
}

}  // namespace
}  // namespace win32::internal

using namespace win32::internal;

BOOL GetOpenFileNameW(LPOPENFILENAMEW info) { return RunFileDialog(info, false); }
BOOL GetSaveFileNameW(LPOPENFILENAMEW info) { return RunFileDialog(info, true); }
// Reading the code does not clear it; the next dialog on the same thread does.
DWORD CommDlgExtendedError() { return g_dialog_error; }
