/*
 * Turns stats, rarities and looks into colours, finds the tutorial footballer and star offers of a
 * club, and names the keys that the settings are read by. The colour lookups share one helper that
 * treats an enumeration's number, or a stat's band, as a position in a short list, so the order of
 * those lists carries meaning. The club lookups compare ids as plain text. The root Fields method
 * hands each section to the record, and the section's own Fields method lists its keys.
 */
#include "core/data/GameSettings.h"

#include <algorithm>

#include "core/Lists.h"
#include "core/data/Field.h"

namespace kolbrix {
namespace {

// The bounds check comes first because indexing past an initializer_list is undefined; white
// stands in for a position with no colour. The colour is returned by value, so nothing refers to
// the temporary list afterwards.
Color ColorAt(std::size_t index, std::initializer_list<Color> colors) {
    return index < colors.size() ? std::data(colors)[index] : kWhite;
}

// Splits stats into four bands: 0 to 24, 25 to 49, 50 to 74, and 75 upwards. A stat of 60 gives 60
// / 25 = 2, the third band.
std::size_t StatBand(int value) {
    constexpr int kBandWidth = 25;
    constexpr int kTopBand = 3;
    // The clamp is needed at the top, where 100 / 25 = 4 would be a fifth band, and for negative
    // values, which must not reach the cast to an unsigned type.
    return static_cast<std::size_t>(std::clamp(value / kBandWidth, 0, kTopBand));
}

}  // namespace

Color GameSettings::GetColor(int val) const {
    const ColorSettings& c = colorSettings;
    // The colours must run from the lowest band to the highest. The clamp in StatBand keeps the
    // position within these four, so the white fallback is not used here.
    return ColorAt(StatBand(val), {c.lowStats, c.normalStats, c.highStats, c.topStats});
}

Color GameSettings::GetColorBig(int val) const {
    const ColorSettings& c = colorSettings;
    // Large print has its own colours for the lower three bands; the top band shares `topStats`
    // with the small print.
    return ColorAt(StatBand(val), {c.lowStatsBig, c.normalStatsBig, c.highStatsBig, c.topStats});
}

Color GameSettings::ColorSettings::Of(Structs::CardRarity rarity) const {
    // The list must follow the numbers of the rarities. A new rarity needs its colour at the
    // matching position, or it shows white.
    return ColorAt(ToIndex(rarity), {commonColor, rareColor, epicColor, legendaryColor});
}

Color GameSettings::ColorSettings::Of(Structs::SkinTypes skin) const {
    // This order is that of the enumeration's numbers, which differs from the order in which the
    // members are declared: position 1 is red, not black. Sorting the list to match the struct
    // would swap colours.
    return ColorAt(ToIndex(skin), {skinWhite, skinRed, skinBrown, skinBlack});
}

Color GameSettings::ColorSettings::Of(Structs::HairColorTypes hair) const {
    // Nine colours at positions 0 to 8, again by the enumeration's number: 0 gives red and 8 gives
    // blonde. The two dark blondes sit at 6 and 7 with `hairBlondeDark2` first, so take care when
    // inserting a colour, since each one after it shifts.
    return ColorAt(ToIndex(hair), {hairRed, hairGrey, hairGreen, hairBlack, hairBrown, hairBlue, hairBlondeDark2,
                                   hairBlondeDark, hairBlonde});
}

Color GameSettings::ColorSettings::Of(Structs::EyesColorTypes eyes) const {
    return ColorAt(ToIndex(eyes), {eyesBlack, eyesBlue, eyesBrown, eyesGreen});
}

std::array<Color, 5> GameSettings::ColorSettings::IconLayers(Structs::CardRarity rarity) const {
    using enum Structs::CardRarity;
    if (rarity == Rare) return {bigBackIconRare, backIconRare, beatIconRare, topIconRare, shineIconRare};
    if (rarity == Epic) return {bigBackIconEpic, backIconEpic, beatIconEpic, topIconEpic, shineIconEpic};
    if (rarity == Legendary) {
        return {bigBackIconLegendary, backIconLegendary, beatIconLegendary, topIconLegendary, shineIconLegendary};
    }
    // Common is also the fallback: a number that is no rarity gets these layers, whereas `Of`
    // would return white.
    return {bigBackIconCommon, backIconCommon, beatIconCommon, topIconCommon, shineIconCommon};
}

const GameSettings::TutorialPlayer* GameSettings::TutorialSettings::Find(std::string_view teamId) const {
    // The result points into `tutorialPlayers`, so it is valid only while that list stays
    // unchanged.
    return FindIf(tutorialPlayers, [&](const TutorialPlayer& entry) { return entry.team.teamID == teamId; });
}

// The ids must match exactly, including case; any other id falls through to the shared list.
// Callers get a reference to a member and must not keep it longer than the settings.
const std::vector<Structs::OfferCharacterTypes>& GameSettings::OfferSettings::OffersFor(std::string_view teamId) const {
    if (teamId == "RMA") return rmaOffers;
    if (teamId == "BAR") return barOffers;
    if (teamId == "ATM") return atmOffers;
    return otherTeamsOffers;
}

// Each key here opens a nested section. A new section needs a line here as well as its own Fields
// method, or it is never read.
void GameSettings::Fields(Record& record) {
    FIELD(idsSettings);
    FIELD(versionSettings);
    FIELD(tutorialSettings);
    FIELD(matchSettings);
    FIELD(physicSettings);
    FIELD(iaSettings);
    FIELD(offerSettings);
    FIELD(colorSettings);
}

void GameSettings::TutorialPlayer::Fields(Record& record) {
    // The content stores the club as a bare id under "team", so the id inside the configuration is
    // passed in place of the whole member.
    record("team", team.teamID);
    FIELD(player);
}

void GameSettings::TutorialSettings::Fields(Record& record) {
    FIELD(tutorialPlayers);
}

void GameSettings::IdsSettings::Fields(Record& record) {
    FIELD(analyticsKeyAndroid);
    FIELD(analyticsKeyIos);
    FIELD(analyticsAppIdAndroid);
    FIELD(analyticsAppIdIos);
    FIELD(attributionKeyAndroid);
    FIELD(attributionKeyIos);
}

void GameSettings::VersionSettings::Fields(Record& record) {
    FIELD(season);
    FIELD(round);
}

void GameSettings::MatchSettings::Fields(Record& record) {
    FIELD(time);
    FIELD(timeGoalKeep);
    FIELD(timeAlertGoalKeep);
    FIELD(distanceGoalKeep);
    FIELD(timeFreezePlayer);
}

void GameSettings::PhysicSettings::Fields(Record& record) {
    FIELD(expelPlayerFactor);
    FIELD(expelBallFactor);
    FIELD(minExpelSpeed);
    FIELD(maxExpelSpeed);
    FIELD(minSpeedTrail);
    FIELD(maxSpeedCatchBall);
    FIELD(maxGravityJump);
    FIELD(recoverGravityTime);
    FIELD(heightHeadShot);
    FIELD(lowShotDirectionY);
    FIELD(minSpeed);
    FIELD(maxSpeed);
    FIELD(minJump);
    FIELD(maxJump);
    FIELD(minSize);
    FIELD(maxSize);
    FIELD(minHighShot);
    FIELD(maxHighShot);
    FIELD(minLowShot);
    FIELD(maxLowShot);
    FIELD(minBallGravityHighShot);
    FIELD(maxBallGravityHighShot);
    FIELD(ballTimeGravityHighShot);
    FIELD(highShotYForce);
    FIELD(maxHeightDropBall);
    FIELD(maxDistanceDropBallPlayers);
    // The key is the member's exact spelling, here without a "t" after "Heigh", so the code and
    // the content can only be respelled together.
    FIELD(startHeighDropBall);
    FIELD(forceDropBall);
    FIELD(forceUpYDropBall);
    FIELD(forceDownYDropBall);
}

void GameSettings::IASettings::Fields(Record& record) {
    FIELD(humanDelayLeftMin);
    FIELD(humanDelayLeftMax);
    FIELD(humanDelayRightMin);
    FIELD(humanDelayRightMax);
    FIELD(humanDelayPowerUps);
    FIELD(optimalCheckDelay);
    FIELD(goalAlertCheckDelay);
    FIELD(changeStrategyDelay);
    FIELD(changeStrategyDelayVariation);
    FIELD(changeStrategyPowerUpsDelay);
    FIELD(changeStrategyPowerUpsDelayVariation);
    FIELD(minDelayBetweenPowerUps);
    FIELD(distancePrepareHitAgressive);
    FIELD(offsetPrepareHit);
    FIELD(minDistanceBackJumpXDefense);
    FIELD(maxDistanceBackJumpXDefense);
    FIELD(minDistanceFrontJumpXDefense);
    FIELD(maxDistanceFrontJumpXDefense);
    FIELD(maxBallHeightJumpBack);
    FIELD(minBallHeightJumpDefense);
    FIELD(maxBallHeightJumpDefense);
    FIELD(downGoalDefenseMinPos);
    FIELD(downGoalDefenseMaxPos);
    FIELD(maxDistanceOptimalAgressivePosition);
    FIELD(minDistanceOptimalAgressivePosition);
    FIELD(minProbJumpBehind);
    FIELD(maxProbJumpBehind);
    FIELD(minProbJumpDefense);
    FIELD(maxProbJumpDefense);
    FIELD(minProbJumpLowShot);
    FIELD(maxProbJumpLowShot);
    FIELD(minProbPowerUp);
    FIELD(maxProbPowerUp);
    FIELD(easyIA);
    FIELD(normalIA);
    FIELD(hardIA);
    FIELD(extremeIA);
    FIELD(difficultyVariation);
    FIELD(maxDifficultyVariation);
    FIELD(winDifficultyVariation);
    FIELD(loseDifficultyVariation);
}

void GameSettings::OfferSettings::Fields(Record& record) {
    FIELD(rmaOffers);
    FIELD(barOffers);
    FIELD(atmOffers);
    FIELD(otherTeamsOffers);
}

// These lines follow the struct's grouping and not the positions used by `Of`. A new skin, hair or
// eye colour therefore needs three things: a member, a line here, and an entry in the right `Of`
// list at its enumeration number.
void GameSettings::ColorSettings::Fields(Record& record) {
    FIELD(commonColor);
    FIELD(rareColor);
    FIELD(epicColor);
    FIELD(legendaryColor);
    FIELD(greenColor);
    FIELD(redColor);
    FIELD(claimedColor);
    FIELD(lockedColor);
    FIELD(canClaimColor);
    FIELD(lowStats);
    FIELD(normalStats);
    FIELD(highStats);
    FIELD(topStats);
    FIELD(lowStatsBig);
    FIELD(normalStatsBig);
    FIELD(highStatsBig);
    FIELD(goalsChest1);
    FIELD(goalsChest2);
    FIELD(goalsChest3);
    FIELD(goalsChestCompleted);
    FIELD(skinWhite);
    FIELD(skinBlack);
    FIELD(skinBrown);
    FIELD(skinRed);
    FIELD(hairBlack);
    FIELD(hairBlonde);
    FIELD(hairBlondeDark);
    FIELD(hairBlondeDark2);
    FIELD(hairBlue);
    FIELD(hairBrown);
    FIELD(hairGreen);
    FIELD(hairGrey);
    FIELD(hairRed);
    FIELD(eyesBlack);
    FIELD(eyesBlue);
    FIELD(eyesBrown);
    FIELD(eyesGreen);
    FIELD(derbyFill);
    FIELD(derbyEmpty);
    // The layers are separate keys for each rarity; IconLayers gathers them into an array when a
    // card is drawn up.
    FIELD(bigBackIconCommon);
    FIELD(backIconCommon);
    FIELD(beatIconCommon);
    FIELD(topIconCommon);
    FIELD(shineIconCommon);
    FIELD(bigBackIconRare);
    FIELD(backIconRare);
    FIELD(beatIconRare);
    FIELD(topIconRare);
    FIELD(shineIconRare);
    FIELD(bigBackIconEpic);
    FIELD(backIconEpic);
    FIELD(beatIconEpic);
    FIELD(topIconEpic);
    FIELD(shineIconEpic);
    FIELD(bigBackIconLegendary);
    FIELD(backIconLegendary);
    FIELD(beatIconLegendary);
    FIELD(topIconLegendary);
    FIELD(shineIconLegendary);
}

}  // namespace kolbrix
