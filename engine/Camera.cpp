#include "engine/Camera.h"

namespace engine {

Camera* Camera::main = nullptr;

}  // namespace engine
