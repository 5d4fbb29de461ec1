#include "gamecore/themes/ThemeTypeData.h"
