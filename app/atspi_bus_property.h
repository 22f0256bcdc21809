// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef VELMIRA_APP_ATSPI_BUS_PROPERTY_H
#define VELMIRA_APP_ATSPI_BUS_PROPERTY_H

#include <string>

namespace velmira {

// The accessibility bus's address in the X root window's AT_SPI_BUS, read
// over Qt's own X connection as Qt reads it; empty off X or where unset.
std::string AtspiBusProperty();

}  // namespace velmira

#endif
