# SPDX-License-Identifier: GPL-3.0-or-later
# What gets installed besides data/, and the Debian package made from it by
# `make package`. Every field of the package is set here.
include(GNUInstallDirs)

install(TARGETS velmira RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

set(VELMIRA_PACKAGE_MAINTAINER "Velmira maintainers <velmira@example.org>"
  CACHE STRING "Maintainer field of the package: name <e-mail>")

set(CPACK_PACKAGE_NAME velmira)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VELMIRA_HOMEPAGE_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for a right circular cylinder, in Bulgarian")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Velmira (Велмира) computes a right circular cylinder from any two of its\n"
  "radius R, height H, lateral surface S and volume V, and shows all four\n"
  "with three decimals in the user's regional number format. It is one small\n"
  "window meant for school geometry; its user interface is in Bulgarian.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMIRA_PACKAGE_MAINTAINER}")
# dpkg-shlibdeps finds the libraries; Qt loads its platform plugin at run
# time, which no linker sees, so that package is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Metric twins of the window's Times New Roman, so the fixed layout fits;
# the SVG plugin draws the icon sharp at high scaling (without it the 32-pixel
# picture is scaled).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, libqt6svg6")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
