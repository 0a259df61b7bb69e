/*
 * Builds one screen out of the theme's controls and photographs it in three states: the plain
 * panel, a small window with a dropdown open, and a wide window with a dialog over the panel. The
 * XML below is registered as content, shown by its key, and then driven through ids and visible
 * captions. After each state the canvas is asked for layout faults, and a picture is saved for a
 * person to look at. The states build on one another, so the order of the steps matters.
 */
#include "engine/platform/paths.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/virtual_list.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::IsEmpty;

// The test finds nodes by the ids and captions in here, so renaming "Cards", "Language",
// "Deutsch", "Set Active" or "Question" means changing the test too. The id "Name" occurs in every
// card and again in the dialog, so look it up from a cell or through "#Question/Name". In the
// card's description the escaped &lt; turns into a plain < when the XML is read, which leaves the
// tags for the rich label to interpret.
constexpr std::string_view gallery = R"xml(
<Picture key="GalleryFire" icon="fire-ray" backdrop="#b4553a"/>

<Layout key="GalleryCard">
  <Column size="150 208" padding="7" gap="4" background="panel" border="info" borderWidth="3" radius="12" shadow="6">
    <Image picture="GalleryFire" height="100" radius="6"/>
    <Label id="Name" class="heading center" fontSize="20" color="info" text="Fireball" lines="1"/>
    <Label class="small center" rich="true" grow="1"
           text="&lt;i>&lt;color=gold>Enchant:&lt;/color>&lt;/i>&#10;Attacks burn for &lt;b>25%&lt;/b> damage."/>
    <Label class="figure center" text="2" anchor="top-left" margin="3" size="32" radius="999" background="ink"
           border="gold"/>
  </Column>
</Layout>

<Layout key="Gallery">
  <Box>
    <Panel title="Gallery" back="Back" close="Close" flow="row">
      <Row slot="header" class="pill" width="150">
        <Image icon="two-coins" color="gold" size="26"/>
        <Label class="figure right" text="128,450" grow="1"/>
      </Row>
      <Button slot="header" class="icon" icon="gloves"><Badge/></Button>
      <Column class="card" width="420" gap="8">
        <Row><Label class="heading" text="Controls" grow="1"/><Label class="figure quiet" text="9 / 22"/></Row>
        <RadioGroup>
          <Toggle class="tab" text="Buff" grow="1" on="true"/>
          <Toggle class="tab" text="Enchant" grow="1"/>
          <Toggle class="tab" text="Class" grow="1" interactable="false"/>
        </RadioGroup>
        <Row>
          <Toggle text="Music" on="true"/>
          <Toggle text="Sound"/>
          <RadioGroup><Toggle class="radio" text="On" on="true"/><Toggle class="radio" text="Off"/></RadioGroup>
        </Row>
        <Slider value="0.3"/>
        <Slider options="Low|Medium|High" value="1"/>
        <Row gap="8">
          <Dropdown id="Language" options="English|Русский|Deutsch"/>
          <InputField placeholder="Search" grow="1"/>
        </Row>
        <FillBar value="0.62" height="24"><Label class="caption outlined center" text="62 / 100"/></FillBar>
        <Row gap="8"><FillBar value="0.02" color="bad" grow="1"/><FillBar value="1" color="good" grow="1"/></Row>
        <Divider margin="4 0"/>
        <Row gap="8">
          <Button class="danger" text="Delete"/>
          <Button class="small" icon="two-coins" text="250"/>
          <Button class="primary" text="Locked" interactable="false" grow="1"/>
        </Row>
        <Row grow="1" align="stretch">
          <WorldView grow="1">
            <Camera position="0 1.1 4.6" lookAt="0 0.8 0" fov="26"/>
            <Figure figure="Squire" rotation="0 25 0"/>
          </WorldView>
          <Spacer/>
          <UiParticles effect="FireBurst" unit="40" grow="1"/>
        </Row>
        <Row gap="12">
          <Button text="Fill the deck automatically" grow="1"/>
          <Button class="primary" text="Set Active" grow="1" shows="#Question"/>
        </Row>
      </Column>
      <Column grow="1" gap="16">
        <VirtualList id="Cards" class="card" grow="1" cell="150 208" gap="4" justify="between">
          <Template id="Item"><GalleryCard/></Template>
        </VirtualList>
        <Row gap="16" align="stretch">
          <ScrollView class="well" scroll="horizontal" grow="2">
            <GalleryCard zoom="0.7"/>
            <MenuButton icon="gladius" text="Blacksmith"><Badge/></MenuButton>
            <Image class="framed" picture="GalleryFire" size="72"/>
            <Spinner/>
            <Button class="large" icon="crossed-swords" text="Battle"/>
          </ScrollView>
          <Box class="well" grow="1"><Column id="Mail"/><EmptyNote for="#Mail" text="You have no mail."/></Box>
        </Row>
      </Column>
    </Panel>
    <Dialog id="Question" title="Choose your name" close="Dismiss" active="false">
      <Label class="center" text="Other players will see this name in battles, in the rankings and in your guild."/>
      <InputField id="Name" width="420"/>
      <InputField multiline="true" height="96" text="A motto that is long enough to need a second line in this field."/>
      <Row class="tile"><Label text="Cost" grow="1"/><Label class="figure good" text="Free"/></Row>
      <Button slot="buttons" text="Cancel" hides="#Question"/>
      <Button slot="buttons" class="primary" text="Submit"/>
    </Dialog>
  </Box>
</Layout>)xml";

/// Every control in the theme. It leaves its pictures in the build's gallery/ folder, to be looked at.
class GalleryTest : public EngineTest {
protected:
    // Time runs on first, so that whatever the last step opened or moved can settle before it is
    // judged. The check is an EXPECT and not an ASSERT, so the picture is written even when faults
    // are found, which is when it helps most. The name labels the failure and is also the file
    // name, so give each state its own.
    void Look(const std::string& name) {
        Run(0.3f);
        EXPECT_THAT(World::Get<Canvas>().FindFaults(), IsEmpty()) << name;
        const auto folder = ShareFolder().parent_path() / "gallery";
        std::filesystem::create_directories(folder);
        Shot(folder / (name + ".png"));
    }
};

// Content has to be added before ShowLayout can find "Gallery" by its key.
TEST_F(GalleryTest, NothingOverflowsAtAnySize) {
    AddContent(gallery);
    Node& root = ShowLayout("Gallery");
    // Forty cards are more than the list can show: beside the 420 wide column at most five cells
    // of 150 with gaps of 4 fit across 1280, which makes eight rows of 208. Indexes start at 0, so
    // the first card reads "Fireball 1".
    Find("#Cards").Get<VirtualList>().SetItems(root, 40, [](Node& cell, int index) {
        cell.FindNamed("Name")->Get<Label>().SetText(fmt::format("Fireball {}", index + 1));
    });
    Look("panel");

    // At 5:3 this window is squarer than the usual 1280 x 720; the later one, at 13:6, is wider.
    Resize(800, 480);
    Tap("#Language");
    Look("small");
    // Picking an option closes the open list, so it does not cover the dialog's picture.
    Tap("\"Deutsch\"");

    Resize(1560, 720);
    Tap("\"Set Active\"");
    // The tap gives the field the focus, without which the typed text would have nowhere to go.
    Tap("#Question/Name");
    Type("Rowan");
    // Leaves the typed name selected, so that the picture shows the selection as well.
    Press(Key::SelectAll);
    Look("dialog");
}

}  // namespace
}  // namespace engine
