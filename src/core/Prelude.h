#pragma once

#include "engine/Image.h"

// The engine's everyday words, which game code uses unqualified.
namespace engine {
class Button;
class Label;
class Particles;
}  // namespace engine

using engine::Action;
using engine::Button;
using engine::Color;
using engine::Image;
using engine::Label;
using engine::Node;
using engine::Particles;
using engine::Ptr;
using engine::Rect;
using engine::Size;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;
using namespace engine::actions;  // NOLINT(google-global-names-in-headers)

using Callback = std::function<void()>;
