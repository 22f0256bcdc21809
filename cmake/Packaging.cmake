# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own install rule; data/ installs the rest. The Debian package
# is built from debian/ by debhelper (`make package`).
include(GNUInstallDirs)

install(TARGETS velmira RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
