#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene2d/Sprite.h"

namespace engine {

class AudioClipAsset;
class GameObject;
class Transform;

// Builds an object tree (what an editor's prefab would be) under a parent.
using TemplateBuilder = std::function<GameObject*(Transform* parent)>;

// One loaded entry of the content catalogue. Which fields are set follows the kind of file:
// JSON and text files give text, pictures a sprite, sounds a clip, video folders only their
// path, templates their builder.
struct ContentAsset {
    enum class Kind { Text, Sprite, Audio, Video, Template, Other };

    std::string address;
    std::string path;  // under assets/; empty for a template
    std::vector<std::string> labels;
    Kind kind = Kind::Other;
    std::string text;
    SpritePtr sprite;
    std::shared_ptr<AudioClipAsset> audio;
    TemplateBuilder builder;

    bool HasLabel(const std::string& label) const;
};

}  // namespace engine
