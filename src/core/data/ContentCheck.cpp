/*
 * Tests the loaded content against the rules the game relies on and returns one line of text for
 * each broken rule, so an empty list means that none was found. CheckContent makes a Checker,
 * whose Run walks the content file by file. Each step narrows an Entry down to the place being
 * tested, and Entry::Require adds the fault to the list they share. A fault does not stop the run;
 * only the checks that depend on the broken rule are skipped. Many rules compare one file with
 * another, so all the content has to be loaded beforehand.
 */
#include "core/data/ContentCheck.h"

#include <set>

#include <fmt/core.h>

#include "core/Lists.h"

namespace kolbrix {
namespace {

using namespace Structs;

// The code asks for these by id.
constexpr std::array kNamedClubs{"RMA", "BAR", "ATM", "SEV", "BET", "VAL", "MLL"};
constexpr std::array kNamedCards{1, 42, 108, 152, 276, 1033};

// The most cups at which the first career milestone may unlock.
constexpr int kTutorialCups = 20;
constexpr int kTutorialCommons = 2;
// CheckCareer counts up from here, one more for each PowerUpSlot milestone.
constexpr int kStartingSlots = 3;
constexpr int kFewestGifts = 3;
constexpr int kDaysInWeek = 7;

/// A place in a content file, against which broken rules are listed.
class Entry {
public:
    // Keeps a pointer to the list and a view of the file's name, so both must outlive the entry
    // and its copies.
    Entry(std::vector<std::string>& faults, std::string_view file) : faults_(&faults), file_(file) {}

    // The dot goes in only after an earlier step: file / "teams" gives "teams", and adding ["BAR"]
    // / "Players" gives "teams[BAR].Players".
    Entry operator/(std::string_view key) const { return With(fmt::format("{}{}", path_.empty() ? "" : ".", key)); }
    template <class Key>
    Entry operator[](const Key& key) const {
        // The key may be a position or a name, as long as fmt can format it.
        return With(fmt::format("[{}]", key));
    }

    /// Answers whether the rule holds, for the checks that would make no sense without it.
    bool Require(bool holds, std::string_view rule) const {
        // The method can be const and still record, because the entry points to the list instead
        // of holding it. Callers build the rule's text before the call, even when the rule holds,
        // so whatever the text reads must be valid by then.
        if (!holds) faults_->push_back(fmt::format("{}: {}: {}", file_, path_, rule));
        return holds;
    }

    template <class List, class Check>
    void Each(const List& list, Check check) const {
        // Hands each check the element together with its own place, such as "giftPhases[2]" for
        // the third gift.
        for (std::size_t i = 0; i < list.size(); ++i) check((*this)[i], list[i]);
    }

private:
    // Extends a copy and leaves this entry as it was, so one parent can serve for many children in
    // a loop.
    Entry With(const std::string& step) const {
        Entry below = *this;
        below.path_ += step;
        return below;
    }

    std::vector<std::string>* faults_;
    std::string_view file_;
    std::string path_;
};

// Both ends count. When lowest is above highest nothing passes, so Within(min, 1, max) also
// demands that max is at least 1.
bool Within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

// The greatest number of slots one rarity can fill, which is how many different cards it may need.
// An amount of 3 with slotMax 5 fills at most 3, as a slot holds at least one card; a probExtra
// above 0 makes that 4. A negative amount counts as none.
int MostLines(const ChestData::CardAmount& cards) {
    return std::max(0, std::min(cards.amount, cards.slotMax)) + (cards.probExtra > 0 ? 1 : 0);
}

class Checker {
public:
    // The initialisers dereference kolbrixData and economySettings, so both must be loaded by now.
    // Only references are kept, so the content must outlive the checker.
    explicit Checker(const GameInfoManager& content)
        : content_(content), roster_(*content.kolbrixData), economy_(content.economySettings->economyStat) {}

    // The order of the calls is the order of the faults in the result. Nothing empties faults_, so
    // a Checker serves for one run.
    std::vector<std::string> Run() {
        CheckRoster(In(ContentFile::kRoster));
        CheckSettings(In(ContentFile::kGameSettings));
        CheckEconomy(In(ContentFile::kEconomy) / "economyStat");
        CheckPowerUps(In(ContentFile::kPowerUps) / "powerUps");
        CheckStadiums(In(ContentFile::kStadiums) / "stadiums");
        CheckChests(In(ContentFile::kChests) / "chests");
        CheckCareer(In(ContentFile::kCareer) / "careerPhases");
        CheckGifts(In(ContentFile::kGifts) / "giftPhases");
        CheckQuests(In(ContentFile::kQuests));
        CheckOffers(In(ContentFile::kOffers));
        CheckEvents(In(ContentFile::kEvents));
        return faults_;
    }

private:
    // Not const, since the entry needs a pointer to faults_ that can be written through. The
    // checks themselves can be const because they report through the entry they are given.
    Entry In(std::string_view file) { return {faults_, file}; }

    // Without a club the count covers the whole league.
    int PoolSize(CardRarity rarity, std::string_view teamId = "") const {
        return Count(roster_.GetCardsIdsByRarity(rarity, teamId, false));
    }

    bool IsFirstDivision(std::string_view teamId) const {
        // An unknown id finds no club and is answered with false, just like a club of another
        // division.
        const TeamInfo* team = FindBy(roster_.teams, &TeamInfo::ID, teamId);
        return team && team->IsFirstDivision();
    }

    // Ties an id used elsewhere to the roster. The name and the club beside it are compared too,
    // so a mistyped id that happens to belong to someone else is noticed.
    void CheckFootballer(const Entry& at, int id, std::string_view name, std::string_view teamId) const {
        const PlayerInfo* player = id > 0 ? roster_.GetPlayer(id) : nullptr;
        // The return is needed because the rules below read the player, even just to build their
        // text.
        if (!at.Require(player, fmt::format("card {} is no first-division footballer", id))) return;
        at.Require(player->TeamId == teamId, fmt::format("card {} does not play for \"{}\"", id, teamId));
        at.Require(player->Name == name, fmt::format("card {} is {}, not {}", id, player->Name, name));
    }

    // What id means depends on the type: a rarity for Player, a position in the power-up list for
    // PowerUp. For the other types only the amount is tested here, and CheckCareer adds its own
    // rules for those that only it pays.
    void CheckReward(const Entry& at, RewardType type, int id, int amount) const {
        at.Require(amount > 0, "a reward's amount is at least 1");
        if (type == RewardType::Player) {
            at.Require(PoolSize(static_cast<CardRarity>(id)) > 0, fmt::format("no card has the rarity {}", id));
        } else if (type == RewardType::PowerUp) {
            at.Require(HasIndex(content_.powerUpManager->powerUps, id), fmt::format("there is no power-up {}", id));
        }
    }

    // Gifts and events cannot pay what only the career knows how to.
    void CheckRepeatableReward(const Entry& at, RewardType type, int id, int amount) const {
        using enum RewardType;
        at.Require(type != Accesory && type != Stadium && type != PowerUpSlot, "only the career pays " + NameOf(type));
        CheckReward(at, type, id, amount);
    }

    // The two sets are shared by all the clubs and by freePlayers, so an id used in two of them is
    // caught. The first use passes and the later one is reported.
    void CheckRoster(const Entry& file) const {
        std::set<std::string> teamIds;
        std::set<int> cardIds;
        const auto checkTeam = [&](const Entry& at, const TeamInfo& team) {
            // insert answers false in second when the id is already there. An id of the wrong
            // length is reported before it gets that far and is never stored.
            at.Require(team.ID.size() == 3 && teamIds.insert(team.ID).second,
                       "a club's id is three letters of its own");
            for (const PlayerInfo& player : team.Players) {
                const Entry entry = (at / "Players")[player.Name];
                entry.Require(player.ID > 0 && cardIds.insert(player.ID).second, "a card id is above 0 and used once");
                CheckPlayer(entry, player);
            }
        };
        for (const TeamInfo& team : roster_.teams) checkTeam((file / "teams")[team.ID], team);
        // The free players pass through the same rules as a club, so they need a three-letter id
        // of their own as well.
        checkTeam(file / "freePlayers", roster_.freePlayers);
        CheckFirstDivision(file / "teams");
    }

    void CheckFirstDivision(const Entry& teams) const {
        for (const TeamInfo* team : roster_.FirstDivision()) {
            const Entry at = teams[team->ID];
            // The first half matters because a club naming itself would pass the second.
            at.Require(team->Rival != team->ID && IsFirstDivision(team->Rival),
                       "its rival is another first-division club");
            // Counted for each club on its own; two common cards somewhere in the league are not
            // enough.
            at.Require(PoolSize(CardRarity::Common, team->ID) >= kTutorialCommons,
                       "the tutorial's chest needs two common cards");
        }
        // The path is made from the wanted id, not from a club that was found, so a missing club
        // is still named in the fault.
        for (const char* id : kNamedClubs) teams[id].Require(IsFirstDivision(id), "this club is in the first division");
        for (const int id : kNamedCards) {
            teams.Require(roster_.GetPlayer(id), fmt::format("card {} is in the first division", id));
        }
        // The same constant sets how many rivals CheckHill expects in each step.
        teams.Require(Count(roster_.GetEventCandidates()) >= KolbrixData::kEventRivalCount,
                      "the weekly event needs three rivals");
    }

    void CheckPlayer(const Entry& at, const PlayerInfo& player) const {
        at.Require(!player.Name.empty(), "a footballer has a name");
        for (const LookField& look : kLookFields) {
            if (look.IsValidIn(player)) continue;
            (at / NameOf(look.kind)).Require(false, fmt::format("the wardrobe has no \"{}\"", player.*look.text));
        }
        const CardPlayerProperties& card = *player.playerCard;
        // Level 1 is the card's base stats and needs no entry: with 10 levels the curve has 9. The
        // upgrade tables in CheckEconomy differ, with 10 entries for 10 levels.
        at.Require(Count(card.progression) == economy_.maxLevelCards - 1,
                   "its curve exists and has an entry for each level from 2 up");
        const CardPlayerStats top = card.StatsAt(economy_.maxLevelCards);
        for (const EnumEntry& stat : EnumEntries<Stats>()) {
            // Compares the base value and the one at the top level, and reports a stat once even
            // when both are out of range.
            if (Within(card.stats.GetStatByNumber(stat.value), 1, CardPlayerStats::kHighest) &&
                Within(top.GetStatByNumber(stat.value), 1, CardPlayerStats::kHighest)) {
                continue;
            }
            at.Require(false, stat.name + " stays within 1 to 100 at every level");
        }
    }

    // The tutorial list is tested in both directions: each first-division club must find an entry,
    // and each entry must name a footballer who really plays for the club it gives.
    void CheckSettings(const Entry& file) const {
        const GameSettings& settings = *content_.gameSettings;
        (file / "matchSettings").Require(settings.matchSettings.time > 0, "a match lasts some time");
        const Entry tutorial = file / "tutorialSettings" / "tutorialPlayers";
        for (const TeamInfo* team : roster_.FirstDivision()) {
            tutorial.Require(settings.tutorialSettings.Find(team->ID), team->ID + " needs a tutorial footballer");
        }
        tutorial.Each(settings.tutorialSettings.tutorialPlayers, [&](const Entry& at, const auto& entry) {
            CheckFootballer(at, entry.player.playerID, entry.player.playerName, entry.team.teamID);
        });
        const GameSettings::OfferSettings& offers = settings.offerSettings;
        CheckRotation(file / "offerSettings" / "rmaOffers", offers.rmaOffers);
        CheckRotation(file / "offerSettings" / "barOffers", offers.barOffers);
        CheckRotation(file / "offerSettings" / "atmOffers", offers.atmOffers);
        CheckRotation(file / "offerSettings" / "otherTeamsOffers", offers.otherTeamsOffers);
    }

    // A rotation only names offers, whose details are in offerData. Removing an offer there while
    // a rotation still names it is reported here. The same offer may appear more than once.
    void CheckRotation(const Entry& at, const std::vector<OfferCharacterTypes>& rotation) const {
        at.Require(!rotation.empty(), "a rotation has at least one offer");
        for (const OfferCharacterTypes offer : rotation) {
            at.Require(content_.offerData->GetOfferCharacter(offer), "there is no offer " + NameOf(offer));
        }
    }

    void CheckEconomy(const Entry& at) const {
        // Testing the least of the three covers them all, with a single fault however many are
        // wrong.
        at.Require(std::min({economy_.goalsChestBronze, economy_.goalsChestSilver, economy_.goalsChestGold}) > 0,
                   "each goals chest needs at least one goal");
        at.Require(Within(economy_.videoAmountRareMin, 1, economy_.videoAmountRareMax) &&
                       Within(economy_.videoAmountEpicMin, 1, economy_.videoAmountEpicMax) &&
                       Within(economy_.videoAmountLegendaryMin, 1, economy_.videoAmountLegendaryMax),
                   "the extra card's least amount is from 1 to its greatest");
        at.Require(economy_.maxLevelCards >= 2, "cards have at least two levels");
        for (const CardRarity rarity : kRarities) {
            const Entry table = (at / "upgradeCards")[NameOf(rarity)];
            // Tables are picked by the rarity's number, so the first one for a rarity has to stand
            // at exactly that position. Swapping two tables breaks the rule for both.
            const bool inPlace = IndexBy(economy_.upgradeCards, &EconomySettings::EconomyUpgradeCardRarity::rarity,
                                         rarity) == ToInt(rarity);
            // Skipping is needed here: with a table missing, the subscript below could run past
            // the end of the list.
            if (!table.Require(inPlace, "there is one table for each rarity, in their order")) continue;
            const auto& steps = economy_.upgradeCards[ToIndex(rarity)].economyUpgradeCards;
            table.Require(Count(steps) == economy_.maxLevelCards, "there is one entry for each level");
            table.Each(steps, [](const Entry& entry, const auto& step) {
                // A step may be free of charge, but it cannot take zero tokens.
                entry.Require(step.tokens > 0 && step.cost >= 0, "a level takes tokens, and never pays gold");
            });
        }
    }

    // The loop asks for each kind at the position equal to its number, and the size limit after it
    // leaves no room for extras. Together they allow exactly one entry for each kind.
    void CheckPowerUps(const Entry& at) const {
        const auto& powerUps = content_.powerUpManager->powerUps;
        for (const EnumEntry& kind : EnumEntries<PowerUpTypes>()) {
            // HasIndex comes first so that At is not asked for a position beyond a short list.
            const bool inPlace = HasIndex(powerUps, kind.value) && ToInt(At(powerUps, kind.value).type) == kind.value;
            at[kind.value].Require(inPlace, "this is the place of " + kind.name);
        }
        at.Require(Count(powerUps) <= EnumCount<PowerUpTypes>(), "each kind is listed once");
        at.Each(powerUps, [](const Entry& entry, const PowerUpManager::Template& powerUp) {
            entry.Require(powerUp.sizeMultiplier > 0 && powerUp.shotMultiplier > 0, "multipliers are above 0");
            // A warning at the very end, with both times equal, is accepted.
            entry.Require(powerUp.timeToAlarm <= powerUp.totalTime, "the warning comes within its time");
        });
    }

    void CheckStadiums(const Entry& list) const {
        const auto& stadiums = content_.stadiumsSettings->stadiums;
        list.Require(!stadiums.empty(), "the tour has a stadium");
        // Below zero, so that the first stadium may open at 0 cups.
        int cups = -1;
        list.Each(stadiums, [&](const Entry& at, const StadiumsSettings::StadiumIndex& stadium) {
            // exchange returns the previous stadium's cups and stores this one's, whether or not
            // the rule holds. Each stadium is thus compared with its direct neighbour: 0, 100, 100
            // gives one fault, at the third.
            at.Require(stadium.unlockCups > std::exchange(cups, stadium.unlockCups),
                       "it needs more cups than the one before");
            const std::vector<float>& odds = stadium.rivalRarities;
            // The loop below subscripts the odds by rarity, so a list of another size must not
            // reach it. Equal neighbours count as sorted.
            if (!at.Require(odds.size() == 3 && std::ranges::is_sorted(odds), "rivalRarities holds three rising odds"))
                return;
            float below = 0;
            for (const CardRarity rarity : kRarities) {
                // The odds are running totals, and each rarity's share lies between the total
                // before it and its own. With 0.5, 0.5 and 0.9, common has 0.5, rare nothing, epic
                // 0.4 and legendary the rest up to 1. A rarity without a share needs no cards,
                // which is why upTo <= below passes.
                const float upTo = rarity == CardRarity::Legendary ? 1 : odds[ToIndex(rarity)];
                // One of them may be the player's own footballer.
                at.Require(upTo <= below || PoolSize(rarity) >= 2,
                           fmt::format("its rivals need two {} cards", NameOf(rarity)));
                below = upTo;
            }
        });
    }

    void CheckChests(const Entry& list) const {
        for (const EnumEntry& kind : EnumEntries<ChestType>()) {
            const auto& chests = content_.chestData->chests;
            // ChestData::Get finds a chest by its type's number, so the position must match. The
            // name is compared as well, which catches two rows that changed places.
            const bool inPlace = HasIndex(chests, kind.value) && At(chests, kind.value).name == kind.name;
            if (!list[kind.value].Require(inPlace, "this is the place of " + kind.name)) continue;
            const auto& rows = At(chests, kind.value).stadiums;
            const Entry stadiums = list[kind.name] / "stadiums";
            // ChestData::Get uses the stadium's index on these rows, so adding a stadium to the
            // tour means adding a row to each chest.
            stadiums.Require(rows.size() == content_.stadiumsSettings->stadiums.size(),
                             "there is one entry for each stadium");
            stadiums.Each(rows, [&](const Entry& at, const auto& row) {
                CheckChest(at, static_cast<ChestType>(kind.value), row);
            });
        }
    }

    void CheckChest(const Entry& at, ChestType type, const ChestData::ChestInfo& chest) const {
        (at / "gold").Require(Within(chest.gold.min, 0, chest.gold.max), "min is from 0 to max");
        (at / "gems").Require(Within(chest.gems.min, 0, chest.gems.max), "min is from 0 to max");
        // Added up over the rarities for the power-up chest, whose slots all draw on one list.
        int allLines = 0;
        for (const CardRarity rarity : kRarities) {
            const ChestData::CardAmount& cards = chest.cards.Of(rarity);
            const Entry entry = (at / "cards")[NameOf(rarity)];
            // An amount of 0 or less means no cards of this rarity, and the slots are then
            // ignored. Otherwise each slot needs a card: with amount 2 and slotMax 4, slotMin can
            // be 1 or 2 but not 3.
            entry.Require(cards.amount <= 0 || Within(cards.slotMin, 1, std::min(cards.amount, cards.slotMax)),
                          "slotMin is from 1 to the lesser of amount and slotMax");
            entry.Require(cards.probExtra <= 0 || cards.amountExtra > 0, "an extra slot holds something");
            allLines += MostLines(cards);
            // Each slot needs a different footballer. A Team chest has to find them within a
            // single club, so the smallest first-division pool sets the limit; the other card
            // chests draw on the league.
            if (type == ChestType::Team) {
                for (const TeamInfo* team : roster_.FirstDivision()) {
                    entry.Require(MostLines(cards) <= PoolSize(rarity, team->ID),
                                  team->ID + " has too few cards for its slots");
                }
            } else if (type != ChestType::PowerUp) {
                entry.Require(MostLines(cards) <= PoolSize(rarity), "the league has too few cards for its slots");
            }
        }
        // With at most 2 common and 2 rare lines, the chest needs four power-ups in the list.
        at.Require(type != ChestType::PowerUp || allLines <= Count(content_.powerUpManager->powerUps),
                   "there are too few power-ups for its slots");
    }

    void CheckCareer(const Entry& list) const {
        const auto& phases = content_.careerData->careerPhases;
        // The next rule reads the first milestone, so a road that is too short ends the check
        // here.
        if (!list.Require(phases.size() >= 2, "the road has at least two milestones")) return;
        list[0].Require(ChestOf(phases[0].rewardType) && phases[0].unlockCups <= kTutorialCups,
                        "the tutorial needs a chest here, at 20 cups or fewer");
        const auto& stadiums = content_.stadiumsSettings->stadiums;
        // The pair keeps the kinds apart: variant 3 may be given once for each item type.
        std::set<std::pair<ItemTypes, int>> items;
        int cups = -1;
        int slots = kStartingSlots;
        list.Each(phases, [&](const Entry& at, const CareerData::CareerPhase& phase) {
            // The same comparison as for the stadiums, so two milestones can never share a number
            // of cups.
            at.Require(phase.unlockCups > std::exchange(cups, phase.unlockCups),
                       "it needs more cups than the one before");
            // The plain check and not CheckRepeatableReward, since the career may pay every type.
            CheckReward(at, phase.rewardType, phase.idCard, phase.amountReward);
            if (phase.rewardType == RewardType::Accesory) {
                at.Require(Within(phase.idCard, 0, VariantCount(phase.itemType) - 1), "the wardrobe has no such item");
                at.Require(items.emplace(phase.itemType, phase.idCard).second, "an item is given once");
            } else if (phase.rewardType == RewardType::Stadium) {
                // The cups are stored both here and in the stadium list and must be equal, so the
                // two have to be changed together.
                const bool opens =
                    HasIndex(stadiums, phase.idCard) && At(stadiums, phase.idCard).unlockCups == phase.unlockCups;
                at.Require(opens, fmt::format("stadium {} does not open at these cups", phase.idCard));
            } else if (phase.rewardType == RewardType::PowerUpSlot) {
                // The first such milestone raises the count from 3 to 4 and so needs four
                // power-ups; the next one needs five.
                at.Require(++slots <= Count(content_.powerUpManager->powerUps), "there are more slots than power-ups");
            }
        });
    }

    void CheckGifts(const Entry& list) const {
        const auto& gifts = content_.giftsData->giftPhases;
        list.Require(Count(gifts) >= kFewestGifts, "there are at least three gifts");
        list.Each(gifts, [&](const Entry& at, const GiftsData::GiftPhase& gift) {
            CheckRepeatableReward(at, gift.rewardType, gift.idCard, gift.amountReward);
        });
    }

    static void CheckQuestReward(const Entry& at, RewardType type, int amount) {
        // Depends on the order of RewardType: whatever is numbered below Accesory counts as
        // payable. A new type placed before it would be accepted for quests without any change
        // here.
        at.Require(type < RewardType::Accesory, "a quest cannot pay " + NameOf(type));
        at.Require(amount > 0, "a reward's amount is at least 1");
    }

    void CheckQuests(const Entry& file) const {
        const QuestData& data = *content_.questData;
        // One set for the three pools, so a name cannot return in another difficulty either.
        std::set<std::string> names;
        const auto checkQuest = [&](const Entry& at, const QuestData::Quest& quest) {
            const QuestData::QuestInfo& info = quest.questInfo;
            at.Require(names.insert(quest.name).second, "a quest's name is used once");
            at.Require(info.questType != QuestType::BigRewardQuest, "nothing advances a quest of this type");
            at.Require(Within(info.minTarget, 1, info.maxTarget), "minTarget is from 1 to maxTarget");
            // If the lesser of the two rewards is at least 1, so is the other.
            CheckQuestReward(at, info.rewardType, std::min(info.minReward, info.maxReward));
        };
        (file / "easyQuests").Each(data.easyQuests, checkQuest);
        (file / "mediumQuests").Each(data.mediumQuests, checkQuest);
        (file / "hardQuests").Each(data.hardQuests, checkQuest);
        (file / "easyQuests")
            .Require(HasIndex(data.easyQuests, QuestData::kFirstQuestIndex), "every day begins with its second entry");
        (file / "questBigRewards").Require(!data.questBigRewards.empty(), "there is at least one");
        (file / "questBigRewards").Each(data.questBigRewards, [&](const Entry& at, const auto& day) {
            CheckQuestDay(at, day);
        });
    }

    void CheckQuestDay(const Entry& at, const QuestData::QuestBigReward& day) const {
        CheckQuestReward(at, day.bigReward, day.reward);
        // The return guards the call to front below, which needs a list that is not empty.
        if (!at.Require(Count(day.difficulties) == QuestData::kQuestsPerDay, "a day has three quests")) return;
        std::vector<QuestDifficulty> drawn = day.difficulties;
        // The first quest of a day is an easy one whatever the day lists, so it is counted against
        // the easy pool.
        drawn.front() = QuestDifficulty::Easy;
        // The set visits each difficulty once, so a pool that is drawn on twice is reported once.
        for (const QuestDifficulty difficulty : std::set(drawn.begin(), drawn.end())) {
            // Strictly more than the day draws, to leave one over. A day of Hard, Medium, Hard is
            // counted as Easy, Medium, Hard and needs two quests in each pool; Medium, Easy, Easy
            // becomes three easy ones and needs four.
            at.Require(Count(content_.questData->Pool(difficulty)) > std::ranges::count(drawn, difficulty),
                       fmt::format("the {} pool keeps a quest free for a replacement", NameOf(difficulty)));
        }
    }

    void CheckOffers(const Entry& file) const {
        const OfferData& offers = *content_.offerData;
        // Takes the pack as auto, so it serves any type that has a discount and seconds.
        const auto checkPack = [](const Entry& at, const auto& pack) {
            // A discount of 0 passes, but 1, which would take off the whole price, does not.
            at.Require(pack.discount >= 0 && pack.discount < 1, "a discount is a fraction below 1");
            at.Require(pack.seconds > 0, "an offer lasts some time");
        };
        checkPack(file / "offerExpress", offers.offerExpress);
        checkPack(file / "offerWelcome", offers.offerWelcome);
        checkPack(file / "offerWeekend", offers.offerWeekend);
        (file / "offerCharacters")
            .Each(offers.offerCharacters, [&](const Entry& at, const OfferData::OfferCharacter& offer) {
                at.Require(offer.seconds > 0, "an offer lasts some time");
                CheckFootballer(at, offer.player.playerID, offer.player.playerName, offer.team.teamID);
            });
    }

    void CheckEvents(const Entry& file) const {
        const EventData& events = *content_.eventData;
        const auto checkDates = [&](const Entry& at, const EventData::EventConfig& config) {
            at.Require(config.Start() && config.eventLengthDays > 0, "it starts on a real date and lasts some time");
            // StepCount ties the dates to the matches: a config whose type and name lead to no
            // list with steps in it is reported.
            at.Require(events.StepCount(config) > 0, fmt::format("there is no {} named {} with matches",
                                                                 NameOf(config.eventType), NameOf(config.eventName)));
        };
        const EventData::EventConfig& weekly = events.reciclableEventConfig;
        checkDates(file / "reciclableEventConfig", weekly);
        (file / "reciclableEventConfig")
            .Require(weekly.eventName == EventNames::ReciclableEvent && weekly.eventLengthDays == kDaysInWeek,
                     "the weekly event is ReciclableEvent and lasts seven days");
        (file / "eventConfigs").Each(events.eventConfigs, checkDates);
        (file / "chainChallengeList").Each(events.chainChallengeList, [&](const Entry& at, const auto& chain) {
            CheckChain(at, chain);
        });
        (file / "kingOfTheHillList").Each(events.kingOfTheHillList, [&](const Entry& at, const auto& hill) {
            CheckHill(at, hill);
        });
        // The weekly event is a single entry outside kingOfTheHillList but follows the same rules,
        // apart from the exception for its rivals in CheckHill.
        CheckHill(file / "reciclableEvent", events.reciclableEvent);
    }

    // The two clubs are given once for the whole chain, so each footballer in its matches must
    // belong to one of them.
    void CheckChain(const Entry& event, const EventData::ChainChallengeData& chain) const {
        (event / "matchList")
            .Each(chain.matchList, [&](const Entry& at, const EventData::ChainChallengeMatchData& match) {
                CheckFootballer(at, match.playerConfiguration.playerID, match.playerConfiguration.playerName,
                                chain.teamPlayer.teamID);
                CheckFootballer(at, match.rivalConfiguration.rivalID, match.rivalConfiguration.rivalName,
                                chain.teamRival.teamID);
                at.Require(Within(match.levelPlayer, 1, economy_.maxLevelCards), "levelPlayer is a card level");
                CheckChallenge(at, match);
            });
    }

    void CheckHill(const Entry& event, const EventData::KingOfTheHillData& hill) const {
        (event / "matchList").Each(hill.matchList, [&](const Entry& at, const EventData::KingOfTheHillMatchData& step) {
            // A step may be free. One that cost more than maxTickets could never be paid for.
            at.Require(Within(step.cost, 0, economy_.maxTickets), "it costs no more tickets than a player can hold");
            at.Require(Count(step.rivals) == KolbrixData::kEventRivalCount, "a step offers three rivals");
            (at / "rivals").Each(step.rivals, [&](const Entry& entry, const EventData::RivalMatchData& rival) {
                CheckChallenge(entry, rival);
                // Leaves only this rival's check. The footballers written in the weekly event are
                // not compared with the roster; CheckFirstDivision asks for enough event
                // candidates instead.
                if (hill.eventName == EventNames::ReciclableEvent) return;
                CheckFootballer(entry, rival.rivalConfiguration.rivalID, rival.rivalConfiguration.rivalName,
                                rival.teamRival.teamID);
            });
        });
    }

    // The rules that a chain's match and a hill's rival have in common. The reward goes through
    // CheckRepeatableReward, so an event cannot pay what is kept for the career.
    void CheckChallenge(const Entry& at, const EventData::Challenge& challenge) const {
        at.Require(Within(challenge.levelRival, 1, economy_.maxLevelCards), "levelRival is a card level");
        at.Require(challenge.difficultyRival > 0 && challenge.difficultyRival <= 1,
                   "difficultyRival is above 0, up to 1");
        CheckRepeatableReward(at, challenge.rewardType, challenge.rewardId, challenge.rewardAmount);
    }

    const GameInfoManager& content_;
    const KolbrixData& roster_;
    const EconomySettings::EconomyStat& economy_;
    // Entries point at this vector, so they must not outlive the Checker; Run returns a copy of
    // it.
    std::vector<std::string> faults_;
};

}  // namespace

// A new Checker for each call, so no faults carry over from an earlier one.
std::vector<std::string> CheckContent(const GameInfoManager& content) {
    return Checker(content).Run();
}

}  // namespace kolbrix
