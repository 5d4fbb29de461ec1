#pragma once

// The effect a tap on the board shows with a background.
enum class TapFxType { Random = -1, None = 0, Leaf = 1, Blossom = 2 };
