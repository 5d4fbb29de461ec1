#pragma once

namespace GameFlows::Main::Effet {

// Colours of the collect burst, one per combo band.
enum class FXCollectType { Green = 0, Blue = 1, Purple = 2, Yellow = 3, Pink = 4, Red = 5 };

}  // namespace GameFlows::Main::Effet
