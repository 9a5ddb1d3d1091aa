#include "report_desk/report_params.h"

#include <cstring>
#include <string>

#include "mfc/string_conversion.h"
#include "module/narrow_field.h"
#include "torviapi/report_records.h"

namespace report_desk {

std::vector<CString> SplitAtCommas(const CString& text) {
  std::vector<CString> parts;
  int start = 0;
  for (;;) {
    const int comma = text.Find(u',', start);
    if (comma < 0) {
      parts.push_back(text.Mid(start));
      return parts;
    }
    parts.push_back(text.Mid(start, comma - start));
    start = comma + 1;
  }
}

ParamKind ReportParamData::Kind() const {
  switch (IsCombo) {
    case 1:
      return ParamKind::kList;
    case 2:
      return ParamKind::kDate;
    case 3:
      return ParamKind::kDateTime;
    default:
      return ParamKind::kText;
  }
}

ReportParamData ParseReportSetting(const report_settings_item_t& item, ParamCodeMap& codes) {
  ReportParamData param;
  param.ParamID = item.ParamID;
  param.Name = NarrowField(item.ParamName);
  param.Description = NarrowField(item.ParamDesc);
  param.IsCombo = item.IsCombo;
  param.DefaultValue = NarrowField(item.DefaultValue);
  const CString list = NarrowField(item.ValuesList);
  if (param.Kind() != ParamKind::kList) {
    param.Values.push_back(list);
    return param;
  }
  if (list.IsEmpty()) return param;
  const std::vector<CString> entries = SplitAtCommas(list);
  const CString wanted = param.DefaultValue;
  for (size_t i = 0; i < entries.size(); ++i) {
    const CString& entry = entries[i];
    const int slash = entry.Find(u'/');
    if (slash < 0) {
      param.Values.push_back(entry);
      continue;
    }
    const CString code = entry.Left(slash);
    const CString display = entry.Mid(slash + 1);
    param.Values.push_back(display);
    codes[{param.ParamID, std::u16string(display.GetString())}] = entry;
    // The last entry is compared whole, the others by their code.
    const bool last = i + 1 == entries.size();
    if ((last ? entry : code) == wanted) param.DefaultValue = display;
  }
  return param;
}

std::vector<int> SplitParameterIds(const CString& text) {
  std::vector<int> ids;
  for (const CString& part : SplitAtCommas(text)) {
    if (part.IsEmpty()) continue;
    const CW2A narrow(part.GetString(), CP_ACP);
    char* end = nullptr;
    const long value = std::strtol(narrow, &end, 10);
    if (end == static_cast<const char*>(narrow) || *end != '\0') continue;
    ids.push_back(static_cast<int>(value));
  }
  return ids;
}

CString ParamRequestValue(const ReportParamData& param, const CString& shown, const COleDateTime& when,
                          const ParamCodeMap& codes) {
  switch (param.Kind()) {
    case ParamKind::kList: {
      const auto found = codes.find({param.ParamID, std::u16string(shown.GetString())});
      return found != codes.end() ? found->second : shown;
    }
    case ParamKind::kDate:
    case ParamKind::kDateTime:
      return ParamShownValue(param, shown, when);
    case ParamKind::kText:
      break;
  }
  return shown;
}

CString ParamShownValue(const ReportParamData& param, const CString& shown, const COleDateTime& when) {
  switch (param.Kind()) {
    case ParamKind::kDate:
      return when.Format(u"%Y-%m-%d");
    case ParamKind::kDateTime:
      return when.Format(u"%Y-%m-%d %H:%M:%S");
    case ParamKind::kList:
    case ParamKind::kText:
      break;
  }
  return shown;
}

bool ParamValueFits(const CString& value) {
  const CW2A narrow(value.GetString(), CP_ACP);
  return std::strlen(narrow) <= static_cast<size_t>(kMaxParamValueBytes);
}

CString StripFirstCode(const CString& values) {
  const int slash = values.Find(u'/');
  if (slash < 0) return values;
  const int comma = values.Left(slash).ReverseFind(u',');
  return values.Left(comma + 1) + values.Mid(slash + 1);
}

int PrintStateOfServerStatus(int status) {
  if (status == 1) return 2;
  if (status == 2) return 1;
  return 0;
}

}  // namespace report_desk
