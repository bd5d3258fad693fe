#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kolbrix {

class Image;
class PushButton;

/// A club's crest as a button, in the club chooser and on the team screen, which own theirs.
class TeamItem : public Component {
public:
    /// `side` is the crest's width and height.
    void Build(float side);

    /// Shows that club, undimmed.
    void Setup(const std::string& id);
    /// The chosen crest has the tick and takes no taps; any other is dimmed.
    void ShowChosen(bool chosen);
    void OnClick();

    /// The crest again, in black, to dim it.
    Handle<Image> locker;
    Handle<PushButton> teamButton;
    std::string idTeam;
    Handle<Image> icon;
    Handle<Image> alertIcon;
    Handle<Image> selectedTeamIcon;
};

}  // namespace kolbrix
