#include "tray_backend.h"

namespace korvel {

TrayBackend::~TrayBackend() = default;

} // namespace korvel
