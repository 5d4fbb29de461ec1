/*
 * Finds the assets folder once and turns relative asset names into paths inside it. The loading
 * and existence checks go through PathOf, which refuses unsafe names before the disk is touched.
 */
#include "engine/core/Resources.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
std::string g_assets;

std::string ProgramDir() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    // Empty when the link cannot be read, which makes AssetsDir pass over the folder beside the
    // program.
    return ec ? std::string() : exe.parent_path().string();
}
}  // namespace

void Resources::SetAssetsDir(const std::string& dir) {
    g_assets = dir;
}

const std::string& Resources::AssetsDir() {
    // The first answer is kept, so a later change of the environment variable has no effect.
    // Setting an empty folder makes the next call search again.
    if (!g_assets.empty()) return g_assets;
    if (const char* env = std::getenv("ZORVIK_ASSETS_DIR"); env && *env) {
        g_assets = env;
    } else if (auto beside = ProgramDir() + "/assets"; !ProgramDir().empty() && fs::is_directory(beside)) {
        g_assets = beside;
    } else {
        g_assets = ZORVIK_ASSETS_DIR;
    }
    return g_assets;
}

bool Resources::IsSafeRelative(const std::string& relative) {
    if (relative.empty() || relative.find('\0') != std::string::npos) return false;
    fs::path p(relative);
    if (p.is_absolute() || relative.front() == '/' || relative.front() == '\\') return false;
    // Judged by the text alone: "a/../b" is refused although it would stay inside, while "a..b"
    // passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<std::string> Resources::PathOf(const std::string& relative) {
    if (!IsSafeRelative(relative)) {
        Log::Warning("Refused asset path outside the assets folder: " + relative);
        return std::nullopt;
    }
    return AssetsDir() + "/" + relative;
}

bool Resources::Exists(const std::string& relative) {
    auto p = PathOf(relative);
    // With an error code, a failed lookup reads as "not there" instead of throwing.
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
}

std::optional<std::string> Resources::LoadText(const std::string& relative) {
    auto p = PathOf(relative);
    if (!p) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(*p, ec)) return std::nullopt;
    return Files::ReadAll(*p);
}

std::optional<std::string> Resources::LoadTextAsset(const std::string& relativeNoExt) {
    // The first hit wins: for "ui/menu", "ui/menu.json" is taken before "ui/menu.txt".
    for (const char* ext : {"", ".json", ".txt"}) {
        if (auto t = LoadText(relativeNoExt + ext)) return t;
    }
    return std::nullopt;
}

}  // namespace engine
