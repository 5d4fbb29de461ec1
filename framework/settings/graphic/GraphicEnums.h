/*
 * Choices for the graphic settings, each with a fixed number.
 */
#pragma once

namespace MyManager::GameSetting::Graphic {

// Default is -1 here, so Low takes 0, unlike the lists where Default is 0.
enum class Graphic_ShadowQuality { Default = -1, Low = 0, Medium = 1, High = 2 };
enum class Graphic_TextureQuality { Default = 0, VeryLow = 1, Low = 2, Medium = 3, High = 4, VeryHigh = 5 };
enum class Graphic_ModelQuality { Default = 0, Low = 1, Medium = 2, High = 3 };
// Has no Default; 0 means None.
enum class Graphic_EffectQuality { None = 0, Low = 1, Medium = 2, High = 3 };
enum class Graphic_ResolutionDivide { Default = 0, VeryLow = 1, Low = 2, Medium = 3, High = 4, VeryHigh = 5 };
enum class EyeCareMode { Normal = 0, EyeCare = 1, Night = 2 };

}  // namespace MyManager::GameSetting::Graphic
