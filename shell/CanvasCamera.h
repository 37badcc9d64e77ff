// Makes the main camera of the current scene the camera of the canvas on `overlay`.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"

// Returns that camera, or nullptr when the scene has no object tagged "MainCamera".
engine::Camera* bindCanvasToMainCamera(engine::GameObject& overlay);
