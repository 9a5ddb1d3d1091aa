// The sounds of order events, price alerts and cash vouchers.

#include "config_store/config_data.h"
#include "program_folders.h"
#include "win32/sound.h"

CString CConfigData::GetSoundDir() const { return config_store_internal::FolderBesideProgram(u"Media"); }

void CConfigData::PlaySoundFile(const CString& path) const {
  // Asynchronous, so no caller waits for a sound; a new sound cuts off the one playing.
  PlaySoundW(path, nullptr, SND_FILENAME | SND_ASYNC);
}

void CConfigData::PlayEventSound(int enabled, const CString& path) const {
  if (!enabled) return;
  // A bare file name is one of the sounds that come with the installation.
  PlaySoundFile(path.Find(u'\\') < 0 ? GetSoundDir() + path : path);
}

void CConfigData::PlayOrderFilledSound() const { PlayEventSound(m_nEnableFilledOrderSound, m_strFilledOrderSoundPath); }

void CConfigData::PlayOrderQueuedSound() const { PlayEventSound(m_nEnableQueueOrderSound, m_strQueueOrderSoundPath); }

void CConfigData::PlayOrderCancelledSound() const {
  PlayEventSound(m_nEnableCancelledOrderSound, m_strCancelledOrderSoundPath);
}

void CConfigData::PlayOrderApprovalledSound() const {
  PlayEventSound(m_nEnableApprovalledOrderSound, m_strApprovalledOrderSoundPath);
}

void CConfigData::PlayCreditOrderSound() const {
  PlayEventSound(m_nEnableCreditNewOrderSound, m_strCreditNewOrderSoundPath);
}

void CConfigData::PlayRejectOrderSound() const { PlayEventSound(m_nEnableRejectOrderSound, m_strRejectOrderSoundPath); }

void CConfigData::PlayAmendOrderSound() const { PlayEventSound(m_nEnableAmendOrderSound, m_strAmendOrderSoundPath); }

void CConfigData::PlayAlertPriceSound() const { PlayEventSound(m_nEnableAlertPriceSound, m_strAlertPriceSoundPath); }

void CConfigData::PlayCashOrderSound() const { PlaySoundFile(GetSoundDir() + u"Execute_Partial.wav"); }
