#pragma once

#include <string>

#include "engine/scene2d/Sprite.h"
#include "gamecore/inventory/RewardPackageInfo.h"

// One monthly prize of a month asset: the won days it needs and what it pays.
struct MonthlyPrizeInfo {
    std::string name;
    int winRequest = 0;
    engine::SpritePtr iconEnableSpr;
    engine::SpritePtr iconDisableSpr;
    RewardPackageInfo rewardPackageInfo;
};
