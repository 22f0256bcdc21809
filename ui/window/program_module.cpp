// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/program_module.h"

#include <QCoreApplication>
#include <QLibrary>
#include <map>
#include <memory>
#include <string>

namespace velmira {
namespace {

// Finds functions by name in modules kept in a subfolder of the program's folder. SetProgramFolder
// has to come before the first request for a module, whose path is fixed from then on.
QString& ProgramFolder() {
  static QString folder;
  return folder;
}

}  // namespace

void SetProgramFolder(const QString& folder) { ProgramFolder() = folder; }

void* ModuleFunction(const char* module, const char* function) {
  // Loaded for good: what it gives out must stay valid.
  static std::map<std::string, std::unique_ptr<QLibrary>> loaded;
  auto& library = loaded[module];
  // The map lookup above leaves an empty pointer for a module not asked for before.
  if (!library) {
    const QString folder =
        ProgramFolder().isEmpty() ? QCoreApplication::applicationDirPath() : ProgramFolder();
    library = std::make_unique<QLibrary>(folder + QStringLiteral("/" VELMIRA_MODULE_DIR "/") +
                                         QString::fromUtf8(module));
  }
  // resolve() loads the library if needed.
  return reinterpret_cast<void*>(library->resolve(function));
}

}  // namespace velmira
