# What gets installed besides data/, and the Debian package made from it by
# `make package`. Every field of the package is set here.
include(GNUInstallDirs)

install(TARGETS velmira RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
