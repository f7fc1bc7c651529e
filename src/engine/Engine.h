#pragma once

// The engine as game code sees it: the scene, its widgets and everything that moves, under their short names.
// Sound, HTTP and the desktop's facilities are in engine/device/.

#include "engine/core/Files.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Timer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stillness.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Figure.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace Files = engine::Files;
namespace Frame = engine::Frame;
namespace Log = engine::Log;
namespace Prefs = engine::Prefs;
namespace Random = engine::Random;
namespace Scene = engine::Scene;
namespace Stillness = engine::Stillness;

using engine::Action, engine::Lifetime, engine::Owner, engine::Ref;
using engine::Align, engine::Color, engine::Rect, engine::Vec2;
using engine::Button, engine::Input, engine::Scroll, engine::Slider, engine::Toggle;
using engine::Component, engine::Layer, engine::Node;
using engine::Ease, engine::Timer, engine::Tween;
using engine::Figure, engine::Image, engine::Particles, engine::Text;
using engine::FixedStep, engine::NextFrame, engine::Routine, engine::RoutineHandle, engine::Seconds, engine::Until;
