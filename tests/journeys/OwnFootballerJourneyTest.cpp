/*
 * Changes the player's own footballer in the editor, then checks that the home screen, the team
 * screen and a match draw the same one, before and after a relaunch. A Figure records which
 * sprites are drawn, their tints and the name, so views are compared by what they show and not by
 * the stored items. It is taken once in the editor, and the later views are held against it.
 */
#include "core/avatar/HeadView.h"
#include "core/avatar/PlayerRender.h"
#include "match/MatchFixture.h"
#include "progression/cards/HeadRender.h"
#include "progression/team/PanelTeam.h"
#include "shop/editor/PanelCustomPlayer.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

using Structs::ItemTypes;

/// The names of the sprites that are drawn, back to front, each with its tint.
using Drawn = std::vector<std::pair<std::string, Color>>;

Drawn DrawnBy(SkeletonAnimation& part) {
    // Rewound, so that a blink makes no difference.
    Skeleton skeleton = *part.GetSkeleton();
    // The skeleton is a copy, so the animation on the screen runs on undisturbed.
    for (int track = 0; track < Rig::kTracks; ++track) skeleton.GetTrack(track).time = 0;
    Drawn drawn;
    for (const Skeleton::Piece& piece : skeleton.Pose()) drawn.emplace_back(piece.sprite->name, piece.color);
    return drawn;
}

// Two figures are equal only if the sprites, their order, their tints and the name all agree, so a
// change of colour alone is noticed too.
struct Figure {
    explicit Figure(const PlayerRender& render)
        : head(DrawnBy(*render.skeletonMechanimHead)),
          body(DrawnBy(*render.skeletonMechanimBody)),
          shoes(DrawnBy(*render.skeletonMechanimShoes)),
          name(render.nickName) {}
    bool operator==(const Figure&) const = default;

    Drawn head;
    Drawn body;
    Drawn shoes;
    std::string name;
};

class OwnFootballerJourneyTest : public MatchFixture {
protected:
    static Figure InEditor() { return Figure(*PanelCustomPlayer::instance->playerRender); }

    /// Tries a tab's items until one changes the figure.
    void ChangeOpenTab() {
        const Figure before = InEditor();
        // The first item may be the one already worn and change nothing, so a second is tried.
        for (const int cell : {0, 1}) {
            Tap("buttonItems/itemButton", cell);
            Wait(0.2);
            if (InEditor() != before) return;
        }
        ADD_FAILURE() << "no item changes the figure";
    }

    // Must start on the home screen and ends inside a match, so the game has to be launched again
    // before another call.
    void ExpectEverywhere(const Figure& edited) {
        EXPECT_TRUE(Figure(*MenuDirector::instance->panelMenu->panelMain->playerRender) == edited) << "at home";
        Shot("own-home");

        Tap("PanelMain/teamButton");
        Wait(1.2);
        Node& team = PanelTeam::instance->GetNode();
        EXPECT_TRUE(Figure(*team.GetInChildren<PlayerRender>()) == edited) << "on the team screen";
        // The card draws only a head, so just that part is compared.
        EXPECT_TRUE(DrawnBy(*team.GetInChildren<HeadRender>()->skeletonAnimationHead->skeletonAnimationHead) ==
                    edited.head)
            << "on the first card";
        Shot("own-team");
        Tap("PanelTeam/closeButton");

        Tap("buttonMatch");
        ASSERT_TRUE(WaitForState(State::PLAYING, 20));
        EXPECT_TRUE(Figure(*Director().player1->playerAspect) == edited) << "in a match";
        Shot("own-match");
    }
};

TEST_F(OwnFootballerJourneyTest, LooksAsEditedAtHomeInTheTeamAndInAMatchAlsoAfterARelaunch) {
    LaunchHome([] {
        AccesoryManager& wardrobe = *Profile().accesoryManager;
        // Gives the player an item of these four kinds, so that their tabs have something to put
        // on.
        for (const ItemTypes kind : {ItemTypes::Beard, ItemTypes::Shoes, ItemTypes::Glasses, ItemTypes::Hat}) {
            wardrobe.playerAccesories.push_back({kind, 2});
        }
        wardrobe.AddShopAccesories();
    });
    Tap("PanelMain/customPlayerButton");
    Wait(0.5);
    // One step for each item type. The trace names the right tab only while the tabs follow the
    // order of the enum.
    for (int tab = 0; tab < EnumCount<ItemTypes>(); ++tab) {
        SCOPED_TRACE(NameOf(static_cast<ItemTypes>(tab)));
        ChangeOpenTab();
        Tap("picker/nextButton");
    }
    Tap("editNameButton");
    Tap("PanelEditName/playerName");
    game->Type("Zoé");
    Tap("saveButton");
    Tap("PanelCustomPlayer/selectButton");
    Wait(0.5);
    Shot("own-editor");
    // Taken after the choice is confirmed and before the editor closes.
    const Figure edited = InEditor();
    EXPECT_THAT(edited.name, testing::HasSubstr("Zoé"));
    Tap("PanelCustomPlayer/closeButton");
    Wait(1);
    ExpectEverywhere(edited);

    SCOPED_TRACE("after a relaunch");
    LaunchHome();
    ExpectEverywhere(edited);
}

}  // namespace
}  // namespace kolbrix
