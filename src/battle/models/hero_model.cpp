/*
 * Builds a unit's animator, measures its figure for the signs held above it, and answers cards and
 * battle moments with cutscenes and voice lines. A card goes through `PlayCard`, which looks up
 * its line, starts a cutscene if one is due and then speaks. The cutscene is a routine that
 * changes the world's time scale and the manager's camera and canvas, and puts them back when it
 * ends. `Configure` must come before `OnCreate`, which hands the class type to the animator.
 */
#include "battle/models/hero_model.h"

#include "battle/camera/camera_animator.h"
#include "battle/field/world_scale.h"
#include "battle/game_manager.h"
#include "battle/units/base_hero.h"
#include "engine/render3d/figure/figure.h"
#include "engine/render3d/figure/figure_model.h"
#include "engine/render3d/view/camera.h"

namespace game {
namespace {

/// Short of a quarter turn, so that the face shows.
constexpr float FacingDegrees = 58;
constexpr float PersonHeight = 1.45f;
constexpr float CutsceneSeconds = 1, CutsceneTimeScale = 0.5f;

// Touches only the terrain's bit of the mask, so the camera's other layers keep their state.
void SetCutsceneLook(GameManager& manager, bool isOn) {
    constexpr uint32_t Terrain = 1u << TerrainLayer;
    uint32_t& mask = manager.Camera->CullingMask;
    mask = isOn ? mask & ~Terrain : mask | Terrain;
    manager.DarkeningTerrain->SetActive(isOn);
    manager.MainCanvas->SetActive(!isOn);
}

// The time scale belongs to the world, so it is reset even when the battle is already gone; the
// rest needs a live manager.
void ReturnFromCutscene(const Handle<GameManager>& manager) {
    World::Current().TimeScale = 1;
    if (!manager || manager->GetNode().IsDestroyed()) return;
    manager->CameraAnimator->Recenter();
    SetCutsceneLook(*manager, false);
}

Routine RunCutscene(Handle<GameManager> manager) {
    // As a local of the coroutine it also runs when the routine is destroyed before the wait ends,
    // so slow motion cannot outlast the cutscene.
    const ScopeExit end{[manager] { ReturnFromCutscene(manager); }};
    World::Current().TimeScale = CutsceneTimeScale;
    SetCutsceneLook(*manager, true);
    co_await Seconds(CutsceneSeconds);
}

}  // namespace

HeroModel::HeroModel(AnimationBase family, ClassType type, Cutscenes attack, Cutscenes activation)
    : _family(family),
      _classType(type),
      _attackCutscenes(std::move(attack)),
      _activationCutscenes(std::move(activation)) {}

void HeroModel::Configure(const Attributes& attributes) {
    // The qualifier is needed because the member hides the type of the same name.
    VoiceExpressions = game::VoiceExpressions{attributes.Text("Voice")};
    if (attributes.Has("ClassType")) _classType = ParseEnum<ClassType>(attributes.Text("ClassType")).value();
}

void HeroModel::OnCreate() {
    HeroAnimator = MakeHeroAnimator(_family, _classType, *this);
}

Figure& HeroModel::GetFigure() const {
    return GetNode().Get<Figure>();
}

void HeroModel::SetCostume(int32_t costume) {
    GetFigure().SetCostume(costume);
}

void HeroModel::FaceEnemyOf(Team team) {
    GetNode().LocalRotation = FromEuler({0, team == Team::Left ? FacingDegrees : -FacingDegrees, 0});
}

float HeroModel::Height() const {
    return GetFigure().Height() * GetNode().LocalScale.y;
}

float HeroModel::Girth() const {
    return std::max(GetFigure().Model()->Scale, 1.0f);
}

float HeroModel::PlateHeight() const {
    // Any higher, and a tall hat would push the plate onto that of the lane behind.
    constexpr float Highest = 1.65f;
    // A figure 2 high gets its plate at 1.65, or at 2 if its key ends in "Boss".
    return GetFigure().Key().ends_with("Boss") ? Height() : std::min(Height(), Highest);
}

float HeroModel::HeadOffset() const {
    constexpr float PersonWithHair = 1.6f;
    // Negative for a short figure: a plate at 1.2 gives -0.4, which moves the sign down.
    return PlateHeight() - PersonWithHair;
}

Vec3 HeroModel::FloatingOrigin() const {
    // Only the difference from a person's height is added: a plate at 1.65 lifts the position by
    // 0.2.
    return GetNode().Position() + Vec3{0, PlateHeight() - PersonHeight, 0};
}

void HeroModel::SetMainScreenIdleClick() {
    HeroAnimator->CasualIdle();
    if (BaseHero* unit = GetNode().FindInParents<BaseHero>()) {
        unit->ClickCallbackMain = [this] { MainScreenIdleOnClick(); };
    }
}

void HeroModel::MainScreenIdleOnClick() {
    HeroAnimator->TakeHit();
    Invoke(IHeroAnimator::ActionSeconds, [this] { HeroAnimator->CasualIdle(); });
}

void HeroModel::HeroCardAnimation(int32_t card, BaseHero& hero, BaseHero* defender, GameManager& manager) {
    std::vector actors{&hero};
    if (defender && ZoomOnDefender) actors.push_back(defender);
    PlayCard(_attackCutscenes, card, actors, manager);
}

void HeroModel::HeroCardActivation(int32_t card, BaseHero& hero, GameManager& manager) {
    PlayCard(_activationCutscenes, card, {&hero}, manager);
}

void HeroModel::PlayCard(const Cutscenes& cutscenes, int32_t card, const std::vector<BaseHero*>& actors,
                         GameManager& manager) {
    // The card's own line wins over the one for `EveryCard`. With a line for 45 alone and
    // `ForAnyCard` false, card 45 brings cutscene and voice, and card 44 neither.
    auto line = cutscenes.Lines.find(card);
    if (line == cutscenes.Lines.end()) line = cutscenes.Lines.find(EveryCard);
    const bool hasLine = line != cutscenes.Lines.end();
    if (hasLine || cutscenes.ForAnyCard) PlayCutscene(actors, manager);
    // Spoken even when `PlayCutscene` declined, for example outside the local player's turn.
    if (hasLine) std::invoke(line->second, VoiceExpressions, &manager);
}

void HeroModel::PlayCutscene(const std::vector<BaseHero*>& actors, GameManager& manager) {
    // A hidden field means that a dialogue has the screen.
    if (!manager.IsMyTurn() || !IsActiveInHierarchy()) return;
    manager.CameraAnimator->ZoomInOnObjects(actors);
    StartRoutine(RunCutscene(manager));
}

void HeroModel::Die(GameManager* manager) {
    VoiceExpressions.PlayDie(manager);
}

void HeroModel::Spawn(GameManager* manager) const {
    VoiceExpressions.PlaySpawn(manager);
}

void HeroModel::Hit(GameManager* manager) const {
    VoiceExpressions.PlayHit(manager);
}

void HeroModel::Attack(GameManager* manager) const {
    VoiceExpressions.PlayAttack(manager);
}

}  // namespace game
