/*
 * Builds every figure, effect, controller, atmosphere and biome in the content library, then
 * checks some small figures and primitives against measured numbers. The content tests take their
 * keys from the library itself, so a new entry is covered without a change here. Faulty figures
 * are added as XML and must throw, while primitives are judged by their signed volume alone.
 */
#include "engine/content/content_library.h"
#include "engine/render3d/figure/animator_controller.h"
#include "engine/render3d/figure/figure_model.h"
#include "engine/render3d/mesh/primitives.h"
#include "engine/render3d/particles/emitter_recipe.h"
#include "engine/render3d/reading.h"
#include "engine/render3d/scenery/landscape.h"
#include "engine/render3d/view/atmosphere.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class WorldContentTest : public EngineTest {
protected:
    static std::vector<std::string> Keys(std::string_view tag) {
        std::vector<std::string> keys;
        for (const Element* entry : World::Get<ContentLibrary>().All(tag)) keys.push_back(entry->Text("key"));
        // An empty list would make the loops over it pass without checking anything.
        EXPECT_FALSE(keys.empty()) << tag;
        return keys;
    }
};

TEST_F(WorldContentTest, EveryFigureBuildsAndMovesInEveryCostume) {
    for (const std::string& key : Keys("Figure")) {
        // The number of costumes is known only once a model exists, so the count starts at 1 and
        // is replaced from the model of costume 0.
        for (int costume = 0, count = 1; costume < count; ++costume) {
            const FigureModel model{{key, costume}};
            count = model.CostumeCount;
            EXPECT_FALSE(model.GetMesh()->Indices.empty()) << key;
            for (const char* clip : {"idle", "run", "attack", "magic", "buff", "hit", "die"})
                EXPECT_TRUE(model.Clips.contains(clip)) << key << " lacks " << clip;
        }
    }
}

TEST_F(WorldContentTest, EveryEffectControllerAtmosphereAndBiomeReads) {
    for (const std::string& key : Keys("Effect")) EXPECT_NO_THROW(ReadEffect(key)) << key;
    for (const std::string& key : Keys("Controller")) EXPECT_NO_THROW(AnimatorController{key}) << key;
    for (const std::string& key : Keys("Atmosphere")) EXPECT_NO_THROW(Atmosphere::Named(key)) << key;
    for (const std::string& key : Keys("Biome")) {
        std::vector<const Element*> layers = Lineage("Biome", key);
        layers.insert(layers.begin(), Lineage("Biome", "Land").front());
        EXPECT_NO_THROW(Landscape(layers, 1)) << key;
    }
}

TEST_F(WorldContentTest, ASlotHoldsOnePieceAndAnUnknownCostumeIsTheFirst) {
    AddContent(R"(<Rig key="post"/>
                  <Figure key="Post" rig="post">
                    <box at="0 0.5 0"/> <box slot="hat" at="0 2.5 0"/>
                    <costume><box slot="hat" at="0 1.5 0"/></costume>
                  </Figure>)");
    // A box reaches half a unit above its centre: the body ends at 1, the first hat at 3, the
    // costume's hat at 2. Costumes 2 and -1 do not exist and give 3 again. With the hat slot
    // listed in the look, only the body's 1 remains.
    const std::pair<FigureLook, float> heights[]{
        {{"Post", 0}, 3}, {{"Post", 1}, 2}, {{"Post", 2}, 3}, {{"Post", -1}, 3}, {{"Post", 1, {"hat"}}, 1}};
    for (const auto& [look, height] : heights) EXPECT_FLOAT_EQ(FigureModel{look}.Height(), height);
}

TEST_F(WorldContentTest, FaultyFiguresAreReportedAndNeverLoop) {
    AddContent(R"(<Part key="Knot"><use part="Knot"/></Part>
                  <Figure key="OwnBase" base="OwnBase"/>
                  <Figure key="OwnPart" rig="person" parts="Knot"/>
                  <Figure key="OwnColour" rig="person"><palette skin="skin"/></Figure>
                  <Figure key="Misspelt" rig="person"><box sise="2"/></Figure>
                  <Figure key="NoBone" rig="person"><box bone="tail"/></Figure>)");
    // OwnBase and Knot refer to themselves, so following them blindly would never return.
    // "Missing" is not added above: an unknown key has to throw too.
    for (const char* key : {"OwnBase", "OwnPart", "OwnColour", "Misspelt", "NoBone", "Missing"}) {
        EXPECT_THROW(FigureModel{{key}}.GetMesh(), ContentError) << key;
    }
}

TEST(PrimitiveTest, EachIsClosedAndFacesOutwards) {
    // With four sides the round shapes become square: the tube is 1 by 1 by 3, the lathe 2 by 2 by
    // 2. The poly is a 2 by 2 square less a 1 by 1 corner.
    const std::pair<const char*, float> volumes[]{
        {"<box size='1 2 3'/>", 6},
        {"<wedge/>", 0.5f},
        {"<cylinder sides='4'/>", 1},
        {"<cone sides='4'/>", 1 / 3.0f},
        {"<sphere sides='64' rings='64'/>", 0.524f},
        {"<dome sides='64' rings='64'/>", 0.524f},
        {"<ico/>", 0.422f},
        {"<lathe sides='4' profile='1 0, 1 2'/>", 8},
        {"<tube sides='4' path='0 0 0 0.5, 3 0 0 0.5'/>", 3},
        {"<torus radius='1' thickness='0.2' segments='64'/>", 0.251f},
        {"<poly points='0 0, 0 2, 1 2, 1 1, 2 1, 2 0' depth='1'/>", 3},
    };
    for (const auto& [xml, expected] : volumes) {
        float volume = 0;
        for (const Face& face : PrimitiveFaces(ParseXml(xml, "test"))) {
            // Each triangle of the fan adds the signed volume of a tetrahedron. A closed surface
            // gives the same sum from any reference point; the shift by 1 keeps faces through the
            // origin from counting as zero, so a hole there shows. Faces turned inwards make the
            // sum negative.
            for (size_t i = 2; i < face.size(); ++i)
                volume += glm::dot(face[0] + 1.0f, glm::cross(face[i - 1] - face[0], face[i] - face[0])) / 6;
        }
        EXPECT_NEAR(volume, expected, 0.005f) << xml;
    }
}

}  // namespace
}  // namespace engine
