/*
 * Turns a battle key into a scene name, loads that scene on top of the current one, then triggers
 * the cover and calls the manager back. Show starts this as a routine and adds the nightmare layer
 * for "-nm" keys without waiting for the load.
 */
#include "battle/field/terrain_builder.h"

#include "battle/game_manager.h"
#include "core/helpers/text.h"
#include "engine/render3d/figure/animator.h"
#include "engine/scene/scenes.h"
#include "model/messages/battle_messages.h"

namespace game {
namespace {

constexpr int Chapters = 5, AreasInChapter = 14, Hunts = 4;
constexpr float CoverOpeningSeconds = 0.5f;

/// From Sunday.
constexpr std::array HuntScenes{"4-4", "5-2", "2-6", "4-3", "3-5", "1-13", "5-3"};

constexpr std::pair<std::string_view, const char*> BorrowedScenes[] = {
    {"1-15", "1-14"},  {"2-15", "2-14"}, {"3-15", "3-14"}, {"4-15", "4-14"},
    {"100-1", "5-14"}, {"100-2", "5-1"}, {"200-1", "5-1"}, {"999-1", "WorldBoss"}};

}  // namespace

std::string TerrainBuilder::SceneFor(std::string battleKey, int dayOfWeek) {
    // Variants share one scene: "3-7-nm" becomes "3-7".
    std::string key = ReplaceAll(ReplaceAll(std::move(battleKey), "-h", ""), "-nm", "");
    for (int chapter = 1; chapter <= Chapters; ++chapter) {
        for (int area = 1; area <= AreasInChapter; ++area) {
            if (key == fmt::format("{}-{}", chapter, area)) return key;
        }
    }
    for (int hunt = 1; hunt <= Hunts; ++hunt) {
        // The day alone picks the scene, whichever hunt it is; a day outside 0 to 6 throws.
        if (key == fmt::format("100-4-{}", hunt)) return HuntScenes.at(static_cast<size_t>(dayOfWeek));
    }
    // Reached by keys such as "4-15", which the loop above misses because it stops at area 14.
    for (const auto& [level, scene] : BorrowedScenes) {
        if (key == level) return scene;
    }
    return "Void";
}

void TerrainBuilder::Show(GameManager& manager, const CreateGameModel& model) {
    const std::string battleKey = model.BattleData;
    StartRoutine(Build(manager, SceneFor(battleKey, DateTime::Now().DayOfWeek())));
    if (battleKey.find("-nm") != std::string::npos) NightmareModeAdditive.Instantiate(GetNode());
}

// The scene name is taken by value because the routine outlives the call that started it.
Routine TerrainBuilder::Build(Handle<GameManager> manager, std::string scene) {
    const auto load = World::Get<Scenes>().LoadAsync(std::move(scene), LoadMode::Additive);
    co_await Until([&load] { return load->IsDone; });
    // With no root, neither the cover's trigger nor the callback runs.
    if (!load->Root) co_return;
    manager->TerrainLoadCover->SetTrigger("on");
    co_await Seconds(CoverOpeningSeconds);
    manager->TerrainBuildCallback();
}

}  // namespace game
