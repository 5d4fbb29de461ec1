#include "gamecore/themes/ThemeTypeElementData.h"
