/*
 * Plays the game along routes of screens and fails where a screen does not appear, belongs to
 * another scene, changes the language, has a layout fault or logs a warning. The routes are read
 * from a text file when the suite is set up, and each is played once for each of two locale
 * values. The steps of a stop pass through Take, after which the ids it should show are awaited
 * and checked. The stops of the home buttons are found only during the test, since they need the
 * loaded home scene. A second test loads the scenes in turn and compares the panels in them with
 * the ids on the routes.
 */
#include <fstream>
#include <set>

#include "battle/units/base_hero.h"
#include "core/helpers/text.h"
#include "core/panels/panel_base.h"
#include "core/scenes/scene_loader.h"
#include "core/state/globals.h"
#include "core/state/prefs.h"
#include "core/translation/translate.h"
#include "engine/platform/locales.h"
#include "engine/platform/paths.h"
#include "model/messages/battle_messages.h"
#include "model/messages/session_messages.h"
#include "model/rules/login_calendar.h"
#include "model/values/strong_random.h"
#include "standin/accounts/collection.h"
#include "standin/accounts/new_account.h"
#include "standin/core/realm.h"
#include "tests/fixtures/battle_test.h"
#include "tests/fixtures/journey_test.h"
#include "tools/driver/commands.h"
#include "ui/shell/shell_widgets.h"
#include "ui/shell/ui_container.h"

namespace game {
namespace {

/// One screen to look at.
struct Stop {
    // The scene that must be active once the steps are done; it is checked, not loaded.
    std::string Scene;
    // Node names, awaited with a "#" before each. The first also names the trace and the pictures,
    // so the list must not be empty.
    std::vector<std::string> Shows;
    std::vector<std::string> Steps;
};

// The name becomes part of a gtest parameter name, so it may hold only letters, digits and
// underscores, and two routes may not share one.
struct Route {
    std::string Name;
    std::vector<Stop> Stops;
};

// Trims each part and drops blank ones, so "a, ,b" split at commas gives "a" and "b", and a list
// of blanks gives nothing.
std::vector<std::string> Items(std::string_view list, char separator) {
    std::vector<std::string> items;
    for (const auto& item : Split(list, separator)) {
        if (!Trim(item).empty()) items.emplace_back(Trim(item));
    }
    return items;
}

/// The route whose stops are the home screen's buttons that open panels, found in the scene.
constexpr std::string_view HomeButtons = "HomeButtons";

/// The file's head describes its form. The route of the home buttons comes last.
std::vector<Route> ReadRoutes() {
    // Links are followed before the parent is taken, so this is the folder that really holds the
    // content. A missing folder throws here.
    const auto project = std::filesystem::canonical(ShareFolder() / "content").parent_path();
    std::ifstream file{project / "tests/journeys/sweep_routes.txt"};
    std::vector<Route> routes;
    // Holds for the lines that follow, until an "in " line or a new route replaces it.
    std::string scene;
    for (std::string line; std::getline(file, line);) {
        const std::string_view text = Trim(line);
        if (text.starts_with("route ")) {
            routes.push_back({.Name = std::string{text.substr(6)}, .Stops = {}});
            // Each route begins in the main scene again, so the scene of the route before does not
            // leak into it.
            scene = "MainScene";
        } else if (text.starts_with("in ")) {
            scene = text.substr(3);
        } else if (!text.empty() && !text.starts_with("//")) {
            // Ids are split at blanks and steps at commas, so a step may contain blanks. After "in
            // MainScene", the line "Shop: close-panels, #ShopButton" gives one stop in MainScene
            // that shows Shop after two steps. Only the first colon divides. A route line must
            // come before, because back() needs an element.
            const size_t colon = text.find(':');
            routes.back().Stops.push_back(
                {scene, Items(text.substr(0, colon), ' '), Items(text.substr(colon + 1), ',')});
        }
    }
    // gtest asks for the routes before a test runs, when there is no scene to search. The stops
    // therefore stay empty and the test fills them in.
    routes.push_back({.Name = std::string{HomeButtons}, .Stops = {}});
    return routes;
}

/// A stop for each button of the home screen that names what it `opens`, each taken from the home screen with every
/// panel closed; so a new panel that a home button opens needs no route.
std::vector<Stop> HomeButtonStops() {
    std::vector<Stop> stops;
    // The home scene must be loaded by now. Unlike AllPanels, this search does not ask for
    // inactive nodes.
    for (const PanelOpener* opener : World::Current().Root().FindAll<PanelOpener>()) {
        if (opener->opens.empty()) continue;
        stops.push_back({"MainScene", {opener->opens}, {"close-panels", "#" + opener->GetNode().Name}});
    }
    return stops;
}

/// Puts the label of a target into the language being played.
std::string Translated(const std::string& step) {
    // Without a quote both searches give npos, and with a single quote both give its position, so
    // either way the step is returned as it is. For tap "Play" the quotes are at 4 and 9, the 4
    // characters between them are translated, and the quotes stay.
    const size_t open = step.find('"'), close = step.rfind('"');
    if (open == close) return step;
    return step.substr(0, open + 1) + Translate::String(step.substr(open + 1, close - open - 1)) + step.substr(close);
}

// Inactive nodes are included because a closed panel must be accounted for as well.
std::vector<PanelBase*> AllPanels() {
    return World::Current().Root().FindAll<PanelBase>(Search::IncludeInactive);
}

// The parameter is a route with the index of a locale. Each pair is a test of its own and begins
// with a new fixture.
class SweepTest : public JourneyTest, public testing::WithParamInterface<std::tuple<Route, int>> {
protected:
    // Looks for a special step by its whole text first, then for a target to tap, and hands the
    // rest to the driver. A failure leaves as an exception, which the test turns into a fatal
    // failure naming the step.
    void Take(const std::string& step) {
        const auto special = _specialSteps.find(step);
        if (special != _specialSteps.end()) return special->second();
        if (step.starts_with('#') || step.starts_with('"')) {
            // The target may appear only some frames after the step before, so it is awaited
            // before the tap.
            Wait(Translated(step));
            Tap(Translated(step));
        } else if (const auto answer = AnswerCommand(*this, Translated(step)); answer != R"({"ok":true})") {
            // The driver reports errors as text, so an answer other than the plain ok is thrown to
            // stop the route.
            throw DriverError(answer);
        }
    }

    void TakePictures(const std::string& name) {
        // Pictures are taken only when this variable names a folder; the checks run either way.
        const char* folder = std::getenv("SWEEP_PICTURES");
        if (!folder) return;
        std::filesystem::create_directories(folder);
        // The file name carries the width but not the height, so the widths must differ or one
        // picture would replace another. The window is left at 1280 by 720 for the next stop.
        for (const auto& [width, height] : {std::pair{800, 480}, {2340, 1080}, {1280, 720}}) {
            Resize(width, height);
            Shot(fmt::format("{}/{}-{}-{}.png", folder, Translate::Locale(), width, name));
        }
    }

private:
    void StartAsNewcomer() {
        StartStandin({.BattlePace = 0});
        StartAtTitle();
    }

    void ArriveNameless() {
        const auto account = standin::MakeVeteran(0);
        // The account is altered before OpenHome receives it, as in the other arrivals.
        account->PlayerName = "";
        account->LoginRewardTracker[LoginCalendar::NewPlayer().Key] = 2;
        GetsLoginRewards = true;
        OpenHome(account);
    }

    /// A veteran who has come home a level up, with the introductions of the later levels still to come.
    void ArriveBeforeTheLaterIntroductions() {
        const auto account = standin::MakeVeteran(0);
        for (const char* tutorial : {"FirstHunt", "FirstCardFuse", "FirstEquipFuse"}) {
            account->TutorialTracker[tutorial] = false;
        }
        // The level-up arrives with the account as a stored message, whereas the step "level-up"
        // sends one while the game runs.
        account->EventList = {LevelUpModel{}.JsonSerialize()};
        OpenHome(account);
    }

    /// A named player who has won the first stage and holds a hero ticket and an item.
    void ArriveWithATicket() {
        const auto account = standin::MakeNewPlayer();
        account->PlayerName = "Rowan";
        account->IterateStoryComplete("1-1");
        account->HeroTicket = 1;
        account->Level = 4;
        standin::GiveEquipment(*account, 1, ColorLevel::White);
        OpenHome(account);
    }

    void TapUnitOf(Team team) {
        // Every unit is renamed on each call, so names given by an earlier tap on the other team
        // cannot match "#Wanted" any more.
        for (const auto& unit : Battle().Heroes) unit->GetNode().Name = unit->Team == team ? "Wanted" : "";
        Tap("#Wanted/TapArea");
    }

    void ReloadSignedOut() {
        // The token is replaced before the load, so the main scene starts with one that is no
        // longer the player's.
        Globals::Get().Token = "stale";
        SceneLoader::LoadEndpoint(SceneEndpoint::Main);
    }

    // A fixed seed, so that the rolls repeat from run to run.
    ScopedRandom _serverRandom{1};
    // The keys are matched whole, so "home" does not catch "home-ticket". The actions capture
    // this, which is valid because the map lives inside the fixture.
    const std::map<std::string, Action> _specialSteps{
        {"title", [this] { StartAsNewcomer(); }},
        {"home", [this] { OpenHome(); }},
        {"home-nameless", [this] { ArriveNameless(); }},
        {"home-levelled", [this] { ArriveBeforeTheLaterIntroductions(); }},
        {"home-ticket", [this] { ArriveWithATicket(); }},
        {"level-up", [this] { Realm().Notify(Account, LevelUpModel{}); }},
        {"reload-signed-out", [this] { ReloadSignedOut(); }},
        {"own-unit", [this] { TapUnitOf(Team::Left); }},
        {"enemy-unit", [this] { TapUnitOf(Team::Right); }},
        {"overlay", [] { FindInWorld<LoadingScreen>(Search::IncludeInactive)->Show(30, [] {}); }},
        {"close-panels", [] { Home().UiContainer->HideAllPanels(); }}};
};

TEST_P(SweepTest, ShowsNoFault) {
    const auto& [route, locale] = GetParam();
    // A picture that is missing is a warning, and a row that is missing is less than that.
    const LogHook watch{[](LogType type, const std::string& line) {
        // Only a message of one line counts here: "Failed row 7" does, but the same words followed
        // by a line break do not, unless logged as a warning.
        const bool lacksRow = line.starts_with("Failed ") && line.find('\n') == line.npos;
        // ADD_FAILURE does not end the test, so one run can report several messages.
        if (type == LogType::Warning || lacksRow) ADD_FAILURE() << line;
    }};
    Prefs::Locale.Set(locale);
    World::Get<Locales>().Select(locale);
    // Taken after the locale is selected and compared at each stop, which catches a step that
    // switches the language.
    const std::string language = Translate::Locale();

    std::vector<Stop> stops = route.Stops;
    if (route.Name == HomeButtons) {
        ASSERT_NO_THROW(Take("home"));
        // Home has to be open first, because the stops are read from its nodes.
        stops = HomeButtonStops();
        // With no stops the loop below would pass without having looked at anything.
        ASSERT_FALSE(stops.empty());
    }
    int number = 0;
    for (const Stop& stop : stops) {
        // The count begins at 01, as in "HomeButtons-01-Shop", and two digits keep the pictures in
        // order of play.
        const std::string name = fmt::format("{}-{:02}-{}", route.Name, ++number, stop.Shows.front());
        SCOPED_TRACE(name);
        for (const std::string& step : stop.Steps) ASSERT_NO_THROW(Take(step)) << step;
        for (const std::string& id : stop.Shows) ASSERT_NO_THROW(Wait("#" + id));
        // Checked only after the wait, since a step may start a change of scene that takes a
        // while.
        ASSERT_EQ(ActiveScene(), stop.Scene);
        ASSERT_EQ(Translate::Locale(), language);
        ExpectNoLayoutFaults();
        TakePictures(name);
    }
}

INSTANTIATE_TEST_SUITE_P(Route, SweepTest, testing::Combine(testing::ValuesIn(ReadRoutes()), testing::Values(0, 1)),
                         [](const auto& test) {
                             // Index 0 gives a name such as "HomeButtonsInEnglish" and 1 gives
                             // "HomeButtonsInRussian".
                             return std::get<0>(test.param).Name +
                                    (std::get<1>(test.param) ? "InRussian" : "InEnglish");
                         });

// Builds a set of "Scene/Id" keys from the routes and looks up each panel of each scene. A new
// panel therefore needs a route or a home button that opens it, or this test fails.
TEST_F(JourneyTest, EveryPanelOfEverySceneIsOnARouteOfTheSweep) {
    // No player reaches these. Only the heroes' screen compares two items.
    std::set<std::string> accountedFor{"BattleScene/Secondary"};
    for (const Route& route : ReadRoutes()) {
        for (const Stop& stop : route.Stops) {
            for (const std::string& id : stop.Shows) accountedFor.insert(stop.Scene + "/" + id);
        }
    }
    const auto expectAllOnRoutes = [&](const std::string& scene) {
        // Waits for the scene to become active by itself, so the calls below must follow the order
        // in which scenes appear.
        WaitUntil([&] { return ActiveScene() == scene; });
        for (const PanelBase* panel : AllPanels()) {
            // A panel without an id goes by that of the node above it.
            const std::string path = panel->GetNode().Path();
            // The slash stays in the last part, so a panel at "UI/Shop" in MainScene is looked up
            // as "MainScene/Shop". The path must contain a slash, or substr throws.
            EXPECT_TRUE(accountedFor.contains(scene + path.substr(path.rfind('/')))) << "no route opens " << path;
        }
    };

    StartAtTitle();
    expectAllOnRoutes("GameStart");
    OpenHome();
    // Possible only once home is open, and needed before its panels are checked. These stops show
    // one id each, so front() is enough.
    for (const Stop& stop : HomeButtonStops()) accountedFor.insert(stop.Scene + "/" + stop.Shows.front());
    expectAllOnRoutes("MainScene");
    // Stored before the load, so that the battle scene finds its game.
    Globals::Get().GameModel =
        Make<CreateGameModel>(CreateGameModel{.PlayerId = Account->PlayerId, .BattleData = "1-4"});
    SceneLoader::LoadEndpoint(SceneEndpoint::Battle);
    // The loading scene only passes by on the way to the battle, so it is checked before
    // BattleScene is awaited.
    expectAllOnRoutes("LoadingScene");
    expectAllOnRoutes("BattleScene");
    SceneLoader::LoadEndpoint(SceneEndpoint::Intro);
    expectAllOnRoutes("IntroScene");
}

}  // namespace
}  // namespace game
