#include <fmt/format.h>

#include "core/Lists.h"
#include "core/data/GameInfoManager.h"
#include "core/data/StadiumsSettings.h"
#include "engine/render/Graphic.h"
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
        ExpectButtonsTappedWhereDrawn(screen);
        Shot(fmt::format("readable-{}-{}-{}", screen, options.engine.locale, shots_++));
    }

    /// A finger on any part of a button that can be seen, its badges and icons as well as its face, presses that
    /// button. So far as the screen lets them be seen, on the same small tablet where the parts crowd most.
    void ExpectButtonsTappedWhereDrawn(const std::string& screen) {
        const std::vector<Placement>& placements = Service<Stage>().Collect();
        const auto isDrawn = [](const Placement& placement) {
            const Rect seen = placement.VisibleBounds();
            const auto draws = [](const auto& component) { return component->IsRunning() && component->AsGraphic(); };
            return placement.tint.a > 0 && seen.Size().x > 0 && seen.Size().y > 0 &&
                   std::ranges::any_of(placement.node->Components(), draws);
        };
        const auto takenBy = [&](const Placement& part) -> const Node* {
            const Placement* hit =
                Stage::HitTest(placements, part.camera->WorldToScreen(part.VisibleBounds().Center()));
            return hit ? hit->node : nullptr;
        };
        for (const Placement& button : placements) {
            if (!PointerRouter::Reacts(button) || button.node->Path().find('/' + screen + '/') == std::string::npos)
                continue;
            // One under another screen or a dialog is not one the player can reach now.
            if (takenBy(button) != button.node) continue;
            for (const Placement& part : placements) {
                if (part.node == button.node || !part.node->IsWithin(*button.node) || !isDrawn(part)) continue;
                const Node* taker = takenBy(part);
                if (taker && taker->IsWithin(*button.node)) continue;
                ADD_FAILURE() << fmt::format("in {}, a tap on {} reaches {}, not {}", options.engine.locale,
                                             part.node->Path(), taker ? taker->Path() : "nothing", button.node->Path());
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
