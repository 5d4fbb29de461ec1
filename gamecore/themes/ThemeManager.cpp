/*
 * Joins the theme lists with the player's saved record. LateStart takes the record, brings it in
 * line with both lists and applies the current icon and background themes. Lookups and purchases
 * go by position, which ties a listed theme to its saved entry. While there is no record, the
 * element getters return null and purchases do nothing.
 */
#include "gamecore/themes/ThemeManager.h"

#include <string>

#include "engine/core/Log.h"
#include "gamecore/GameCoreData.h"
#include "gamecore/GameCoreDataManager.h"
#include "gamecore/themes/BackgroundManager.h"

using Gameplays::Zorvik::ThemeIconInfo;

namespace {
// Null stands both for an index outside the list and for an empty slot, so callers need one check.
template <class Info>
const Info* At(const std::vector<std::shared_ptr<Info>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].get();
}
}  // namespace

// Only adds entries: with three saved and five listed, entries 3 and 4 are new and the first three
// keep their state. Saved entries beyond the list's end also stay.
template <class Info>
void ThemeManager::SyncWithList(std::unique_ptr<ThemeTypeData>& record,
                                const std::vector<std::shared_ptr<Info>>& list, const char* kind) {
    if (!record) record = std::make_unique<ThemeTypeData>();
    auto& entries = record->themeTypeElementDatas;
    // A theme that could not be read still gets its (locked) entry, so the ones after it keep theirs.
    for (size_t i = entries.size(); i < list.size(); ++i) {
        ThemeTypeElementData entry;
        entry.isUnlock = list[i] && list[i]->GetThemePurchaseType() == ThemePurchaseType::Free;
        entries.push_back(entry);
    }
    const int count = static_cast<int>(list.size());
    // A negative index is reset even without a list. With five themes a saved 7 becomes 0, while
    // with none it is kept.
    for (int* index : {&record->currentTheme, &record->selectedTheme}) {
        // without a list (its file unreadable) the saved choice is kept for a later run
        if (*index >= 0 && (count == 0 || *index < count)) continue;
        engine::Log::Warning(std::string(kLogBadCurrent) + kind + " " + std::to_string(*index));
        *index = 0;
    }
    // a preview cut short by a quit ends with the run, as closing the theme screen ends it
    if (count > 0) record->selectedTheme = record->currentTheme;
}

// Both lists must be filled before this runs. The syncing comes first because it creates missing
// records, and the last line uses the background record without a null check.
void ThemeManager::LateStart() {
    themeData = GameCoreData::TakeSubRecord(&GameCoreData::themeData);
    SyncWithList(themeData->themeBGData, themeBgInfos, "background");
    SyncWithList(themeData->themeIconData, themeIconInfos, "icon");
    isInitialized = true;
    ApplyCurrentIconTheme();
    if (BackgroundManager* background = BackgroundManager::Instance())
        background->SetupThemeBg(themeData->themeBGData->currentTheme);
}

const ThemeBgInfo* ThemeManager::GetThemeBgInfo(int index) const {
    return At(themeBgInfos, index);
}

const ThemeIconInfo* ThemeManager::GetThemeIconInfo(int index) const {
    return At(themeIconInfos, index);
}

// The pointer leads into the record's vector, so it must not be kept across a call that adds
// entries.
ThemeTypeElementData* ThemeManager::ElementOf(ThemeTypeData* record, int index) {
    if (!record || index < 0 || index >= static_cast<int>(record->themeTypeElementDatas.size()))
        return nullptr;
    return &record->themeTypeElementDatas[static_cast<size_t>(index)];
}

ThemeTypeElementData* ThemeManager::GetThemeBgElementData(int index) const {
    return ElementOf(themeData ? themeData->ThemeBGData() : nullptr, index);
}

ThemeTypeElementData* ThemeManager::GetThemeIconElementData(int index) const {
    return ElementOf(themeData ? themeData->ThemeIconData() : nullptr, index);
}

// Neither checks the price nor takes payment, so the caller does that first. It changes and saves
// the record but does not display the theme. An index without a saved entry changes nothing and
// saves nothing.
void ThemeManager::Purchase(ThemeTypeData* record, int index) {
    ThemeTypeElementData* entry = ElementOf(record, index);
    if (!entry) return;
    record->selectedTheme = index;
    record->currentTheme = index;
    entry->isUnlock = true;
    // a bought theme must survive a quit right after paying
    if (GameCoreDataManager* data = GameCoreDataManager::Instance()) data->SaveData();
}

void ThemeManager::PurchaseBg(int index) {
    Purchase(themeData ? themeData->ThemeBGData() : nullptr, index);
}

void ThemeManager::PurchaseIcon(int index) {
    Purchase(themeData ? themeData->ThemeIconData() : nullptr, index);
}

// Without a record or a readable theme this passes null, which ApplyIconTheme ignores.
void ThemeManager::ApplyCurrentIconTheme() const {
    const ThemeTypeData* icons = themeData ? themeData->ThemeIconData() : nullptr;
    ApplyIconTheme(icons ? GetThemeIconInfo(icons->currentTheme) : nullptr);
}

// With the theme or the applier missing nothing is called, so the icons in use stay.
void ThemeManager::ApplyIconTheme(const ThemeIconInfo* theme) {
    if (theme && iconThemeApplier) iconThemeApplier(theme->IconThemes());
}
