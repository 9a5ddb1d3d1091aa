/*
 * Keeps several named column layouts for one view. The view's own section holds the list of
 * profiles and the active one's name; a profile's settings lie in a section named from view and
 * profile. m_CurrentSection caches the section in use, and while it equals the view name
 * GetSectionName resolves it from the store.
 */
#include "ui/grid/config/grid_column_config_profiles.h"

namespace {

const CString kActiveProfileKey(u"ActiveProfile");
const CString kCurrentProfilesKey(u"CurrentProfiles");
const CString kProfileDelimiter(u", ");
const CString kSectionJoint(u"__");

}  // namespace

// For view "Grid" with active profile "Day" the section is "Grid__Day". Without an active name the
// first listed profile is taken; without any profile the section stays "Grid" and is looked up
// again at the next call.
CString CGridColumnConfigProfiles::GetSectionName() const {
  if (m_CurrentSection == m_ViewName) {
    CString profile = ReadSetting(m_ViewName, kActiveProfileKey, CString());
    if (profile.IsEmpty()) {
      CStringArray profiles;
      GetProfiles(profiles);
      if (profiles.GetSize() > 0) profile = profiles[0];
    }
    m_CurrentSection = JoinSectionName(m_ViewName, profile);
  }
  return m_CurrentSection;
}

void CGridColumnConfigProfiles::RemoveCurrentConfig() {
  const CString section = GetSectionName();
  if (section != m_ViewName) {
    RemoveSection(section);
    return;
  }
  // The profile-less layout shares the view's section with the profile list.
  const CString profiles = ReadSetting(m_ViewName, kCurrentProfilesKey, CString());
  const CString active = ReadSetting(m_ViewName, kActiveProfileKey, CString());
  RemoveSection(m_ViewName);
  if (!profiles.IsEmpty()) WriteSetting(m_ViewName, kCurrentProfilesKey, profiles);
  if (!active.IsEmpty()) WriteSetting(m_ViewName, kActiveProfileKey, active);
}

// Leaves `profile` as it was when the section has no joint after this view's name.
void CGridColumnConfigProfiles::SplitSectionName(const CString& section, CString& view, CString& profile) const {
  const int joint = section.Find(kSectionJoint, 1);
  if (joint > 0 && section.Left(joint) == m_ViewName) {
    profile = section.Mid(joint + kSectionJoint.GetLength());
  }
  view = m_ViewName;
}

CString CGridColumnConfigProfiles::JoinSectionName(const CString& view, const CString& profile) const {
  return profile.IsEmpty() ? view : view + kSectionJoint + profile;
}

void CGridColumnConfigProfiles::GetProfiles(CStringArray& profiles) const {
  SplitArraySetting(ReadSetting(m_ViewName, kCurrentProfilesKey, CString()), profiles, kProfileDelimiter);
}

// Goes by the cached section and does not resolve it; the answer is empty while that is the bare
// view name.
CString CGridColumnConfigProfiles::GetActiveProfile() const {
  CString view;
  CString profile;
  SplitSectionName(m_CurrentSection, view, profile);
  return profile;
}

// An empty name selects the profile-less layout and is not added to the list.
bool CGridColumnConfigProfiles::SetActiveProfile(const CString& profile) {
  WriteSetting(m_ViewName, kActiveProfileKey, profile);
  m_CurrentSection = JoinSectionName(m_ViewName, profile);
  if (profile.IsEmpty()) return true;
  return AddProfile(profile);
}

bool CGridColumnConfigProfiles::AddProfile(const CString& profile) {
  CStringArray profiles;
  GetProfiles(profiles);
  for (INT_PTR i = 0; i < profiles.GetSize(); ++i) {
    // A name already listed, compared with case, is not added twice.
    if (profiles[i].Compare(profile) == 0) return true;
  }
  profiles.Add(profile);
  WriteSetting(m_ViewName, kCurrentProfilesKey, ConvertArraySetting(profiles, kProfileDelimiter));
  return true;
}

void CGridColumnConfigProfiles::DeleteProfile(const CString& profile) {
  // An empty name would join to the view's own section, and removing that would take the profile
  // list with it.
  if (profile.IsEmpty()) return;
  RemoveSection(JoinSectionName(m_ViewName, profile));
  CStringArray profiles;
  GetProfiles(profiles);
  // Runs backwards so that RemoveAt does not shift entries still to be checked.
  for (INT_PTR i = profiles.GetSize() - 1; i >= 0; --i) {
    if (profiles[i].Compare(profile) == 0) profiles.RemoveAt(i);
  }
  WriteSetting(m_ViewName, kCurrentProfilesKey, ConvertArraySetting(profiles, kProfileDelimiter));
}
