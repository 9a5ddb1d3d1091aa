// The widget library's resource table.
#include <iterator>

#include "widgets/widget_dialog_templates.h"

namespace {

constexpr TorviDialogTemplate kDialogs[] = {WIDGET_BOX_DIALOG_TEMPLATES};

}  // namespace

TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
