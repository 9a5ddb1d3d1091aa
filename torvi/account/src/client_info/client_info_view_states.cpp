// The client information tab's state buttons and the account information update answers.
#include <memory>

#include <boost/bind/bind.hpp>

#include "account/account_document.h"
#include "account/client_info/client_info_view.h"
#include "account_reply_helpers.h"
#include "client_info/client_info_texts.h"
#include "common_api/comm_data.h"
#include "mfc/string_conversion.h"
#include "torviapi/api_handles.h"
#include "win32/tchar.h"

namespace {

using Handle = CClientInfoView::Handle;
using Closure = CClientInfoView::Closure;

// This face also marks a button whose update is on its way, whichever way it was switched.
constexpr COLORREF kOnFace = RGB(255, 215, 0);
constexpr COLORREF kOffFace = RGB(255, 0, 0);

// Any nonzero value counts as on, so two flips need not give back the first value: 2 becomes 0,
// then 1.
int Flipped(int value) { return value == 0 ? 1 : 0; }

}  // namespace

// Puts one button and its member into a settled state: value, caption, face and visibility. This
// also ends the processing look set when an update was sent, so the answers come back here through
// the named setters.
void CClientInfoView::SetStateButton(ColorSetButton& button, int& member, bool show, int value, UINT on_text,
                                     UINT off_text) {
  // Member and button take the value before the window check, so a call made while the control has
  // no window still records the state and leaves out only the visible part.
  member = value;
  button.SetValue(value);
  if (button.GetSafeHwnd() == nullptr) return;
  // Sending an update sets the kind to 0; the control's ID is put back here once the state is
  // settled.
  button.SetKind(button.GetDlgCtrlID());
  button.m_crFace = value != 0 ? kOnFace : kOffFace;
  button.SetWindowText(account::LoadAccountString(value != 0 ? on_text : off_text));
  button.Invalidate();
  button.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CClientInfoView::SetAccountActiveState(bool show, int value) {
  SetStateButton(m_btnAccountActive, m_nAccountActive, show, value, client_info::kAccountActiveText,
                 client_info::kOffText);
}

void CClientInfoView::SetTradeExecMailState(bool show, int value) {
  SetStateButton(m_btnTradeExecMail, m_nTradeExecMail, show, value, client_info::kOnText, client_info::kOffText);
}

void CClientInfoView::SetClientNoticeState(bool show, int value) {
  SetStateButton(m_btnClientNotice, m_nClientNotice, show, value, client_info::kOnText, client_info::kOffText);
}

void CClientInfoView::SetNoticeIncludeAEState(bool show, int value) {
  SetStateButton(m_btnNoticeIncludeAE, m_nNoticeIncludeAE, show, value, client_info::kOnText, client_info::kOffText);
}

void CClientInfoView::SetEKYCState(bool show, int value) {
  SetStateButton(m_btnEKYC, m_nEKYC, show, value, client_info::kYesText, client_info::kNoText);
}

// Shows the flipped value at once and sends it; FinishStateUpdate later keeps it or flips it back.
// The active button takes another route, because its answer comes as an account information update
// matched by a tag.
void CClientInfoView::OnStateButtonToggled(UINT button) {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  ColorSetButton& state = GetStateButton(button);
  if (button == kAccountActiveButton) {
    SendActiveStateUpdate();
    return;
  }
  const std::string account = document->GetCurAccountID();
  int* member = button == kTradeExecMailButton     ? &m_nTradeExecMail
                : button == kClientNoticeButton    ? &m_nClientNotice
                : button == kNoticeIncludeAeButton ? &m_nNoticeIncludeAE
                : button == kEkycButton            ? &m_nEKYC
                                                   : nullptr;
  // From here on the button is one of the four above, which lets the last branch below stand for
  // EKYC without a test of its own.
  if (member == nullptr) return;
  const int value = Flipped(*member);
  // The reply can arrive after the view is gone, so the callback holds a weak reference instead of
  // this.
  const std::weak_ptr<CClientInfoView*> self = m_pSelf;
  auto callback = [self, button](const Handle& reply, Closure* closure) {
    CClientInfoView::OnStateUpdateReply(self, reply, button, closure);
  };
  boost::shared_ptr<CAPITrait> request;
  bool fits = true;
  if (button == kTradeExecMailButton || button == kClientNoticeButton) {
    auto handle = CAPI_client_notice_update::CreateInstance();
    fits = client_info::StoreWhole(handle->GetData().AccountID, account);
    handle->GetData().NoticeType = button == kTradeExecMailButton ? 3 : 0;
    // The field has the opposite sense of the button: switching on (value 1) sends 0, switching
    // off sends 1.
    handle->GetData().NotReceive = value != 1 ? 1 : 0;
    request = handle;
  } else if (button == kNoticeIncludeAeButton) {
    auto handle = CAPI_account_noticesetting_update::CreateInstance();
    fits = client_info::StoreWhole(handle->GetData().AccountID, account);
    handle->GetData().EnableAEOrder = value == 1 ? 1 : 0;
    request = handle;
  } else {
    auto handle = CAPI_account_setting_update::CreateInstance();
    fits = client_info::StoreWhole(handle->GetData().AccountID, account);
    client_info::StoreWhole(handle->GetData().ActionType, "EKYC");
    handle->GetData().ActionValue = value == 1 ? 1 : 0;
    request = handle;
  }
  // Member and button are still untouched here, so an account ID that StoreWhole turns down leaves
  // nothing to undo.
  if (!fits) return;
  *member = value;
  state.SetValue(value);
  state.SetKind(0);
  // ColorSetButton::OnClicked ignores clicks while the caption is this text, so the button starts
  // no second change until a setter gives it another caption.
  state.SetWindowText(account::LoadAccountString(ColorSetButton::kProcessingText));
  state.m_crFace = kOnFace;
  state.Invalidate();
  // Visitor and callback have to be in place before Request() is called, since the answer is
  // delivered through them.
  request->m_pVistor = document;
  request->m_fnCallback = callback;
  request->Request();
}

// A static handler that reaches the view only through the weak reference. It works out the outcome
// and leaves the change of the button to the closure it fills in.
void CClientInfoView::OnStateUpdateReply(const Self& self, const Handle& handle, UINT button, Closure* closure) {
  const bool failed = handle->m_pRspError != nullptr;
  // -1 stands for no result and remains when the reply holds none of the three answer types.
  int result = -1;
  if (const auto* notice = account::ReplyOf<tag_CLIENT_NOTICE_UPDATE_RSP>(handle)) result = notice->Result;
  if (const auto* setting = account::ReplyOf<tag_ACCOUNT_NOTICESETTING_UPDATE_RSP>(handle)) result = setting->Result;
  if (const auto* setting = account::ReplyOf<tag_ACCOUNT_SETTING_UPDATE_RSP>(handle)) result = setting->Result;
  // An error counts as a refusal whatever the result says. Without an error, 0 refuses, 1 accepts
  // and -1 sets no closure.
  if (closure != nullptr && (failed || result != -1)) {
    const bool accepted = !failed && result != 0;
    *closure = [self, button, accepted] {
      // Both tests matter: the shared pointer may have expired, or it may still live and hold a
      // null view.
      if (auto view = self.lock(); view != nullptr && *view != nullptr) (*view)->FinishStateUpdate(button, accepted);
    };
  }
  // This comes last so that the closure is already filled if it throws.
  account::ThrowIfError(handle);
}

void CClientInfoView::FinishStateUpdate(UINT button, bool accepted) {
  // The value sent was stored when the button was toggled. Accepted, it stays; refused, it is
  // flipped back: switching on stores 1, and a refusal shows Flipped(1), which is 0.
  int value = GetStateValue(button);
  if (!accepted) value = Flipped(value);
  switch (button) {
    case kAccountActiveButton:
      // This button's visibility follows m_bStateButtonsShown, while the other four are shown
      // whenever an answer is settled.
      SetAccountActiveState(m_bStateButtonsShown != 0, value);
      break;
    case kTradeExecMailButton:
      SetTradeExecMailState(true, value);
      break;
    case kClientNoticeButton:
      SetClientNoticeState(true, value);
      break;
    case kNoticeIncludeAeButton:
      SetNoticeIncludeAEState(true, value);
      break;
    case kEkycButton:
      SetEKYCState(true, value);
      break;
    default:
      break;
  }
}

// Sends the active state as a change of one account information field. The answer goes to the
// document with a tag, and HandleAccountInformationUpdate uses that tag to find the value sent.
void CClientInfoView::SendActiveStateUpdate() {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  auto handle = CAPI_account_information_updateField::CreateInstance();
  auto& request = handle->GetData();
  if (!client_info::StoreWhole(request.AccountID, document->GetCurAccountID())) return;
  client_info::StoreWhole(request.AccountType, std::string(CT2A(client_info::MarketCode(m_nMarket))));
  const int value = Flipped(m_nAccountActive);
  request.Status = value;
  // UpdateFlag marks the changed field by its bit, and the answer's result is tested for the same
  // bit.
  request.UpdateFlag |= 1 << kStatusBit;
  m_nAccountActive = value;
  m_btnAccountActive.SetValue(value);
  m_btnAccountActive.SetKind(0);
  m_btnAccountActive.SetWindowText(account::LoadAccountString(ColorSetButton::kProcessingText));
  m_btnAccountActive.m_crFace = kOnFace;
  m_btnAccountActive.Invalidate();
  // The pending entry carries the value sent and is added before Request(), so that even an early
  // answer finds it under its tag.
  const int tag = ++m_nRequestTag;
  m_Pending.Add(tag, client_info::ActiveStateUpdate{value});
  handle->m_pVistor = document;
  // The bound tag sits between the two arguments supplied by the API, so the document receives
  // reply, tag and closure in that order.
  handle->m_fnCallback = boost::bind(&CAccountDocument::API_account_information_update_RSP, document,
                                     boost::placeholders::_1, tag, boost::placeholders::_2);
  handle->Request();
}

// The context is the tag given out when the change was sent. It is looked up first as an active
// state change, then as a field change; a tag found as neither does nothing.
void CClientInfoView::HandleAccountInformationUpdate(long context, int result) {
  const int tag = static_cast<int>(context);
  if (auto active = m_Pending.Take<client_info::ActiveStateUpdate>(tag)) {
    const bool accepted = (result & (1 << kStatusBit)) != 0;
    if (accepted) {
      // The accepted status goes to every row of every market, not just to the market named in the
      // request.
      for (auto& [market, holder] : m_mapMarketInfo) {
        for (AccountInfoRow& row : *holder) row.Status = active->value != 0 ? 1 : 0;
      }
    }
    // The pending entry decides, not the member: after sending 1, a refusal gives 0.
    m_nAccountActive = accepted ? active->value : Flipped(active->value);
    SetAccountActiveState(m_bStateButtonsShown != 0, m_nAccountActive);
    return;
  }
  std::optional<client_info::InfoUpdate> update = m_Pending.Take<client_info::InfoUpdate>(tag);
  if (!update || m_pAccountTypes == nullptr) return;
  InfoHolder holder = MarketHolder(update->market);
  // ApplyInfoUpdate calls front() on this holder without a test, so a missing or empty market has
  // to stop here.
  if (holder == nullptr || holder->empty()) return;
  if ((result & (1 << update->bit)) != 0) {
    ApplyInfoUpdate(*update);
  } else if (update->market == m_nMarket) {
    // The stored rows never took the refused text, so drawing them again brings back the old
    // values. A market that is not on show needs no redraw.
    ShowAccountInformation(&holder->front());
    ShowAccountActive(*holder);
  }
}

// Writes an accepted change into the stored rows, with the case chosen by the field's bit. Some
// fields go to the first row of every market, others to the first row of the updated market only;
// cases 5 and 11 can reach further rows. The updated market's holder must exist and have a row.
void CClientInfoView::ApplyInfoUpdate(const client_info::InfoUpdate& update) {
  InfoHolder holder = MarketHolder(update.market);
  AccountInfoRow& row = holder->front();
  const CString& text = update.text;
  const auto all_markets = [this](auto apply) {
    for (auto& [market, each] : m_mapMarketInfo) {
      if (!each->empty()) apply(each->front());
    }
  };
  // _wtoi gives 0 for text that does not start with a number, so this value means something only
  // in the cases that use it.
  const int number = _wtoi(text);
  const bool monthly = text == account::LoadAccountString(client_info::kMonthlyText);
  CAccountDocument* document = Document();
  const std::string account = document != nullptr ? document->GetCurAccountID() : std::string();
  CCommData* cache = CCommData::GetInstance();
  switch (update.bit) {
    case 0:
      all_markets([&](AccountInfoRow& r) { r.AccountName = text; });
      break;
    case 2: {
      const int nature = client_info::NatureOf(GetLabelText(kAccountNature));
      // A nature of 0 leaves both the rows and the cache as they are.
      if (nature == 0) break;
      all_markets([&](AccountInfoRow& r) { r.AccountNature = nature; });
      cache->UpdateAccountNature(account, nature);
      break;
    }
    case 6: {
      // The status comes from the item data of the list's second row, not from the text of the
      // update.
      const auto status = static_cast<int>(m_listAccountRight.GetItemData(1));
      all_markets([&](AccountInfoRow& r) { r.Status = status; });
      break;
    }
    case 7: {
      const CString fifo = m_listAccountType.GetItemText(0, 2);
      // Cell text that is neither yes nor no is stored as -1, with the text itself kept beside it.
      const int position = fifo == NoYes(1) ? 1 : fifo == NoYes(0) ? 0 : -1;
      all_markets([&](AccountInfoRow& r) {
        r.FIFO = position;
        r.FIFOText = fifo;
      });
      cache->UpdateAccountFifo(account, position);
      break;
    }
    case 1:
      all_markets([&](AccountInfoRow& r) { r.AccountChineseName = text; });
      break;
    case 3:
      all_markets([&](AccountInfoRow& r) { r.HandlingAE = text; });
      break;
    case 4:
      all_markets([&](AccountInfoRow& r) { r.Comment = text; });
      break;
    case 5: {
      for (AccountInfoRow& r : *holder) r.AccountControl = number;
      InfoHolder fio = MarketHolder(kFio);
      // The tab's mark follows the first FIO row even when another market was changed. Without
      // such a row the control counts as 0 and the tab is unmarked; 7 and 8 mark it, 6 does not.
      const int control = fio != nullptr && !fio->empty() ? fio->front().AccountControl : 0;
      const bool marked = control == 7 || control == 8;
      ColorAccountTab(row.AccountName, !marked);
      FlagAccountTab(marked);
      break;
    }
    case 8:
      row.MarginClassID = text;
      if (IAccountBalancePane* pane = document != nullptr ? document->GetBalancePane() : nullptr) {
        pane->SetGroupText(m_listAccountType.GetItemText(1, 2));
      }
      break;
    case 9:
      row.CommissionClassID = text;
      break;
    case 10:
      row.MaxMarginLimitText = text;
      break;
    case 11:
      row.CreditLimitText = text;
      if (update.market == kGfio) {
        // In this market the USD rows take the limit as well, besides the first row, which takes
        // it whatever its currency.
        for (AccountInfoRow& r : *holder) {
          if (r.Currency == u"USD") r.CreditLimitText = text;
        }
      }
      // The pane's markets count from 0 for the tab's first, FIO.
      if (IAccountBalancePane* pane = document != nullptr ? document->GetBalancePane() : nullptr;
          pane != nullptr && m_nMarket >= kFio && m_nMarket <= kGfio) {
        CString digits = text;
        // _wtof stops at a comma: "1,250,000" would be read as 1, and without its commas it is
        // read as 1250000.
        digits.Remove(u',');
        pane->SetMarketValue(_wtof(digits.GetString()), m_nMarket - kFio);
      }
      break;
    case 13:
      row.OrderLimitText = text;
      break;
    case 14: {
      const CString short_key = m_listAccountType.GetItemText(0, 4);
      all_markets([&](AccountInfoRow& r) { r.ShortKey = short_key; });
      cache->UpdateAccountShortKey(account, std::string(CT2A(short_key)));
      break;
    }
    case 15:
      row.PositionClassID = text;
      break;
    case 16:
      row.BullBearType = number;
      break;
    case 17:
      // The monthly text is stored as 1 and any other text as 0; case 18 does the same for its own
      // field.
      row.PriceDepthType = monthly ? 1 : 0;
      break;
    case 18:
      row.MonthLimitType = monthly ? 1 : 0;
      break;
    case 19:
      row.SymbolClassAllowID = text;
      break;
    case 21:
      row.RoutingClassID = text;
      break;
    case 22:
      row.AllInOneMarginRights = text == NoYes(1) ? 1 : 0;
      break;
    case 23:
      row.AllInOneMargin = text == account::LoadAccountString(client_info::kEnabledText) ? 1 : 0;
      break;
    case 24:
      row.PingPongType = number;
      break;
    case 25:
      row.MMOrderType = number;
      break;
    case 26:
      row.PingPong_2Type = number;
      break;
    case 27:
      row.AutoReverseType = number;
      break;
    default:
      break;
  }
}
