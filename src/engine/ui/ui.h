#pragma once

// The retained toolkit's widgets in one include.

#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/localisation.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween.h"
