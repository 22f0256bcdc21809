// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/a11y/accessible_factory.h"

#include "ui/window/a11y/choice_accessible.h"
#include "ui/window/a11y/details_text_accessible.h"
#include "ui/window/a11y/notification_accessible.h"
#include "ui/window/a11y/plain_text_accessible.h"
#include "ui/window/a11y/value_cell_accessible.h"

namespace velmira {

// Qt keeps each factory once, however often it is installed.
void InstallAccessibleInterfaces() {
  RegisterValueCellAccessible();
  RegisterChoiceAccessible();
  RegisterNotificationAccessible();
  RegisterPlainTextAccessible();
  RegisterDetailsTextAccessible();
}

}  // namespace velmira
