#pragma once

// The ambient effect drawn over a background; Random draws one of the kinds at each showing.
enum class BackgroundFxType { Random = -1, None = 0, Leaf = 1, Blossom = 2, Windlines = 3 };
