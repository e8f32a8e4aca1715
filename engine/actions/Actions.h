// Every action and ease, in one include.
#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Timing.h"
#include "engine/actions/Tween.h"
