#include "match/screens/MessageManager.h"

#include <fmt/format.h>

#include "core/audio/Sound.h"
#include "engine/text/Characters.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "match/GameDirector.h"
#include "match/screens/PanelGame.h"
#include "match/screens/PanelGameover.h"
#include "ui/kit/Palette.h"

namespace kolbrix {
namespace {

constexpr int kPoolSize = 3;
constexpr int kCountFrom = 3;
constexpr float kBeatSeconds = 0.5F;
constexpr float kBannerSeconds = 1;
constexpr float kBannerHold = 0.6F;
constexpr float kBelowTheBall = -150;

bool IsBlank(char32_t letter) {
    return letter <= U' ' || unicode::CategoryOf(letter).starts_with('Z');
}

/// Letter by letter through eight shades, from dark green to red-orange.
std::string Shaded(const std::u32string& letters) {
    constexpr std::size_t kShades = 8;
    constexpr std::size_t kRedStep = 30;
    std::string rich;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::string letter = EncodeUtf8(letters.substr(i, 1));
        rich += IsBlank(letters[i])
                    ? letter
                    : fmt::format("<Color=#{:02x}4C1F>{}</color>", (i + 1) % kShades * kRedStep, letter);
    }
    return rich;
}

}  // namespace

void MessageManager::Build() {
    message = GetNode().Instantiate<Message>("message");
    messages.emplace(*message);
}

// Not on waking, when the match screen that takes the banners may not be known yet.
void MessageManager::OnEnable() {
    messages->ResizePool(kPoolSize);
}

Message& MessageManager::PrepareMessage(const std::string& text) {
    Message& msg = *messages->Take(/*createIfNoAvailable=*/true);
    activeMessages.emplace_back(msg);
    const std::u32string letters = DecodeUtf8(text);
    const bool isSingle = letters.size() <= 1;
    if (isSingle) msg.text->color = kBlack;
    msg.SetText(isSingle ? text : Shaded(letters), isSingle);
    msg.GetNode().SetParent(GameDirector::instance->panelGame->GetNode());
    msg.GetNode().scale = {0, 0};
    msg.SetActive(true);
    return msg;
}

void MessageManager::ReleaseMessage(Message& msg) {
    std::erase(activeMessages, Handle(msg));
    msg.Rest();
    msg.SetActive(false);
    msg.goalP1Vfx->SetActive(false);
    messages->Release(msg);
}

void MessageManager::ClearAllMessages() {
    const std::vector<Handle<Message>> taken = std::exchange(activeMessages, {});
    for (auto msg = taken.rbegin(); msg != taken.rend(); ++msg) {
        if (!*msg) continue;
        (*msg)->text->color = kWhite;
        ReleaseMessage(**msg);
    }
}

void MessageManager::ShowCountDown(Action actionOnCompleted) {
    // A quick rematch finds the last result still up.
    ClearAllMessages();
    PlaySfx(&SoundBank::countDownStart);
    Count(PrepareMessage(std::to_string(kCountFrom)), kCountFrom, std::move(actionOnCompleted));
}

void MessageManager::Count(Message& msg, int number, Action atGo) {
    if (number > 0) {
        msg.text->SetNumber(number);
        Pop(msg, kBeatSeconds, 0, [this, &msg, number, atGo] { Count(msg, number - 1, atGo); });
        return;
    }
    ReleaseMessage(msg);
    Message& go = PrepareMessage("GO!");
    // The ball is tossed up through the banners' usual place at this very moment.
    go.GetNode().position.y = kBelowTheBall;
    Pop(go, kBeatSeconds, 0, [this, &go] { ReleaseMessage(go); });
    if (atGo) atGo();
}

void MessageManager::ShowGoal(bool isP1, Action actionOnCompleted) {
    Message& msg = PrepareMessage(Tr("Match_Goal"));
    msg.goalP1Vfx->SetActive(!isP1);
    Announce(msg, std::move(actionOnCompleted));
}

void MessageManager::ShowFinishMessage(Structs::GAME_RESULT gameResult) {
    ClearAllMessages();
    Message& msg = PrepareMessage(Tr("Match_" + NameOf(gameResult)));
    // The match screen goes with the whistle. This banner stays, over the title of the screen that follows.
    Node& banner = msg.GetNode();
    banner.SetParent(*banner.Parent()->Parent());
    banner.position.y = PanelGameover::kTitleHeight;
    banner.sortingOrder = layer::kTopBars + 1;
    Announce(msg, {});
}

void MessageManager::Announce(Message& msg, Action then) {
    Pop(msg, kBannerSeconds, kBannerHold, [this, &msg, then] {
        ReleaseMessage(msg);
        if (then) then();
    });
}

// The steps hold the banner by reference: its animations end with it, and when it is released.
void MessageManager::Pop(Message& msg, float seconds, float hold, Action then) {
    tween::Scale(msg, 1, seconds).SetEase(Ease::OutBack).OnComplete(this, [this, &msg, seconds, hold, then] {
        tween::Scale(msg, 0, seconds).SetEase(Ease::InBack).SetDelay(hold).OnComplete(this, then);
    });
}

}  // namespace kolbrix
