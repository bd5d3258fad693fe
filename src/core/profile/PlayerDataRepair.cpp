// A record may come from a server, an older game or a damaged disk. Past this file the game trusts every value in it.
#include "core/Lists.h"
#include "core/data/Content.h"
#include "core/profile/PlayerData.h"

namespace kolbrix {
namespace {

using Item = AccesoryManager::AccesoryItem;
using Quest = QuestManager::QuestProgression;
using Structs::ItemTypes;

// Leaves room to go on adding without overflow.
constexpr int kLargestCount = 1'000'000'000;

// std::clamp needs lowest to be no greater than highest, so callers must pass a range that is not
// empty.
void Limit(int& value, int lowest, int highest) {
    value = std::clamp(value, lowest, highest);
}

// Takes pointers because an initializer list cannot hold references. For example, -5 becomes 0 and
// 2'000'000'000 becomes 1'000'000'000; two values at the limit still add up within a 32-bit int.
void LimitCounts(std::initializer_list<int*> counts) {
    for (int* count : counts) Limit(*count, 0, kLargestCount);
}

// For values where the nearest valid one would mean something else: an unknown state 9 becomes the
// fallback, not the last state.
void ResetOutside(int& value, int lowest, int highest, int fallback) {
    if (value < lowest || value > highest) value = fallback;
}

// Ids of 0 and below are refused without a lookup.
bool HasCard(int idCard) {
    return idCard > 0 && GameInfo().kolbrixData->GetPlayer(idCard);
}

bool IsClub(std::string_view teamId) {
    return GameInfo().kolbrixData->GetTeam(teamId);
}

bool IsFirstDivision(std::string_view teamId) {
    return IsClub(teamId) && GameInfo().kolbrixData->GetTeam(teamId)->IsFirstDivision();
}

void RepairCounters(PlayerData& d) {
    LimitCounts({&d.gold, &d.gems, &d.cups, &d.tickets, &d.characterOfferIndex, &d.tutorialUpgradePlayer,
                 &d.amountTeamChestVideos});
    LimitCounts({&d.totalMatches, &d.winMatches, &d.loseMatches, &d.tieMatches, &d.winStreak, &d.maxCups,
                 &d.totalGoalsPlayer, &d.totalGoalsRival, &d.powerUpsUsed, &d.videosViewed});
    // Matches count only after the tutorial, and going through it again would put the cups back to its own.
    if (d.totalMatches > 0) d.tutorialDone = true;
    const int lastStadium = Count(GameInfo().stadiumsSettings->stadiums) - 1;
    Limit(d.stadiumIndex, 0, lastStadium);
    Limit(d.rateUsStadium, 0, lastStadium);
    Limit(d.freeChestAmount, 0, 1);
    // The upper end is the count itself, so an index one past the last phase is kept.
    Limit(d.dailyVideoIndex, 0, Count(GameInfo().giftsData->giftPhases));
    Limit(d.goals, 0, GoalsChestManager::TotalTargetGoals());
    ResetOutside(d.goalsChestState, 0, EnumCount<Structs::GoalsChestState>() - 1, 0);
    ResetOutside(d.rateUsState, 0, EnumCount<Structs::RateUsStates>() - 1, 0);
    // Negative values are raised to 0 first, because % keeps the sign in C++. With three turns, 7
    // becomes 1.
    d.popUpTurn = std::max(d.popUpTurn, 0) % EnumCount<Structs::PopUpTurn>();
    // Surplus flags stay, for a game that has those milestones.
    const std::size_t milestones = GameInfo().careerData->careerPhases.size();
    // Only ever grows: three flags for five milestones gain two false ones, and seven stay seven.
    d.careerRewardsClaimed.resize(std::max(d.careerRewardsClaimed.size(), milestones));
}

void RepairClubs(PlayerData& d) {
    // Old ids are translated first, so that the checks below see the present ones.
    for (std::string* id : {&d.selectedTeam, &d.playerTeam, &d.shopTeamChest, &d.customPlayer.TeamId}) {
        if (*id == "FCB") *id = "BAR";  // Barrowgate's id in the first saves.
    }
    // A favourite that is relegated, unknown or missing stays as it is: the start-up then has the player choose again,
    // and until then every other club id falls back on one that exists.
    const std::string home = IsFirstDivision(d.playerTeam) ? d.playerTeam : std::string(PlayerManager::kDefaultTeam);
    if (!IsClub(d.customPlayer.TeamId)) d.customPlayer.TeamId = home;
    if (!IsFirstDivision(d.shopTeamChest)) d.shopTeamChest = home;
    // Settled before the selected team, which may be taken from this player.
    if (!HasCard(d.selectedPlayer)) d.selectedPlayer = kCustomPlayerId;
    if (GameInfo().kolbrixData->GetTeamIndex(d.selectedTeam) < 0) {
        // The team follows the chosen footballer if there is one, and otherwise falls back on
        // home.
        d.selectedTeam = HasCard(d.selectedPlayer) ? GameInfo().kolbrixData->GetPlayer(d.selectedPlayer)->TeamId : home;
    }
    if (!HasCard(d.playerTeamOffer)) d.playerTeamOffer = 0;
}

// An owned card has at least level 1 and one not owned has level 0: with a highest level of 10, an
// owned card at 0 becomes 1 and an unowned card at 4 becomes 0.
void RepairCard(CardPlayer& card) {
    LimitCounts({&card.tokens, &card.videos});
    Limit(card.level, card.owned ? 1 : 0, card.owned ? GameInfo().economySettings->economyStat.maxLevelCards : 0);
}

void RepairCards(PlayerData& d) {
    // One entry for each rarity: missing ones are added as 0 and surplus ones are cut.
    d.playerTokens.resize(std::size(Structs::kRarities));
    for (int& tokens : d.playerTokens) LimitCounts({&tokens});
    d.customPlayerCard.idCard = 0;
    // The player's own card always counts as owned. This is set before RepairCard, which would
    // otherwise put its level to 0.
    d.customPlayerCard.owned = true;
    d.customPlayerCard.hasSeen = true;
    RepairCard(d.customPlayerCard);
    // Ids are not checked here, since MergeCards ignores a saved card that matches no live one.
    std::ranges::for_each(d.listPlayerCards, RepairCard);
}

void RepairPowerUps(PlayerData& d) {
    const std::vector<int> known = GameInfo().powerUpManager->GetPowerUpsIds();
    d.listPowerUpsCards.resize(std::min(d.listPowerUpsCards.size(), known.size()));
    for (std::size_t i = 0; i < d.listPowerUpsCards.size(); ++i) {
        // The position decides the id, whatever was saved, because MergeCards later copies this
        // list by position.
        d.listPowerUpsCards[i].idCard = known[i];
        LimitCounts({&d.listPowerUpsCards[i].amount});
    }

    Limit(d.powerUpsSlots, PlayerManager::kStartingPowerUpSlots, Count(known));
    std::vector<int> equipped;
    // Adds ids in their given order while there is room, passing over unknown ones and repeats.
    const auto equipUpTo = [&](int slots, const std::vector<int>& ids) {
        for (const int id : ids) {
            if (Count(equipped) < slots && Contains(known, id) && !Contains(equipped, id)) equipped.push_back(id);
        }
    };
    // The player's own choice goes first. With three slots, two of them starting ones, and saved
    // ids 4, 4, 99 where 99 is unknown, this keeps 4 and the next pass adds one other known id.
    equipUpTo(d.powerUpsSlots, d.selectedPowerUps);
    // Only a slot won in the career is ever empty.
    equipUpTo(PlayerManager::kStartingPowerUpSlots, known);
    d.selectedPowerUps = equipped;
}

void RepairCustomPlayer(PlayerData& d) {
    const PlayerInfo standard = PlayerManager::DefaultCustomPlayer();
    PlayerInfo& player = d.customPlayer;
    player.ID = kCustomPlayerId;
    player.Star = false;
    if (player.Name.empty()) player.Name = standard.Name;
    for (const LookField& look : kLookFields) {
        if (!look.IsValidIn(player)) player.*look.text = standard.*look.text;
    }
    // Copies of a PlayerInfo can share one card through this pointer. Taking an own copy keeps the
    // limits below from changing the card of another.
    player.playerCard = std::make_shared<CardPlayerProperties>(*player.playerCard);
    CardPlayerStats& stats = player.playerCard->stats;
    for (int* stat : {&stats.speed, &stats.jump, &stats.lowShot, &stats.highShot, &stats.size}) {
        Limit(*stat, 1, CardPlayerStats::kHighest);
    }
    player.playerCard->progression.clear();
    // -1 is accepted here and for the hat, besides the indexes of the variants; anything else
    // outside becomes 0.
    ResetOutside(d.glassesIndex, -1, VariantCount(ItemTypes::Glasses) - 1, 0);
    ResetOutside(d.hatIndex, -1, VariantCount(ItemTypes::Hat) - 1, 0);
}

// Each real item once, and none of `without`.
std::vector<Item> SoundItems(const std::vector<Item>& items, const std::vector<Item>& without) {
    std::vector<Item> sound;
    for (const Item& item : items) {
        // The index is only meaningful within its own kind of item, so it is measured against that
        // kind's count.
        const bool exists = item.index >= 0 && item.index < VariantCount(item.itemType);
        if (exists && !item.IsIn(sound) && !item.IsIn(without)) sound.push_back(item);
    }
    return sound;
}

void RepairWardrobe(PlayerData& d) {
    // Appended rather than inserted, so that SoundItems keeps the saved order and drops a starting
    // item that is already owned.
    std::ranges::copy(AccesoryManager::StartingItems(), std::back_inserter(d.playerAccesories));
    d.playerAccesories = SoundItems(d.playerAccesories, {});
    // Needs the repaired list of owned items, so that nothing already owned is on offer.
    d.currentAccesories = SoundItems(d.currentAccesories, d.playerAccesories);
    // Done before the cut, so that hidden items do not take the places of visible ones.
    std::erase_if(d.currentAccesories, [](const AccesoryManager::AccesoryItem& item) { return !item.IsVisible(); });
    if (Count(d.currentAccesories) > AccesoryManager::kSelectionSize)
        d.currentAccesories.resize(AccesoryManager::kSelectionSize);
}

void RepairMask(std::vector<int>& mask, const std::vector<QuestData::Quest>& pool, const std::vector<Quest>& quests) {
    // A mask matches its pool by position, so a different length makes the saved marks
    // meaningless. It is then rebuilt: entries named in the day's quests are marked drawn and the
    // others free.
    if (mask.size() == pool.size()) return;
    mask.clear();
    for (const QuestData::Quest& entry : pool) {
        mask.push_back(FindBy(quests, &Quest::questId, entry.name) ? QuestManager::kDrawn : QuestManager::kFree);
    }
}

void RepairQuests(PlayerData& d) {
    // Removed before the count below, so one broken quest can make the whole day incomplete.
    std::erase_if(d.quests, [](const Quest& quest) {
        return quest.target < 1 || quest.reward < 1 || (quest.IsTeamBound() && !IsClub(quest.targetTeam));
    });
    if (Count(d.quests) < QuestData::kQuestsPerDay || d.questBigReward.reward < 1) {
        // A day that is not whole cannot be completed, so a new one is due.
        d.quests.clear();
        // An empty text is read back as the zero date.
        d.nextQuestsRefresh.clear();
    } else {
        d.quests.resize(QuestData::kQuestsPerDay);
    }
    for (Quest& quest : d.quests) {
        LimitCounts({&quest.target, &quest.reward});
        // The target is limited first, because it is the upper end for the progress.
        Limit(quest.currentProgress, 0, quest.target);
    }
    LimitCounts({&d.questBigReward.reward});
    const QuestData& pools = *GameInfo().questData;
    // The masks come last, since rebuilding one looks at the quests that are left.
    RepairMask(d.questMaskEasy, pools.easyQuests, d.quests);
    RepairMask(d.questMaskMedium, pools.mediumQuests, d.quests);
    RepairMask(d.questMaskHard, pools.hardQuests, d.quests);
}

// The weekly event counts down from its start, which its end gives away.
void RepairWeekStart(PlayerData& d, const EventData::EventConfig& weekly) {
    // A start that forms a real date is kept as it is.
    if (DateTime::From({.year = d.reciclableStartYear, .month = d.reciclableStartMonth, .day = d.reciclableStartDay}))
        return;
    DateTime end;
    DataManager::SetDate(d.endEventDate, end);
    // An unreadable end gives the zero date and also leaves here.
    if (end < DateTime::Now()) return;  // A new week is due anyway.
    // An end on 15 March with a length of 7 days gives a start on 8 March.
    const DateTime::Fields start = end.AddDays(-weekly.eventLengthDays).Split();
    d.reciclableStartYear = start.year;
    d.reciclableStartMonth = start.month;
    d.reciclableStartDay = start.day;
}

void RepairEvent(PlayerData& d) {
    const EventData::EventConfig* active = GameInfo().eventData->activeEvent;
    const bool isHill = active && active->eventType == Structs::EventTypes::KingOfTheHill;
    const bool isWeekly = active && active->eventName == Structs::EventNames::ReciclableEvent;

    if (isWeekly) RepairWeekStart(d, *active);
    // Cleared instead of replaced with home, unlike the other clubs.
    if (!IsFirstDivision(d.eventSelectedTeam)) d.eventSelectedTeam.clear();
    Limit(d.eventProgress, 0, EventManager::StepCount());
    // With every step done there is no reward left to claim. This precedes the rival's fallback,
    // which reads the flag.
    if (d.eventProgress == EventManager::StepCount()) d.canClaimEventReward = false;
    // A rival in range is kept. Otherwise it becomes the first one if a King of the Hill reward is
    // waiting, and none in the other cases.
    ResetOutside(d.selectedRival, 0, KolbrixData::kEventRivalCount - 1,
                 isHill && d.canClaimEventReward ? 0 : EventManager::kNoRival);

    // One wrong id or a wrong length discards the whole list; the weekly event then gets a new set
    // and the others an empty one.
    const bool hasRivals =
        Count(d.eventRivals) == KolbrixData::kEventRivalCount && std::ranges::all_of(d.eventRivals, HasCard);
    if (!hasRivals) d.eventRivals = isWeekly ? GameInfo().kolbrixData->GetEventRivals() : std::vector<int>();
}

}  // namespace

// No helper depends on what a later one repairs. The custom player is shared by two of them:
// RepairClubs settles its team and RepairCustomPlayer the rest.
void PlayerData::Repair() {
    RepairCounters(*this);
    RepairClubs(*this);
    RepairCards(*this);
    RepairPowerUps(*this);
    RepairCustomPlayer(*this);
    RepairWardrobe(*this);
    RepairQuests(*this);
    RepairEvent(*this);
}

}  // namespace kolbrix
