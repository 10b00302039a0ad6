#include "GameEvents.h"
