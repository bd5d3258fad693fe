#pragma once

#include <string>
#include <vector>

#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class Image;
class ParticleEffect;
class PlayerRender;
class PushButton;
class TeamItem;
class Text;

/// The choice of a favourite club: the tutorial's first screen, and shown again when that club has left the first
/// division. `PanelTutorial` owns and opens it. Opening it and confirming end the first two phases.
class PanelTeamSelector : public PanelTransitions {
public:
    void Build();

    void Setup();
    void PickTeam(const std::string& idTeam);
    void SelectTeam();

    std::string selectedTeam;
    Handle<PushButton> selectButton;
    /// In the order of the roster's clubs, of every division.
    std::vector<Handle<TeamItem>> teams;

private:
    void BuildShowcase(Node& parent);
    void BuildCrests(Node& parent);
    /// The club's name, and one of its footballers in its kit.
    void Showcase(const std::string& idTeam);

    Handle<Node> welcome_;
    Handle<Text> greeting_;
    Handle<Node> showcase_;
    Handle<PlayerRender> footballer_;
    Handle<Image> crest_;
    Handle<Text> clubName_;
    Handle<ParticleEffect> cheer_;
};

}  // namespace kolbrix
