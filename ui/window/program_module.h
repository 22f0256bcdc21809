// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parts of the program that it loads only when first needed (printing, the
// exact answers), each a module in a folder beside the program's.

#include <QString>

namespace velmira {

// The function of that name in the module, loaded once; nullptr where the
// module or the function is missing.
void* ModuleFunction(const char* module, const char* function);

// Where the modules are looked for: the program's folder by default; tests,
// which run from folders of their own, point it at the program's.
void SetProgramFolder(const QString& folder);

}  // namespace velmira
