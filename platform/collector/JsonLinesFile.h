#pragma once

#include <string>

namespace platform::collector {

// Appends whole lines to a file; one write per line, so readers never see half of one.
class JsonLinesFile {
  public:
    static bool AppendLine(const std::string& path, const std::string& line);
};

}  // namespace platform::collector
