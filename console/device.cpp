// The way out when the terminal goes away, common to every device.
#include "console/device.h"

#include <cstdlib>

namespace zu {

void Device::lost(int status) {
    if (lostHandler) lostHandler(status);
    close();
    std::exit(status);
}

}  // namespace zu
