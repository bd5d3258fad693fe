#pragma once

#include <vector>

#include "ui/kit/Countdown.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class ChestInfo;
class Image;

/// The day's three goals chests side by side, with what they hold and how far each is filled.
class PanelGoalsChests : public LazyPanel<PanelGoalsChests> {
public:
    static constexpr const char* kName = "PanelGoalsChests";
    static constexpr float kTopBarDelay = 0.1F;
    static Node& Parent();
    void Build();

    void Setup();
    using PanelTransitions::Hide;
    void Hide() override;

protected:
    void OnEnable() override;

private:
    void BuildChest(Node& content, float x);
    void OnUpdate();
    void SetupChest(int index);

    Handle<Text> hint;
    Handle<Node> reloadBack;
    Handle<Image> reloadFill;
    Handle<Text> reloadTime;

    // One entry for each chest.
    std::vector<Handle<ChestInfo>> chests;
    std::vector<Handle<Node>> locks;
    std::vector<Handle<Node>> checks;
    std::vector<Handle<Node>> progressFX;
    std::vector<Handle<Node>> completedFX;
    std::vector<Handle<Image>> fillBars;
    std::vector<Handle<Text>> fillTexts;

    Countdown countdown_;
};

}  // namespace kolbrix
