#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gamecore/jigsaw/JigsawInfo.h"

// The picture list in play order ("data/jigsaw_pictures.json").
class JigsawAsset {
  public:
    std::vector<JigsawInfo> jigsawInfos;

    const std::vector<JigsawInfo>& JigsawInfos() const { return jigsawInfos; }

    // Nothing when the file is missing or is not a picture list; an unreadable entry is logged
    // and left out, the others are kept.
    static std::shared_ptr<JigsawAsset> Load(const std::string& path = kDefaultPath);
    static std::shared_ptr<JigsawAsset> FromJsonText(const std::string& text, const std::string& source);

    static constexpr const char* kDefaultPath = "data/jigsaw_pictures.json";
    static constexpr const char* kLogMissing = "Picture list not found: ";
    static constexpr const char* kLogMalformed = "Picture list unreadable: ";
    static constexpr const char* kLogBadEntry = "Picture list entry left out: ";
};
