#pragma once

#include "engine/core/Application.h"

// The game's own names, handed to the engine through the host options.
inline engine::AppIdentity GameIdentity() {
    engine::AppIdentity identity;
    identity.name = "Zorvik";
    identity.applicationId = "com.zorvik.tilematch";
    identity.dataFolder = "zorvik";
    identity.logFileName = "zorvik.log";
    return identity;
}
