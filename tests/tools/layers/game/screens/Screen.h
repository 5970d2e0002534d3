#pragma once
#include "game/data/Plain.h"
