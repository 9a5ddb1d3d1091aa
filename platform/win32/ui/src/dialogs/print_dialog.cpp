// PrintDlg / PrintDlgEx: the choice of pages and copies for the one printer there is.
#include <algorithm>
#include <string>

#include "modal_box.h"
#include "win32/common_dialogs.h"
#include "win32/controls.h"
#include "win32/message_box.h"
#include "win32/message_queue.h"
#include "win32/window.h"

namespace win32::internal {

// The error slot is per thread and defined elsewhere. Both entry points reset it to 0 first, so a
// caller never reads the error of an earlier dialog.
extern thread_local DWORD g_dialog_error;

namespace {

// CheckRadioButton takes the three radio buttons as the id range kAll to kSelection, so these
// three ids must stay consecutive and in this order.
constexpr int kAll = 200;
constexpr int kPages = 201;
constexpr int kSelection = 202;
constexpr int kFrom = 203;
constexpr int kTo = 204;
constexpr int kCopies = 205;
constexpr SIZE kClient{320, 190};

// What both dialogs ask, in the units of PRINTDLGW.
struct PrintChoice {
  // The flags carry PD_PAGENUMS and PD_SELECTION in and out; with neither set the choice is all
  // pages.
  DWORD flags = 0;
  DWORD from = 1;
  DWORD to = 1;
  DWORD min_page = 1;
  DWORD max_page = 1;
  DWORD copies = 1;
};

void SetNumber(HWND dialog, int id, DWORD value) { SetDlgItemInt(dialog, id, value, FALSE); }

// Runs the dialog; IDOK with `choice` updated, or IDCANCEL.
INT_PTR RunPrintDialog(HWND owner, PrintChoice* choice) {
  // Builds the controls from `choice`, then leaves the rest to the click handler. The handler
  // writes to `choice` only after every check passes, so a cancelled box leaves it as it came.
  ModalBox box(owner, u"Print", kClient);
  // This 0 is neither IDOK nor IDCANCEL; both callers test for IDOK alone, so a box that could not
  // be made counts as not confirmed.
  if (!box.window()) return 0;
  HWND dialog = box.window();
  // Labels and the group box share the id 0xFFFF because nothing here looks them up again.
  box.Add(WC_STATICW, u"Printer: PDF", SS_LEFT, {10, 10, 310, 28}, 0xFFFF);
  box.Add(WC_BUTTONW, u"Page range", BS_GROUPBOX, {10, 34, 200, 140}, 0xFFFF);
  // WS_GROUP starts the radio group here and the next one is on OK. The other two radio buttons
  // must not carry it, or checking one would no longer clear the others.
  box.Add(WC_BUTTONW, u"&All", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, {20, 52, 190, 70}, kAll);
  HWND pages = box.Add(WC_BUTTONW, u"Pa&ges", BS_AUTORADIOBUTTON, {20, 76, 80, 94}, kPages);
  box.Add(WC_EDITW, u"", ES_NUMBER | WS_BORDER | WS_TABSTOP, {84, 74, 124, 96}, kFrom);
  box.Add(WC_STATICW, u"to", SS_CENTER, {126, 78, 146, 96}, 0xFFFF);
  box.Add(WC_EDITW, u"", ES_NUMBER | WS_BORDER | WS_TABSTOP, {148, 74, 188, 96}, kTo);
  HWND selection = box.Add(WC_BUTTONW, u"&Selection", BS_AUTORADIOBUTTON, {20, 104, 190, 122}, kSelection);
  box.Add(WC_STATICW, u"&Copies:", SS_LEFT, {210, 52, 260, 70}, 0xFFFF);
  box.Add(WC_EDITW, u"", ES_NUMBER | WS_BORDER | WS_TABSTOP, {262, 48, 310, 70}, kCopies);
  box.Add(WC_BUTTONW, u"OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, {140, 156, 220, 180}, IDOK);
  box.Add(WC_BUTTONW, u"Cancel", BS_PUSHBUTTON | WS_TABSTOP, {230, 156, 310, 180}, IDCANCEL);
  box.SetDefault(IDOK);
  EnableWindow(pages, !(choice->flags & PD_NOPAGENUMS));
  EnableWindow(GetDlgItem(dialog, kFrom), !(choice->flags & PD_NOPAGENUMS));
  EnableWindow(GetDlgItem(dialog, kTo), !(choice->flags & PD_NOPAGENUMS));
  EnableWindow(selection, !(choice->flags & PD_NOSELECTION));
  // Page numbers win when the caller sets both range flags; with neither, the box starts on all
  // pages.
  const int range = (choice->flags & PD_PAGENUMS) ? kPages : (choice->flags & PD_SELECTION) ? kSelection : kAll;
  CheckRadioButton(dialog, kAll, kSelection, range);
  SetNumber(dialog, kFrom, choice->from);
  SetNumber(dialog, kTo, choice->to);
  SetNumber(dialog, kCopies, choice->copies);

  // The handler holds references to `box` and `choice`, which is sound because Run returns before
  // either goes out of scope. Answering 0 without End keeps the box open, which is how a refused
  // entry lets the person correct it.
  box.SetHandler([&box, dialog, choice](UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
    // Edit controls send WM_COMMAND too, with other codes in the high word; only clicks matter
    // here.
    if (message != WM_COMMAND || HIWORD(wparam) != BN_CLICKED) return std::nullopt;
    if (LOWORD(wparam) == IDCANCEL) {
      box.End(IDCANCEL);
      return 0;
    }
    if (LOWORD(wparam) != IDOK) return std::nullopt;
    BOOL ok_from = FALSE;
    BOOL ok_to = FALSE;
    BOOL ok_copies = FALSE;
    // The ok flags tell an empty or overflowing field, which also reads as 0, from a typed 0.
    const UINT from = GetDlgItemInt(dialog, kFrom, &ok_from, FALSE);
    const UINT to = GetDlgItemInt(dialog, kTo, &ok_to, FALSE);
    const UINT copies = GetDlgItemInt(dialog, kCopies, &ok_copies, FALSE);
    const bool by_pages = IsDlgButtonChecked(dialog, kPages) == BST_CHECKED;
    // The fields count only when page numbers are chosen, so stale text there cannot block
    // printing everything. With limits 1 and 10, the entry 3 to 12 fails on 12 > 10, and 5 to 3
    // fails on from > to.
    if (by_pages && (!ok_from || !ok_to || from > to || from < choice->min_page || to > choice->max_page)) {
      // The digits are plain ASCII, so widening them char by char gives correct UTF-16.
      const std::string low = std::to_string(choice->min_page);
      const std::string high = std::to_string(choice->max_page);
      const std::u16string text =
          u"This value is not within the page range.\nEnter a number "
          u"between " +
          std::u16string(low.begin(), low.end()) + u" and " + std::u16string(high.begin(), high.end()) + u".";
      MessageBoxW(dialog, text.c_str(), u"Print", MB_OK | MB_ICONWARNING);
      return 0;
    }
    if (!ok_copies || copies == 0) {
      MessageBoxW(dialog, u"Enter a number of copies of at least 1.", u"Print", MB_OK | MB_ICONWARNING);
      return 0;
    }
    // Both range bits are cleared first, so a caller's PD_SELECTION does not survive a switch to
    // page numbers. The other flags pass through unchanged.
    choice->flags &= ~(PD_PAGENUMS | PD_SELECTION);
    if (by_pages) choice->flags |= PD_PAGENUMS;
    if (IsDlgButtonChecked(dialog, kSelection) == BST_CHECKED) choice->flags |= PD_SELECTION;
    // With another range chosen, the caller's page numbers stay as they were, whatever the fields
    // say.
    if (by_pages) {
      choice->from = from;
      choice->to = to;
    }
    choice->copies = copies;
    box.End(IDOK);
    return 0;
  });
  ModalRequest request;
  request.kind = ModalKind::kPrint;
  request.caption = u"Print";
  request.flags = choice->flags;
  // A scripted answer comes back without the handler having run, so a scripted IDOK confirms
  // `choice` just as the caller filled it in.
  return box.Run(request, [](INT_PTR answer) { return answer == IDOK || answer == IDCANCEL; });
}

}  // namespace
}  // namespace win32::internal

using namespace win32::internal;

BOOL PrintDlgW(LPPRINTDLGW info) {
  g_dialog_error = 0;
  if (!info || info->lStructSize != sizeof(PRINTDLGW)) {
    g_dialog_error = CDERR_STRUCTSIZE;
    return FALSE;
  }
  // Returns at once without showing a box or changing `info`.
  if (info->Flags & PD_RETURNDEFAULT) return TRUE;
  // The upper limit is lifted to at least the lower one and the copies to at least 1: limits of 5
  // and 0 become 5 to 5, and 0 copies shows as 1.
  PrintChoice choice{info->Flags,
                     info->nFromPage,
                     info->nToPage,
                     info->nMinPage,
                     std::max<DWORD>(info->nMaxPage, info->nMinPage),
                     std::max<WORD>(info->nCopies, 1)};
  if (RunPrintDialog(info->hwndOwner, &choice) != IDOK) return FALSE;
  info->Flags = choice.flags;
  info->nFromPage = static_cast<WORD>(choice.from);
  info->nToPage = static_cast<WORD>(choice.to);
  info->nCopies = static_cast<WORD>(choice.copies);
  return TRUE;
}

HRESULT PrintDlgExW(LPPRINTDLGEXW info) {
  g_dialog_error = 0;
  // Unlike PrintDlgW, this one insists on a live owner window. An array must be present whenever
  // room for ranges is claimed, which the write after the dialog relies on.
  if (!info || info->lStructSize != sizeof(PRINTDLGEXW) || !info->hwndOwner || !IsWindow(info->hwndOwner) ||
      (info->nMaxPageRanges > 0 && !info->lpPageRanges)) {
    return E_INVALIDARG;
  }
  if (info->Flags & PD_RETURNDEFAULT) {
    info->dwResultAction = PD_RESULT_PRINT;
    return S_OK;
  }
  PrintChoice choice{info->Flags,
                     info->nMinPage,
                     info->nMaxPage,
                     info->nMinPage,
                     std::max(info->nMaxPage, info->nMinPage),
                     std::max<DWORD>(info->nCopies, 1)};
  // The box has a single pair of fields, so only the first range is offered; without one the
  // fields start at the page limits.
  if (info->nPageRanges > 0 && info->lpPageRanges) {
    choice.from = info->lpPageRanges[0].nFromPage;
    choice.to = info->lpPageRanges[0].nToPage;
  }
  // Cancelling is a success for the call; the caller learns of it from dwResultAction, and its
  // flags, copies and ranges stay untouched.
  if (RunPrintDialog(info->hwndOwner, &choice) != IDOK) {
    info->dwResultAction = PD_RESULT_CANCEL;
    return S_OK;
  }
  info->Flags = choice.flags;
  info->nCopies = choice.copies;
  // The ranges are written only for a page choice; otherwise the array and its count keep what the
  // caller put there, and the flags say they do not apply.
  if ((choice.flags & PD_PAGENUMS) && info->nMaxPageRanges > 0) {
    info->lpPageRanges[0] = {choice.from, choice.to};
    info->nPageRanges = 1;
  }
  info->dwResultAction = PD_RESULT_PRINT;
  return S_OK;
}
