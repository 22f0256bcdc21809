// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A translation compiled into the program or a module, installed for good.

class QString;

namespace velmira {

// Loads the .qm at `path` (a resource) and installs it, once per path, after
// the application object exists. Returns whether it is in place.
bool InstallEmbeddedTranslation(const QString& path);

}  // namespace velmira
