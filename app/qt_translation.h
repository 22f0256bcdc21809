// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts that the window can show (the edit menus, the scroll bar's
// menu, standard buttons) in Bulgarian, whatever the locale. The translation
// is compiled into the program, so it needs no installed Qt translations.

namespace velmira {

// Once, after the application object exists; later calls do nothing.
// Returns whether the translation is in place.
bool InstallQtTranslation();

}  // namespace velmira
