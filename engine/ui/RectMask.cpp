/*
 * Registers RectMask, a marker component without fields or logic of its own.
 */
#include "engine/ui/RectMask.h"

namespace engine::ui {

REGISTER_COMPONENT(RectMask);

}  // namespace engine::ui
