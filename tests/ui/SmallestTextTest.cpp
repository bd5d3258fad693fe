#include <fmt/format.h>

#include "core/Lists.h"
#include "core/data/GameInfoManager.h"
#include "core/data/StadiumsSettings.h"
#include "engine/render/Stage.h"
#include "engine/ui/PointerRouter.h"
#include "match/Match.h"
#include "progression/chests/PanelOpenChest.h"
#include "progression/events/EventManager.h"
#include "shop/editor/LookPicker.h"
#include "shop/editor/PanelCustomPlayer.h"
#include "support/Chests.h"
#include "support/ShopTest.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

/// On a small tablet, where the interface is drawn smallest, every word stays big enough to read, and a screen's title
/// keeps the size of a title.
class SmallestTextTest : public ShopTest {
protected:
    static constexpr float kSmallestText = 14;
    static constexpr float kSmallestTitle = 20;

    SmallestTextTest() {
        options.engine.width = 1024;
        options.engine.height = 768;
        options.engine.notch = 80;
    }

    /// Every text shown under the node called `screen`.
    void ExpectReadable(const std::string& screen) {
        bool isThere = false;
        for (const Driver::UiNode& node : game->Ui()) {
            if (node.path.find('/' + screen + '/') == std::string::npos) continue;
            isThere = true;
            const float least = node.path.ends_with("/safe/title") ? kSmallestTitle : kSmallestText;
            if (node.text.empty() || node.textSize >= least) continue;
            ADD_FAILURE() << fmt::format("\"{}\" is {:.1f} px tall in {}, at {}", node.text, node.textSize,
                                         options.engine.locale, node.path);
        }
        EXPECT_TRUE(isThere) << screen << " is not shown";
        ExpectButtonsTappedWhereShown(screen);
        Shot(fmt::format("readable-{}-{}-{}", screen, options.engine.locale, shots_++));
    }

    /// A finger anywhere on a button's own face that can be seen presses that button, whatever of another button is
    /// drawn over it, and so does one on any part of it that shows, its badges and icons beyond its face as well. On
    /// the same small tablet where the parts crowd most.
    void ExpectButtonsTappedWhereShown(const std::string& screen) {
        constexpr int kGrid = 4;
        const std::vector<Placement>& placements = Service<Stage>().Collect();
        const auto takerAt = [&](const Placement& on, Vec2 world) -> const Placement* {
            return Stage::HitTest(placements, on.camera->WorldToScreen(world));
        };
        // A button's face may lie under another's, a card's under its price; never under another's part.
        const auto expectTaken = [&](const Placement& button, const Placement& part, Vec2 world) {
            const Placement* taker = takerAt(button, world);
            if (taker && taker->node->IsWithin(*button.node)) return;
            if (taker && &part == &button && taker->VisibleBounds().Contains(world)) return;
            ADD_FAILURE() << fmt::format("in {}, a tap on {} at {:.0f},{:.0f} reaches {}, not {}",
                                         options.engine.locale, part.node->Path(), world.x, world.y,
                                         taker ? taker->node->Path() : "nothing", button.node->Path());
        };
        const auto isSeen = [](const Rect& rect) { return rect.Size().x > 0 && rect.Size().y > 0; };
        for (const Placement& button : placements) {
            if (!PointerRouter::Reacts(button) || button.node->Path().find('/' + screen + '/') == std::string::npos)
                continue;
            const Rect face = button.VisibleBounds();
            if (!isSeen(face)) continue;
            // One under another screen's or a dialog's shade is not one the player can reach now. Such a shade covers
            // the whole face, as no part of another button may.
            const Placement* overMiddle = takerAt(button, face.Center());
            if (overMiddle && !overMiddle->node->IsWithin(*button.node)) {
                const Rect cover = overMiddle->VisibleBounds();
                if (cover.Contains(face.min) && cover.Contains(face.max)) continue;
            }
            for (int column = 0; column < kGrid; ++column) {
                for (int row = 0; row < kGrid; ++row) {
                    expectTaken(button, button, face.At({(column + 0.5F) / kGrid, (row + 0.5F) / kGrid}));
                }
            }
            for (const Placement& part : placements) {
                if (part.node == button.node || !part.node->IsWithin(*button.node)) continue;
                const std::optional<Rect> painted = part.Painted();
                const Rect shown = painted ? part.world.Bounds(*painted).Intersection(part.VisibleBounds()) : Rect{};
                if (isSeen(shown)) expectTaken(button, part, shown.Center());
            }
        }
    }

    void ForEachLanguage(const std::function<void()>& visit) {
        for (const char* locale : {"en-US", "es-ES", "fr-FR", "pt-PT"}) {
            options.engine.locale = locale;
            StartAfresh();
            visit();
        }
    }

private:
    int shots_ = 0;
};

TEST_F(SmallestTextTest, OnTheTeamScreen) {
    ForEachLanguage([this] {
        LaunchHome();
        Tap("teamButton");
        Wait(1.5);
        ExpectReadable("PanelTeam");
        Tap("infoButton");
        Wait(0.5);
        ExpectReadable("PanelTeam");
    });
}

TEST_F(SmallestTextTest, OnEveryOffer) {
    ForEachLanguage([this] {
        LaunchHome([] { Profile().GenerateTeamOffer(/*withSave=*/false); });
        Tap("offersButton");
        Wait(2);
        for (const std::string kind : {"Express", "Welcome", "Character", "Legendary", "Team"}) {
            if (!CanTap("offer" + kind + "Button")) continue;
            Tap("offer" + kind + "Button");
            Wait(1.5);
            ExpectReadable("PanelOffers");
        }
    });
}

TEST_F(SmallestTextTest, InAChestAsItOpens) {
    ForEachLanguage([this] {
        // The players' chest brings cards not yet owned, and with them the words that greet a new one; a pause
        // between taps lets those words come to their full size.
        for (const Structs::ChestType kind : {Structs::ChestType::Legendary, Structs::ChestType::Players}) {
            LaunchHome();
            PanelOpenChest::instance->ShowChest(kind, "", {});
            Wait(1.2);
            constexpr int kMostTaps = 60;
            for (int taps = 0; taps < kMostTaps && !CanTap("PanelOpenChest/getRewardsButton"); ++taps) {
                ExpectReadable("PanelOpenChest");
                Tap(CanTap("PanelOpenChest/noThanksButton") ? "PanelOpenChest/noThanksButton" : "PanelOpenChest");
                Wait(0.6);
            }
            Wait(1);
            ExpectReadable("PanelOpenChest");
        }
    });
}

TEST_F(SmallestTextTest, InTheDialogs) {
    ForEachLanguage([this] {
        LaunchHome([] { Profile().SetGems(0); });
        MenuDirector::instance->panelMenu->OpenCustomPlayerPanel();
        Wait(0.5);
        Tap("editNameButton");
        Wait(0.5);
        ExpectReadable("PanelEditName");

        LaunchHome([] {
            Profile().eventManager->tickets = 0;
            Profile().eventManager->selectedRival = 0;
        });
        Tap("eventsButton");
        Tap("playIntroButton");
        // The match page, with tickets missing and so the sign that more can be had.
        Wait(0.8);
        ExpectReadable("panelPlayMatches");
        Tap("playButton");
        Wait(0.8);
        ExpectReadable("panelBuyTickets");

        const std::tuple<const char*, const char*, const char*> kShop[] = {
            {"Chests", "itemChestList", "BuyChestPanel"},
            {"PowerUps", "itemPowerUpList", "BuyPowerUpPanel"},
            {"Accessories", "itemAccesoryList", "BuyAccesoryPanel"},
            {"Coins", "itemCoinList", "BuyCurrencyPanel"}};
        LaunchHome([] {
            // So that the chests' cards sell for gems rather than for a video.
            PlayerManager& profile = Profile();
            profile.nextPowerUpChest = profile.nextPlayersChest = DateTime::Now().NextMidnight();
            profile.nextLegendaryChest = profile.nextTeamChest = DateTime::Now().NextMidnight();
        });
        for (const auto& [page, cards, dialog] : kShop) {
            OpenShop(page);
            Tap(std::string(cards) + "/buyButton", 1);
            Wait(0.8);
            ExpectReadable(dialog);
            Tap(std::string(dialog) + "/closeButton");
            Wait(1);
        }
    });
}

TEST_F(SmallestTextTest, OnEveryOtherScreen) {
    // Each screen, and the taps from home that bring it up.
    const std::pair<const char*, std::vector<std::string>> kScreens[] = {
        {"PanelMain", {}},
        {"PanelSettings", {"settingsButton"}},
        {"PanelCorvanaApps", {"corvanaButton"}},
        {"PanelShop", {"shopButton", "pageButtonChests"}},
        {"PanelShop", {"shopButton", "pageButtonPowerUps"}},
        {"PanelShop", {"shopButton", "pageButtonAccessories"}},
        {"PanelShop", {"shopButton", "pageButtonCoins"}},
        {"PanelShop", {"shopButton", "pageButtonGems"}},
        {"PanelShop", {"shopButton", "pageButtonPacks"}},
        {"PanelCareer", {"careerButton"}},
        {"PanelEvents", {"eventsButton"}},
        {"PanelEvents", {"eventsButton", "playIntroButton"}},
        {"PanelRewards", {"rewardsButton"}},
        {"PanelRewards", {"rewardsButton", "questsButton"}},
        {"PanelGoalsChests", {"goalsChestButton/buttonInfo"}},
        {"PanelPowerUps", {"powerUpsButton"}},
        {"PanelPrepareMatch", {"buttonMatch"}},
    };
    ForEachLanguage([&] {
        for (const auto& [screen, taps] : kScreens) {
            LaunchHome();
            for (const std::string& tap : taps) Tap(tap);
            Wait(1.5);
            ExpectReadable(screen);
        }
        LaunchHome();
        MenuDirector::instance->panelRegistro->SetActive(true);
        Wait(1);
        ExpectReadable("panelRegistro");
    });
}

TEST_F(SmallestTextTest, InAMatchItsPauseAndItsResult) {
    ForEachLanguage([this] {
        LaunchHome();
        Profile().PrepareMatch();
        MenuDirector::instance->StartMatch(0, /*isEvent=*/false, -1, -1);
        ASSERT_TRUE(WaitFor("pauseButton"));
        // Past the countdown.
        Wait(4);
        ExpectReadable("PanelGame");
        Tap("pauseButton");
        Wait(1);
        ExpectReadable("PanelSettingsGame");
        Tap("giveUpButton");
        Tap("yesButton");
        ASSERT_TRUE(WaitFor("PanelGameover"));
        Wait(3);
        ExpectReadable("PanelGameover");

        // A win shows the gold and the offer to multiply it.
        LaunchHome();
        Profile().PrepareMatch();
        MenuDirector::instance->StartMatch(0, /*isEvent=*/false, -1, -1);
        ASSERT_TRUE(game->WaitUntil([] { return match::Director().gameState == Structs::GAME_STATE::PLAYING; }));
        match::Director().SetScore1(1);
        match::Director().SetTimeLeft(0);
        ASSERT_TRUE(WaitFor("PanelGameover/multiplyButton"));
        Wait(1.5);
        ExpectReadable("PanelGameover");
    });
}

TEST_F(SmallestTextTest, OnTheStandsOfEachStadium) {
    ForEachLanguage([this] {
        LaunchHome();
        // Each stadium whose stands carry its name.
        const std::vector<StadiumsSettings::StadiumIndex> stadiums = GameInfo().stadiumsSettings->stadiums;
        for (int stadium = 0; stadium < Count(stadiums); ++stadium) {
            if (!At(stadiums, stadium).HasSign()) continue;
            LaunchHome([stadium] { Profile().SetStadiumIndex(stadium); });
            Profile().PrepareMatch();
            MenuDirector::instance->StartMatch(0, /*isEvent=*/false, -1, -1);
            ASSERT_TRUE(WaitFor("pauseButton"));
            Wait(4);
            ExpectReadable("stadium");
        }
    });
}

TEST_F(SmallestTextTest, OnEachOfTheEditorsTabs) {
    ForEachLanguage([this] {
        LaunchHome();
        MenuDirector::instance->panelMenu->OpenCustomPlayerPanel();
        Wait(1);
        ExpectReadable("PanelCustomPlayer");
        // The open tab is not among those to tap, so the next one is always at the open one's index.
        const int tabs = Count(PanelCustomPlayer::instance->picker->itemHeaders);
        for (int tab = 0; tab + 1 < tabs; ++tab) {
            Tap("itemHeaders/itemButton", tab);
            Wait(0.5);
            ExpectReadable("PanelCustomPlayer");
        }
    });
}

}  // namespace
}  // namespace kolbrix
