#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/Structs.h"
#include "match/screens/Message.h"

namespace kolbrix {

/// Shows the banners of a match over its screen: the countdown, a goal, the result. `GameScene` holds it. Actions may
/// be empty, and that of a banner which is cleared never runs.
class MessageManager : public Component {
public:
    void Build();

    /// Shown, but at scale 0.
    Message& PrepareMessage(const std::string& text);
    void ReleaseMessage(Message& msg);
    void ClearAllMessages();

    /// The action runs at "GO!", three seconds from now.
    void ShowCountDown(Action actionOnCompleted);
    /// `isP1` says that the ball went into the user's goal.
    void ShowGoal(bool isP1, Action actionOnCompleted = {});
    void ShowFinishMessage(Structs::GAME_RESULT gameResult);

    std::optional<VossbergPool::Pool<Message>> messages;
    Handle<Message> message;
    /// In the order taken.
    std::vector<Handle<Message>> activeMessages;

protected:
    void OnEnable() override;
    void OnDisable() override { ClearAllMessages(); }

private:
    /// Grows, holds and shrinks; `then` runs with the banner still taken.
    void Pop(Message& msg, float seconds, float hold, Action then);
    void Count(Message& msg, int number, Action atGo);
    void Announce(Message& msg, Action then);
};

}  // namespace kolbrix
