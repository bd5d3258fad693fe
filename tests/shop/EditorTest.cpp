/*
 * Plays the footballer editor through the game's own menu, with taps and keys, and checks the
 * profile, the labels and the geometry of the picker's cells. LaunchHome starts the game and can
 * take a callback that fills the wardrobe; calling it again stands for a kill, so what the game
 * shows then must have been stored. The layout tests choose the screen's shape before launching
 * and compare the rectangles of the cells with those of the grid or the well around them.
 */
#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "core/Lists.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/ui/Image.h"
#include "shop/accessories/AccesoryManager.h"
#include "shop/accessories/AccesoryPreview.h"
#include "shop/editor/ButtonItem.h"
#include "shop/editor/LookPicker.h"
#include "shop/editor/PanelCustomPlayer.h"
#include "support/HomeTest.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

using Structs::ItemTypes;

class EditorTest : public HomeTest {
protected:
    void OpenEditor() {
        MenuDirector::instance->panelMenu->OpenCustomPlayerPanel();
        Wait(0.5);
    }

    /// From the first tab, which is open and so not among the tappable ones.
    void OpenTab(ItemTypes kind) { Tap("itemHeaders/itemButton", ToInt(kind) - 1); }

    // Replaces the text but does not save it. The loop sends 24 key events, a press on even turns
    // and a release on odd ones, so it makes 12 backspaces, enough for the longest name that is
    // kept. End comes first because the tap may put the caret inside the name, and backspace would
    // leave what stands after it.
    void Retype(const std::string& name) {
        Tap("PanelEditName/playerName");
        game->Key("End", true);
        for (int i = 0; i < 2 * 12; ++i) game->Key("Backspace", i % 2 == 0);
        game->Type(name);
        Wait(0.1);
    }
};

TEST_F(EditorTest, TheLastChoiceSurvivesAKillAndANewItemsBadgeGoesWhenItIsTried) {
    LaunchHome([] {
        // The third value marks the glasses as new, which is what puts a badge on the tab and on
        // the cell.
        Profile().accesoryManager->playerAccesories.push_back({ItemTypes::Glasses, 5, true});
        Profile().accesoryManager->AddShopAccesories();
    });
    OpenEditor();
    EXPECT_TRUE(IsShown("itemHeaders/alertIcon"));
    OpenTab(ItemTypes::Glasses);
    EXPECT_TRUE(IsShown("buttonItems/alertIcon"));
    Tap("buttonItems/itemButton");
    // Looks through the whole panel, so both the tab's badge and the cell's must be gone.
    EXPECT_FALSE(IsShown("PanelCustomPlayer/alertIcon"));
    for (int i = 0; i < 4; ++i) Tap("picker/nextButton");  // round the end to the hair
    Tap("buttonItems/itemButton", 1);
    Wait(0.2);
    Shot("editor");
    // The relaunch follows this tap with no wait between, so the choice has to be stored as it is
    // made. It is the cell at index 3 that must be marked when the editor is opened again.
    Tap("buttonItems/itemButton", 3);

    LaunchHome();
    EXPECT_EQ(Profile().customPlayer.Hair, "000");
    EXPECT_EQ(Profile().glassesIndex, 5);
    OpenEditor();
    Tap("picker/previousButton");
    OpenTab(ItemTypes::Hair);
    EXPECT_TRUE(PanelCustomPlayer::instance->picker->buttonItems[3]->selectedItemIcon->IsActive());
}

TEST_F(EditorTest, SelectingPutsTheOwnFootballerInPlayForGood) {
    LaunchHome();
    OpenEditor();
    Tap("PanelCustomPlayer/selectButton");
    EXPECT_FALSE(CanTap("PanelCustomPlayer/selectButton"));
    Tap("PanelCustomPlayer/closeButton");
    Wait(0.5);
    EXPECT_THAT(TextOf("PanelMain/selectedPlayerName"), testing::StrCaseEq(Profile().customPlayer.Name));
    LaunchHome();
    EXPECT_EQ(Profile().selectedPlayer(), kCustomPlayerId);
    EXPECT_EQ(Profile().selectedTeam, Profile().playerTeam());
}

TEST_F(EditorTest, OnlyAValidNameIsKeptHoweverTheDialogIsLeft) {
    LaunchHome();
    OpenEditor();
    Tap("editNameButton");
    // "ñú" is two letters but four bytes in UTF-8, so a length counted in bytes would come out
    // wrong. "Player" is long enough and refused all the same, being the name the profile already
    // has.
    for (const char* tooShort : {"", "ñú", "Player"}) {
        Retype(tooShort);
        EXPECT_FALSE(CanTap("saveButton")) << tooShort;
    }
    // The last ones are letters, but of scripts that the typeface cannot draw.
    for (const char* refused : {"Jo Jo", "a-b-c", "<color=#f00>", "⚽⚽⚽", "Жора", "김민준"}) {
        Retype(refused);
        // Unlike the names above, these leave the save button usable; the refusal comes as a
        // notice after the tap, with the dialog still open.
        Tap("saveButton");
        Wait(0.2);
        EXPECT_TRUE(IsShown("PanelEditName") && IsShown("notificationText")) << refused;
        EXPECT_TRUE(IsToastClearOfDialog("PanelEditName", {"content/playerName"})) << refused;
    }
    Wait(0.4);
    Shot("editor-name");
    Tap("PanelEditName/closeButton");
    Tap("buttonItems/itemButton");
    EXPECT_EQ(Profile().customPlayer.Name, "Player");

    // What is typed, what is kept and the resulting key. Twenty W's are cut to 12; an e and its
    // combining accent become the single letter é; the key is the kept name in lower case without
    // accents, so "Ñandú" gives "del_nandu".
    const std::tuple<const char*, const char*, const char*> accepted[] = {
        {"サッカー王", "サッカー王", "del_サッカー王"},
        {"WWWWWWWWWWWWWWWWWWWW", "WWWWWWWWWWWW", "del_wwwwwwwwwwww"},
        {"Jose\u0301", "José", "del_jose"},
        {"Ñandú", "Ñandú", "del_nandu"}};
    for (const auto& [typed, kept, key] : accepted) {
        Tap("editNameButton");
        Retype(typed);
        Tap("saveButton");
        EXPECT_EQ(TextOf("PanelCustomPlayer/namePlate"), kept);
        EXPECT_EQ(Profile().customPlayer.AdminID, key);
    }
    LaunchHome();
    EXPECT_EQ(Profile().customPlayer.Name, "Ñandú");
}

/// The rectangles of the nodes called `name` under `names`, leaving out what lies inside them.
std::vector<Rect> RectsOf(Driver& game, const std::string& names, const std::string& name) {
    std::vector<Rect> rects;
    for (const Driver::UiNode& node : game.FindAll(names)) {
        // Nodes below the named one are found too, and the last part of the path sorts them out.
        // The slash keeps out a name that merely ends the same way, as "subgrid" would for "grid".
        if (node.path.ends_with("/" + name)) rects.push_back(node.rect);
    }
    return rects;
}

/// How much of the grid the cells of the open page take up, as a player sees them.
float ShareOfGridFilled(Driver& game) {
    // Needs an open picker, as front() on an empty list is undefined. The areas of the cells are
    // simply added up, so an overlap would count twice.
    const Rect grid = RectsOf(game, "picker/grid", "grid").front();
    float area = 0;
    for (const Rect& cell : RectsOf(game, "buttonItems/itemButton", "itemButton"))
        area += cell.Size().x * cell.Size().y;
    return area / (grid.Size().x * grid.Size().y);
}

/// The smallest rectangle around all of them.
Rect Around(const std::vector<Rect>& rects) {
    // Starts from the first rectangle, so the list must not be empty; starting from a rectangle at
    // zero would stretch the result to the origin.
    Rect around = rects.front();
    for (const Rect& rect : rects) around = {glm::min(around.min, rect.min), glm::max(around.max, rect.max)};
    return around;
}

TEST_F(EditorTest, OnlyAPageThatScrollsHasAScrollBarAndOneThatFitsFillsItsWellAboutTheMiddle) {
    constexpr int kHairs = 25;
    LaunchHome([] {
        AccesoryManager& wardrobe = *Profile().accesoryManager;
        for (int hair = 0; hair < kHairs; ++hair) wardrobe.playerAccesories.push_back({ItemTypes::Hair, hair, false});
        wardrobe.UpdatePlayerData();
    });
    OpenEditor();
    const Rect well = RectsOf(*game, "picker/well", "well").front();
    const auto expectFilledAboutTheMiddle = [&](const char* page) {
        const Rect cells = Around(RectsOf(*game, "buttonItems/itemButton", "itemButton"));
        EXPECT_FALSE(IsShown("picker/grid/thumb")) << page;
        EXPECT_NEAR(cells.Center().x, well.Center().x, 2) << page;
        EXPECT_NEAR(cells.Center().y, well.Center().y, 2) << page;
        // Only the grid's margins are left bare, about a twentieth of the well on each side.
        EXPECT_GT(cells.Size().x, 0.9F * well.Size().x) << page;
        EXPECT_GT(cells.Size().y, 0.85F * well.Size().y) << page;
    };
    Shot("editor-skin");
    expectFilledAboutTheMiddle("skin");

    OpenTab(ItemTypes::Hair);
    Wait(0.5);
    EXPECT_TRUE(IsShown("picker/grid/thumb")) << "the hairs run past the well";

    OpenTab(ItemTypes::EyesColor);
    Wait(0.5);
    expectFilledAboutTheMiddle("eye colour");
}

TEST_F(EditorTest, EveryPageShowsItsLastRowWholeOrPlainlyCutOnEveryShapeOfScreen) {
    // A row that loses a sliver past the well's bottom looks like the end of the page, whether it is or not.
    for (const auto& [width, height, notch] : {std::tuple(1024, 768, 80), {1280, 720, 0}, {2520, 1080, 80}}) {
        // The shape takes effect at launch, so it is set before LaunchHome and a new shape needs a
        // new launch.
        options.engine.width = width;
        options.engine.height = height;
        options.engine.notch = notch;
        LaunchHome();
        OpenEditor();
        const int pages = Count(PanelCustomPlayer::instance->picker->itemHeaders);
        for (int page = 0; page < pages; ++page) {
            if (page > 0) Tap("picker/nextButton");
            Wait(0.5);
            const std::string where = fmt::format("page {} at {}x{}", page, width, height);
            const Rect grid = RectsOf(*game, "picker/grid", "grid").front();
            std::vector<Rect> slots = RectsOf(*game, "buttonItems/itemButton", "itemButton");
            // Locked slots are part of the page's rows too, so the lowest row may be one of
            // theirs.
            std::ranges::copy(RectsOf(*game, "picker/grid", "lockedSlot"), std::back_inserter(slots));
            // Positive when the lowest row runs past the grid's bottom, with y growing downwards.
            const float cut = Around(slots).max.y - grid.max.y;
            const float side = slots.front().Size().y;
            // A thumb means that the page scrolls. With cells 100 high, its lowest visible row
            // must then be cut by 40 to 60.
            if (IsShown("picker/grid/thumb")) {
                // Half of it, within a tenth of a cell: a row nearly all hidden, or nearly all shown, reads as the end
                // of the page as a sliver does.
                EXPECT_NEAR(cut, side / 2, side / 10) << where;
            } else {
                EXPECT_LE(cut, 0) << where;
            }
            // Four whole rows would need cells of at most a quarter of the grid's height, so a
            // larger cell rules them out.
            EXPECT_GT(side, grid.Size().y / 4) << where << ": a row more is squeezed in";
        }
    }
}

TEST_F(EditorTest, EyeColoursAreTintedAndShownCloseUpPagesOfFewFillTheGridAndTheBootsWornAreMarked) {
    LaunchHome();
    OpenEditor();
    EXPECT_GT(ShareOfGridFilled(*game), 0.45F) << "skin";
    OpenTab(ItemTypes::EyesColor);
    Wait(0.5);
    Shot("editor-eye-colours");
    EXPECT_GT(ShareOfGridFilled(*game), 0.45F) << "eye colour";
    const LookPicker& picker = *PanelCustomPlayer::instance->picker;
    std::vector<Color> tints;
    for (const Handle<ButtonItem>& cell : picker.buttonItems) {
        if (!cell->IsActive()) continue;
        const Image& pupils = *cell->accesoryIconTransform->accesoryPupil;
        EXPECT_TRUE(pupils.IsActive() && pupils.sprite) << "cell " << tints.size();
        tints.push_back(pupils.color);
    }
    ASSERT_EQ(tints.size(), 4U);
    for (std::size_t i = 0; i < tints.size(); ++i) {
        // Starts past i, so a pair is compared once: six comparisons for four cells.
        for (std::size_t j = i + 1; j < tints.size(); ++j) EXPECT_NE(tints[i], tints[j]) << i << " and " << j;
    }
    // The face's box runs past the cell, so that the eyes fill it.
    const float cellHeight = RectsOf(*game, "buttonItems/itemButton", "itemButton").front().Size().y;
    EXPECT_GT(RectsOf(*game, "buttonItems/accesoryPupil", "accesoryPupil").front().Size().y, cellHeight);

    // Walks from the eye colours to the boots one page at a time, as OpenTab's index is meant for
    // a start from the first tab.
    for (int step = ToInt(ItemTypes::EyesColor); step < ToInt(ItemTypes::Shoes); ++step) Tap("picker/nextButton");
    Wait(0.5);
    Shot("editor-boots");
    const ButtonItem& boots = *picker.buttonItems.front();
    EXPECT_TRUE(boots.selectedItemIcon->IsActive()) << "the only pair is not marked as worn";
    EXPECT_EQ(Structs::PartCode(boots.index), Profile().customPlayer.Shoes);
}

TEST_F(EditorTest, ATapOnTheMiddleOfAnEyeColourPicksThatColourOnEveryShapeOfScreen) {
    // The close-up faces run well past their cells, and each cell is drawn over the one before it.
    for (const auto& [width, height, notch] : {std::tuple(1024, 768, 80), {1280, 720, 0}, {2520, 1080, 80}}) {
        // Gives pages of four cells and of six, so the taps are tried on two layouts for a screen.
        for (const int extra : {0, 2}) {
            options.engine.width = width;
            options.engine.height = height;
            options.engine.notch = notch;
            LaunchHome([extra] {
                AccesoryManager& wardrobe = *Profile().accesoryManager;
                for (int colour = 0; colour < extra; ++colour)
                    wardrobe.playerAccesories.push_back({ItemTypes::EyesColor, colour, false});
                wardrobe.UpdatePlayerData();
            });
            OpenEditor();
            OpenTab(ItemTypes::EyesColor);
            Wait(0.5);
            const LookPicker& picker = *PanelCustomPlayer::instance->picker;
            std::vector<const ButtonItem*> cells;
            for (const Handle<ButtonItem>& cell : picker.buttonItems) {
                if (cell->IsActive()) cells.push_back(cell.Get());
            }
            ASSERT_EQ(cells.size(), 4U + extra);
            for (std::size_t tapped = 0; tapped < cells.size(); ++tapped) {
                // Every cell has the same path, so the cell is found by its node.
                const std::vector<Placement>& placements = Service<Stage>().Collect();
                const Node& button = cells[tapped]->itemButton->GetNode();
                const auto placed = std::ranges::find(placements, &button, &Placement::node);
                ASSERT_NE(placed, placements.end());
                // Aims at the middle of what is visible rather than of the whole button, and uses
                // the camera that the button is drawn with to get there.
                const Vec2 middle = placed->camera->WorldToScreen(placed->VisibleBounds().Center());
                // WorldToScreen counts y from the bottom and Tap from the top: on a screen 720
                // high, 500 becomes 220.
                game->Tap(Vec2{middle.x, Screen::Get().Size().y - middle.y});
                Wait(0.3);
                for (std::size_t cell = 0; cell < cells.size(); ++cell) {
                    // Checked for the cells that were not tapped as well, so the mark must also
                    // leave the previous choice when it moves.
                    EXPECT_EQ(cells[cell]->selectedItemIcon->IsActive(), cell == tapped)
                        << "cell " << cell << " after a tap on " << tapped << " of " << cells.size() << " at " << width
                        << "x" << height;
                }
            }
        }
    }
}

}  // namespace
}  // namespace kolbrix
