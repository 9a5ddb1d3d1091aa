// A language library of a build made for a company: it names the company type and the
// company's resource folder, which the shipped libraries leave out.
#include "lang_table.h"

namespace {
constexpr TorviStringTableEntry kStrings[] = {
    {47006, u"3"},
    {47007, u"Res"},
};
}  // namespace

TORVI_LANGUAGE_LIBRARY(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
