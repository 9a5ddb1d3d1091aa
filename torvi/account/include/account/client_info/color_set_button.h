// ColorSetButton: a state button of the client information tab (account active, trade
// execution mail, client notice, notice including AE orders, EKYC). It is a
// CSimpleColorButton that keeps its kind (its control id until the owner changes it) and its
// on/off value. A press opens, beside the button and as tall as it, the one-row pop-up that
// offers the other state (CClientInfoActiveOff, kind 2), unless the button shows the
// "PROCESSING" text of a change on its way; the pop-up reports a pick to the owner's parent
// with message 3530 and the button's control id. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_COLOR_SET_BUTTON_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_COLOR_SET_BUTTON_H_

#include <memory>

#include "account/simple_color_button.h"

class CClientInfoActiveOff;

class ColorSetButton : public CSimpleColorButton {
  DECLARE_DYNAMIC(ColorSetButton)

 public:
  static constexpr UINT kProcessingText = 11724;

  explicit ColorSetButton(int kind);
  ~ColorSetButton() override;

  void SetKind(int kind) { m_nKind = kind; }
  int GetKind() const { return m_nKind; }
  void SetValue(int value) { m_nValue = value; }
  int GetValue() const { return m_nValue; }
  // The pop-up of the first press; null before it.
  CClientInfoActiveOff* GetPopup() const { return m_pPopup.get(); }

 protected:
  BOOL OnClicked();
  DECLARE_MESSAGE_MAP()

 private:
  int m_nKind;
  int m_nValue = 0;
  // What the pop-up writes back (-1 once it closes unpicked).
  int m_nResult = 0;
  std::unique_ptr<CClientInfoActiveOff> m_pPopup;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_COLOR_SET_BUTTON_H_
